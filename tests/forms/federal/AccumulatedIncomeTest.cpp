// T1172: the additional tax on accumulated income payments, and its Quebec variant.
#include "forms/federal/SpecialFormTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class AccumulatedIncome : public SpecialFormTestModel {
protected:
    AccumulatedIncome() : SpecialFormTestModel("T1172") {}
};

}  // namespace

TEST_F(AccumulatedIncome, TwentyPercentOfThePaymentsNotTransferred) {
    store("S7", "line208", "3000");
    EXPECT_EQ(num("line2"), 0);  // no payments on the slips
    EXPECT_EQ(num("line4"), 50000);
    store("T4A", "box40", "10000");
    store("T4A", "line6827", "10000");  // payments of the slip by their footnote code
    store("T4A", "line6828", "0");
    EXPECT_DOUBLE_EQ(num("line2"), 3000);
    EXPECT_DOUBLE_EQ(num("line3"), 3000);
    EXPECT_DOUBLE_EQ(num("line8"), 7000);
    EXPECT_DOUBLE_EQ(num("line10"), 1400);
    EXPECT_EQ(num("line14"), 0);
    EXPECT_DOUBLE_EQ(f("S1", "line418")->numValue, 1400);
    EXPECT_EQ(print(), 0);
    // Payments transferred in earlier years above the limit leave nothing to transfer.
    ASSERT_TRUE(type("T1172", "line5", "52000"));
    EXPECT_DOUBLE_EQ(num("line7"), -2000);
    EXPECT_DOUBLE_EQ(num("line8"), 12000);
    // A resident of Quebec: 60 % of the larger tax.
    type("ID", "dec31_province", "QC");
    EXPECT_DOUBLE_EQ(num("line14"), 2400);
    EXPECT_DOUBLE_EQ(num("line16"), 1440);
    EXPECT_DOUBLE_EQ(f("S1", "line418")->numValue, 1440);
}
