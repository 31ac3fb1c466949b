// The foreign tax of each slip counts for the foreign tax credit (T2209 line
// 431) up to 15% of the slip's foreign income from property; the tax of a slip
// that shows no such income counts up to the 15% the country's other slips leave
// unused. The review names the part not counted and line 232, where it is
// deducted instead. The tax typed on T2209 counts as typed, and the
// review names what is above 15% of the investment income typed beside it.
#include "review/ReviewFixture.h"

namespace qmtest {
namespace {

using P = qm::Prescreen;

// The foreign income and tax of a slip, as a person types them.
std::vector<Entry> t5(const char* income, const char* tax, int copy = 0) {
    return {{"T5", "add_box1_num", "15", copy}, {"T5", "add_box1_amount", income, copy},
            {"T5", "add_box2_num", "16", copy}, {"T5", "add_box2_amount", tax, copy}};
}
std::vector<Entry> t3(const char* income, const char* tax) {
    return {{"T3", "add_box1_num", "25"}, {"T3", "add_box1_amount", income},
            {"T3", "add_box2_num", "34"}, {"T3", "add_box2_amount", tax}};
}
std::vector<Entry> partnership(const char* slip, const char* income, const char* tax) {
    std::vector<Entry> e;
    if (*income) e.push_back({slip, "box55", income});
    if (*tax) e.push_back({slip, "box81", tax});
    return e;
}
std::vector<Entry> operator+(std::vector<Entry> a, const std::vector<Entry>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Entry> t4ps(const char* income, const char* tax, const char* gains = "") {
    std::vector<Entry> e;
    if (*income) e.push_back({"T4PS", "box37", income});
    if (*gains) e.push_back({"T4PS", "box38", gains});
    if (*tax) e.push_back({"T4PS", "box39", tax});
    return e;
}
// Copies of T2209 for the countries 1 to 4 beside copy 0.
std::vector<Entry> fiveCountries() {
    std::vector<Entry> e;
    for (int k = 1; k <= 4; ++k) e.push_back({"T2209", "foreign_country", std::to_string(k), k});
    return e;
}
std::vector<Entry> typed(const char* investment, const char* tax, const char* employment = "") {
    std::vector<Entry> e{{"T2209", "foreign_investment_income_not_from_slips", investment},
                         {"T2209", "foreign_tax_not_from_slips", tax}};
    if (*employment) e.push_back({"T2209", "foreign_employment_income_not_from_slips", employment});
    return e;
}

std::string above(const char* slip, const char* amount, const char* share = "") {
    return "Slip " + std::string(slip) + ": " + amount +
           " of its foreign tax is more than 15% of its foreign income from property, and the foreign tax credit "
           "(line 431 of form T2209) does not count it" + share + ". You can deduct it on line 232 of form T1 instead "
           "(enter it on form APPENDIX).";
}
const char* const t4psShare = " (its foreign tax is shared between box 37 and the capital gains in box 38 in proportion "
                              "to their amounts, and only the share of box 37 is held to 15% of it)";
std::string noIncome(const char* slip, const char* amount, const char* box) {
    return "Slip " + std::string(slip) + ": " + amount +
           " of its foreign tax is not counted by the foreign tax credit (line 431 of form T2209). The slip shows no "
           "foreign income from property, so its tax is measured against 15% of the country's foreign income from "
           "property on the other slips, less the tax those slips count. The income the tax was paid on belongs on "
           "this slip, in box " + box + ": move it there if it is on another slip. Otherwise you can deduct the part "
           "not counted on line 232 of form T1 (enter it on form APPENDIX).";
}
// Where a T3's foreign income belongs: never a capital gain in box 25.
const char* const t3Boxes = "25, or in the foreign part of box 21 for capital gains";
std::string typedAbove(const char* amount) {
    return std::string("Form T2209 (1): ") + amount +
           " of the foreign tax typed on it is more than 15% of the foreign investment income typed on it, and the "
           "foreign tax credit (line 431) counts it as typed. Tax above 15% of income from property is no credit: if "
           "it was paid on that income, lower the foreign tax typed by " + amount +
           ". You can deduct it on line 232 of form T1 instead (enter it on form APPENDIX).";
}

struct TaxCase {
    const char* name;
    std::vector<Entry> entries;
    double line431;  // over the copies of T2209
    std::vector<Item> expected;
};
std::ostream& operator<<(std::ostream& os, const TaxCase& c) { return os << c.name; }

// Each slip with 10,000 of foreign income and tax withheld at 10%, 15% and 30%.
const std::vector<TaxCase> cases = {
    {"T5At10Percent", t5("10000", "1000"), 1000, {}},
    {"T5At15Percent", t5("10000", "1500"), 1500, {}},
    {"T5At30Percent", t5("10000", "3000"), 1500, {review("T5", "add_box2_amount", above("T5 (1)", "1,500.00"))}},
    {"T3At10Percent", t3("10000", "1000"), 1000, {}},
    {"T3At15Percent", t3("10000", "1500"), 1500, {}},
    {"T3At30Percent", t3("10000", "3000"), 1500, {review("T3", "add_box2_amount", above("T3 (1)", "1,500.00"))}},
    {"T5013At10Percent", partnership("T5013", "10000", "1000"), 1000, {}},
    {"T5013At15Percent", partnership("T5013", "10000", "1500"), 1500, {}},
    {"T5013At30Percent", partnership("T5013", "10000", "3000"), 1500,
     {review("T5013", "box81", above("T5013 (1)", "1,500.00"))}},
    {"T5013AAt10Percent", partnership("T5013A", "10000", "1000"), 1000, {}},
    {"T5013AAt30Percent", partnership("T5013A", "10000", "3000"), 1500,
     {review("T5013A", "box81", above("T5013A (1)", "1,500.00"))}},
    // One cent above 15%: the cent is named.
    {"T5OneCentAbove", t5("10000", "1500.01"), 1500, {review("T5", "add_box2_amount", above("T5 (1)", "0.01"))}},
    // Each slip on its own: 1,500 of the first and 1,000 of the second, where
    // the two together (4,000 of tax on 20,000) would give 3,000.
    {"TwoSlipsEachHeldAlone", t5("10000", "3000") + t3("10000", "1000"), 2500,
     {review("T5", "add_box2_amount", above("T5 (1)", "1,500.00"))}},
    {"TwoT5SlipsEachHeldAlone", t5("10000", "3000") + t5("10000", "500", 1), 2000,
     {review("T5", "add_box2_amount", above("T5 (1)", "1,500.00"))}},
    // The taxpayer's half of a joint slip: 5,000 of income and 1,500 of tax.
    {"HalfOfAJointSlip", t5("10000", "3000") + std::vector<Entry>{{"T5", "percentage", "50"}}, 750,
     {review("T5", "add_box2_amount", above("T5 (1)", "750.00"))}},
    // The slip's tax reaches the copy of its country, held all the same.
    {"SlipOfTheSecondCountry",
     t5("10000", "3000") + std::vector<Entry>{{"T5", "foreign_country", "1"}, {"T2209", "foreign_country", "1", 1}},
     1500, {review("T5", "add_box2_amount", above("T5 (1)", "1,500.00"))}},
    {"T4PSAt10Percent", t4ps("10000", "1000"), 1000, {}},
    {"T4PSAt30Percent", t4ps("10000", "3000"), 1500, {review("T4PS", "box39", above("T4PS (1)", "1,500.00"))}},
    // Income on one slip and the tax on another: the tax of the slip without
    // income counts up to the 15% the slips with income leave unused, 1,500 of
    // 10,000, so no tax escapes the 15%.
    {"IncomeOnT5TaxOnT3", t5("10000", "") + t3("", "3000"), 1500,
     {review("T3", "add_box2_amount", noIncome("T3 (1)", "1,500.00", t3Boxes))}},
    {"IncomeOnT3TaxOnT5", t3("10000", "") + t5("", "3000"), 1500,
     {review("T5", "add_box2_amount", noIncome("T5 (1)", "1,500.00", "15"))}},
    {"IncomeOnOneT5TaxOnAnother", t5("10000", "") + t5("", "3000", 1), 1500,
     {review("T5", "add_box2_amount", noIncome("T5 (2)", "1,500.00", "15"), 1)}},
    {"T4PSTaxWithoutIncome", t5("10000", "") + t4ps("", "3000"), 1500,
     {review("T4PS", "box39", noIncome("T4PS (1)", "1,500.00", "37, or in box 38 for capital gains"))}},
    // A T4PS's box 39 is shared between box 37 and the capital gains of box 38
    // in proportion to their amounts; the 15% reaches box 37's share only, the
    // gains' share counts whole and takes none of the country's room.
    {"T4PSGainsAlone", t4ps("", "1500", "10000"), 1500, {}},
    {"T4PSGainsBesideIncome", t4ps("2000", "1500", "10000"), 1500, {}},  // 250 of tax on 2,000: within 300
    {"T4PSIncomeShareAbove15", t4ps("2000", "3000", "10000"), 2800,      // 500 on 2,000: 200 above 300
     {review("T4PS", "box39", above("T4PS (1)", "200.00", t4psShare))}},
    {"T4PSGainsLeaveTheRoom", t4ps("2000", "1500", "10000") + t5("", "200"), 1550,  // room 300 - 250
     {review("T5", "add_box2_amount", noIncome("T5 (1)", "150.00", "15"))}},
    // A capital loss takes no share: the whole tax is on box 37.
    {"T4PSCapitalLoss", t4ps("10000", "3000", "-5000"), 1500,
     {review("T4PS", "box39", above("T4PS (1)", "1,500.00"))}},
    // A T3's foreign capital gain (box 21, all of it foreign by the footnotes) takes the share of box 34 on
    // the gain, counted whole; nothing is named.
    {"T3GainsAlone",
     {{"T3", "box21", "10000"}, {"T3", "box21_foreign", "10000"}, {"T3", "add_box1_num", "34"},
      {"T3", "add_box1_amount", "1500"}},
     1500, {}},
    // A T4PS counts for the first country only, whatever copies the other countries have.
    {"T4PSInOneCountryOfFive", t4ps("10000", "1000", "2000") + fiveCountries(), 1000, {}},
    // Room enough for the whole tax: counted, nothing named.
    {"TaxWithoutIncomeWithinTheRoom", t5("10000", "") + t3("", "1000"), 1000, {}},
    // The slip with income counts 1,000 of its own: 500 of room is left.
    {"RoomPartlyUsed", t5("10000", "1000") + t3("", "3000"), 1500,
     {review("T3", "add_box2_amount", noIncome("T3 (1)", "2,500.00", t3Boxes))}},
    // Two slips without income share the room of 1,500: the 1,500 not counted is
    // named on them in the order T2209 reads them, each up to its own tax.
    {"TwoSlipsShareTheRoom", t5("10000", "") + t3("", "1000") + t5("", "2000", 1), 1500,
     {review("T3", "add_box2_amount", noIncome("T3 (1)", "1,000.00", t3Boxes)),
      review("T5", "add_box2_amount", noIncome("T5 (2)", "500.00", "15"), 1)}},
    // No slip of the country shows income: no room, nothing counted.
    {"TaxWithoutIncomeAnywhere", t3("", "3000"), 0, {review("T3", "add_box2_amount", noIncome("T3 (1)", "3,000.00", t3Boxes))}},
    {"PartnershipTaxWithoutIncome", partnership("T5013", "", "300"), 0,
     {review("T5013", "box81", noIncome("T5013 (1)", "300.00", "55"))}},
    // Another country's income gives no room.
    {"IncomeOfAnotherCountry",
     t5("10000", "") + t3("", "3000") +
         std::vector<Entry>{{"T3", "foreign_country", "1"}, {"T2209", "foreign_country", "1", 1}},
     0, {review("T3", "add_box2_amount", noIncome("T3 (1)", "3,000.00", t3Boxes))}},
    // The tax typed on T2209 apart from slips stays as typed; the part above 15%
    // of the investment income typed beside it is named.
    {"TaxTypedOnTheFormAt30Percent", typed("10000", "3000"), 3000, {review("T2209", "foreign_tax_not_from_slips", typedAbove("1,500.00"))}},
    {"TaxTypedOnTheFormAt15Percent", typed("10000", "1500"), 1500, {}},
    // Foreign employment income typed beside it may carry any part of the tax.
    {"TaxTypedWithEmploymentIncome", typed("10000", "3000", "2000"), 3000, {}},
    {"TaxTypedAboveEmploymentIncome", typed("10000", "4000", "2000"), 4000,
     {review("T2209", "foreign_tax_not_from_slips", typedAbove("500.00"))}},
    // Tax typed with no investment income typed may be on any income: taken as it stands.
    {"TaxTypedAlone", {{"T2209", "foreign_tax_not_from_slips", "300"}}, 300, {}},
};

class ForeignPropertyTax : public ReviewTest, public ::testing::WithParamInterface<TaxCase> {};

TEST_P(ForeignPropertyTax, Line431CountsUpTo15PercentOfEachSlip) {
    const TaxCase& c = GetParam();
    put(c.entries);
    if (HasFatalFailure()) return;
    double line431 = 0;
    const qm::FormBase* t2209 = qm::currentTaxpayer()->form("T2209");
    for (std::size_t copy = 0; copy < t2209->copyCount(); ++copy) line431 += t2209->copy(copy)->field("line431")->numValue;
    EXPECT_NEAR(line431, c.line431, 0.001);
    EXPECT_EQ(check(&P::EPSForeignTax), c.expected);
    EXPECT_TRUE(qm::modelFaults().empty()) << qm::modelFaults().front();
}

INSTANTIATE_TEST_SUITE_P(Slips, ForeignPropertyTax, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<TaxCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qmtest
