// Losses of other years carried into next year's LOSS: a line takes off the
// balances only what last year's return worked out for it, whatever the file
// holds of it.
#include <string>
#include <vector>

#include "file/CarryForward.h"
#include "file/FileCommands.h"
#include "file/FileTestModel.h"
#include "model/SpouseReturn.h"
#include "support/Entry.h"

namespace qmtest {
namespace {

struct Typed {
    const char* form;
    const char* field;
    const char* text;
};

class CarryForwardLosses : public FileTestModel {
protected:
    void carry(const std::string& path) {
        ui.openPaths.push_back(path);
        LastYearFile().openCarryForward();
    }
    // A new file: single, born 1970, resident of the province.
    static void newReturn(const std::string& province) {
        fileCommands().becomeNewFile(true);
        currProvince = province;
        for (const Typed& e : std::vector<Typed>{{"ID", "single", "X"}, {"ID", "DOB_year", "1970"}})
            ASSERT_TRUE(enter(e.form, e.field, e.text));
        ASSERT_TRUE(enter("ID", "dec31_province", province));
    }
    static void typeAll(const std::vector<Typed>& entries, int ret = 0) {
        for (const Typed& e : entries)
            ASSERT_TRUE(enter(e.form, e.field, e.text, 0, ret)) << e.form << " " << e.field << " " << e.text;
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

}  // namespace qmtest
