// The appendix: detail totals, the marital-change indicators, the spouse's
// figures and the checks of its entries.
#include "forms/federal/IDTestModel.h"
#include "platform/Foundation.h"

using namespace qm;
using namespace qmtest;

namespace {

// Short forms of the helpers of IDTestModel with the form fixed to APPENDIX, so a test names only
// the field. A return index of 0 is the default; the spouse test reads return 1 through the same
// helpers.
class Appendix : public IDTestModel {
protected:
    static double num(const char* field, int ret = 0) { return f("APPENDIX", field, ret)->numValue; }
    static std::string value(const char* field, int ret = 0) { return f("APPENDIX", field, ret)->value; }
    // This two-argument version would hide the inherited ones, so the using line below brings them
    // back for entries on other forms or in the other return. Two arguments mean an APPENDIX field
    // and its text; three begin with the form.
    static bool type(const char* field, const char* text) { return IDTestModel::type("APPENDIX", field, text); }
    using IDTestModel::type;
};

}  // namespace

TEST_F(Appendix, DetailLinesAddUpToTheirTotals) {
    type("line104_1", "1000");
    type("line104_2", "500");
    type("line104_3", "800");
    type("line104_5", "20");
    type("line104_6", "3");
    // The expected values fit line104_2 less line104_3, never below zero: 500 against 800 gives 0,
    // and the total is 1000 + 20 + 3 = 1023. With 900.50 the excess is 100.5, and the total
    // becomes 1123.5.
    EXPECT_EQ(num("line104_4"), 0);
    EXPECT_EQ(num("line104_41"), 0);
    EXPECT_EQ(num("line104_7"), 1023);
    type("line104_2", "900.50");
    EXPECT_EQ(num("line104_41"), 100.5);
    EXPECT_EQ(num("line104_7"), 1123.5);

    type("line115_1", "10");
    type("line115_2", "5");
    EXPECT_EQ(num("line115_3"), 15);
    type("line130_1", "7");
    type("line130_2", "8");
    EXPECT_EQ(num("line130_3"), 15);
    double expected = 0;
    // Each line gets the next power of two, 1 to 128, for a sum of 255, so a line left out or
    // counted twice can't be hidden by another.
    int n = 1;
    for (const char* line : {"line232_1", "line232_11", "line232_2", "line232_21", "line232_22", "line232_23",
                             "line232_3", "line232_4"}) {
        type(line, std::to_string(n).c_str());
        expected += n;
        n *= 2;
    }
    EXPECT_EQ(num("line232_5"), expected);
    for (const char* line : {"line256_0", "line256_1", "line256_2", "line256_3"}) type(line, "2.25");
    EXPECT_EQ(num("line256_4"), 9);
}

// Without marriageChange the indicator is 0 whatever else is ticked. With it, the answer depends
// on the boxes of both years and, where those leave a gap, on the ID status: marriageChange alone
// gives 1 for married or common-law but 0 for widowed.
TEST_F(Appendix, MaritalChangeIndicatorLine5522) {
    struct Case {
        std::vector<const char*> boxes;
        const char* status;  // ID marital status
        const char* expected;
    };
    const Case cases[] = {
        {{"marriageChange", "marriedLastYear", "singleThisYear"}, "single", "1"},
        {{"marriageChange", "marriedLastYear", "singleThisYear"}, "married", "1"},
        {{"marriageChange", "marriedThisYear"}, "single", "1"},
        {{"marriageChange", "marriedLastYear"}, "married", "0"},
        {{"marriageChange"}, "married", "1"},
        {{"marriageChange"}, "common_law", "1"},
        {{"marriageChange"}, "widowed", "0"},
        {{"marriedLastYear", "singleThisYear"}, "single", "0"},
        {{"marriedThisYear"}, "married", "0"},
    };
    // The cases share one model, so these boxes are emptied before each case. A new case that
    // ticks a box not in this list must add it here, or the tick carries over into the cases after
    // it.
    const char* all[] = {"marriageChange", "marriedLastYear", "commonLawLastYear", "marriedThisYear",
                         "commonLawThisYear", "widowedThisYear", "divorcedThisYear", "separatedThisYear",
                         "singleThisYear"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        for (const char* box : all) f("APPENDIX", box)->setFieldValue("");
        type("ID", c.status, "X");
        for (const char* box : c.boxes) type(box, "X");
        EXPECT_EQ(value("line5522"), c.expected);
    }
}

// The indicator needs the month, the year and the S6 tick together. June gives 0 and July gives 1;
// then the year and the tick are each spoiled in turn.
TEST_F(Appendix, DeathInTheSecondHalfOfTheYearIndicatorLine5522_1) {
    type("ID", "widowed", "X");
    type("marriageChange", "X");
    type("marriedThisYear", "X");
    type("decease_year", "2009");
    type("S6", "line382_yes", "X");
    type("decease_month", "6");
    EXPECT_EQ(value("line5522_1"), "0");
    type("decease_month", "7");
    EXPECT_EQ(value("line5522_1"), "1");
    type("decease_year", "2008");
    EXPECT_EQ(value("line5522_1"), "0");
    // The year goes back to 2009 first, so that the last 0 can come only from clearing the S6 box.
    type("decease_year", "2009");
    type("S6", "line382_yes", "");
    EXPECT_EQ(value("line5522_1"), "0");
}

// The limit is checked from both sides: tax equal to income passes, tax above it is refused, and
// so is lowering the income under the tax already entered. A refused entry leaves the old value.
TEST_F(Appendix, LoggingTaxCannotExceedLoggingIncome) {
    EXPECT_TRUE(type("BCLoggingIncome", "1000"));
    EXPECT_TRUE(type("BCLoggingTax", "1000"));
    EXPECT_FALSE(type("BCLoggingTax", "1001"));
    EXPECT_EQ(lastMessage(), "BC logging tax can't exceed BC logging income.");
    EXPECT_FALSE(type("BCLoggingIncome", "999"));
    EXPECT_EQ(lastMessage(), "BC logging tax can't exceed BC logging income.");
    EXPECT_EQ(num("BCLoggingIncome"), 1000);

    // Income not yet entered counts as zero, so even a tax of 1 is refused until the income is
    // typed.
    EXPECT_FALSE(type("QCLoggingTax", "1"));
    EXPECT_EQ(lastMessage(), "QC logging tax can't exceed QC logging income.");
    EXPECT_TRUE(type("QCLoggingIncome", "1,500"));
    EXPECT_TRUE(type("QCLoggingTax", "1,500"));
    // One alert for each refusal: 1001, 999 and the Quebec 1. The accepted entries add none.
    EXPECT_EQ(ui.alerts.size(), 3u);
}

// The form checked follows the province of 31 December, and the message names it. The tick made on
// ON479 doesn't stop the box once the province is MB, and AB accepts it too.
TEST_F(Appendix, SpouseNonResidentRefusedAfterLine6089OfTheProvince) {
    type("ID", "dec31_province", "ON");
    f("ON479", "line6089_1")->setFieldValue("X");
    EXPECT_FALSE(type("spouseNonResident", "X"));
    EXPECT_EQ(lastMessage(), "You've entered line 6089 on form ON479, so you can't select that spouse is non-resident.");
    type("ID", "dec31_province", "MB");
    EXPECT_TRUE(type("spouseNonResident", "X"));
    // The box was accepted just above, so it is cleared to make the next tick a new entry, checked
    // against the MB479 line.
    type("spouseNonResident", "");
    f("MB479", "line6089")->setFieldValue("X");
    EXPECT_FALSE(type("spouseNonResident", "X"));
    EXPECT_EQ(lastMessage(), "You've entered line 6089 on form MB479, so you can't select that spouse is non-resident.");
    type("ID", "dec31_province", "AB");
    EXPECT_TRUE(type("spouseNonResident", "X"));
}

TEST_F(Appendix, NoManitobaAssistanceRefusedAfterLine6114) {
    EXPECT_TRUE(type("noMBAssistance", "X")) << "MB479 not in use reads as empty";
    type("noMBAssistance", "");
    type("ID", "dec31_province", "MB");
    f("MB479", "line6114")->setFieldValue("50");
    EXPECT_FALSE(type("noMBAssistance", "X"));
    EXPECT_EQ(lastMessage(), "You've entered line 6114 on form MB479, so you can't set line 9914 to 7");
}

// With MEDICAL not yet in use the limit is zero, so one cent is refused. Once the total is 500,
// exactly 500 passes and one cent more is refused, leaving 500 in the field.
TEST_F(Appendix, MedicalTransferLimitedByTheMedicalExpenses) {
    const char* message = "The amount transferred to your spouse can't be greater than the total medical expenses on form MEDICAL.";
    EXPECT_FALSE(type("medicalToSpouse", "0.01"));
    EXPECT_EQ(lastMessage(), message);
    use("MEDICAL");
    f("MEDICAL", "total")->setFieldValue("500");
    EXPECT_TRUE(type("medicalToSpouse", "500"));
    EXPECT_FALSE(type("medicalToSpouse", "500.01"));
    EXPECT_EQ(num("medicalToSpouse"), 500);
}

// Within a year the last box ticked clears the others, while the other year's choice stays as it
// was.
TEST_F(Appendix, StatusBoxesOfEachYearAreOneOfSix) {
    type("marriedLastYear", "X");
    type("marriedThisYear", "X");
    type("widowedThisYear", "X");
    type("divorcedThisYear", "X");
    EXPECT_EQ(value("marriedThisYear"), "");
    EXPECT_EQ(value("widowedThisYear"), "");
    EXPECT_EQ(value("divorcedThisYear"), "X");
    EXPECT_EQ(value("marriedLastYear"), "X");
    type("singleLastYear", "X");
    EXPECT_EQ(value("marriedLastYear"), "");
    EXPECT_EQ(value("divorcedThisYear"), "X");
}

TEST_F(Appendix, SpouseFiguresFollowTheOtherReturn) {
    type("ID", "dec31_province", "ON", 0);
    type("ID", "dec31_province", "ON", 1);
    // The two returns are set up as a couple before any figure is entered. The figures typed
    // afterwards in return 1 reach return 0 without another call to recal_spouse.
    taxpayerNumber = 2;
    recal_spouse();
    // The medical total goes in before the transfer, since a transfer above the total is refused:
    // 300 fits within 800.
    f("MEDICAL", "total", 1)->setFieldValue("800");
    type("APPENDIX", "medicalToSpouse", "300", 1);
    type("APPENDIX", "line232_23", "125", 1);
    f("T1", "line125", 1)->setFieldValue("4000");
    f("S3", "line5230", 1)->setFieldValue("60");
    f("T1032", "line5344", 1)->setFieldValue("70");
    EXPECT_EQ(num("medicalFromSpouse"), 300);
    EXPECT_EQ(num("line5538"), 125);
    EXPECT_EQ(num("line5537"), 4000);
    EXPECT_EQ(num("line5230"), 60);
    EXPECT_EQ(num("line5344"), 70);
    // The transfer runs one way here: return 0 gives nothing, so return 1 receives 0 and doesn't
    // see its own 300 come back.
    EXPECT_EQ(num("medicalFromSpouse", 1), 0);
}
