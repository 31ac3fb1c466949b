// The lines that take losses of other years (lines 251, 252 and 253 of the T1,
// Schedule 3's listed-personal-property losses) take a claim only up to what is
// left and up to their room: the claim stays as typed, the review names the
// part not taken, the filing file sends line 252's parts in whole dollars, and
// next year's balances keep the rest.
#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <vector>

#include "file/CarryForward.h"
#include "file/FileCommands.h"
#include "file/FileTestModel.h"
#include "filing/Filing.h"
#include "review/Checks.h"
#include "review/Review.h"
#include "review/ReviewList.h"
#include "support/Entry.h"

namespace qmtest {
namespace {

class LossesNotTaken : public FileTestModel {
protected:
    // The filing file's value of a code of the T1 map ("Field") or of the four-digit map ("Sfield").
    static std::string code(const char* map, const std::string& number) {
        FormData& sheet = *currentTaxpayer()->form(map)->copy(0);
        return callTextAccessor(sheet, "$line" + number).value_or("<no accessor>");
    }
    // The rows of the review's check of losses of other years, without the request that ends a Review row.
    static std::vector<std::string> lossRows() {
        reviewList().clearReviewList();
        reviewFieldList.clear();
        thisReview->errorNum = thisReview->reviewNum = thisReview->reviewIndex = 0;
        Prescreen checks(*thisReview);
        EXPECT_TRUE(checks.EPSF253());
        const std::string request = reviewRequest;
        std::vector<std::string> rows;
        for (const ReviewList::Row& row : reviewList().rows) {
            std::string text = row.text;
            if (text.ends_with(request)) text.erase(text.size() - request.size());
            rows.push_back(row.kind + ": " + text);
        }
        return rows;
    }
    // A new return: single, in Manitoba, with employment income.
    static void newReturn(const char* employment) {
        fileCommands().becomeNewFile(true);
        currProvince = "MB";
        ASSERT_TRUE(enter("ID", "single", "X"));
        ASSERT_TRUE(enter("ID", "DOB_year", "1970"));
        ASSERT_TRUE(enter("ID", "dec31_province", "MB"));
        ASSERT_TRUE(enter("T4", "box14", employment));
    }
    // Saves the return as last year's file and carries it forward into a new one, with no message.
    void carryIntoNewFile(const std::string& name) {
        const std::string lastYear = (dir / name).string();
        ASSERT_TRUE(writeXML(lastYear));
        fileCommands().becomeNewFile(true);
        carry(lastYear);
        EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
    }
};

// Types a value, adding the copies its form needs first.
bool typeIn(const Typed& e) {
    FormBase* type = currentTaxpayer()->form(e.form);
    while (type && static_cast<int>(type->copyCount()) <= e.copy) currentTaxpayer()->addForm(e.form);
    return enter(e.form, e.field, e.text, e.copy);
}

// A new return in Ontario: single, born 1970, with employment income, then the values of the case.
void newOntarioReturn(const char* employment, const std::vector<Typed>& more = {}) {
    fileCommands().becomeNewFile(true);
    currProvince = "ON";
    std::vector<Typed> entries{{"ID", "single", "X"},
                               {"ID", "DOB_year", "1970"},
                               {"ID", "dec31_province", "ON"},
                               {"T4", "box14", employment}};
    entries.insert(entries.end(), more.begin(), more.end());
    for (const Typed& e : entries) ASSERT_TRUE(typeIn(e)) << e.field;
}

// A review row of a loss line: the losses, where the line stands, the amounts, why, and the advice.
std::string lossRow(const char* losses, const char* where, const char* claimed, const char* taken, const char* why,
                    const char* advice) {
    return std::string("Review: You claimed ") + claimed + " of " + losses +
           " of other years on form LOSS, but " + where + " takes only " + taken + ": " + why + ".\n" + advice;
}

std::string row252(const char* claimed, const char* taken, const char* notTaken) {
    return std::string("Review: You claimed ") + claimed +
           " of non-capital, restricted farm and farming or fishing losses of other years on form LOSS, but line 252 "
           "of form T1 takes only " + taken +
           ": that brings your taxable income (line 260) to nil after your other deductions.\nThe " + notTaken +
           " not taken this year stays for next year's carry-forward.";
}

}  // namespace

// Manitoba, employment income of 30,000 (and farming income where a case gives
// it); the claims typed on LOSS against balances in one year each.
TEST_F(LossesNotTaken, Line252HoldsAtTaxableIncomeAndNextYearKeepsTheRest) {
    struct Case {
        const char* name;
        const char* farmingIncome;  // T1 line 141
        const char* nonCapital;     // claim of nonCapital_amount3 (50,000)
        const char* restrictFarm;   // claim of restrictFarm_amount10 (5,000)
        const char* farm;           // claim of farm_amount10 (15,000)
        const char* line252;
        const char* line260;
        std::vector<std::string> rows;
        const char* code252;
        const char* code5496;
        const char* code5492;
        // Next year: non-capital losses of year 2, restricted farm and farm losses of year 9.
        const char* nonCapital2;
        const char* restrictFarm9;
        const char* farm9;
    } cases[] = {
        {"non-capital claim above taxable income", "", "50000", "", "", "30,000.00", "",
         {row252("50,000.00", "30,000.00", "20,000.00 of non-capital losses")}, "30000.00", "0.00", "0.00",
         "20,000.00", "5,000.00", "15,000.00"},
        {"non-capital claim at taxable income", "", "30000", "", "", "30,000.00", "", {}, "30000.00", "0.00", "0.00",
         "20,000.00", "5,000.00", "15,000.00"},
        {"non-capital claim below taxable income", "", "10000", "", "", "10,000.00", "20,000.00", {}, "10000.00",
         "0.00", "0.00", "40,000.00", "5,000.00", "15,000.00"},
        // Taken in order: non-capital, restricted farm (up to farming income), farm
        // (net income 31,901.47 after the deduction for CPP contributions on the
        // farming income). Line 252's dollar goes to the part with the most cents.
        {"three kinds above taxable income", "2000.50", "20000", "5000", "15000", "31,901.47", "",
         {row252("40,000.00", "31,901.47", "5,099.03 of farming or fishing losses")}, "20000.00", "2000.00",
         "9901.00", "30,000.00", "2,999.50", "5,099.03"},
        {"three kinds within taxable income", "2000.50", "10000", "5000", "15000", "27,000.50", "4,900.97", {},
         "10000.00", "2001.00", "15000.00", "40,000.00", "2,999.50", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fileCommands().becomeNewFile(true);
        currProvince = "MB";
        type("ID", "single", "X");
        type("ID", "DOB_year", "1970");
        type("ID", "dec31_province", "MB");
        type("T4", "box14", "30000");
        type("T1", "line141", c.farmingIncome);
        use("LOSS");
        type("LOSS", "nonCapital_amount3", "50000");
        type("LOSS", "restrictFarm_amount10", "5000");
        type("LOSS", "farm_amount10", "15000");
        type("LOSS", "nonCapital_thisyear", c.nonCapital);
        type("LOSS", "restrictFarm_thisyear", c.restrictFarm);
        type("LOSS", "farm_thisyear", c.farm);

        EXPECT_EQ(shown("T1", "line252"), c.line252);
        EXPECT_EQ(shown("T1", "line260"), c.line260);
        EXPECT_DOUBLE_EQ(field("LOSS", "nonCapital_thisyear")->numValue, std::stod(c.nonCapital));  // as typed
        EXPECT_EQ(lossRows(), c.rows);
        EXPECT_EQ(code("Field", "252"), c.code252);
        EXPECT_EQ(code("Sfield", "5496"), c.code5496);
        EXPECT_EQ(code("Sfield", "5492"), c.code5492);

        const std::string lastYear = (dir / "last.X08").string();
        ASSERT_TRUE(writeXML(lastYear));
        fileCommands().becomeNewFile(true);
        carry(lastYear);
        EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
        EXPECT_EQ(shown("LOSS", "nonCapital_amount2"), c.nonCapital2);
        EXPECT_EQ(shown("LOSS", "restrictFarm_amount9"), c.restrictFarm9);
        EXPECT_EQ(shown("LOSS", "farm_amount9"), c.farm9);
    }
}

}  // namespace qmtest

namespace qmtest {

// Each line takes less than its claim; next year's balance of its kind is this
// year's less what the line took, and the review says what stays. A line of nil
// is not saved in the file: carry-forward works it out from last year's lines.
TEST_F(LossesNotTaken, EveryLossLineLeavesWhatItDoesNotTakeForNextYear) {
    const char* const capitalGains = "these losses are deducted only from your taxable capital gains (line 127)";
    const char* const listedGains = "these losses are deducted only from your gains on listed personal property";
    struct Case {
        const char* name;
        std::vector<Typed> entries;  // typed in this order
        Typed line;                  // the line and what it shows
        std::vector<std::string> rows;
        Typed nextYear;              // a LOSS field of next year and what it shows
    } cases[] = {
        // The pools fell below the claim: line 251 takes what is left, and nothing stays.
        {"line 251 above the pools left",
         {{"LOSS", "limit_amount8687", "1000"}, {"LOSS", "limit_amount1", "2000"}, {"LOSS", "limit_thisyear", "3000"},
          {"LOSS", "limit_amount1", "1500"}, {"T5013", "box25", "100"}},
         {"T1", "line251", "2,600.00"},
         {"Review: You claimed 3,100.00 of limited partnership losses of other years (3,000.00 on form LOSS and "
          "100.00 in box 25 of your T5013 and T5013A slips), but line 251 of form T1 takes only 2,600.00: you have "
          "only 2,500.00 of limited partnership losses left on form LOSS.\nLower the claim to 2,500.00."},
         {"LOSS", "limit_total", ""}},
        // Box 25 alone past nil: line 251 holds at taxable income of nil, and
        // what it does not take of the slip is not put on LOSS.
        {"line 251 with box 25 above taxable income",
         {{"T5013", "box25", "40000"}},
         {"T1", "line251", "30,000.00"},
         {"Review: You claimed 40,000.00 of limited partnership losses of other years (0.00 on form LOSS and "
          "40,000.00 in box 25 of your T5013 and T5013A slips), but line 251 of form T1 takes only 30,000.00: that "
          "brings your taxable income (line 260) to nil after your other deductions.\nThe 10,000.00 in box 25 of "
          "your T5013 and T5013A slips that the line does not take is not put on form LOSS: your partnership "
          "reports what is left of it."},
         {"LOSS", "limit_total", ""}},
        {"line 251 within the pools",
         {{"LOSS", "limit_amount8687", "1000"}, {"LOSS", "limit_amount1", "2000"}, {"LOSS", "limit_thisyear", "1500"}},
         {"T1", "line251", "1,500.00"}, {}, {"LOSS", "limit_total", "1,500.00"}},
        {"line 252 above taxable income",
         {{"LOSS", "nonCapital_amount3", "50000"}, {"LOSS", "nonCapital_thisyear", "50000"}},
         {"T1", "line252", "30,000.00"},
         {row252("50,000.00", "30,000.00", "20,000.00 of non-capital losses")},
         {"LOSS", "nonCapital_total", "20,000.00"}},
        {"line 253 above the taxable capital gains",
         {{"S3", "third_proceeds", "9000"}, {"S3", "third_ACB", "5000"}, {"LOSS", "capital_amount5_1", "3000"},
          {"LOSS", "capital_thisyear", "3000"}},
         {"T1", "line253", "2,000.00"},
         {lossRow("net capital losses", "line 253 of form T1", "3,000.00", "2,000.00", capitalGains,
                  "The 1,000.00 of net capital losses not taken this year stays for next year's carry-forward.")},
         {"LOSS", "capital_total", "1,000.00"}},
        {"line 253 without capital gains",
         {{"LOSS", "capital_amount2_1", "4000"}, {"LOSS", "capital_thisyear", "3000"}},
         {"T1", "line253", ""},
         {lossRow("net capital losses", "line 253 of form T1", "3,000.00", "0.00", capitalGains,
                  "The 3,000.00 of net capital losses not taken this year stays for next year's carry-forward.")},
         {"LOSS", "capital_total", "3,000.00"}},
        {"listed property above its gains",
         {{"LOSS", "personal_amount3", "800"}, {"LOSS", "personal_thisyear", "800"}, {"S3", "eighth_proceeds", "500"}},
         {"S3", "lpp_losses", "500.00"},
         {lossRow("listed personal property losses", "form S3", "800.00", "500.00", listedGains,
                  "The 300.00 of listed personal property losses not taken this year stays for next year's "
                  "carry-forward.")},
         {"LOSS", "personal_total", "300.00"}},
        // The gains on listed property of every copy of Schedule 3 are the room.
        {"listed property gains on a second copy of Schedule 3",
         {{"LOSS", "personal_amount3", "800"}, {"LOSS", "personal_thisyear", "800"}, {"S3", "eighth_proceeds", "500", 1}},
         {"S3", "lpp_losses", "500.00"},
         {lossRow("listed personal property losses", "form S3", "800.00", "500.00", listedGains,
                  "The 300.00 of listed personal property losses not taken this year stays for next year's "
                  "carry-forward.")},
         {"LOSS", "personal_total", "300.00"}},
        {"listed property without gains",
         {{"LOSS", "personal_amount3", "800"}, {"LOSS", "personal_thisyear", "800"}},
         {"S3", "lpp_losses", ""},
         {lossRow("listed personal property losses", "form S3", "800.00", "0.00", listedGains,
                  "The 800.00 of listed personal property losses not taken this year stays for next year's "
                  "carry-forward.")},
         {"LOSS", "personal_total", "800.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newReturn("30000");
        for (const Typed& e : c.entries) ASSERT_TRUE(typeIn(e)) << e.field;
        EXPECT_EQ(shown(c.line.form, c.line.field), c.line.text);
        EXPECT_EQ(lossRows(), c.rows);
        carryIntoNewFile("last.X08");
        EXPECT_EQ(shown(c.nextYear.form, c.nextYear.field), c.nextYear.text);
    }
}

// A last-year file without the line that takes a claim: the line is worked
// out from the T1's other lines, and a file with no T1 (no income) took nothing.
TEST_F(LossesNotTaken, AFileWithoutLine252TakesWhatTheLinesGiveIt) {
    // Balances 100, 200 and 300 in years 1, 2 and 7, a claim of 150. With no
    // T1 nothing was taken: every year moves one older and the first expires.
    const std::string byHand = scratch("by-hand.X08", R"(<?xml version="1.0" encoding="UTF-8"?>
<file decimalSep="." groupSep=","><return><interviewFlag/><interviewPage/>
<form name="LOSS"><formData index="1"><field name="nonCapital_amount1" type="0">100.00</field><field name="nonCapital_amount2" type="0">200.00</field><field name="nonCapital_amount7" type="0">300.00</field><field name="nonCapital_thisyear" type="0">150.00</field></formData></form>
</return></file>
)");
    fileCommands().becomeNewFile(true);
    carry(byHand);
    EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
    EXPECT_EQ(shown("LOSS", "nonCapital_amount1"), "200.00");
    EXPECT_EQ(shown("LOSS", "nonCapital_amount6"), "300.00");

    // Worked out from line 236: the first year is used up and 50 comes off the second.
    newReturn("30000");
    for (const Typed& e : std::vector<Typed>{{"LOSS", "nonCapital_amount1", "100"},
                                             {"LOSS", "nonCapital_amount2", "200"},
                                             {"LOSS", "nonCapital_amount7", "300"},
                                             {"LOSS", "nonCapital_thisyear", "150"}})
        ASSERT_TRUE(enter(e.form, e.field, e.text));
    ASSERT_EQ(shown("T1", "line252"), "150.00");
    const std::string saved = (dir / "saved.X08").string();
    ASSERT_TRUE(writeXML(saved));
    const std::string without =
        std::regex_replace(readFile(saved), std::regex(R"(<field name="line252"[^>]*>[^<]*</field>)"), "");
    ASSERT_EQ(without.find("\"line252\""), std::string::npos);
    ASSERT_NE(without.find("\"line236\""), std::string::npos);
    fileCommands().becomeNewFile(true);
    carry(scratch("without-252.X08", without));
    EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
    EXPECT_EQ(shown("LOSS", "nonCapital_amount1"), "150.00");
    EXPECT_EQ(shown("LOSS", "nonCapital_amount6"), "300.00");
}

// Schedule 3 applies the smaller of the listed-property gains, the claim and
// the balance left on LOSS, whatever the order of typing, and opens again the
// same. Each case types a balance, the claim, the gains and a second balance
// in every order (a claim above the balance of the moment is refused).
TEST_F(LossesNotTaken, ListedPropertyLossesAppliedAreTheSmallestOfGainsClaimAndBalanceInEveryOrder) {
    struct Case {
        const char* balance;
        const char* claim;
        const char* gains;
        const char* lowered;
    } cases[] = {
        {"800", "800", "500", "100"},  // the balance left is the smallest
        {"800", "300", "500", "400"},  // the claim
        {"800", "800", "200", "600"},  // the gains
    };
    auto amount = [](const char* form, const char* name) { return field(form, name)->numValue; };
    for (const Case& c : cases) {
        const std::array<Typed, 4> steps = {{{"LOSS", "personal_amount3", c.balance},
                                             {"LOSS", "personal_thisyear", c.claim},
                                             {"S3", "eighth_proceeds", c.gains},
                                             {"LOSS", "personal_amount3", c.lowered}}};
        std::array<int, 4> order = {0, 1, 2, 3};
        do {
            SCOPED_TRACE(std::string(c.claim) + " " + c.gains + " in the order " + std::to_string(order[0]) +
                         std::to_string(order[1]) + std::to_string(order[2]) + std::to_string(order[3]));
            newReturn("30000");
            ui.alerts.clear();
            for (int i : order) enter(steps[i].form, steps[i].field, steps[i].text);
            const double smallest =
                std::min({amount("S3", "eighth_gain"), amount("LOSS", "personal_thisyear"), amount("LOSS", "personal_total")});
            EXPECT_DOUBLE_EQ(amount("S3", "lpp_losses"), smallest);
            EXPECT_DOUBLE_EQ(amount("S3", "line159"), amount("S3", "eighth_gain") - smallest);
            const std::string path = (dir / "lpp.X09").string();
            ASSERT_TRUE(writeXML(path));
            fileCommands().newTaxFile();
            ui.openPaths.push_back(path);
            fileCommands().openTaxFile();
            EXPECT_DOUBLE_EQ(amount("S3", "lpp_losses"), smallest);
        } while (std::next_permutation(order.begin(), order.end()));
    }
    // The order of the report: balance 800, claim 800, gains 500, then the balance lowered to 100.
    newReturn("30000");
    for (const Typed& e : std::vector<Typed>{{"LOSS", "personal_amount3", "800"},
                                             {"LOSS", "personal_thisyear", "800"},
                                             {"S3", "eighth_proceeds", "500"},
                                             {"LOSS", "personal_amount3", "100"}})
        ASSERT_TRUE(enter(e.form, e.field, e.text));
    EXPECT_EQ(shown("S3", "lpp_losses"), "100.00");
    EXPECT_EQ(shown("S3", "line159"), "400.00");
}

// Line 252's room is net income less every other deduction of lines 244 to 256:
// one deduction at a time, a claim above taxable income takes exactly the rest.
TEST_F(LossesNotTaken, Line252RoomCountsEachOtherDeduction) {
    struct Case {
        const char* line;
        std::vector<Typed> entries;
    } cases[] = {
        {"line244", {{"T4", "add_box1_num", "43"}, {"T4", "add_box1_amount", "500"}}},
        {"line248", {{"T4", "add_box1_num", "37"}, {"T4", "add_box1_amount", "500"}}},
        {"line249", {{"T4", "add_box1_num", "39"}, {"T4", "add_box1_amount", "500"}}},
        {"line250", {{"T5007", "box10", "500"}}},
        {"line251", {{"T5013", "box25", "500"}}},
        {"line253", {{"S3", "third_proceeds", "2000"}, {"LOSS", "capital_amount5_1", "500"},
                     {"LOSS", "capital_thisyear", "500"}}},
        {"line254", {{"S3", "first_proceeds", "20000"}}},
        {"line255", {{"T2222", "line1_1", "100"}}},
        {"line256", {{"T4E", "box21", "500"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        newReturn("30000");
        ASSERT_TRUE(enter("LOSS", "nonCapital_amount3", "50000"));
        ASSERT_TRUE(enter("LOSS", "nonCapital_thisyear", "50000"));
        for (const Typed& e : c.entries) ASSERT_TRUE(enter(e.form, e.field, e.text)) << e.field;
        const double deduction = field("T1", c.line)->numValue;
        ASSERT_GT(deduction, 0);
        EXPECT_NEAR(field("T1", "line252")->numValue, field("T1", "line236")->numValue - deduction, 0.005);
        EXPECT_EQ(shown("T1", "line260"), "");
    }
}

}  // namespace qmtest

namespace qmtest {

namespace {

const char* const downToNil = "that brings your taxable income (line 260) to nil after your other deductions";
const char* const capitalGainsOnly = "these losses are deducted only from your taxable capital gains (line 127)";

std::string keeps(const char* amount, const char* losses) {
    return std::string("The ") + amount + " of " + losses + " not taken this year stays for next year's carry-forward.";
}

}  // namespace

// Lines 253, 251 and 252 share net income, in that order. Lines 251 and 252
// take together no more than brings taxable income to nil; line 253 no more
// than the taxable capital gains, even below nil, where it makes the year's
// non-capital loss (T1A section I). Manitoba, employment income, a partnership
// loss and taxable capital gains as a case gives them; 50,000 left of each kind
// on LOSS. Next year's balance of each kind is this year's less what its line
// took, and the non-capital losses gain the year's.
TEST_F(LossesNotTaken, TheLossLinesShareTaxableIncomeDownToNil) {
    struct Case {
        const char* name;
        const char* employment;  // T4 box 14
        const char* business;    // T5013 box 35, a loss of the year
        const char* gains;       // Schedule 3 proceeds of shares; half of them on line 127
        const char* claim251;
        const char* claim253;
        const char* claim252;
        double line251, line253, line252;
        double nonCapitalOfYear;  // T1A section I
        std::vector<std::string> rows;
    };
    const std::string row251 = lossRow("limited partnership losses", "line 251 of form T1", "40,000.00", "30,000.00",
                                       downToNil, keeps("10,000.00", "limited partnership losses").c_str());
    auto row252Nil = [](const char* claimed) {
        return lossRow("non-capital, restricted farm and farming or fishing losses", "line 252 of form T1", claimed,
                       "0.00", downToNil, keeps(claimed, "non-capital losses").c_str());
    };
    const Case cases[] = {
        {"line 251 alone below income", "30000", "", "", "10000", "", "", 10000, 0, 0, 0, {}},
        {"line 251 alone at income", "30000", "", "", "30000", "", "", 30000, 0, 0, 0, {}},
        {"line 251 alone above income", "30000", "", "", "40000", "", "", 30000, 0, 0, 0, {row251}},
        {"line 252 alone above income", "30000", "", "", "", "", "40000", 0, 0, 30000, 0,
         {row252("40,000.00", "30,000.00", "10,000.00 of non-capital losses")}},
        {"line 253 alone at its gains", "30000", "", "20000", "", "10000", "", 0, 10000, 0, 0, {}},
        {"line 253 alone above its gains", "30000", "", "20000", "", "15000", "", 0, 10000, 0, 0,
         {lossRow("net capital losses", "line 253 of form T1", "15,000.00", "10,000.00", capitalGainsOnly,
                  keeps("5,000.00", "net capital losses").c_str())}},
        // Gains without other income: the gains are the whole net income.
        {"line 253 alone, gains the only income", "", "", "20000", "", "15000", "", 0, 10000, 0, 0,
         {lossRow("net capital losses", "line 253 of form T1", "15,000.00", "10,000.00", capitalGainsOnly,
                  keeps("5,000.00", "net capital losses").c_str())}},
        {"all three below income", "30000", "", "20000", "5000", "5000", "5000", 5000, 5000, 5000, 0, {}},
        {"all three at income", "30000", "", "20000", "15000", "10000", "15000", 15000, 10000, 15000, 0, {}},
        // Line 253 takes its 10,000 of gains, line 251 15,000 of the 30,000 left, line 252 the 15,000 left.
        {"all three above income", "30000", "", "20000", "15000", "15000", "20000", 15000, 10000, 15000, 0,
         {lossRow("non-capital, restricted farm and farming or fishing losses", "line 252 of form T1", "20,000.00",
                  "15,000.00", downToNil, keeps("5,000.00", "non-capital losses").c_str()),
          lossRow("net capital losses", "line 253 of form T1", "15,000.00", "10,000.00", capitalGainsOnly,
                  keeps("5,000.00", "net capital losses").c_str())}},
        // Line 253 first: line 251 takes the 35,000 it leaves, line 252 nothing.
        {"line 251 takes what line 253 leaves", "30000", "", "20000", "45000", "5000", "5000", 35000, 5000, 0, 0,
         {lossRow("limited partnership losses", "line 251 of form T1", "45,000.00", "35,000.00", downToNil,
                  keeps("10,000.00", "limited partnership losses").c_str()),
          row252Nil("5,000.00")}},
        // A year of losses: net income 5,000 (15,000 of employment, 10,000 of
        // taxable gains, a loss of 20,000). Line 253 takes the 10,000 of gains,
        // 5,000 of them below nil, which are the year's non-capital loss; lines
        // 251 and 252 take nothing, and their claims stay.
        {"line 253 below nil in a year of losses", "15000", "-20000", "20000", "5000", "10000", "5000", 0, 10000, 0,
         5000,
         {lossRow("limited partnership losses", "line 251 of form T1", "5,000.00", "0.00", downToNil,
                  keeps("5,000.00", "limited partnership losses").c_str()),
          row252Nil("5,000.00")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newReturn(c.employment);
        for (const Typed& e : std::vector<Typed>{{"T5013", "box35", c.business},
                                                 {"S3", "third_proceeds", c.gains},
                                                 {"LOSS", "limit_amount1", "50000"},
                                                 {"LOSS", "nonCapital_amount3", "50000"},
                                                 {"LOSS", "capital_amount5_1", "50000"},
                                                 {"LOSS", "limit_thisyear", c.claim251},
                                                 {"LOSS", "capital_thisyear", c.claim253},
                                                 {"LOSS", "nonCapital_thisyear", c.claim252}})
            ASSERT_TRUE(enter(e.form, e.field, e.text)) << e.field;
        const double taken[] = {field("T1", "line251")->numValue, field("T1", "line253")->numValue,
                                field("T1", "line252")->numValue};
        EXPECT_DOUBLE_EQ(taken[0], c.line251);
        EXPECT_DOUBLE_EQ(taken[1], c.line253);
        EXPECT_DOUBLE_EQ(taken[2], c.line252);
        EXPECT_DOUBLE_EQ(field("T1", "line260")->numValue,
                         std::max(0.0, field("T1", "line236")->numValue - taken[0] - taken[1] - taken[2]));
        EXPECT_DOUBLE_EQ(field("T1A", "sectionI_result")->numValue, c.nonCapitalOfYear);
        EXPECT_EQ(lossRows(), c.rows);
        carryIntoNewFile("last.X08");
        EXPECT_DOUBLE_EQ(field("LOSS", "limit_total")->numValue, 50000 - taken[0]);
        EXPECT_DOUBLE_EQ(field("LOSS", "capital_total")->numValue, 50000 - taken[1]);
        EXPECT_DOUBLE_EQ(field("LOSS", "nonCapital_total")->numValue, 50000 - taken[2] + c.nonCapitalOfYear);
    }
}

// Ontario, the year's losses. Line 253 takes net capital losses up to the
// taxable capital gains, below a taxable income of nil too: that part is the
// year's non-capital loss, and both go on to next year. Line 251 holds at nil,
// box 25 first: the LOSS claim it does not take stays for next year, and what it
// does not take of box 25 is named and not put on LOSS.
TEST_F(LossesNotTaken, Line253TakesTheGainsInAYearOfLossesAndLine251TakesItsSlipsFirst) {
    // Net income 5,000.00: 15,000.00 of employment, a partnership loss of
    // 20,000.00 and 10,000.00 of taxable capital gains.
    newOntarioReturn("15000");
    for (const Typed& e : std::vector<Typed>{{"T5013", "box35", "-20000"},
                                             {"S3", "third_proceeds", "21000"},
                                             {"S3", "third_ACB", "1000"},
                                             {"LOSS", "capital_amount5_1", "30000"},
                                             {"LOSS", "capital_thisyear", "10000"}})
        ASSERT_TRUE(typeIn(e)) << e.field;
    EXPECT_EQ(shown("T1", "line127"), "10,000.00");
    EXPECT_EQ(shown("T1", "line236"), "5,000.00");
    EXPECT_EQ(shown("T1", "line253"), "10,000.00");
    EXPECT_EQ(shown("T1", "line260"), "");
    EXPECT_EQ(shown("T1A", "sectionI_result"), "5,000.00");
    EXPECT_EQ(lossRows(), std::vector<std::string>{});
    carryIntoNewFile("losses-2008.X08");
    EXPECT_EQ(shown("LOSS", "capital_amount5_1"), "20,000.00");
    EXPECT_EQ(shown("LOSS", "capital_total"), "20,000.00");
    EXPECT_EQ(shown("LOSS", "nonCapital_amount7"), "5,000.00");

    // Net income 30,000.00; 40,000.00 in box 25 and 5,000.00 claimed on LOSS.
    // Were the claim taken before the slip, next year would lose its 5,000.00.
    newOntarioReturn("30000");
    for (const Typed& e : std::vector<Typed>{{"T5013", "box25", "40000"},
                                             {"LOSS", "limit_amount1", "5000"},
                                             {"LOSS", "limit_thisyear", "5000"}})
        ASSERT_TRUE(typeIn(e)) << e.field;
    EXPECT_EQ(shown("T1", "line251"), "30,000.00");
    EXPECT_EQ(shown("T1", "line260"), "");
    EXPECT_EQ(lossRows(),
              std::vector<std::string>{
                  "Review: You claimed 45,000.00 of limited partnership losses of other years (5,000.00 on form LOSS "
                  "and 40,000.00 in box 25 of your T5013 and T5013A slips), but line 251 of form T1 takes only "
                  "30,000.00: that brings your taxable income (line 260) to nil after your other deductions.\nThe "
                  "5,000.00 of limited partnership losses not taken this year stays for next year's carry-forward. "
                  "The 10,000.00 in box 25 of your T5013 and T5013A slips that the line does not take is not put on "
                  "form LOSS: your partnership reports what is left of it."});
    carryIntoNewFile("slips-2008.X08");
    EXPECT_EQ(shown("LOSS", "limit_amount1"), "5,000.00");
    EXPECT_EQ(shown("LOSS", "limit_total"), "5,000.00");
}

// The year's non-capital loss (T1A section I) counts the amounts of line 256
// deducted under paragraph 110(1)(f) as it counts line 250: income exempt under
// a tax treaty, foreign pensions tax-free in Canada, the treaty's share of a
// foreign pension, box 21 of T4E. Amounts specified on APPENDIX otherwise are
// not counted. Manitoba, employment income of 18,000, a partnership loss of
// 20,000 and 10,000 of taxable capital gains, which line 253 takes: 2,000 lost
// before line 256, and taxable income nil whatever line 256 holds.
TEST_F(LossesNotTaken, TheYearsNonCapitalLossCountsTheTreatyExemptPartOfLine256) {
    struct Case {
        const char* name;
        std::vector<Typed> entries;
        const char* line256;
        const char* nonCapitalOfYear;
    } cases[] = {
        {"nothing on line 256", {}, "", "2,000.00"},
        {"income exempt under a tax treaty", {{"APPENDIX", "line256_1", "3000"}}, "3,000.00", "5,000.00"},
        {"a foreign pension tax-free in Canada", {{"APPENDIX", "line256_0", "3000"}}, "3,000.00", "5,000.00"},
        {"box 21 of T4E", {{"T4E", "box21", "3000"}}, "3,000.00", "5,000.00"},
        // 1,000 of foreign pension is income too; 150 of it is deducted.
        {"the treaty's share of a foreign pension", {{"APPENDIX", "line115_1", "1000"}}, "150.00", "1,150.00"},
        {"an amount specified otherwise", {{"APPENDIX", "line256_2", "3000"}}, "3,000.00", "2,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newReturn("18000");
        std::vector<Typed> entries = {{"T5013", "box35", "-20000"},
                                      {"S3", "third_proceeds", "21000"},
                                      {"S3", "third_ACB", "1000"},
                                      {"LOSS", "capital_amount5_1", "30000"},
                                      {"LOSS", "capital_thisyear", "10000"}};
        entries.insert(entries.end(), c.entries.begin(), c.entries.end());
        for (const Typed& e : entries) ASSERT_TRUE(typeIn(e)) << e.field;
        EXPECT_EQ(shown("T1", "line253"), "10,000.00");
        EXPECT_EQ(shown("T1", "line256"), c.line256);
        EXPECT_EQ(shown("T1", "line260"), "");
        EXPECT_EQ(shown("T1A", "sectionI_result"), c.nonCapitalOfYear);
        carryIntoNewFile("last.X08");
        EXPECT_EQ(shown("LOSS", "nonCapital_amount7"), c.nonCapitalOfYear);
    }
}

// Net capital losses of 2000 count at the person's inclusion rate of 2000. With
// the rate blank they count for nothing, the review asks for the rate, and
// carry-forward keeps them as incurred, so that the rate typed next year brings
// them back; with the rate typed, what the claim took of them comes off, and
// the rest goes back to its amount as incurred. Ontario, employment income of
// 30,000; 1,000 incurred in 2000 and 500 after.
TEST_F(LossesNotTaken, NetCapitalLossesOf2000AreKeptWhileTheRateIsBlank) {
    const std::string askRate =
        "Review: You entered 1,000.00 of net capital losses incurred in 2000 on form LOSS, but no inclusion rate for "
        "2000 on form CARRY: these losses count for nothing until it is entered, and stay for next year as they "
        "are.\nEnter your inclusion rate for 2000 (line 21 of Schedule 3 of your 2000 return) on form CARRY.";
    struct Case {
        const char* name;
        const char* rate;   // CARRY IR
        const char* gains;  // Schedule 3 proceeds of shares
        const char* claim;  // capital_thisyear
        const char* total;  // capital_total this year
        std::vector<std::string> rows;
        const char* period4;  // next year's capital_amount4_1
        const char* period5;  // next year's capital_amount5_1
    } cases[] = {
        {"rate blank, no claim", "", "", "", "500.00", {askRate}, "1,000.00", "500.00"},
        // The claim comes off period 5 only: period 4 counts for nothing.
        {"rate blank, a claim", "", "1000", "300", "500.00", {askRate}, "1,000.00", "200.00"},
        // 1,000 at a rate of 2/3 is 750 converted; the claim takes 250 of them
        // first, and 500 converted is 666.67 as incurred.
        {"rate typed, no claim", "66.6667", "", "", "1,250.00", {}, "1,000.00", "500.00"},
        {"rate typed, a claim", "66.6667", "1000", "250", "1,250.00", {}, "666.67", "500.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newOntarioReturn("30000", {{"S3", "third_proceeds", c.gains},
                             {"CARRY", "IR", c.rate},
                             {"LOSS", "capital_amount4_1", "1000"},
                             {"LOSS", "capital_amount5_1", "500"},
                             {"LOSS", "capital_thisyear", c.claim}});
        EXPECT_EQ(shown("LOSS", "capital_total"), c.total);
        EXPECT_EQ(lossRows(), c.rows);
        carryIntoNewFile("last.X08");
        EXPECT_EQ(shown("LOSS", "capital_amount4_1"), c.period4);
        EXPECT_EQ(shown("LOSS", "capital_amount5_1"), c.period5);
        // The rate typed this year: the losses of 2000 count.
        ASSERT_TRUE(enter("CARRY", "IR", "50"));
        EXPECT_DOUBLE_EQ(field("LOSS", "capital_amount4")->numValue, field("LOSS", "capital_amount4_1")->numValue);
    }
}

// A claim typed while the rate of 2000 was there stays as typed when the rate
// is taken away, and the losses of 2000 then count for nothing: line 253's row
// says so, and asks for the rate before it asks to lower the claim, beside the
// row that asks for the rate.
TEST_F(LossesNotTaken, AClaimOnLossesOf2000WithoutTheirRateSaysWhyItCountsForNothing) {
    newOntarioReturn("30000", {{"S3", "third_proceeds", "2000"},
                         {"CARRY", "IR", "72"},
                         {"LOSS", "capital_amount4_1", "1000"},
                         {"LOSS", "capital_thisyear", "500"},
                         {"CARRY", "IR", ""}});
    EXPECT_EQ(shown("LOSS", "capital_thisyear"), "500.00");
    EXPECT_EQ(shown("T1", "line253"), "");
    EXPECT_EQ(lossRows(),
              (std::vector<std::string>{
                  lossRow("net capital losses", "line 253 of form T1", "500.00", "0.00",
                          "you have only 0.00 of net capital losses left on form LOSS, since the 1,000.00 of net "
                          "capital losses incurred in 2000 count for nothing until form CARRY holds your inclusion "
                          "rate for 2000",
                          "Enter that rate on form CARRY, or lower the claim to 0.00."),
                  "Review: You entered 1,000.00 of net capital losses incurred in 2000 on form LOSS, but no "
                  "inclusion rate for 2000 on form CARRY: these losses count for nothing until it is entered, and "
                  "stay for next year as they are.\nEnter your inclusion rate for 2000 (line 21 of Schedule 3 of "
                  "your 2000 return) on form CARRY."}));
    // With the rate the claim counts, and no row is left.
    ASSERT_TRUE(enter("CARRY", "IR", "72"));
    EXPECT_EQ(shown("T1", "line253"), "500.00");
    EXPECT_EQ(lossRows(), std::vector<std::string>{});
}

// A rate of 2000 that no 2000 return could have, as a file may hold it, counts
// as not known: the losses of 2000 count for nothing this year, a claim that
// reaches past them takes nothing of them, and they carry forward whole as
// incurred. Ontario, employment income of 30,000 and 1,000 of taxable gains;
// 300 incurred in 1988 (225 converted), 1,000 in 2000 and 500 after, and a
// claim of 600 that reaches period 5.
TEST_F(LossesNotTaken, NetCapitalLossesOf2000StayWholeWithARateNo2000ReturnCouldHave) {
    for (const char* rate : {"150", "40"}) {
        SCOPED_TRACE(rate);
        newOntarioReturn("30000", {{"S3", "third_proceeds", "2000"},
                             {"LOSS", "capital_amount2_1", "300"},
                             {"LOSS", "capital_amount4_1", "1000"},
                             {"LOSS", "capital_amount5_1", "500"},
                             {"CARRY", "IR", "60"}});
        type("CARRY", "IR", rate);  // as a file holds it: typed, it is refused
        ASSERT_EQ(shown("CARRY", "IR"), std::string(rate) + ".0000%");
        EXPECT_EQ(shown("LOSS", "capital_amount4"), "");
        EXPECT_EQ(shown("LOSS", "capital_total"), "725.00");
        ASSERT_TRUE(enter("LOSS", "capital_thisyear", "600"));
        EXPECT_EQ(shown("T1", "line253"), "600.00");
        carryIntoNewFile("last.X08");
        ASSERT_EQ(shown("CARRY", "IR"), std::string(rate) + ".0000%");
        EXPECT_EQ(shown("LOSS", "capital_amount2_1"), "");
        EXPECT_EQ(shown("LOSS", "capital_amount4_1"), "1,000.00");
        EXPECT_EQ(shown("LOSS", "capital_amount5_1"), "125.00");
    }
}

}  // namespace qmtest

namespace qmtest {

// What line 253's row says of the net capital losses of 2000 follows the rate
// as the return holds it, a rate no 2000 return could have (as a saved file
// may hold it) being none; and it stays on line 253's row: line 252's row,
// above its balance while the losses of 2000 wait for their rate, says nothing
// of them.
TEST_F(LossesNotTaken, TheLossesOf2000WaitingForTheirRateShowOnLine253sRowOnly) {
    const std::string waiting =
        "since the 1,000.00 of net capital losses incurred in 2000 count for nothing until form CARRY holds your "
        "inclusion rate for 2000";
    newOntarioReturn("30000", {{"S3", "third_proceeds", "2000"},
                               {"CARRY", "IR", "72"},
                               {"LOSS", "capital_amount4_1", "1000"},
                               {"LOSS", "capital_thisyear", "500"}});
    type("CARRY", "IR", "150");  // as a file holds it: typed, it is refused
    ASSERT_EQ(shown("CARRY", "IR"), "150.0000%");
    EXPECT_EQ(lossRows(), (std::vector<std::string>{lossRow("net capital losses", "line 253 of form T1", "500.00",
                                                            "0.00",
                                                            ("you have only 0.00 of net capital losses left on form "
                                                             "LOSS, " + waiting).c_str(),
                                                            "Enter that rate on form CARRY, or lower the claim to "
                                                            "0.00.")}));

    // No rate, and a claim of line 252 above its balance of 2,000.
    newOntarioReturn("30000", {{"LOSS", "capital_amount4_1", "1000"}, {"LOSS", "nonCapital_amount7", "2000"}});
    type("LOSS", "nonCapital_thisyear", "5000");
    const std::vector<std::string> rows = lossRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], lossRow("non-capital, restricted farm and farming or fishing losses", "line 252 of form T1",
                               "5,000.00", "2,000.00",
                               "you have only 2,000.00 of non-capital losses left on form LOSS",
                               "Lower the claims to 2,000.00 in all."));
    EXPECT_NE(rows[1].find("incurred in 2000 on form LOSS, but no inclusion rate"), std::string::npos) << rows[1];
}

}  // namespace qmtest
