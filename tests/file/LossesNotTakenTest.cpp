// Line 252 takes losses of other years only down to a taxable income of nil: the
// claim stays as typed, the review names the part not taken, the filing file
// sends the parts taken in whole dollars, and next year's balances keep the rest.
#include <string>
#include <vector>

#include "file/CarryForward.h"
#include "file/FileCommands.h"
#include "file/FileTestModel.h"
#include "filing/Filing.h"
#include "review/Checks.h"
#include "review/Review.h"
#include "review/ReviewList.h"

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
    void carry(const std::string& path) {
        ui.openPaths.push_back(path);
        LastYearFile().openCarryForward();
    }
};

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
