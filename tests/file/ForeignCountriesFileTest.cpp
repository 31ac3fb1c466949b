// The foreign tax credit forms hold one copy per country, each copy of T2036
// the copy of T2209 of the same place. Whatever copies are deleted, and however
// many copies an earlier file holds, the return shows what the same file shows
// once saved and opened again.
#include "file/FileCommands.h"
#include "file/FileTestModel.h"
#include "model/Entry.h"
#include "model/FormCommands.h"
#include "review/Checks.h"
#include "review/Review.h"
#include "review/ReviewList.h"

namespace qmtest {
namespace {

class ForeignCountriesFile : public FileTestModel {
protected:
    static void enter(const char* form, const char* name, const char* text, int copy = 0) {
        FormBase* type = taxpayers[0]->form(form);
        ASSERT_NE(type, nullptr) << form;
        if (!formVisible(0, form)) use(form);  // put in use, as typing on its page does
        while (type->copyCount() <= static_cast<std::size_t>(copy)) use(form);
        FormData* c = type->copy(static_cast<std::size_t>(copy));
        ASSERT_TRUE(enterValue(c, c->field(name), text)) << form << " " << name << " " << text;
    }
    static std::size_t copies(const char* form) { return taxpayers[0]->form(form)->copyCount(); }

    // Saves the return, opens a new file, then the saved one: its listing.
    std::string reopened(const char* name) {
        const std::string path = (dir / name).string();
        EXPECT_TRUE(writeXML(path));
        fileCommands().newTaxFile();
        ui.openPaths.push_back(path);
        fileCommands().openTaxFile();
        return listing();
    }
    // Opens a file that must open without a word.
    void open(const std::string& path) {
        ui.alerts.clear();
        ui.openPaths.push_back(path);
        fileCommands().openTaxFile();
        EXPECT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
    }
};

}  // namespace

// An Ontario return with three countries on T2209 (numbered blank, 1 and 2),
// each with its own tax not on slips, and slips that name each country: a T5
// of the first country, a T5 of country 1 and a T3 of country 2. Deleting any
// copy of T2209 leaves every figure (Schedule 1's credit, the provincial
// credit, the balance) as the saved file opened again shows it.
TEST_F(ForeignCountriesFile, DeletingACountryLeavesTheFiguresOfTheReopenedFile) {
    for (int gone = 0; gone < 3; ++gone) {
        SCOPED_TRACE(format("T2209 copy %d deleted", gone));
        fileCommands().newTaxFile();
        enter("ID", "single", "X");
        enter("ID", "DOB_year", "1970");
        enter("ID", "dec31_province", "ON");
        enter("T4", "box14", "50000");
        enter("T2209", "foreign_tax_not_from_slips", "130");
        enter("T2209", "foreign_country", "1", 1);
        enter("T2209", "foreign_investment_income_not_from_slips", "1000", 1);
        enter("T2209", "foreign_tax_not_from_slips", "120", 1);
        enter("T2209", "foreign_country", "2", 2);
        enter("T2209", "foreign_tax_not_from_slips", "90", 2);
        for (auto [copy, country, income, tax] : {std::tuple{0, "", "18650", "7650"}, {1, "1", "2000", "300"}}) {
            enter("T5", "add_box1_num", "15", copy);
            enter("T5", "add_box1_amount", income, copy);
            enter("T5", "add_box2_num", "16", copy);
            enter("T5", "add_box2_amount", tax, copy);
            if (*country) enter("T5", "foreign_country", country, copy);
        }
        enter("T3", "add_box1_num", "25", 0);
        enter("T3", "add_box1_amount", "900");
        enter("T3", "add_box2_num", "34");
        enter("T3", "add_box2_amount", "100");
        enter("T3", "foreign_country", "2");
        ASSERT_EQ(copies("T2036"), 3u);
        const std::string credit = shown("S1", "line405");
        ASSERT_FALSE(credit.empty());

        ASSERT_TRUE(deleteFormCopy("T2209", gone));  // answered Yes
        ASSERT_EQ(copies("T2209"), 2u);
        ASSERT_EQ(copies("T2036"), 2u);
        EXPECT_NE(shown("S1", "line405"), credit);
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(shown("T2036", "foreign_country", c), shown("T2209", "foreign_country", c)) << c;
        const std::string before = listing();
        EXPECT_EQ(firstDifference(reopened("deleted.X09"), before), "");
    }
}

// A file saved before the copies of T2036 followed those of T2209 has a copy
// of T2036 for the first country only: the second country's copy is made on
// opening, numbered as its copy of T2209, and the province's credit counts it.
// Ontario, T4 50,000; T2209 2,000 of income and 300 of tax, and country 1 with
// 1,000 and 250.
TEST_F(ForeignCountriesFile, AFileWhoseT2036CopiesLagGetsACopyForEachCountry) {
    open(fixture("foreign-t2036-lagging.X09"));
    ASSERT_EQ(copies("T2209"), 2u);
    ASSERT_EQ(copies("T2036"), 2u);
    EXPECT_EQ(shown("T2036", "foreign_country", 1), "1");
    // Net income 53,000: basic federal tax 6,109 + 12,274 x 22 % = 8,809.28, less
    // (10,320 + 1,044) x 15 % = 1,704.60: 7,104.68. Country 1: 250 less 1,000 /
    // 53,000 x 7,104.68 = 134.05 leaves 115.95 for the province, over its share
    // of the provincial tax (line 4_3), 1,000 / 53,000 x 3,169.61 = 59.80.
    EXPECT_EQ(shown("T2209", "line10", 1), "134.05");
    EXPECT_EQ(shown("T2036", "line3", 1), "115.95");
    EXPECT_EQ(shown("T2036", "line4_3", 1), "3,169.61");
    EXPECT_EQ(shown("T2036", "line5", 1), "59.80");
    EXPECT_EQ(shown("T1", "line435"), "10,380.44");
    const std::string opened = listing();
    EXPECT_EQ(firstDifference(reopened("lagging.X09"), opened), "");
}

// A file with more copies of T2036 than of T2209 (an earlier version added
// them alone) keeps one for each copy of T2209 only: the others are neither
// shown nor saved again.
TEST_F(ForeignCountriesFile, AFileWithMoreT2036CopiesThanT2209CopiesKeepsOnlyTheFollowers) {
    open(fixture("foreign-t2036-extra.X09"));
    ASSERT_EQ(copies("T2209"), 1u);
    EXPECT_EQ(copies("T2036"), 1u);
    EXPECT_EQ(shown("T2036", "country_name"), "France");  // as on T2209
    const std::string path = (dir / "saved.X09").string();
    ASSERT_TRUE(writeXML(path));
    const std::string saved = readFile(path);
    const std::size_t form = saved.find("<form name=\"T2036\">");
    ASSERT_NE(form, std::string::npos);
    EXPECT_EQ(saved.substr(form, saved.find("</form>", form) - form).find("index=\"2\""), std::string::npos);
}

// A country number saved with a blank before it is no word of its list: the
// file opens as saved, and the review names the number on its box.
TEST_F(ForeignCountriesFile, ACountryNumberSavedWithABlankOpensAsSaved) {
    std::string text = readFile(fixture("foreign-t2036-lagging.X09"));
    const std::string number = "<field name=\"foreign_country\" type=\"0\">1</field>";
    const std::size_t at = text.find(number);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, number.size(), "<field name=\"foreign_country\" type=\"0\"> 1</field>");
    open(scratch("blank.X09", text));
    EXPECT_EQ(shown("T2209", "foreign_country", 1), " 1");
    checkSavedValues();
    const auto& rows = reviewList().rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kind, "Error");
    EXPECT_EQ(rows[0].text, "Correct \"Country number (0 when you have foreign income from one country only)\" on "
                            "form T2209 (2): The foreign country number must be 0, 1, 2, 3 or 4.");
    ASSERT_EQ(reviewFieldList.size(), 1u);
    EXPECT_EQ(reviewFieldList[0], field("T2209", "foreign_country", 1));
}

}  // namespace qmtest
