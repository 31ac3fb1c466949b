// The forms of a provincial set, written once per kind and parameterised by
// province: the tax form's brackets and credits, the worksheet's tables, the
// spouse and tuition schedules, and the switch of the set with the province.
#include <algorithm>
#include <cmath>
#include <string>

#include "forms/provincial/ProvincialTestModel.h"
#include "forms/provincial/kinds/ProvincialRows.h"
#include "model/LifeCycle.h"

namespace qmtest {
namespace {

// The provinces whose sets stand on the shared kinds.
const char* const provinces[] = {"AB", "BC", "MB", "NB", "NL", "NS", "ON", "PE", "SK", "NT", "NU", "YT"};

class ProvincialForms : public ProvincialTestModel {
protected:
    static std::string form(const std::string& code, const char* kind) { return code + kind; }
    // The column of the tax chart whose line 1 holds the taxable income (0: none).
    static int column(const std::string& code) {
        const BracketChart& chart = *figuresOf(code).taxForm.tax.chart;
        for (int k = 1; k <= chart.columns(); ++k)
            if (num(code + "428", chart.fieldName(k, 1)) != 0) return k;
        return 0;
    }
};

// The links other forms declared for when the provincial fields exist now reach them.
TEST_F(ProvincialForms, OtherFormsReachTheProvincialFields) {
    auto linked = [](const char* form, const char* field, const std::string& key) {
        FieldData* f = tp(0)->form(form)->copy(0)->field(field);
        return f && f->calculationLocal.srcField.find(key) != nullptr;
    };
    use("SUM");
    for (const char* code : provinces) {
        const std::string p = code;
        const TuitionFigures& tuition = figuresOf(code).tuition;
        EXPECT_TRUE(linked("CARRY", "provincialTuition2", p + "(S11)+" + tuition.line(10))) << code;
        EXPECT_TRUE(linked("CARRY", "provincialTuition3", p + "(S11)+" + tuition.line(21))) << code;
        EXPECT_TRUE(linked("S5", "chart5820_line4", p + "428+line5816")) << code;
        EXPECT_TRUE(linked("S5", "chart5840_line4", p + "428+line5816")) << code;
        EXPECT_TRUE(linked("SUM", "provincial_credits1", p + "428+line6150")) << code;
    }
}

// Every bound of every tax chart: the bound itself is taxed in the lower
// column, one cent more in the next.
TEST_F(ProvincialForms, EachBracketBoundStaysInTheLowerColumn) {
    for (const char* code : provinces) {
        if (!figuresOf(code).taxForm.tax.chart) continue;  // one flat rate: no bounds
        live(code);
        const auto& bounds = figuresOf(code).taxForm.tax.chart->figures.lowerBounds;
        for (std::size_t k = 1; k < bounds.size(); ++k) {
            put("T1", "line260", formatF(bounds[k]));
            EXPECT_EQ(column(code), static_cast<int>(k)) << code << " at " << bounds[k];
            put("T1", "line260", formatF(bounds[k] + 0.01));
            EXPECT_EQ(column(code), static_cast<int>(k) + 1) << code << " above " << bounds[k];
        }
    }
}

TEST_F(ProvincialForms, TaxOnTaxableIncomeWorkedByHand) {
    struct Case {
        const char* code;
        const char* income;
        const char* taxLine;
        double tax;
    };
    const Case cases[] = {
        {"NB", "35707", "line37", 3445.73}, {"NB", "35717", "line37", 3447.45}, {"NB", "120000", "line37", 16436.15},
        {"NL", "62121", "line38", 6367.68}, {"NL", "62131", "line38", 6368.55}, {"NS", "93000", "line39", 12662.79},
        {"NS", "93010", "line39", 12663.75}, {"ON", "36848", "line38", 2229.30}, {"ON", "36849", "line38", 2229.09},
        {"PE", "31984", "line39", 3134.43}, {"BC", "35716", "line38", 1807.23}, {"MB", "31000", "line40", 3348},
        {"ON", "0", "line38", 0},           {"NB", "-500", "line37", 0},
        {"SK", "40113", "line40", 4412.43}, {"SK", "40114", "line40", 4412.13},  // whole-dollar base taxes
        {"SK", "114610", "line40", 14096.61}, {"SK", "114611", "line40", 14097.15}, {"AB", "123456.78", "line30", 12345.68},
        {"NT", "50000", "line37", 3303.89}, {"NT", "36885.01", "line37", 2176}, {"NT", "119936", "line37", 10980.01},
        {"NU", "50000", "line38", 2334.76}, {"NU", "150000", "line38", 11375.64}, {"NU", "77664", "line38", 4271.24},
        {"YT", "40726", "line42", 2867.11}, {"YT", "200000", "line42", 21344.71}, {"YT", "0", "line42", 0},
    };
    for (const Case& c : cases) {
        live(c.code);
        put("T1", "line260", c.income);
        EXPECT_NEAR(num(form(c.code, "428"), c.taxLine), c.tax, 0.001) << c.code << " " << c.income;
    }
    // A negative income stands in column 1 and is taxed nothing.
    EXPECT_EQ(num("NB428", "col1_line1"), -500);
    EXPECT_EQ(num("NB428", "col1_line3"), 0);
}

// The basic tax after line 6154: the credits taken off the tax, the tax less them
// (never below 0) and the province's share of its minimum-tax base: T691 line 108
// less line 111, never below 0, or for British Columbia line 117 floored at 0.
// The credits are the basic amounts at the lowest rate, as in the part-year case
// below: Alberta 16,775 x 10 %, British Columbia 9,373 x 5.06 %, Manitoba (8,134 +
// the family tax reduction 2,065) x 10.8 %, Saskatchewan 13,269 x 11 %.
TEST_F(ProvincialForms, BasicTaxWithTheMinimumTaxShare) {
    struct Case {
        const char* code;
        int first;            // the number of the credits line
        const char* taxLine;  // the tax with the tax on split income
        double share;
        double credits;
        double tax60000, net60000;  // the tax at 60,000, and that tax less the credits
        double tax5000;             // the tax at 5,000, under the credits
    };
    const Case cases[] = {
        // 60,000 x 10 % = 6,000; 5,000 x 10 % = 500.
        {"AB", 37, "line32", 0.35, 1677.50, 6000, 4322.50, 500},
        // 1,807 + (60,000 - 35,716) x 7.7 % = 3,676.87; 5,000 x 5.06 % = 253.
        {"BC", 45, "line40", 0.337, 474.27, 3676.87, 3202.60, 253},
        // 3,348 + (60,000 - 31,000) x 12.75 % = 7,045.50; 5,000 x 10.8 % = 540.
        {"MB", 47, "line42", 0.5, 1101.49, 7045.50, 5944.01, 540},
        // 4,412 + (60,000 - 40,113) x 13 % = 6,997.31; 5,000 x 11 % = 550.
        {"SK", 49, "line44", 0.5, 1459.59, 6997.31, 5537.72, 550},
    };
    for (const Case& c : cases) {
        live(c.code);
        const std::string tax = form(c.code, "428");
        auto line = [&](int offset, const char* suffix = "") { return "line" + std::to_string(c.first + offset) + suffix; };
        put("T1", "line260", "60000");
        EXPECT_NEAR(num(tax, c.taxLine), c.tax60000, 0.001) << c.code;
        EXPECT_NEAR(num(tax, line(0)), c.credits, 0.001) << c.code;
        EXPECT_NEAR(num(tax, line(1)), c.net60000, 0.001) << c.code;
        put("T1", "line260", "5000");
        EXPECT_NEAR(num(tax, c.taxLine), c.tax5000, 0.001) << c.code;
        EXPECT_NEAR(num(tax, line(0)), c.credits, 0.001) << c.code;
        EXPECT_EQ(num(tax, line(1)), 0) << c.code;  // the credits above the tax at 5,000
        const bool bc = std::string(c.code) == "BC";
        put("T691", "line108", "1000");
        put("T691", "line111", "400");
        put("T691", "line117", bc ? "600" : "0");
        EXPECT_NEAR(num(tax, line(2, "_1")), 600, 0.001) << c.code;
        EXPECT_NEAR(num(tax, line(2)), 600 * c.share, 0.001) << c.code;
        // Nothing of the tax is left at 5,000: the basic tax is the minimum-tax share alone.
        EXPECT_NEAR(num(tax, line(3)), 600 * c.share, 0.001) << c.code;
        put("T691", "line111", "1500");
        put("T691", "line117", bc ? "-500" : "0");
        EXPECT_EQ(num(tax, line(2, "_1")), 0) << c.code;
        put("T691", "line108", "0");
        put("T691", "line111", "0");
        put("T691", "line117", "0");
    }
}

// Half a year's residence halves the basic, spouse and capped amounts, never the
// pension cap; a full year gives the basic amount at the lowest rate.
TEST_F(ProvincialForms, CreditsFollowThePartYearFactor) {
    struct Case {
        const char* code;
        double basic, spouse, credits;
    };
    const Case cases[] = {{"NB", 4302.50, 3653.50, 830.38}, {"NL", 3889, 3178, 598.91}, {"NS", 3990.50, 3389, 701.53},
                          {"ON", 4440.50, 3770.50, 537.30}, {"PE", 3854, 3273, 755.38}, {"BC", 4686.50, 4013, 474.27},
                          {"AB", 8387.50, 8387.50, 1677.50}, {"SK", 6634.50, 6634.50, 1459.59},
                          {"NT", 6332, 6332, 747.18},
                          {"MB", 4067, 4067, 1101.49}};  // no spouse cap; the family tax reduction of 2,065 counts
    for (const Case& c : cases) {
        live(c.code);
        EXPECT_NEAR(num(form(c.code, "428"), "line6150"), c.credits, 0.001) << c.code;
    }
    put("ID", "rate", "0.5");
    put("S1", "claim303", "X");
    ASSERT_TRUE(type("ID", "spouse_net_income", "0"));
    put("S1", "line314", "2000");
    for (const Case& c : cases) {
        live(c.code);
        const std::string tax = form(c.code, "428");
        EXPECT_NEAR(num(tax, "line5804"), c.basic, 0.001) << c.code;
        EXPECT_NEAR(num(tax, "line5812"), c.spouse, 0.001) << c.code;
        EXPECT_EQ(num(tax, "line5836"), figuresOf(c.code).taxForm.pensionCap) << c.code;
    }
    // With no spouse income entered the spouse amount is not claimed.
    put("ID", "spouse_net_income", "");
    EXPECT_EQ(num("MB428", "line5812"), 0);
}

// The worksheet's tables, worked by hand.
TEST_F(ProvincialForms, WorksheetAgeDependantDisabilityAndDividends) {
    live("PE");
    ASSERT_TRUE(type("ID", "DOB_year", "1940"));
    put("T1", "line236", "40000");
    EXPECT_NEAR(num("PE(WS)", "line5808_line4"), 11981, 0.001);
    EXPECT_NEAR(num("PE(WS)", "line5808_line7"), 1966.85, 0.001);
    EXPECT_NEAR(num("PE428", "line5808"), 1966.85, 0.001);
    put("T1", "line236", "53113");
    EXPECT_EQ(num("PE(WS)", "line5808_line7"), 0);

    // Two dependants claimed on line 305: the larger net income counts.
    tp(0)->addForm("S5");
    tp(0)->addForm("S5");
    for (int k = 0; k < 2; ++k) {
        FormData* dependant = tp(0)->form("S5")->copy(static_cast<std::size_t>(k));
        dependant->field("chart2_net_income")->setFieldValue(k == 0 ? "2000" : "3500");
        dependant->field("chart2_claim305")->setFieldValue("X");
    }
    EXPECT_NEAR(num("PE(WS)", "line5816_line3"), 3423, 0.001);

    // The supplement of a person under 18, less the care expenses above the threshold.
    put("WS", "line316_line1", "4198");
    put("WS", "line316_line2", "3000");
    EXPECT_NEAR(num("PE(WS)", "line5844_line4"), 646, 0.001);
    EXPECT_NEAR(num("PE(WS)", "line5844_line5"), 3373, 0.001);

    // Dividends, in two provinces.
    put("T1", "line120", "1000");
    put("T1", "line180", "400");
    EXPECT_NEAR(num("PE(WS)", "line6152_line6"), 75.80, 0.001);
    live("NB");
    EXPECT_NEAR(num("NB(WS)", "line6152_line3"), 600, 0.001);
    EXPECT_NEAR(num("NB(WS)", "line6152_line4"), 21.20, 0.001);
    EXPECT_NEAR(num("NB(WS)", "line6152_line5"), 72, 0.001);
    EXPECT_NEAR(num("NB(WS)", "line6152_line6"), 93.20, 0.001);
    EXPECT_NEAR(num("NB(WS)", "line6152_line0"), 120, 0.001);
}

// The political table: the contribution in the column of its band, nothing above the top.
TEST_F(ProvincialForms, WorksheetPoliticalTables) {
    struct Case {
        const char* code;
        const char* source;  // the form and field of the contribution
        const char* field;
        const char* amount;
        int column;
        double credit;
    };
    const Case cases[] = {
        {"NB", "NB428", "line6155", "200", 1, 150},     {"NB", "NB428", "line6155", "550", 2, 325},
        {"NB", "NB428", "line6155", "1075", 3, 499.98}, {"NB", "NB428", "line6155", "1075.01", 0, 0},
        {"NL", "NL428", "line6175", "100", 1, 75},      {"NL", "NL428", "line6175", "1150", 3, 499.98},
        {"ON", "ON479", "line6310", "372", 1, 279},     {"ON", "ON479", "line6310", "1240", 2, 713},
        {"ON", "ON479", "line6310", "2821", 3, 1239.95}, {"PE", "PE428", "line6338", "300", 2, 175},
        {"PE", "PE428", "line6338", "0", 0, 0},        {"BC", "BC428", "line6040", "100", 1, 75},
        {"MB", "MB428", "line6140", "400", 1, 300},     {"MB", "MB428", "line6140", "1275", 3, 649.98},
        {"AB", "AB428", "line6003", "200", 1, 150},     {"AB", "AB428", "line6003", "1100", 2, 600},
        {"AB", "AB428", "line6003", "2300", 3, 999.96}, {"AB", "AB428", "line6003", "2300.01", 0, 0},
        {"SK", "SK428", "line6368", "401", 2, 300.50},  {"SK", "SK428", "line6368", "751", 3, 475.33},
        {"YT", "YT479", "line6385", "100", 1, 75},      {"YT", "YT479", "line6385", "550", 2, 300},
        {"YT", "YT479", "line6385", "550.01", 3, 300},  {"YT", "YT479", "line6385", "1150", 3, 499.98},
        {"YT", "YT479", "line6385", "1151", 0, 0},
    };
    for (const Case& c : cases) {
        live(c.code);
        use(c.source);
        put(c.source, c.field, c.amount);
        const BracketChart& chart = *figuresOf(c.code).worksheet.political.chart;
        const std::string ws = form(c.code, "(WS)");
        for (int k = 1; k <= 3; ++k)
            EXPECT_NEAR(num(ws, chart.fieldName(k, 7)), k == c.column ? c.credit : 0, 0.001)
                << c.code << " " << c.amount << " column " << k;
    }
    // Nova Scotia's worksheet has no political table.
    live("NS");
    EXPECT_EQ(figuresOf("NS").worksheet.political.chart, nullptr);
}

// A typed spouse amount: the spouse's age first, then the province's cap, then the marital status.
TEST_F(ProvincialForms, SpouseScheduleRefusesTypedAmountsWithTheirMessages) {
    struct Case {
        const char* code;
        const char* born;  // the spouse's birth year, "" for none
        bool married;
        const char* field;
        const char* amount;
        const char* message;  // "" when accepted
    };
    const char* const marriedMessage =
        "You must be married or living common-law to claim the credit (form ID).\n"
        "If your marital status changed in this tax year, designate it in form APPENDIX.";
    const Case cases[] = {
        {"NB", "1944", true, "line5902", "4202", ""},
        {"NB", "1944", true, "line5902", "4203", "Line 5902 can't be more than $4,202."},
        {"NB", "1945", true, "line5902", "1", "Your spouse must be 65 or older to claim the credit. (Form ID)"},
        {"NB", "", true, "line5902", "0", "Date of birth for your spouse in form ID has not been entered."},
        {"NB", "", true, "line5909", "5000", ""},
        {"NB", "1991", true, "line5907", "11030", ""},
        {"NB", "1991", true, "line5907", "11031", "Line 5907 can't be more than $11,030."},
        {"NB", "1990", true, "line5907", "6967", "Line 5907 can't be more than $6,966."},
        {"ON", "1940", true, "line5902", "4337", "Line 5902 can't be more than $4,336."},
        {"ON", "1940", true, "line5909", "6142", "Line 5909 can't be more than $6,141."},
        {"NL", "1940", false, "line5902", "100", marriedMessage},
        {"NS", "1940", false, "line6", "100", marriedMessage},
        {"AB", "1940", true, "line5905", "1293", "Line 5905 can't be more than $1,292."},
        {"AB", "1991", true, "line5907", "22650", ""},
        {"AB", "1990", true, "line5907", "12941", "Line 5907 can't be more than $12,940."},
        {"SK", "1940", true, "line5903", "1146", ""},
        {"SK", "1940", true, "line5903", "1147", "Line 5093 can't be more than $1,146."},
        {"SK", "1945", true, "line5903", "1", "Your spouse must be 65 or older to claim the credit. (Form ID)"},
        {"SK", "1940", false, "line8", "100", marriedMessage},
        {"NT", "1944", true, "line5902", "6195", ""},
        {"NT", "1944", true, "line5902", "6196", "Line 5902 can't be more than $6,195."},
        {"NT", "1990", true, "line5907", "10271", "Line 5907 can't be more than $10,270."},
        {"NU", "1940", true, "line5902", "8734", "Line 5902 can't be more than $8,733."},
        {"NU", "1991", true, "line5907", "15843", "Line 5907 can't be more than $15,842."},
        {"NU", "1990", true, "line5907", "11645", "Line 5907 can't be more than $11,644."},
        {"NU", "1940", false, "line8", "100", marriedMessage},
        {"YT", "1940", true, "line5902", "6409", "Line 5902 can't be more than $6,408."},
        {"YT", "1991", true, "line5907", "11394", ""},
        {"YT", "1990", true, "line5907", "7197", "Line 5907 can't be more than $7,196."},
        {"YT", "1940", true, "line5909", "5001", "Line 5909 can't be more than $5,000."},
    };
    for (const Case& c : cases) {
        live(c.code);
        put("ID", "spouse_DOB_year", c.born);
        put("ID", "married", c.married ? "X" : "");
        put("ID", "single", c.married ? "" : "X");
        ui.alerts.clear();
        const std::string s2 = form(c.code, "(S2)");
        put(s2, c.field, "");
        const bool accepted = type(s2.c_str(), c.field, c.amount);
        EXPECT_EQ(accepted, *c.message == '\0') << c.code << " " << c.field << " " << c.amount;
        EXPECT_EQ(lastMessage(), c.message) << c.code << " " << c.field << " " << c.amount;
        EXPECT_EQ(num(s2, c.field), accepted ? doubleValue(c.amount) : 0) << c.code << " " << c.field;
    }
}

// One return: the typed amounts less the spouse's income above the spouse's own credits.
TEST_F(ProvincialForms, SpouseScheduleWithOneReturn) {
    live("NB");
    put("ID", "married", "X");
    put("ID", "spouse_DOB_year", "1940");
    ASSERT_TRUE(type("NB(S2)", "line5902", "4202"));
    ASSERT_TRUE(type("NB(S2)", "line6", "10000"));
    ASSERT_TRUE(type("NB(S2)", "line7", "8605"));
    EXPECT_NEAR(num("NB(S2)", "line5912"), 1395, 0.001);
    EXPECT_NEAR(num("NB(S2)", "line9"), 2807, 0.001);
    EXPECT_NEAR(num("NB428", "line5864"), 2807, 0.001);
    EXPECT_EQ(tp(0)->form("NB(S2)")->copy(0)->printNum(), 0);
    ASSERT_TRUE(type("NB(S2)", "line6", "20000"));
    EXPECT_EQ(num("NB(S2)", "line9"), 0);
    EXPECT_EQ(tp(0)->form("NB(S2)")->copy(0)->printNum(), -1);
}

// Two returns: the spouse's age amount passes to the return whose own tax is
// more than its own credits at the lowest rate.
TEST_F(ProvincialForms, SpouseAmountWithTwoReturns) {
    put("ID", "married", "X");
    ASSERT_TRUE(type("ID", "DOB_year", "1940", 1));
    twoReturns("NB");
    EXPECT_NEAR(num("NB428", "line5808", 1), 4202, 0.001);
    put("T1", "line260", "45707");
    EXPECT_NEAR(num("NB428", "line39"), 4896, 0.001);
    EXPECT_NEAR(num("NB(S2)", "line5902"), 4202, 0.001);
    EXPECT_NEAR(num("NB(S2)", "line9"), 4202, 0.001);
    EXPECT_NEAR(num("NB428", "line5864"), 4202, 0.001);
    // Own tax under the own credits at 9.65 %: nothing passes.
    put("T1", "line260", "8000");
    EXPECT_NEAR(num("NB428", "line39"), 772, 0.001);
    EXPECT_EQ(num("NB(S2)", "line9"), 0);
    EXPECT_EQ(num("NB428", "line5864"), 0);
}

// One claim per couple: with both returns in use and the spouse claiming, an
// entry of the claim is set back to 0 with the message; where the form has the
// box of an involuntary separation, ticking it lets the claim stand.
TEST_F(ProvincialForms, OneClaimPerCouple) {
    struct Case {
        const char* code;
        const char* form;
        const char* field;
        const char* amount;     // the claim, which the spouse's return holds from the start
        int claimant;           // the return that tries to claim second
        const char* tax;        // a tax line given 1,000 in both returns ("" none)
        bool deferred;          // a credits form put in use first
        bool married;           // both returns marked married first
        const char* born;       // the claimant's birth year ("" left blank)
        const char* separated;  // the separation box ("" none)
    };
    const Case cases[] = {
        {"PE", "PE428", "line6339", "250", 0, "line51", false, false, "", ""},
        {"NB", "NB428", "line6157", "556", 0, "line50", false, false, "", ""},
        {"NL", "NL428", "line6187", "558", 0, "line60", false, false, "", ""},
        {"NS", "NS428", "line6195", "300", 0, "", false, false, "1995", ""},
        {"ON", "ON479", "line6033", "100", 1, "", true, false, "1960", "line6089"},
        {"BC", "BC479", "line6033", "75", 1, "", true, true, "", ""},
        {"MB", "MB479", "line7", "195", 1, "", true, true, "", "line6089"},
    };
    const char* const refused = "You cannot claim the credit since your spouse has claimed.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const int spouse = 1 - c.claimant;
        if (c.married) {
            put("ID", "married", "X", 0);
            put("ID", "married", "X", 1);
        }
        if (*c.born) {
            ASSERT_TRUE(type("ID", "DOB_year", c.born, c.claimant));
        }
        twoReturns(c.code);
        if (c.deferred) {
            use(c.form, 0);
            use(c.form, 1);
        }
        if (*c.tax) {
            put(c.form, c.tax, "1000", 0);
            put(c.form, c.tax, "1000", 1);
        }
        EXPECT_NEAR(num(c.form, c.field, spouse), doubleValue(c.amount), 0.001);
        put(c.form, c.field, "0", c.claimant);
        ui.alerts.clear();
        EXPECT_TRUE(type(c.form, c.field, c.amount, c.claimant));
        EXPECT_EQ(lastMessage(), refused);
        EXPECT_EQ(num(c.form, c.field, c.claimant), 0);
        if (!*c.separated) continue;
        ASSERT_TRUE(type(c.form, c.separated, "X", c.claimant));
        ui.alerts.clear();
        EXPECT_TRUE(type(c.form, c.field, c.amount, c.claimant));
        EXPECT_EQ(lastMessage(), "");
        EXPECT_NEAR(num(c.form, c.field, c.claimant), doubleValue(c.amount), 0.001);
    }
}

// A rate row typed as 0 leaves the tuition schedule's line 7 at 0, never a division by zero.
TEST_F(ProvincialForms, TuitionScheduleGuardsAZeroRate) {
    live("NB");
    put("T1", "line260", "20000");
    EXPECT_NEAR(num("NB(S11)", "line7"), 20000, 0.01);
    put("NB428", "col1_line4", "0");
    EXPECT_EQ(num("NB(S11)", "line7"), 0);
    EXPECT_TRUE(std::isfinite(num("NB(S11)", "line9")));
}

// The tuition transfer: limited per province, lowered when line 19 falls; a
// batch leaves it until the batch has ended.
TEST_F(ProvincialForms, TuitionTransferLimitAndClamp) {
    live("ON");
    put("S11", "line320", "7000");
    EXPECT_NEAR(num("ON(S11)", "line17"), 6141, 0.001);
    live("NL");
    put("S11", "line3_1", "4.5");
    EXPECT_NEAR(num("NL(S11)", "line5916"), 270, 0.001);
    ASSERT_TRUE(type("NL(S11)", "line5920", "5000"));
    EXPECT_NEAR(num("NL(S11)", "line21"), 2270, 0.001);
    {
        BatchScope batch;
        put("T1", "line260", "40000");
        EXPECT_EQ(num("NL(S11)", "line19"), 0);
        EXPECT_EQ(num("NL(S11)", "line5920"), 5000);
    }
    EXPECT_EQ(num("NL(S11)", "line5920"), 0);
    EXPECT_EQ(num("NL(S11)", "line21"), 0);
    // A limit that falls and rises again within the batch leaves the transfer as it stood.
    put("T1", "line260", "0");
    ASSERT_TRUE(type("NL(S11)", "line5920", "4000"));
    {
        BatchScope batch;
        put("T1", "line260", "40000");
        put("T1", "line260", "0");
    }
    EXPECT_EQ(num("NL(S11)", "line5920"), 4000);
}

// The set of the province of residence is on; the others keep their values and
// are not recalculated until their province is chosen again.
TEST_F(ProvincialForms, SwitchingTheProvinceMovesTheSetAndKeepsTypedAmounts) {
    live("NB");
    for (const char* kind : {"428", "(WS)", "(S2)", "(S11)"}) EXPECT_TRUE(used(form("NB", kind).c_str())) << kind;
    put("T1", "line260", "8000");
    put("S11", "line320", "3000");
    ASSERT_TRUE(type("NB(S11)", "line5920", "2000"));
    put("ID", "married", "X");
    put("ID", "spouse_DOB_year", "1940");
    ASSERT_TRUE(type("NB(S2)", "line5902", "4202"));
    live("ON");
    EXPECT_FALSE(used("NB428"));
    EXPECT_TRUE(used("ON(S11)"));
    put("T1", "line260", "9000");
    EXPECT_EQ(num("NB428", "line29"), 8000);  // another province's set is left alone
    EXPECT_EQ(num("ON428", "line30"), 9000);
    EXPECT_TRUE(tp(0)->form("PE(WS)")->internalField);  // a province never chosen stays waiting
    live("NB");
    EXPECT_EQ(num("NB428", "line29"), 9000);
    EXPECT_EQ(num("NB(S11)", "line5920"), 2000);
    EXPECT_EQ(num("NB(S2)", "line5902"), 4202);
    // Print-all: the tax form always, the worksheet never, the schedules with amounts.
    EXPECT_GE(tp(0)->form("NB428")->copy(0)->printNum(), 0);
    EXPECT_EQ(tp(0)->form("NB(WS)")->copy(0)->printNum(), -1);
    EXPECT_EQ(tp(0)->form("NB(S11)")->copy(0)->printNum(), 0);
    EXPECT_EQ(tp(0)->form("NB(S2)")->copy(0)->printNum(), 0);
}

}  // namespace
}  // namespace qmtest
