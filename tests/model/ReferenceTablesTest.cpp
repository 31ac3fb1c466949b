/*
 * Loads the code tables and the lease rates and checks them in two ways: sweeps over whole lists
 * for shape and parallel length, and small tables of cases for the lookups. List and column
 * numbers passed to the lookups count from 1, while the vectors behind them count from 0, so list
 * 9 is industry_codes[8]. Lists 9 and 10 carry parallel vectors matched by position, which is why
 * the counts are tested as well as the contents. Alerts raised through the services end up in the
 * fixture's headless object, where the tests read them.
 */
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

// Services are installed before init so that an alert raised while the tables load is kept in h.
// They are withdrawn in TearDown, which runs before h is destroyed, so no pointer to a dead member
// stays behind.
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

// Every list that ships is read whole: each entry is a code of digits that the
// lookup of its own list finds, and the lists that hang on another stay parallel to it.
TEST_F(ReferenceTablesTest, EveryCodeOfEveryListIsFoundInItsList) {
    // The empty test is needed because all_of is true of an empty range.
    auto digits = [](const std::string& code) {
        return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    for (int list = 1; list <= 11; ++list) {
        SCOPED_TRACE(list);
        const auto& l = codes.industry_codes[static_cast<std::size_t>(list - 1)];
        EXPECT_FALSE(l.empty());
        for (const std::string& code : l) {
            EXPECT_TRUE(digits(code)) << '"' << code << '"';
            EXPECT_TRUE(codes.code_found(list, code)) << code;
        }
    }
    // Lists 12 to 20 have a slot but no codes, so a lookup there finds nothing instead of being
    // out of range.
    for (int list = 12; list <= 20; ++list) EXPECT_TRUE(codes.industry_codes[static_cast<std::size_t>(list - 1)].empty());

    // List 4 is list 1 less its eighteenth entry; list 5 is list 1 then list 3.
    std::vector<std::string> list4 = codes.industry_codes[0];
    // These two stop the test before the erase if the list is too short or another code stands at
    // index 17. The entry goes by position, not by value: 523999 is still found in list 4, as
    // CodeLookups expects, so removing every match would take too much.
    ASSERT_GT(list4.size(), 17u);
    ASSERT_EQ(list4[17], "523999");
    list4.erase(list4.begin() + 17);
    EXPECT_EQ(codes.industry_codes[3], list4);
    std::vector<std::string> list5 = codes.industry_codes[0];
    list5.insert(list5.end(), codes.industry_codes[2].begin(), codes.industry_codes[2].end());
    EXPECT_EQ(codes.industry_codes[4], list5);

    // A code listed twice stays listed twice: the lists keep the order and repetitions of the form.
    EXPECT_EQ(std::count(codes.industry_codes[0].begin(), codes.industry_codes[0].end(), "454390"), 5);
    EXPECT_EQ(std::count(codes.industry_codes[6].begin(), codes.industry_codes[6].end(), "712"), 3);
    // The leading zeros are part of the code, so codes are kept as text and not as numbers.
    EXPECT_EQ(codes.industry_codes[6].front(), "003");
    EXPECT_EQ(codes.industry_codes[8].back(), "7134");
    EXPECT_EQ(codes.industry_codes[9].back(), "7833");
    EXPECT_TRUE(h.alerts.empty()) << "the parallel lists agree";
}

// The masks and flags stand beside the inventory codes one for one, each a
// province mask of 0 to 255 or a flag of 0 or 1; each postal letter has its province.
TEST_F(ReferenceTablesTest, MasksAndPerishableFlagsFollowTheirCodes) {
    EXPECT_EQ(codes.province_bits[0].size(), codes.industry_codes[8].size());
    EXPECT_EQ(codes.perishable.size(), codes.industry_codes[8].size());
    EXPECT_EQ(codes.province_bits[1].size(), codes.industry_codes[9].size());
    for (const auto& masks : codes.province_bits)
        for (const std::string& m : masks) {
            // Checked before stoi, which throws on text without digits; three digits at most also
            // keep the number small. "255" passes, "256" fails on the range and "1000" on its
            // length.
            const bool number = !m.empty() && m.size() <= 3 && std::all_of(m.begin(), m.end(), [](char c) {
                return c >= '0' && c <= '9';
            });
            EXPECT_TRUE(number && std::stoi(m) <= 255) << '"' << m << '"';
        }
    for (const std::string& flag : codes.perishable) EXPECT_TRUE(flag == "0" || flag == "1") << '"' << flag << '"';
    EXPECT_FALSE(codes.province.empty());
    EXPECT_EQ(codes.province.size(), codes.postal_code.size());
    for (std::size_t k = 0; k < codes.province.size(); ++k)
        EXPECT_TRUE(codes.postal_code_province_found(codes.postal_code[k], codes.province[k]))
            << codes.postal_code[k] << " " << codes.province[k];
}

TEST_F(ReferenceTablesTest, CodeLookups) {
    struct Found {
        int list;
        const char* code;
        bool found;
    };
    // A code matches only as written: "003" is in list 7, but "3" and "03" are not, and a leading
    // space is not trimmed. List numbers 0 and 21 lie just outside the range and give false.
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
    // The mask number goes with its list, 1 with list 9 and 2 with list 10; mask 3 finds nothing
    // even for 5105, which has the BC bit under mask 1.
    const Bit cases[] = {
        {9, 1, "5105", C::bitBC, true},  {9, 1, "5105", C::bitSK, true},  {9, 1, "5105", C::bitYT, false},
        {9, 1, "5004", C::bitMB, true},  {9, 1, "5004", C::bitNL, false}, {9, 1, "5000", C::bitNL, true},
        {9, 1, "5095", C::bitNS, true},  {9, 1, "5095", C::bitMB, false}, {10, 2, "8452", C::bitYT, true},
        {10, 2, "8452", C::bitMB, false}, {10, 2, "8423", C::bitMB, true}, {10, 2, "8423", C::bitBC, false},
        {10, 2, "7600", C::bitYT, true},  {9, 1, "9999", C::bitBC, false}, {9, 3, "5105", C::bitBC, false},
    };
    for (const Bit& c : cases)
        EXPECT_EQ(codes.province_bit_found(c.list, c.mask, c.code, c.bit), c.found) << c.code << " bit " << c.bit;
    // 5727 is in list 9, yet none of these bits is set for it: a known code may still answer
    // false.
    for (int bit : {1, 2, 4, 8, 16, 32, 64}) EXPECT_FALSE(codes.province_bit_found(9, 1, "5727", bit)) << bit;
    // No mask shares a bit with 0, so the answer is false even for 5000, which has the NL bit.
    EXPECT_FALSE(codes.province_bit_found(9, 1, "5000", 0));
}

TEST_F(ReferenceTablesTest, PerishableAndPostalLookups) {
    EXPECT_TRUE(codes.perishable_found(9, "4990"));
    EXPECT_TRUE(codes.perishable_found(9, "6951"));
    EXPECT_FALSE(codes.perishable_found(9, "5001"));
    // The flags belong to list 9 alone, so the same code under another list is not perishable.
    EXPECT_FALSE(codes.perishable_found(10, "4990"));
    EXPECT_FALSE(codes.perishable_found(15, "4990"));

    struct Pair {
        const char* letter;
        const char* province;
        bool found;
    };
    // Case does not matter, and X stands for both NU and NT, so a lookup must not settle on the
    // first entry with the letter. "K1A" is not cut down to its first letter.
    const Pair pairs[] = {{"x", "nu", true}, {"X", "NT", true}, {"A", "NL", true}, {"Y", "YT", true},
                          {"K", "QC", false}, {"K1A", "ON", false}, {"", "ON", false}, {"D", "NS", false}};
    for (const Pair& p : pairs)
        EXPECT_EQ(codes.postal_code_province_found(p.letter, p.province), p.found) << p.letter << " " << p.province;
}

TEST_F(ReferenceTablesTest, CountMismatchesAreReported) {
    // A copy is damaged, leaving the fixture's tables whole. The mask dropped first is that of
    // 7134, the last code of list 9, which the final lookup asks for.
    Industry_code broken = codes;
    broken.province_bits[0].pop_back();
    broken.perishable.push_back("0");
    broken.province_bits[1].pop_back();
    broken.check_counts();
    // Exactly three also means that loading the tables left no alert of its own.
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
    // A period must match its row's text: "1998" does not fall within "1998-1999" (650) but gets
    // 800, the same as an empty period. Column 1 for 2000 is 27000 / 0.85 = 31764.7, rounded to
    // 31765.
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
