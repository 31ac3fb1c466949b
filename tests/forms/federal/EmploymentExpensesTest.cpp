// T777 and TL2: the filing table of each statement, in the order of its codes.
#include "forms/federal/ScheduleTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class EmploymentExpenses : public ScheduleTestModel {
protected:
    EmploymentExpenses() : ScheduleTestModel("T777") {}
    static std::vector<std::string> rows(const char* form) {
        auto* copy = dynamic_cast<FormDataSFD*>(tp(0)->form(form)->copy(0));
        EXPECT_NE(copy, nullptr);
        std::vector<std::string> out;
        if (!copy) return out;
        copy->add_netfile_fields();
        copy->add_netfile_fields();  // made again from scratch, never doubled
        for (int r = 0; r < copy->fieldCount; ++r)
            out.push_back(copy->getNetfileFieldName(r) + " " + copy->getNetfileFieldType(r) + " " +
                          copy->getNetfileFieldValueType(r));
        return out;
    }
};

}  // namespace

TEST_F(EmploymentExpenses, FilingTablesNameTheirLines) {
    use("T777");
    const std::vector<std::string> t777 = rows("T777");
    ASSERT_EQ(t777.size(), 15u);
    EXPECT_EQ(t777.front(), "8862 $ (line8862)");
    EXPECT_EQ(t777[3], "8523 $ (line8523)");
    EXPECT_EQ(t777[13], "9945 $ (line9945)");
    EXPECT_EQ(t777.back(), "9368 $ (line9368)");
    EXPECT_EQ(rows("TL2"), (std::vector<std::string>{"8523 $ (line8523)", "8528 $ (line8528)", "9200 $ (line9200)"}));
}

TEST_F(EmploymentExpenses, AllowanceLimitsAndLeasePeriods) {
    ASSERT_TRUE(type("T777", "partA_start_UCC1", "1000.04"));
    EXPECT_FALSE(type("T777", "partA_CCA1", "200.01"));  // 20 % is 200.008, not rounded
    EXPECT_EQ(lastMessage(), "Exceed the limit (column 7 * column 8).");
    ASSERT_TRUE(type("T777", "partB_base_amount2", "1000"));
    EXPECT_FALSE(type("T777", "partB_CCA2", "300.01"));
    EXPECT_EQ(lastMessage(), "Exceed the limit (column 5 * column 6).");
    EXPECT_TRUE(type("T777", "partB_CCA2", "300"));
    EXPECT_EQ(num("partB_total_CCA"), 300);
    // Chart C: a list price below the threshold with tax uses the threshold with tax.
    ASSERT_TRUE(type("T777", "gst", "13"));
    ASSERT_TRUE(type("T777", "chartC_line4", "20000"));
    EXPECT_NEAR(num("chartC_line5_1"), 35294 * 1.13, 0.005);
    ASSERT_TRUE(type("T777", "chartC_line1", "5000"));
    ASSERT_TRUE(type("T777", "chartC_line3", "365"));
    EXPECT_NEAR(num("chartC_line5"), 33899.89, 0.005);  // 85 % of 39,882.22
    // 30,000 x 1.13 = 33,900, over 33,899.89, times the 5,000 of lease charges = 5,000.02.
    EXPECT_NEAR(num("chartC_line7"), 5000.02, 0.005);
    EXPECT_NEAR(num("chartC_line6"), 10998.67, 0.005);  // 800 x 1.13 = 904, / 30 x 365 days
    EXPECT_NEAR(num("chartC_line8"), 5000.02, 0.005);   // the smaller of the two
    EXPECT_NEAR(num("line11"), 5000.02, 0.005);
}
