// Losses of other years carried into next year's LOSS: a line takes off the
// balances only what last year's return worked out for it, whatever the file
// holds of it; net capital losses keep their periods as incurred, to the cent;
// and the inclusion rate of 2000 counts only where a 2000 return could have had it.
#include <string>
#include <vector>

#include "file/CarryForward.h"
#include "file/FileCommands.h"
#include "file/FileTestModel.h"
#include "model/SpouseReturn.h"
#include "review/Checks.h"
#include "review/Review.h"
#include "review/ReviewList.h"
#include "support/Entry.h"

namespace qmtest {
namespace {

class CarryForwardLosses : public FileTestModel {
protected:
    // A new file: single, born 1970, resident of the province.
    static void newReturn(const std::string& province) {
        fileCommands().becomeNewFile(true);
        currProvince = province;
        for (const Typed& e : std::vector<Typed>{{"ID", "single", "X"}, {"ID", "DOB_year", "1970"}})
            ASSERT_TRUE(enter(e.form, e.field, e.text));
        ASSERT_TRUE(enter("ID", "dec31_province", province));
    }
    std::string save(const std::string& name) {
        const std::string path = (dir / name).string();
        EXPECT_TRUE(writeXML(path));
        return path;
    }
    // Carries last year's file into a new file, with no message.
    void carryIntoNewFile(const std::string& lastYear) {
        fileCommands().becomeNewFile(true);
        carry(lastYear);
        EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
    }
};

// A claim of every kind on LOSS, each of a balance in one year, with a capital
// loss of the year on Schedule 3 (proceeds 1,000, cost 5,000) and no income.
const std::vector<Typed> kClaimsWithoutIncome = {
    {"S3", "third_proceeds", "1000"},         {"S3", "third_ACB", "5000"},
    {"LOSS", "limit_amount1", "5000"},        {"LOSS", "limit_thisyear", "5000"},
    {"LOSS", "restrictFarm_amount10", "4000"}, {"LOSS", "restrictFarm_thisyear", "4000"},
    {"LOSS", "farm_amount10", "3000"},        {"LOSS", "farm_thisyear", "3000"},
    {"LOSS", "nonCapital_amount7", "5000"},   {"LOSS", "nonCapital_thisyear", "5000"},
    {"LOSS", "capital_amount5_1", "8000"},    {"LOSS", "capital_thisyear", "8000"},
    {"LOSS", "personal_amount7", "2000"},     {"LOSS", "personal_thisyear", "2000"},
};

// Next year each balance stands whole, a year older; the year's net capital
// loss (2,000) joins period 5.
const std::vector<Typed> kEveryClaimBackWhole = {
    {"LOSS", "limit_amount1", "5,000.00"},        {"LOSS", "restrictFarm_amount9", "4,000.00"},
    {"LOSS", "farm_amount9", "3,000.00"},         {"LOSS", "nonCapital_amount6", "5,000.00"},
    {"LOSS", "capital_amount5_1", "10,000.00"},   {"LOSS", "personal_amount6", "2,000.00"},
    {"LOSS", "nonCapital_amount7", ""},
};

}  // namespace

// A return with no income takes none of its claims: every line that takes
// losses of other years is nil, and what a line took is what the return works
// out, never the claim. Such a file holds no T1 in many provinces; the spouse's
// return of a couple's file is read the same.
TEST_F(CarryForwardLosses, AReturnWithNoIncomeKeepsEveryClaimWhole) {
    int withoutT1 = 0;
    for (const char* province : {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK", "YT"}) {
        SCOPED_TRACE(province);
        newReturn(province);
        typeAll(kClaimsWithoutIncome);
        for (const char* line : {"line251", "line252", "line253", "line260"}) EXPECT_EQ(shown("T1", line), "") << line;
        EXPECT_EQ(shown("S3", "lpp_losses"), "");
        const std::string lastYear = save("no-income.X08");
        if (readFile(lastYear).find("<form name=\"T1\"") == std::string::npos) ++withoutT1;
        carryIntoNewFile(lastYear);
        for (const Typed& e : kEveryClaimBackWhole) EXPECT_EQ(shown(e.form, e.field), e.text) << e.field;
    }
    EXPECT_GT(withoutT1, 0);

    // A couple: the taxpayer with employment income, the spouse with none and the claims.
    newReturn("AB");
    typeAll({{"ID", "married", "X"}, {"T4", "box14", "40000"}});
    ASSERT_EQ(addSpouseReturn(), SpouseReturnResult::Added);
    typeAll(kClaimsWithoutIncome, 1);
    EXPECT_EQ(shown("T1", "line236", 0, 0), "40,000.00");
    EXPECT_EQ(shown("T1", "line252", 0, 1), "");
    const std::string couple = save("couple.X08");
    fileCommands().becomeNewFile(true);
    ui.alerts.clear();
    ui.answers = {1};  // the second person of the file
    carry(couple);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].message.rfind("Two taxpayers found in file", 0), 0u);
    for (const Typed& e : kEveryClaimBackWhole) EXPECT_EQ(shown(e.form, e.field), e.text) << e.field;
}

// Net capital losses are kept as incurred, each period at its own rate: only
// what the claim took of a period goes back to its rate and comes off it, so a
// period the claim did not reach stays to the cent. Employment income of
// 50,000 and, where a claim is made, taxable capital gains of 5,000 (3,000 in
// the Alberta example); the 2000 rate on CARRY as typed.
TEST_F(CarryForwardLosses, NetCapitalLossesKeepTheirPeriodsToTheCent) {
    struct Case {
        const char* name;
        const char* province;
        const char* rate;      // CARRY IR
        const char* proceeds;  // Schedule 3 proceeds of shares, no cost
        std::vector<Typed> periods;  // capital_amountN_1 typed
        const char* claim;     // capital_thisyear
        std::vector<Typed> next;     // next year's capital_amountN_1
    };
    const Case cases[] = {
        {"nothing claimed, rate 2/3", "ON", "66.6667", "", {{"LOSS", "capital_amount2_1", "10708.26"}, {"LOSS", "capital_amount4_1", "10000"}}, "",
         {{"LOSS", "capital_amount2_1", "10,708.26"}, {"LOSS", "capital_amount4_1", "10,000.00"}}},
        {"nothing claimed, every period at uneven amounts", "MB", "72", "",
         {{"LOSS", "capital_amount1_1", "101.01"}, {"LOSS", "capital_amount2_1", "1234.57"},
          {"LOSS", "capital_amount3_1", "2345.67"}, {"LOSS", "capital_amount4_1", "3456.79"},
          {"LOSS", "capital_amount5_1", "505.05"}},
         "",
         {{"LOSS", "capital_amount1_1", "101.01"}, {"LOSS", "capital_amount2_1", "1,234.57"},
          {"LOSS", "capital_amount3_1", "2,345.67"}, {"LOSS", "capital_amount4_1", "3,456.79"},
          {"LOSS", "capital_amount5_1", "505.05"}}},
        // 10,000 - 3,000 x 2 x 0.72.
        {"Alberta: the claim takes 3,000 of 2000's losses at 72%", "AB", "72", "6000",
         {{"LOSS", "capital_amount4_1", "10000"}}, "3000", {{"LOSS", "capital_amount4_1", "5,680.00"}}},
        // Period 2 (925.93 converted) used up; 74.07 of period 3 is 111.105 as
        // incurred; period 4 not reached.
        {"a claim through period 2 into period 3", "NS", "70", "10000",
         {{"LOSS", "capital_amount2_1", "1234.57"}, {"LOSS", "capital_amount3_1", "2345.67"},
          {"LOSS", "capital_amount4_1", "3456.79"}},
         "1000",
         {{"LOSS", "capital_amount2_1", ""}, {"LOSS", "capital_amount3_1", "2,234.57"},
          {"LOSS", "capital_amount4_1", "3,456.79"}}},
        // Period 2 (750.00) used up; 1,250 of period 4 is 1,375 at 55%.
        {"a claim through period 2 into period 4 at 55%", "BC", "55", "10000",
         {{"LOSS", "capital_amount2_1", "1000"}, {"LOSS", "capital_amount4_1", "5000"}}, "2000",
         {{"LOSS", "capital_amount2_1", ""}, {"LOSS", "capital_amount4_1", "3,625.00"}}},
        // 250 of 2000's 750.00 converted is 333.33 as incurred.
        {"a claim within period 4 at 2/3", "ON", "66.6667", "10000",
         {{"LOSS", "capital_amount3_1", "0.01"}, {"LOSS", "capital_amount4_1", "1000"}}, "250.01",
         {{"LOSS", "capital_amount3_1", ""}, {"LOSS", "capital_amount4_1", "666.67"}}},
        // A claim that ends on a period's last cent leaves it nil; the next stays whole.
        {"a claim that uses period 3 exactly", "SK", "75", "10000",
         {{"LOSS", "capital_amount3_1", "1500"}, {"LOSS", "capital_amount4_1", "987.65"}}, "1000",
         {{"LOSS", "capital_amount3_1", ""}, {"LOSS", "capital_amount4_1", "987.65"}}},
        // 1,000 at 72% is 694.44 converted, to the cent; taken whole it leaves
        // nil, not the 0.01 that 694.44 back at 72% falls short of 1,000.
        {"a claim that uses period 4 exactly at 72%", "ON", "72", "10000",
         {{"LOSS", "capital_amount4_1", "1000"}, {"LOSS", "capital_amount5_1", "500"}}, "694.44",
         {{"LOSS", "capital_amount4_1", ""}, {"LOSS", "capital_amount5_1", "500.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newReturn(c.province);
        typeAll({{"T4", "box14", "50000"}, {"S3", "third_proceeds", c.proceeds}, {"CARRY", "IR", c.rate}});
        typeAll(c.periods);
        typeAll({{"LOSS", "capital_thisyear", c.claim}});
        EXPECT_EQ(shown("T1", "line253"), *c.claim ? shown("LOSS", "capital_thisyear") : std::string());
        carryIntoNewFile(save("periods.X08"));
        for (const Typed& e : c.next) EXPECT_EQ(shown(e.form, e.field), e.text) << e.field;
    }
}

// The inclusion rate of 2000 lies from 50% to 75%: any other typed figure is
// refused with a message (blank and 0 stay "not known"); a file's figure
// outside it opens as saved, the review names it as an Error, and it counts as
// not known: losses of 2000 count for nothing and carry forward as incurred.
TEST_F(CarryForwardLosses, TheRateOf2000LiesFrom50To75) {
    const std::string refusal = "The inclusion rate of capital gains for 2000 can only be from 50% to 75%, or blank.";
    struct Case {
        const char* typed;
        const char* shown;  // "" for a refused entry, which leaves the rate as it was
    } cases[] = {
        {"0.72", ""},          {"49.99", ""},         {"150", ""},           {"75.0001", ""},
        {"0.0001", ""},        {"50", "50.0000%"},    {"66.6667", "66.6667%"}, {"75", "75.0000%"},
        {"72%", "72.0000%"},   {"0", "0.0000%"},      {"", ""},
    };
    newReturn("ON");
    ASSERT_TRUE(enter("LOSS", "capital_amount4_1", "1000"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(enter("CARRY", "IR", "60"));
        ui.alerts.clear();
        const bool kept = *c.shown || !*c.typed;
        EXPECT_EQ(enter("CARRY", "IR", c.typed), kept);
        if (kept) {
            EXPECT_TRUE(ui.alerts.empty());
            EXPECT_EQ(shown("CARRY", "IR"), c.shown);
        } else {
            ASSERT_EQ(ui.alerts.size(), 1u);
            EXPECT_EQ(ui.alerts[0].message, refusal);
            EXPECT_EQ(shown("CARRY", "IR"), "60.0000%");
            EXPECT_EQ(shown("LOSS", "capital_amount4"), "833.33");
        }
    }

    // A file whose rate is 150%.
    ASSERT_TRUE(enter("CARRY", "IR", "60"));
    typeAll({{"T4", "box14", "30000"}, {"LOSS", "capital_amount5_1", "500"}});
    std::string text = readFile(save("rate.X09"));
    const std::string saved = ">60.0000%<";
    ASSERT_NE(text.find(saved), std::string::npos);
    text.replace(text.find(saved), saved.size(), ">150.0000%<");
    const std::string path = scratch("rate150.X09", text);
    ui.openPaths.push_back(path);
    fileCommands().openTaxFile();
    ASSERT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
    EXPECT_EQ(shown("CARRY", "IR"), "150.0000%");
    // Not known wherever it is read: LOSS and the minimum tax's net capital losses.
    EXPECT_DOUBLE_EQ(field("LOSS", "capital_amount4")->numValue, 0);
    EXPECT_EQ(shown("LOSS", "capital_total"), "500.00");
    qmtest::use("T691");
    EXPECT_EQ(shown("T691", "line136_1"), "1,000.00");
    EXPECT_DOUBLE_EQ(field("T691", "line136")->numValue, 0);
    checkSavedValues();
    ASSERT_EQ(reviewList().rows.size(), 1u);
    EXPECT_EQ(reviewList().rows[0].kind, "Error");
    EXPECT_EQ(reviewList().rows[0].text,
              "Correct \"Inclusion rate of capital gains for 2000 (line 21 of Schedule 3 of your 2000 return)\" on "
              "form CARRY: " + refusal);
    EXPECT_EQ(reviewFieldList.at(0), field("CARRY", "IR"));

    // Carried forward, the rate stays as saved, and 2000's losses as incurred.
    carryIntoNewFile(save("rate150.X08"));
    EXPECT_EQ(shown("CARRY", "IR"), "150.0000%");
    EXPECT_EQ(shown("LOSS", "capital_amount4_1"), "1,000.00");
    EXPECT_EQ(shown("LOSS", "capital_amount5_1"), "500.00");
}

}  // namespace qmtest
