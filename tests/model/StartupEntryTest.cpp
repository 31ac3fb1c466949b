// The value-entry road shared by the form editor and the script driver.
#include <gtest/gtest.h>

#include "model/Entry.h"
#include "support/TestForms.h"

using namespace qm;

namespace entry {

// Holds the kinds of field the entry tests tell apart: plain inputs, one with a default value, one
// calculated, one calculated only while two returns are in use, and date boxes with and without a
// year. An entry into amount reruns both _cal methods, because FormENTs names amount as their
// source.
class FormENT : public FormData {
    QM_FORM_METHODS(FormENT)
public:
    // Names handed to Form_Change, in call order and with repeats kept. A test that looks at a
    // later entry clears it first or compares its size.
    std::vector<std::string> changed;
    void add_fields() override {
        FormData::add_fields();
        pageNum = 1;
        new_field("amount", fieldTypeMoney);
        new_field("name", fieldTypeText, subTypeName);
        new_field("rate", fieldTypeMoney, subTypeNone, -1, "15");
        new_field("double_amount", fieldTypeMoney);
        // The last argument marks a spouse field: typed in while taxpayerNumber is 1, calculated
        // from its source while it is 2.
        new_field("spouse_amount", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
        new_field("SIN", fieldTypeSIN);
        new_field("postal_code", fieldTypeText, subTypePostalCode);
        new_field("DOB_year", fieldTypeYear);
        new_field("DOB_month", fieldTypeMonth);
        new_field("DOB_day", fieldTypeDay);
        new_field("entry_month", fieldTypeMonth);
        new_field("entry_day", fieldTypeDay);
    }
    void Form_Change(FieldData* field) override { changed.emplace_back(field->fieldName); }
    // An amount of 1200 gives 2400 here, shown as 2,400.00. setResult takes no field name, so the
    // result belongs to the field whose calculation is running.
    void double_amount_cal() { setResult(fieldValue("amount").doubleValue() * 2); }
    void spouse_amount_cal() { setResult(fieldValue("amount").doubleValue()); }
};

class FormENTs : public FormTypeOf<FormENT> {
public:
    void init() override {
        FormBase::init();
        formName = "ENT";
        add_formData();
    }
    void add_cal_srcs() override {
        // The declared source does two things: it reruns double_amount_cal after an entry into
        // amount, and it makes the field count as calculated, so typing over it leaves the file
        // saved.
        add_field_src("double_amount", "amount");
        add_field_src("spouse_amount", "amount");
    }
};

QM_METHODS_BEGIN(FormENT, FormData)
    QM_CAL(double_amount_cal)
    QM_CAL(spouse_amount_cal)
QM_METHODS_END

}  // namespace entry

namespace {

// Puts an ENT form into both returns and keeps a pointer to the copy in return 0. Each test builds
// its own as a local, so entries made in one test are not found by the next.
struct EntryModel : qmtest::TestModel {
    entry::FormENT* copy = nullptr;
    EntryModel() {
        // Stays false while forms are added and sources linked, and turns true only once both
        // returns are complete.
        calculation_inited = false;
        for (auto& tp : taxpayers) {
            tp->add_form(makeFormType<entry::FormENTs>(), "ENT");
            tp->form("ENT")->formType = "D";
        }
        // Sources are linked once per return, with that return made current for the length of one
        // pass; linking only return 0 would leave the second ENT form without its calculations.
        for (int r = 0; r < 2; ++r) {
            TaxpayerScope owner(r);
            calculationFormIndex = 0;
            taxpayers[static_cast<std::size_t>(r)]->form("ENT")->add_cal_srcs();
        }
        currTaxpayer = 0;
        calculation_inited = true;
        // The cast holds because FormENTs is declared as the form type of FormENT; the tests need
        // the derived class to reach changed.
        copy = static_cast<entry::FormENT*>(taxpayers[0]->form("ENT")->copy(0));
        // Set last, after all building, so that a false value seen later can only come from the
        // entry under test.
        thisWorkBook->saved = true;
    }
    FieldData* field(const char* name) { return copy->field(name); }
};

}  // namespace

TEST(EnterValue, StoresRecalculatesAndMarksTheFileUnsaved) {
    EntryModel m;
    // The blanks around the number are dropped before the check, and the display adds the
    // separator and the cents.
    EXPECT_TRUE(enterValue(m.copy, m.field("amount"), "  1200 "));
    EXPECT_EQ(m.field("amount")->dispValue(), "1,200.00");
    EXPECT_EQ(m.field("double_amount")->dispValue(), "2,400.00");
    // double_amount changed as well, yet only amount is listed: the handler hears of the entered
    // field, not of the one recalculated from it.
    EXPECT_EQ(m.copy->changed, std::vector<std::string>{"amount"});
    EXPECT_FALSE(thisWorkBook->saved);

    // The same amount again changes no display text: no change handler, file stays saved.
    thisWorkBook->saved = true;
    EXPECT_TRUE(enterValue(m.copy, m.field("amount"), "1,200"));
    EXPECT_EQ(m.copy->changed.size(), 1u);
    EXPECT_TRUE(thisWorkBook->saved);

    // A blank entry empties the field without validation.
    EXPECT_TRUE(enterValue(m.copy, m.field("amount"), "   "));
    EXPECT_EQ(m.field("amount")->dispValue(), "");
    EXPECT_FALSE(thisWorkBook->saved);
    EXPECT_TRUE(m.headless.alerts.empty());
    EXPECT_TRUE(modelFaults().empty());
}

TEST(EnterValue, ABlankEntryShowsTheZeroOfAFieldThatShowsZero) {
    EntryModel m;
    // With this flag a blank entry displays as 0.00. double_amount does not have it, so its result
    // of 0 * 2 displays as empty text.
    m.field("amount")->noAutoClear = true;
    EXPECT_TRUE(enterValue(m.copy, m.field("amount"), "500"));
    EXPECT_TRUE(enterValue(m.copy, m.field("amount"), "  "));
    EXPECT_EQ(m.field("amount")->dispValue(), "0.00");
    EXPECT_EQ(m.field("double_amount")->dispValue(), "");
}

// Every row is accepted; what differs is whether the saved flag falls. The two spouse_amount rows
// show that the answer depends on the number of returns as well as on the field.
TEST(EnterValue, OnlyInputsMarkTheFileUnsaved) {
    EntryModel m;
    struct Case {
        const char* field;
        const char* text;
        int returns;
        bool unsaved;
    } cases[] = {
        {"name", "Émilie", 1, true},           // an input
        {"rate", "20", 1, false},              // made with a default value
        {"double_amount", "5", 1, false},      // has a declared source
        {"spouse_amount", "300", 1, true},     // typed in while one return is in use
        {"spouse_amount", "400", 2, false},
    };
    for (const auto& c : cases) {
        thisWorkBook->saved = true;
        // Set before the entry, because it decides whether spouse_amount is an input (1) or a
        // calculated field (2).
        taxpayerNumber = c.returns;
        EXPECT_TRUE(enterValue(m.copy, m.field(c.field), c.text)) << c.field;
        EXPECT_EQ(thisWorkBook->saved, !c.unsaved) << c.field << " " << c.text;
    }
    // The last row leaves this global at 2, so it is put back to one return.
    taxpayerNumber = 1;
    EXPECT_EQ(m.field("name")->value, "Émilie");
}

TEST(EnterValue, ARefusedEntryIsNotStored) {
    EntryModel m;
    // Gives the field an earlier value, so that the check for 75.00 shows the refused text did not
    // replace it. The change list and saved flag are then reset, since this entry touched both.
    enterValue(m.copy, m.field("amount"), "75");
    m.copy->changed.clear();
    thisWorkBook->saved = true;
    EXPECT_FALSE(enterValue(m.copy, m.field("amount"), "12abc"));
    EXPECT_EQ(m.field("amount")->dispValue(), "75.00");
    EXPECT_EQ(m.headless.alerts.size(), 1u);
    EXPECT_TRUE(m.copy->changed.empty());
    EXPECT_TRUE(thisWorkBook->saved);
    // A null form is answered with false, not with a crash.
    EXPECT_FALSE(enterValue(nullptr, m.field("amount"), "1"));
}

// Blanks and dashes are removed before the check, and postal letters are stored as capitals. For
// 046454286 the doubled digits give 8, 8, 8 and 7 and the others 0, 6, 5 and 2, in all 44; 6 more
// reach 50, so the last digit must be 6 and 046454287 is refused.
TEST(EnterValue, IdentificationNumbersAreTakenAsPeopleWriteThem) {
    EntryModel m;
    struct Case {
        const char* field;
        const char* typed;
        const char* stored;   // the field's value after the entry ("" when refused)
        const char* refusal;  // the message shown, "" when accepted
    } cases[] = {
        {"SIN", "046454286", "046454286", ""},
        {"SIN", "046 454 286", "046454286", ""},
        {"SIN", "046-454-286", "046454286", ""},
        {"SIN", " 046 - 454 - 286 ", "046454286", ""},
        {"SIN", "046 454 287", "", "SIN is not valid: check its nine digits."},
        {"SIN", "046 454 28a", "", "SIN must be a number."},
        {"SIN", "046 454 2861", "", "SIN must be 9 digits long."},
        {"postal_code", "M5V2T6", "M5V2T6", ""},
        {"postal_code", "M5V 2T6", "M5V2T6", ""},
        {"postal_code", "m5v 2t6", "M5V2T6", ""},
        {"postal_code", "M5V 2T", "", "Postal Code must be six characters (letter, digit, letter, digit, letter, digit)."},
        {"postal_code", "V6B-1A1", "V6B1A1", ""},
        {"postal_code", "v6b - 1a1", "V6B1A1", ""},
        {"postal_code", "M5V-2T", "", "Postal Code must be six characters (letter, digit, letter, digit, letter, digit)."},
        {"postal_code", "5MV 2T6", "", "Postal Code must be a letter, a digit, a letter, a digit, a letter and a digit, such as K1A 0B1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.typed + "\"");
        // Empties the field without going through enterValue. A refused row expects "" afterwards,
        // which would fail if the value of the row before were still there.
        m.field(c.field)->setFieldValue("");
        m.headless.alerts.clear();
        const bool accepted = enterValue(m.copy, m.field(c.field), c.typed);
        EXPECT_EQ(accepted, std::string(c.refusal).empty());
        EXPECT_EQ(m.field(c.field)->value, c.stored);
        if (accepted) {
            EXPECT_TRUE(m.headless.alerts.empty());
        } else {
            // This must be an ASSERT: it leaves the test when no alert came, before the next line
            // reads element 0.
            ASSERT_EQ(m.headless.alerts.size(), 1u);
            EXPECT_EQ(m.headless.alerts[0].message, c.refusal);
        }
    }
    // Shown in the usual groups.
    enterValue(m.copy, m.field("SIN"), "046 454 286");
    EXPECT_EQ(m.field("SIN")->dispValue(), "046-454-286");
}

// February 29 needs a leap year: 1972 and 1976 divide by 4, 2000 divides by 400, while 1900
// divides by 100 but not by 400 and is refused. With year and month both empty, day 31 is
// accepted, since nothing contradicts it yet.
TEST(EnterValue, ADayIsCheckedAgainstItsMonthAndYear) {
    EntryModel m;
    struct Case {
        std::vector<std::pair<const char*, const char*>> before;  // the date's other boxes
        const char* field;
        const char* typed;
        const char* refusal;  // "" when accepted
    } cases[] = {
        {{{"DOB_year", "1970"}, {"DOB_month", "2"}}, "DOB_day", "31", "Not a valid day."},
        {{{"DOB_year", "1970"}, {"DOB_month", "2"}}, "DOB_day", "29", "Not a valid day."},
        {{{"DOB_year", "1972"}, {"DOB_month", "2"}}, "DOB_day", "29", ""},
        {{{"DOB_year", "1900"}, {"DOB_month", "2"}}, "DOB_day", "29", "Not a valid day."},
        {{{"DOB_year", "2000"}, {"DOB_month", "2"}}, "DOB_day", "29", ""},
        {{{"DOB_year", "1970"}, {"DOB_month", "4"}}, "DOB_day", "31", "Not a valid day."},
        {{{"DOB_year", "1970"}, {"DOB_month", "12"}}, "DOB_day", "31", ""},
        {{{"DOB_year", ""}, {"DOB_month", ""}}, "DOB_day", "31", ""},
        {{{"entry_month", "2"}}, "entry_day", "30", "Not a valid day."},
        // No year box: the date is in the tax year, which has no February 29.
        {{{"entry_month", "2"}}, "entry_day", "29", "Not a valid day."},
        {{{"entry_month", "2"}}, "entry_day", "28", ""},
        {{{"entry_day", "29"}}, "entry_month", "2", "Not a valid month for day 29."},
        {{{"entry_day", "29"}}, "entry_month", "3", ""},
        // The day typed first: the month or the year that would not hold it is refused.
        {{{"DOB_year", "1970"}, {"DOB_day", "31"}}, "DOB_month", "2", "Not a valid month for day 31."},
        {{{"DOB_year", "1970"}, {"DOB_day", "31"}}, "DOB_month", "6", "Not a valid month for day 31."},
        {{{"DOB_year", "1970"}, {"DOB_day", "31"}}, "DOB_month", "7", ""},
        {{{"DOB_month", "2"}, {"DOB_day", "29"}}, "DOB_year", "1971", "Not a valid year for February 29."},
        {{{"DOB_month", "2"}, {"DOB_day", "29"}}, "DOB_year", "1976", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        // The rows share one model, so all five date boxes are emptied first; a month left from an
        // earlier row would otherwise judge the next day.
        for (const char* f : {"DOB_year", "DOB_month", "DOB_day", "entry_month", "entry_day"}) m.field(f)->setFieldValue("");
        // Placed directly, so only the typed box below goes through the entry check.
        for (const auto& [f, v] : c.before) m.field(f)->setFieldValue(v);
        m.headless.alerts.clear();
        const bool accepted = enterValue(m.copy, m.field(c.field), c.typed);
        EXPECT_EQ(accepted, std::string(c.refusal).empty());
        if (accepted) {
            EXPECT_TRUE(m.headless.alerts.empty());
            EXPECT_EQ(m.field(c.field)->value, c.typed);
        } else {
            ASSERT_EQ(m.headless.alerts.size(), 1u);
            EXPECT_EQ(m.headless.alerts[0].message, c.refusal);
            // Only the typed box is looked at: it is still empty, as it was before the entry.
            EXPECT_EQ(m.field(c.field)->value, "");
        }
    }
}
