#include "model/ReferenceTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/Services.h"

namespace {

using namespace qm;

class ReferenceTablesTest : public ::testing::Test {
protected:
    HeadlessServices h;
    Industry_code codes;
    void SetUp() override {
        setServices(&h);
        codes.init();
    }
    void TearDown() override { setServices(nullptr); }
};

TEST_F(ReferenceTablesTest, ListsHaveTheirEntriesAndRepetitions) {
    struct Count {
        int list;
        std::size_t entries, distinct;
    };
    const Count counts[] = {{1, 226, 210}, {2, 37, 37},   {3, 7, 7},     {4, 225, 210},  {5, 233, 217}, {6, 14, 14},
                            {7, 267, 264}, {8, 89, 87}, {9, 676, 676}, {10, 322, 322}, {11, 86, 85}};
    for (const Count& c : counts) {
        SCOPED_TRACE(c.list);
        const auto& l = codes.industry_codes[static_cast<std::size_t>(c.list - 1)];
        EXPECT_EQ(l.size(), c.entries);
        EXPECT_EQ(std::set<std::string>(l.begin(), l.end()).size(), c.distinct);
    }
    for (int list = 12; list <= 20; ++list) EXPECT_TRUE(codes.industry_codes[static_cast<std::size_t>(list - 1)].empty());

    // List 4 is list 1 less its eighteenth entry; list 5 is list 1 then list 3.
    std::vector<std::string> list4 = codes.industry_codes[0];
    ASSERT_EQ(list4[17], "523999");
    list4.erase(list4.begin() + 17);
    EXPECT_EQ(codes.industry_codes[3], list4);
    std::vector<std::string> list5 = codes.industry_codes[0];
    list5.insert(list5.end(), codes.industry_codes[2].begin(), codes.industry_codes[2].end());
    EXPECT_EQ(codes.industry_codes[4], list5);

    EXPECT_EQ(std::count(codes.industry_codes[0].begin(), codes.industry_codes[0].end(), "454390"), 5);
    EXPECT_EQ(std::count(codes.industry_codes[6].begin(), codes.industry_codes[6].end(), "712"), 3);
    EXPECT_EQ(codes.industry_codes[6].front(), "003");
    EXPECT_EQ(codes.industry_codes[8].back(), "7134");
    EXPECT_EQ(codes.industry_codes[9].back(), "7833");
    EXPECT_TRUE(h.alerts.empty()) << "the parallel lists agree";
}

TEST_F(ReferenceTablesTest, MasksAndPerishableFlagsFollowTheirCodes) {
    auto countMasks = [](const std::vector<std::string>& masks) {
        std::map<std::string, int> n;
        for (const auto& m : masks) ++n[m];
        return n;
    };
    const std::map<std::string, int> mask1 = {{"255", 426}, {"224", 215}, {"159", 8}, {"142", 5}, {"14", 5},
                                              {"128", 5},   {"127", 4},   {"96", 4},  {"30", 3},  {"241", 1}};
    EXPECT_EQ(countMasks(codes.province_bits[0]), mask1);
    const std::map<std::string, int> mask2 = {{"255", 301}, {"30", 11}, {"225", 10}};
    EXPECT_EQ(countMasks(codes.province_bits[1]), mask2);
    EXPECT_EQ(std::count(codes.perishable.begin(), codes.perishable.end(), "1"), 122);
    EXPECT_EQ(std::count(codes.perishable.begin(), codes.perishable.end(), "0"), 554);
    EXPECT_EQ(codes.province.size(), 19u);
    EXPECT_EQ(codes.postal_code.size(), 19u);
}

TEST_F(ReferenceTablesTest, CodeLookups) {
    struct Found {
        int list;
        const char* code;
        bool found;
    };
    const Found cases[] = {
        {1, "523999", true}, {4, "523999", true}, {1, "114123", false}, {3, "114123", true}, {5, "114123", true},
        {2, "115110", true}, {7, "003", true},    {7, "3", false},      {7, "03", false},    {1, " 541110", false},
        {1, "", false},      {9, "5727", true},   {11, "112", true},    {0, "541110", false}, {21, "541110", false},
    };
    for (const Found& c : cases) EXPECT_EQ(codes.code_found(c.list, c.code), c.found) << c.list << " " << c.code;
    for (int list = 12; list <= 20; ++list) EXPECT_FALSE(codes.code_found(list, "541110"));
}

TEST_F(ReferenceTablesTest, ProvinceBits) {
    using C = Industry_code;
    struct Bit {
        int list, mask;
        const char* code;
        int bit;
        bool found;
    };
    const Bit cases[] = {
        {9, 1, "5105", C::bitBC, true},  {9, 1, "5105", C::bitSK, true},  {9, 1, "5105", C::bitYT, false},
        {9, 1, "5004", C::bitMB, true},  {9, 1, "5004", C::bitNL, false}, {9, 1, "5000", C::bitNL, true},
        {9, 1, "5095", C::bitNS, true},  {9, 1, "5095", C::bitMB, false}, {10, 2, "8452", C::bitYT, true},
        {10, 2, "8452", C::bitMB, false}, {10, 2, "8423", C::bitMB, true}, {10, 2, "8423", C::bitBC, false},
        {10, 2, "7600", C::bitYT, true},  {9, 1, "9999", C::bitBC, false}, {9, 3, "5105", C::bitBC, false},
    };
    for (const Bit& c : cases)
        EXPECT_EQ(codes.province_bit_found(c.list, c.mask, c.code, c.bit), c.found) << c.code << " bit " << c.bit;
    for (int bit : {1, 2, 4, 8, 16, 32, 64}) EXPECT_FALSE(codes.province_bit_found(9, 1, "5727", bit)) << bit;
    EXPECT_FALSE(codes.province_bit_found(9, 1, "5000", 0));
}

TEST_F(ReferenceTablesTest, PerishableAndPostalLookups) {
    EXPECT_TRUE(codes.perishable_found(9, "4990"));
    EXPECT_TRUE(codes.perishable_found(9, "6951"));
    EXPECT_FALSE(codes.perishable_found(9, "5001"));
    EXPECT_FALSE(codes.perishable_found(10, "4990"));
    EXPECT_FALSE(codes.perishable_found(15, "4990"));

    struct Pair {
        const char* letter;
        const char* province;
        bool found;
    };
    const Pair pairs[] = {{"x", "nu", true}, {"X", "NT", true}, {"A", "NL", true}, {"Y", "YT", true},
                          {"K", "QC", false}, {"K1A", "ON", false}, {"", "ON", false}, {"D", "NS", false}};
    for (const Pair& p : pairs)
        EXPECT_EQ(codes.postal_code_province_found(p.letter, p.province), p.found) << p.letter << " " << p.province;
}

TEST_F(ReferenceTablesTest, CountMismatchesAreReported) {
    Industry_code broken = codes;
    broken.province_bits[0].pop_back();
    broken.perishable.push_back("0");
    broken.province_bits[1].pop_back();
    broken.check_counts();
    ASSERT_EQ(h.alerts.size(), 3u);
    EXPECT_EQ(h.alerts[0].message, "Count mismatch: industry_code[8] = 676 province_bits[0] = 675");
    EXPECT_EQ(h.alerts[1].message, "Count mismatch: industry_code[8] = 676 perishable = 677");
    EXPECT_EQ(h.alerts[2].message, "Ubound mismatch: industry_code[9] = 322 province_bits[1] = 321");
    // The lookups stay within the shorter list.
    EXPECT_FALSE(broken.province_bit_found(9, 1, "7134", Industry_code::bitBC));
}

TEST(MotorLeaseRatesTest, FindRate) {
    Motor_lease_rates rates;
    rates.init();
    struct Rate {
        const char* period;
        int column;
        double amount;
    };
    const Rate cases[] = {
        {"1997", 2, 550},        {"1991-1996", 2, 650}, {"1998-1999", 2, 650}, {"2000", 1, 31765},
        {"2000", 3, 27000},      {"", 1, 35294},        {"", 2, 800},          {"", 3, 30000},
        {"2001-2009 ", 1, 35294}, {"1998", 2, 800},      {"1991-1996", 3, 24000},
    };
    for (const Rate& c : cases) EXPECT_EQ(rates.find_rate(c.period, c.column), c.amount) << c.period << " " << c.column;
    // Column 1 is column 3 divided by 0.85, to the dollar, in every row.
    for (const auto& row : rates.rates) EXPECT_EQ(row[0], std::round(row[2] / 0.85));
}

}  // namespace
