// The direct deposit request: set up on first use, identification copied
// from ID, the bank account checks, the exclusive choices and printing.
#include "forms/federal/IDTestModel.h"
#include "platform/Foundation.h"

using namespace qm;
using namespace qmtest;

namespace {

// Exercises the direct deposit form of the first return, from its empty state to printing. The
// form has no fields until putInUse() runs, so tests call that before reading one through value().
// Entries still go through type(), which applies the checks and clears opposing choices, while the
// helpers read copy 0 directly. The value() here takes a field name alone and hides the inherited
// one that also takes a form.
class DirectDeposit : public IDTestModel {
protected:
    static FormBase* dd() { return tp(0)->form("T1-DD"); }
    static FormData* copy() { return dd()->copy(0); }
    static void putInUse() { use("T1-DD"); }
    static std::string value(const char* field) { return copy()->field(field)->value; }
};

}  // namespace

TEST_F(DirectDeposit, IsEmptyUntilPutInUse) {
    EXPECT_TRUE(dd()->internalField);
    EXPECT_TRUE(copy()->fields().empty());
    EXPECT_EQ(copy()->printNum(), -1);
    putInUse();
    EXPECT_FALSE(dd()->internalField);
    EXPECT_NE(copy()->field("line495"), nullptr);
}

// Covers both directions in time: the name, street and SIN are typed before the form exists and
// must be picked up when it is set up, while the later entries must arrive as they are typed.
TEST_F(DirectDeposit, IdentificationFollowsTheIdentificationForm) {
    type("ID", "first_name", "Marie");
    type("ID", "street", "12 Elm Street");
    type("ID", "SIN", "046 454 286");  // refused: blanks are not digits
    // The accepted entry comes after the refused one, so the number checked below can only come
    // from the form with dashes.
    type("ID", "SIN", "046-454-286");
    putInUse();
    EXPECT_EQ(value("first_name"), "Marie");
    EXPECT_EQ(value("address"), "12 Elm Street");
    EXPECT_EQ(copy()->field("SIN")->dispValue(), "046-454-286");
    // The first name is the field on ID, the second the one on T1-DD; they differ for the post
    // office box.
    const std::pair<const char*, const char*> copies[] = {{"last_name", "last_name"}, {"PO_box", "PObox"},
                                                          {"city", "city"},           {"prov", "prov"},
                                                          {"postal_code", "postal_code"}};
    // Matched to the pairs above by position, and the loop runs over the pairs, so a new pair
    // needs a text at the same index.
    const char* texts[] = {"Tremblay", "45", "Halifax", "NS", "B3H1A1"};
    for (std::size_t i = 0; i < std::size(copies); ++i) {
        type("ID", copies[i].first, texts[i]);
        EXPECT_EQ(value(copies[i].second), texts[i]) << copies[i].second;
    }
}

TEST_F(DirectDeposit, AccountNumbersHaveTheirLengths) {
    putInUse();
    struct Case {
        const char* field;
        const char* text;
        const char* refusal;  // null when accepted
    };
    const Case cases[] = {
        {"line460", "12345", nullptr},
        {"line460", "1234", "Line 460 must be 5 digits."},
        {"line460", "123456", "Line 460 must be 5 digits."},
        {"line461", "123", nullptr},
        {"line461", "12", "Line 461 must be 3 digits."},
        {"line462", "123456789012", nullptr},
        {"line462", "1", nullptr},
        {"line462", "1234567890123", "Line 462 can only be maximum 12 digits."},
        {"line471", "1234", "Line 471 must be 5 digits."},
        {"line472", "1234", "Line 472 must be 3 digits."},
        {"line473", "1234567890123", "Line 473 can only be maximum 12 digits."},
        {"line493", "123456", "Line 493 must be 5 digits."},
        {"line494", "1", "Line 494 must be 3 digits."},
        {"line495", "1234567890123", "Line 495 can only be maximum 12 digits."},
        {"line493", "ABCDE", nullptr},  // the length only is checked here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        const std::size_t before = ui.alerts.size();
        const std::string old = value(c.field);
        EXPECT_EQ(type("T1-DD", c.field, c.text), c.refusal == nullptr);
        if (c.refusal) {
            // Exactly one new alert is required before its text is read; without this, a message
            // left by an earlier case could pass for the expected one.
            ASSERT_EQ(ui.alerts.size(), before + 1);
            EXPECT_EQ(lastMessage(), c.refusal);
            EXPECT_EQ(value(c.field), old);
        } else {
            EXPECT_EQ(value(c.field), c.text);
        }
    }
    // Blank is exempt from the five digit rule, otherwise a number once entered could not be
    // removed.
    EXPECT_TRUE(type("T1-DD", "line460", ""));
    EXPECT_EQ(value("line460"), "");
}

// The choice typed last wins and the opposing one is blanked, with no refusal.
TEST_F(DirectDeposit, ChoicesExcludeEachOther) {
    putInUse();
    type("T1-DD", "new_address_yes", "X");
    type("T1-DD", "new_address_no", "X");
    EXPECT_EQ(value("new_address_yes"), "");
    type("T1-DD", "line463_diff_account", "X");
    type("T1-DD", "line463_same_account", "X");
    EXPECT_EQ(value("line463_diff_account"), "");
    type("T1-DD", "line491_same_GST_account", "X");
    type("T1-DD", "line492_diff_account", "X");
    EXPECT_EQ(value("line491_same_GST_account"), "");
    type("T1-DD", "line492_same_CCTB_account", "X");
    EXPECT_EQ(value("line492_diff_account"), "");
    EXPECT_EQ(value("line492_same_CCTB_account"), "X");
}

// A tick alone leaves the form unprinted. One account field is enough to print it, even with the
// others blank, and clearing that field takes it out again.
TEST_F(DirectDeposit, PrintedOnceAnAccountNumberIsGiven) {
    putInUse();
    type("T1-DD", "new_address_yes", "X");
    EXPECT_EQ(copy()->printNum(), -1);
    type("T1-DD", "line494", "123");
    EXPECT_EQ(copy()->printNum(), 0);
    type("T1-DD", "line494", "");
    EXPECT_EQ(copy()->printNum(), -1);
}
