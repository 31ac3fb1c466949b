// Opening and saving at their edges: a file of as many copies as a return
// holds, a form put in use with the form it follows, the return selector as
// names change, and a saved figure outside what its form's own rule allows.
#include "file/FileCommands.h"
#include "file/FileTestModel.h"
#include "model/SpouseReturn.h"
#include "review/Checks.h"
#include "review/Review.h"
#include "review/ReviewList.h"
#include "support/Entry.h"

namespace qmtest {
namespace {

class FileOpening : public FileTestModel {
protected:
    // Opens a file that must open without a word.
    void open(const std::string& path) {
        ui.alerts.clear();
        ui.openPaths.push_back(path);
        fileCommands().openTaxFile();
        EXPECT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
        EXPECT_EQ(thisWorkBook->taxFileName, path);
    }
    // The last name the return selector took for an item.
    std::string selectorItem(int item) const {
        const std::string mark = "setTaxpayerItem:" + std::to_string(item) + " ";
        for (auto it = ui.events.rbegin(); it != ui.events.rend(); ++it)
            if (it->rfind(mark, 0) == 0) return it->substr(mark.size());
        return "<never named>";
    }
};

}  // namespace

// A file holding exactly as many copies of a form as a return can hold opens
// whole: every copy, each with its own amount, and the total that reads them.
TEST_F(FileOpening, AFileOfAsManyCopiesAsAReturnHoldsOpensWhole) {
    std::string xml = "<file><return><interviewFlag/><interviewPage/><form name=\"T4\">";
    double total = 0;
    for (std::size_t k = 1; k <= maxFormCopies; ++k) {
        xml += "<formData index=\"" + std::to_string(k) + "\"><field name=\"box14\" type=\"0\">" + std::to_string(k) +
               ".00</field></formData>";
        total += static_cast<double>(k);
    }
    xml += "</form></return></file>";
    open(scratch("as-many-copies.X09", xml));
    const FormBase* t4 = taxpayers[0]->form("T4");
    ASSERT_EQ(t4->copyCount(), maxFormCopies);
    EXPECT_EQ(shown("T4", "box14", 0), "1.00");
    EXPECT_EQ(shown("T4", "box14", static_cast<int>(maxFormCopies) - 1), "1,000.00");
    EXPECT_DOUBLE_EQ(field("T1", "line101")->numValue, total);
}

// T2209 put in use from the form list puts T2036, whose copies follow its
// copies, in use with it: the saved file holds T2036, and opening it again
// gives the same return.
TEST_F(FileOpening, T2209PutInUseFromTheListBringsT2036IntoTheSavedFile) {
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "DOB_year", "1970"));
    ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
    ASSERT_TRUE(enter("T4", "box14", "50000"));
    qmtest::use("T2209");  // the row switched on, as choosing it in the list does
    ASSERT_TRUE(formVisible(0, "T2036"));
    FormData* t2209 = taxpayers[0]->form("T2209")->copy(0);
    ASSERT_TRUE(enterValue(t2209, t2209->field("foreign_investment_income_not_from_slips"), "2000"));
    ASSERT_TRUE(enterValue(t2209, t2209->field("foreign_tax_not_from_slips"), "300"));
    ASSERT_FALSE(shown("T2036", "line5").empty());
    const std::string before = listing();

    const std::string path = (dir / "foreign.X09").string();
    ASSERT_TRUE(writeXML(path));
    EXPECT_NE(readFile(path).find("<form name=\"T2036\">"), std::string::npos);
    fileCommands().newTaxFile();
    open(path);
    EXPECT_TRUE(formVisible(0, "T2036"));
    EXPECT_EQ(firstDifference(listing(), before), "");
}

// The return selector's item follows each entry that renames the return: the
// first name, then the last, each emptied again, in the taxpayer's return and
// in the spouse's.
TEST_F(FileOpening, TheReturnSelectorsItemFollowsEachEntryThatRenamesIt) {
    struct Step {
        int ret;
        const char* field;
        const char* text;
        const char* item;  // the selector's item afterwards
    };
    const Step steps[] = {
        {0, "first_name", "Anne", "Anne"},          {0, "last_name", "Tremblay", "Anne Tremblay"},
        {0, "first_name", "Marie-Anne", "Marie-Anne Tremblay"},
        {0, "first_name", "", "Tremblay"},          {0, "last_name", "", "Taxpayer 1"},
        {1, "last_name", "Roy", "Roy"},             {1, "first_name", "Paul", "Paul Roy"},
    };
    fileCommands().newTaxFile();
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.field) + " " + s.text);
        if (s.ret == 1 && taxpayerNumber == 1) {
            ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
            ASSERT_TRUE(enter("ID", "married", "X"));
            ASSERT_EQ(addSpouseReturn(), SpouseReturnResult::Added);
        }
        ASSERT_TRUE(enter("ID", s.field, s.text, 0, s.ret));
        EXPECT_EQ(selectorItem(s.ret + 1), s.item);
    }
    EXPECT_EQ(selectorItem(1), "Taxpayer 1");
}

// The inclusion rate of 2000 lies from 50% to 75%. A saved figure outside it,
// below as above, opens as saved, counts as not known (the losses of 2000
// count for nothing), and the review names it as an Error with the rule's words.
TEST_F(FileOpening, ASavedRateOf2000OutsideItsBoundsOpensBelowAsAbove) {
    const std::string refusal = "The inclusion rate of capital gains for 2000 can only be from 50% to 75%, or blank.";
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "DOB_year", "1970"));
    ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
    ASSERT_TRUE(enter("T4", "box14", "30000"));
    ASSERT_TRUE(enter("LOSS", "capital_amount4_1", "1000"));
    ASSERT_TRUE(enter("CARRY", "IR", "60"));
    const std::string path = (dir / "rate.X09").string();
    ASSERT_TRUE(writeXML(path));
    const std::string text = readFile(path);
    const std::string saved = ">60.0000%<";
    ASSERT_NE(text.find(saved), std::string::npos);

    for (const char* figure : {"150.0000%", "-5.0000%", "-5", "-0.72"}) {
        SCOPED_TRACE(figure);
        std::string edited = text;
        edited.replace(edited.find(saved), saved.size(), std::string(">") + figure + "<");
        open(scratch("rate-edited.X09", edited));
        EXPECT_DOUBLE_EQ(field("CARRY", "IR")->numValue, doubleValue(strip(figure, "%")) / 100);
        EXPECT_DOUBLE_EQ(field("LOSS", "capital_amount4")->numValue, 0);
        checkSavedValues();
        ASSERT_EQ(reviewList().rows.size(), 1u);
        EXPECT_EQ(reviewList().rows[0].kind, "Error");
        EXPECT_TRUE(reviewList().rows[0].text.ends_with("on form CARRY: " + refusal)) << reviewList().rows[0].text;
        EXPECT_EQ(reviewFieldList.at(0), field("CARRY", "IR"));
    }
    // A figure that is no number is still refused.
    std::string edited = text;
    edited.replace(edited.find(saved), saved.size(), ">-x<");
    const std::string refused = scratch("rate-refused.X09", edited);
    ui.alerts.clear();
    ui.openPaths.push_back(refused);
    fileCommands().openTaxFile();
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_TRUE(ui.alerts[0].message.starts_with("Failed to read " + refused)) << ui.alerts[0].message;
    EXPECT_TRUE(ui.alerts[0].message.ends_with("Form \"CARRY\", field \"IR\": Field must be a number."))
        << ui.alerts[0].message;
}

}  // namespace qmtest

namespace qmtest {

// A file holding another province's form beside its own (an earlier driver
// could add one) opens with every value it holds, and that form stays out of
// use as the province switch leaves it: it is not listed, and not saved again.
TEST_F(FileOpening, AnotherProvincesFormInAFileStaysOutOfUse) {
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "DOB_year", "1970"));
    ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
    ASSERT_TRUE(enter("T4", "box14", "50000"));
    const std::string before = listing();
    const std::string path = (dir / "ontario.X09").string();
    ASSERT_TRUE(writeXML(path));
    std::string xml = readFile(path);
    const std::string ontario = "<form name=\"ON428\">";
    ASSERT_NE(xml.find(ontario), std::string::npos);
    xml.insert(xml.find(ontario), "<form name=\"AB428\"><formData index=\"1\"><field name=\"line5804\" "
                                  "type=\"1\">16,775.00</field></formData></form>");
    fileCommands().newTaxFile();
    open(scratch("with-alberta.X09", xml));
    EXPECT_FALSE(taxpayers[0]->formList.find("AB428")->used);
    EXPECT_TRUE(taxpayers[0]->formList.find("ON428")->used);
    EXPECT_EQ(firstDifference(listing(), before), "");
    const std::string again = (dir / "again.X09").string();
    ASSERT_TRUE(writeXML(again));
    EXPECT_EQ(readFile(again).find("<form name=\"AB428\">"), std::string::npos);
}

}  // namespace qmtest
