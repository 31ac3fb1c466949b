// The self-employment statements: their income chains and shared blocks
// (business-use-of-home, capital cost allowance, motor vehicle charts), the
// reconciliation and motor vehicle child forms, and what the filing run reads.
#include "forms/statements/StatementTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class Statements : public StatementTestModel {};

}  // namespace

// Fees less expenses, the taxpayer's share, partnership deductions and the home
// claim reach T1 line 137; only_income and earnedIncome follow line 137.
TEST_F(Statements, ProfessionalIncomeChainReachesTheReturn) {
    put("T2032", "line_a", "50000");
    put("T2032", "line_b_1", "2000");
    put("T2032", "work_in_progress", "1000");
    put("T2032", "line8230", "500");
    put("T2032", "line8521", "3000");
    put("T2032", "line9935", "500");
    EXPECT_EQ(num("T2032", "line8000"), 49000);
    EXPECT_EQ(num("T2032", "line8299"), 49500);
    EXPECT_EQ(num("T2032", "line9368"), 3500);
    EXPECT_EQ(num("T2032", "line9369"), 46000);
    put("T2032", "percentage_of_partnership", "50");
    put("T2032", "expense_amount1", "1000");
    EXPECT_EQ(num("T2032", "line_e"), 23000);
    EXPECT_EQ(num("T2032", "line_g"), 22000);
    EXPECT_EQ(num("T2032", "line137"), 22000);
    EXPECT_EQ(num("T1", "line137"), 22000);
    EXPECT_EQ(num("T1", "line164"), 49500);
    EXPECT_EQ(num("S6", "line5_col1"), 22000);
    EXPECT_EQ(text("T2032", "netfile"), "1");
    EXPECT_EQ(copy("T2032")->printNum(), 0);

    // A loss: nothing to Schedule 6 or earned income.
    put("T2032", "line8521", "60000");
    EXPECT_LT(num("T2032", "line137"), 0);
    EXPECT_EQ(text("T2032", "only_income"), "0");
    EXPECT_EQ(text("T2032", "earnedIncome"), "0");
    EXPECT_EQ(num("S6", "line5_col1"), 0);
}

TEST_F(Statements, IndustryCodesOfEachStatement) {
    struct Case {
        const char *form, *code;
        bool accepted;
    };
    const Case cases[] = {
        {"T2121", "112510", true}, {"T2121", "111110", false}, {"T2032", "111110", false},
        {"T2124", "111110", false}, {"T2125", "111110", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.code);
        ui.alerts.clear();
        EXPECT_EQ(put(c.form, "industry_code", c.code), c.accepted);
        EXPECT_EQ(lastMessage(), c.accepted ? "" : "Not a valid industry code.");
    }
}

// The home claim never makes or deepens a loss: it is limited to the income left.
TEST_F(Statements, BusinessUseOfHomeLimitedToIncome) {
    struct Case {
        const char* fees;
        double claim, excess, net;
    };
    const Case cases[] = {{"3000", 3000, 2000, 0}, {"8000", 5000, 0, 3000}, {"-1000", 0, 5000, -1000}};
    put("T2032", "line8521", "1000");
    put("T2032", "CCA1", "1500");  // the allowance moved among the home expenses below
    put("T2032", "home_expense1", "4000");
    put("T2032", "home_expense9", "500");
    put("T2032", "home_expense11", "1500");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fees);
        put("T2032", "line_a", std::to_string(std::atoi(c.fees) + 1000).c_str());
        EXPECT_EQ(num("T2032", "home_expense_subtotal3"), 5000);
        EXPECT_EQ(num("T2032", "line9945"), c.claim);
        EXPECT_EQ(num("T2032", "home_expense15"), c.excess);
        EXPECT_EQ(num("T2032", "line9946"), c.net);
    }
    // The allowance part moved among the home expenses leaves line 9936.
    put("T2032", "CCA1", "2000");
    put("T2032", "personal_part", "200");
    EXPECT_EQ(num("T2032", "line9936"), 300);
}

// Half-year rule per class row; areas B to E never give a negative business part.
TEST_F(Statements, CapitalCostAllowanceAreas) {
    struct Case {
        const char *start, *additions, *proceeds, *cca;
        double after, adjustment, base, end;
    };
    const Case cases[] = {
        {"20000", "10000", "4000", "", 26000, 3000, 23000, 26000},
        {"10000", "4000", "1000", "2000", 13000, 1500, 11500, 11000},
        {"10000", "1000", "4000", "", 7000, 0, 7000, 7000},
    };
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(row);
        const std::string r = std::to_string(row);
        put("T2125", ("start_UCC" + r).c_str(), c.start);
        put("T2125", ("cost_of_addition" + r).c_str(), c.additions);
        put("T2125", ("proceeds_of_disposition" + r).c_str(), c.proceeds);
        put("T2125", ("CCA" + r).c_str(), c.cca);
        EXPECT_EQ(num("T2125", ("after_UCC" + r).c_str()), c.after);
        EXPECT_EQ(num("T2125", ("adjustment" + r).c_str()), c.adjustment);
        EXPECT_EQ(num("T2125", ("base_amount" + r).c_str()), c.base);
        EXPECT_EQ(num("T2125", ("end_UCC" + r).c_str()), c.end);
        ++row;
    }
    EXPECT_EQ(num("T2125", "total_CCA"), 2000);
    EXPECT_EQ(num("T2125", "line9936"), 2000);

    put("T2125", "areaB_total_cost1", "1000");
    put("T2125", "areaB_personal_part1", "1500");
    put("T2125", "areaB_total_cost4", "800");
    put("T2125", "areaB_personal_part4", "300");
    EXPECT_EQ(text("T2125", "areaB_business_part1"), "0.000000");
    EXPECT_EQ(num("T2125", "line9925"), 500);
    // The fishing statement has six classes and three rows in areas B to E.
    use("T2121");
    EXPECT_NE(copy("T2121")->field("areaA_CCA6"), nullptr);
    EXPECT_EQ(copy("T2121")->field("areaA_CCA7"), nullptr);
    EXPECT_EQ(copy("T2121")->field("areaB_total_cost4"), nullptr);
}

// Chart A prorates by distance; chart C takes the lease limits of the period
// with sales tax, the smaller of the time and cost limits.
TEST_F(Statements, MotorVehicleChartsWithLeaseLimits) {
    use("T2032");
    EXPECT_EQ(text("T2032", "lease_year"), "");
    EXPECT_EQ(num("T2032", "chartC_line4_1"), 35294);
    EXPECT_EQ(num("T2032", "chartC_line6_2"), 800);
    EXPECT_EQ(num("T2032", "chartC_line7_1"), 30000);
    EXPECT_EQ(num("T2032", "chartC_line5"), 29999.90);

    put("T2032", "chartA_line3", "6000");
    put("T2032", "chartA_line5", "4000");
    put("T2032", "chartA_line13", "500");
    EXPECT_EQ(text("T2032", "chartA_line12"), "0");  // no total distance yet
    put("T2032", "chartA_line1", "20000");
    put("T2032", "chartA_line2", "25000");
    EXPECT_EQ(num("T2032", "chartA_line15"), 8500);
    EXPECT_EQ(num("T2032", "line9281"), 8500);

    // Chart B: the amount paid capped at the amount per unit times the units.
    put("T2032", "chartB_lineA", "900");
    put("T2032", "chartB_lineB_1", "0.5");
    put("T2032", "chartB_lineB_2", "1000");
    EXPECT_EQ(num("T2032", "chartA_line4"), 500);

    put("T2032", "gst", "13");
    put("T2032", "chartC_line4", "40000");
    EXPECT_EQ(num("T2032", "chartC_line5_1"), 40000);
    EXPECT_EQ(num("T2032", "chartC_line5"), 34000);
    put("T2032", "chartC_line3", "30");
    put("T2032", "chartC_line1", "3000");
    EXPECT_EQ(num("T2032", "chartC_line6"), 904);  // 800 x 1.13 / 30 x 30
    EXPECT_EQ(num("T2032", "chartC_line7"), 2991.18);  // 30,000 x 1.13 / 34,000 x 3,000
    EXPECT_EQ(num("T2032", "chartC_line8"), 904);  // the smaller of the two limits
    put("T2032", "chartC_line2", "100");
    EXPECT_EQ(num("T2032", "chartC_line6"), 804);
    EXPECT_EQ(num("T2032", "chartA_line8"), 804);

    struct Period {
        const char* text;
        double price, monthly, cost;
    };
    for (const Period& p : {Period{"1997", 29412, 550, 25000}, Period{"1985", 35294, 800, 30000}}) {
        SCOPED_TRACE(p.text);
        put("T2032", "lease_year", p.text);
        EXPECT_EQ(num("T2032", "chartC_line4_2"), p.price);
        EXPECT_EQ(num("T2032", "chartC_line6_1"), p.monthly);
        EXPECT_EQ(num("T2032", "chartC_line7_2"), p.cost);
    }
}

// The MOTOR child of a business statement: its chart A total reaches the
// parent's line 9281 while the box stays ticked; each parent copy has its own.
TEST_F(Statements, MotorChildFeedsItsOwnParentCopy) {
    addCopy("T2125");
    put("T2125", "motor", "X", 1);
    EXPECT_EQ(lastMessage(), "Child form MOTOR is added.");
    ASSERT_NE(child("T2125", 3, 1), nullptr);
    EXPECT_EQ(child("T2125", 3, 0), nullptr);
    EXPECT_EQ(childNum("T2125", 3, "chartC_line5", 1), 29999.90);
    putChild("T2125", 3, "chartA_line1", "20000", 1);
    putChild("T2125", 3, "chartA_line2", "25000", 1);
    putChild("T2125", 3, "chartA_line3", "10000", 1);
    putChild("T2125", 3, "chartA_line13", "500", 1);
    EXPECT_EQ(num("T2125", "motor_expense", 1), 8500);
    EXPECT_EQ(num("T2125", "line9281", 1), 8500);
    EXPECT_EQ(num("T2125", "line9281", 0), 0);
    EXPECT_EQ(child("T2125", 3, 1)->printNum(), 0);

    put("T2125", "motor", "", 1);
    EXPECT_EQ(lastMessage(), "Child form MOTOR is deleted.");
    EXPECT_EQ(text("T2125", "motor_expense", 1), "0");
    EXPECT_EQ(num("T2125", "line9281", 1), 0);
    EXPECT_EQ(child("T2125", 3, 1), nullptr);
}

// The box is read on the copy whose field changed, even when the editor shows another copy.
TEST_F(Statements, ChildFormCouplesToTheCopyWhoseBoxChanged) {
    addCopy("T776");
    FieldData* box = at("T776", "motor", 1);
    currForm = "T776";
    currFormIndex = 0;  // the editor shows copy 1 of 2
    box->setFieldValue("X");
    copy("T776", 1)->Form_Change(box);
    EXPECT_NE(child("T776", 3, 1), nullptr);
    EXPECT_EQ(child("T776", 3, 0), nullptr);
}

// A child attached again hands its results to its parent at once.
TEST_F(Statements, ChildAttachedAgainRestoresItsParentAmount) {
    put("T776", "motor", "X");
    putChild("T776", 3, "chartA_line1", "1");
    putChild("T776", 3, "chartA_line2", "1");
    putChild("T776", 3, "chartA_line3", "700");
    EXPECT_EQ(num("T776", "line9281"), 700);
    FormDataChild* motor = child("T776", 3);
    auto* motorType = dynamic_cast<FormBaseChild*>(motor->parent);
    ASSERT_NE(motorType, nullptr);
    motorType->delete_formData(motor);  // hidden, still in its slot
    EXPECT_EQ(num("T776", "motor_expense"), 0);
    coupleForms(copy("T776"), "X", "MOTOR", 3);
    EXPECT_EQ(child("T776", 3), motor);
    EXPECT_EQ(num("T776", "motor_expense"), 700);
    EXPECT_EQ(num("T1", "line126"), -700);
}

// T1139: a fiscal period ending 30 June 2009 adds the income of the days to 31 December.
TEST_F(Statements, ReconciliationOfAFiscalPeriodNotEndingInDecember) {
    put("T2032", "line_a", "36500");
    put("T2032", "fiscal_from_year", "2008");
    put("T2032", "fiscal_from_month", "7");
    put("T2032", "fiscal_from_day", "1");
    put("T2032", "fiscal_to_year", "2009");
    put("T2032", "fiscal_to_month", "6");
    put("T2032", "fiscal_to_day", "30");
    put("T2032", "reconciliation", "X");
    EXPECT_EQ(lastMessage(), "Child form T1139 is added.");
    EXPECT_EQ(childNum("T2032", 1, "cal_lineD"), 365);
    EXPECT_EQ(childNum("T2032", 1, "cal_lineC"), 184);
    EXPECT_EQ(childNum("T2032", 1, "business1_lineB"), 0);
    EXPECT_EQ(childNum("T2032", 1, "business1_lineG"), 18400);
    putChild("T2032", 1, "business1_lineI", "400");
    EXPECT_EQ(num("T2032", "T1139_lineJ"), 54500);
    EXPECT_EQ(num("T1", "line137"), 54500);
    EXPECT_EQ(child("T2032", 1)->printNum(), 0);

    // The capital gains deduction limits line i.
    putChild("T2032", 1, "cal_line_i", "1000");
    EXPECT_EQ(childNum("T2032", 1, "cal_lineB"), 0);  // T1 line 254 is 0

    // Ending 31 December: line E carries the net income; lines F and G are 0.
    put("T2032", "fiscal_from_year", "2009");
    put("T2032", "fiscal_from_month", "1");
    put("T2032", "fiscal_to_month", "12");
    put("T2032", "fiscal_to_day", "31");
    EXPECT_EQ(childNum("T2032", 1, "business1_lineE"), 36500);
    EXPECT_EQ(childNum("T2032", 1, "business1_lineF"), 0);
    EXPECT_EQ(childNum("T2032", 1, "cal_lineC"), 0);
    EXPECT_EQ(num("T1", "line137"), 36500);

    // A blank end year: no additional income.
    put("T2032", "fiscal_to_year", "");
    EXPECT_EQ(childNum("T2032", 1, "cal_lineC"), 0);
    EXPECT_EQ(childNum("T2032", 1, "cal_lineD"), 0);

    put("T2032", "reconciliation", "");
    EXPECT_EQ(lastMessage(), "Child form T1139 is deleted.");
    EXPECT_EQ(text("T2032", "T1139_lineE"), "0");
    EXPECT_EQ(text("T2032", "T1139_lineJ"), "0");
    EXPECT_EQ(num("T1", "line137"), 36500);
}

// Part 1 or part 2 and line_in_T1 choose the T1 lines of a T2125 copy.
TEST_F(Statements, BusinessOrProfessionalIncomeLines) {
    put("T2125", "part1", "X");
    put("T2125", "line_A", "10000");
    put("T2125", "line_B_1", "500");
    EXPECT_EQ(num("T2125", "line135"), 9500);
    EXPECT_EQ(num("T2125", "line162"), 9500);
    EXPECT_EQ(text("T2125", "netfile135"), "1");
    put("T2125", "line_in_T1", "139");
    EXPECT_EQ(text("T2125", "line135"), "0");
    EXPECT_EQ(num("T2125", "line139"), 9500);
    EXPECT_EQ(num("T2125", "line166"), 9500);
    EXPECT_EQ(text("T2125", "netfile135"), "");
    EXPECT_EQ(text("T2125", "netfile139"), "1");
    EXPECT_EQ(num("T2125", "earnedIncome"), 9500);

    // Part 2 clears part 1: the fees go to lines 137 and 164, and the cost of goods sold is not taken off.
    put("T2125", "line_D", "8000");
    put("T2125", "line8300", "3000");
    put("T2125", "part2", "X");
    EXPECT_EQ(text("T2125", "part1"), "");
    EXPECT_EQ(num("T2125", "line_K"), 8000);
    EXPECT_EQ(num("T2125", "line137"), 8000);
    EXPECT_EQ(num("T2125", "line164"), 8000);
    EXPECT_EQ(text("T2125", "line139"), "0");
    EXPECT_EQ(accessor("T2125", "line8300"), "0");
    EXPECT_EQ(accessor("T2125", "type_of_business_code"), "3");

    // T2124 follows line_in_T1 alone; emptying it sends nothing.
    put("T2124", "line_a", "4000");
    EXPECT_EQ(num("T2124", "line135"), 4000);
    put("T2124", "line_in_T1", "");
    EXPECT_EQ(text("T2124", "line135"), "0");
    EXPECT_EQ(text("T2124", "earnedIncome"), "0");
    EXPECT_EQ(text("T2124", "netfile135"), "");
    EXPECT_EQ(text("T2124", "netfile"), "1");
}

// Fishing income from the slips, in every copy of the fishing statement.
TEST_F(Statements, FishingIncomeFromSlips) {
    put("T4", "box78", "1000");
    put("T4F", "box14", "200");
    use("T2121");
    EXPECT_EQ(num("T2121", "income1_1"), 1200);
    put("T2121", "income2", "800");
    put("T2121", "line9138", "500");
    put("T2121", "percentage_of_partnership", "25");
    EXPECT_EQ(num("T2121", "line8299"), 2000);
    EXPECT_EQ(num("T2121", "line_c"), 375);
    EXPECT_EQ(num("T1", "line143"), 375);
    EXPECT_EQ(num("T1", "line170"), 2000);
}

// Rental: personal portions, the allowance that cannot make a loss, and line d_1 that replaces the chain.
TEST_F(Statements, RentalStatementChain) {
    put("T776", "property1_gross_rent", "12000");
    put("T776", "property2_gross_rent", "6000");
    put("T776", "line8230", "500");
    EXPECT_EQ(num("T776", "line8141"), 18000);
    EXPECT_EQ(num("T776", "line8299"), 18500);
    put("T776", "line8521", "10000");
    put("T776", "line8521_1", "2000");
    EXPECT_EQ(num("T776", "line_b"), 8000);
    struct Case {
        const char* cca;
        double line9936, line_d;
    };
    for (const Case& c : {Case{"20000", 10500, 0}, Case{"3000", 3000, 7500}}) {
        SCOPED_TRACE(c.cca);
        put("T776", "areaA_CCA1", c.cca);
        EXPECT_EQ(num("T776", "line9936"), c.line9936);
        EXPECT_EQ(num("T776", "line_d"), c.line_d);
    }
    put("T776", "your_share_of_CCA", "1500");
    EXPECT_EQ(num("T776", "areaA_total_CCA"), 1500);
    put("T776", "line9945", "20000");
    EXPECT_EQ(num("T776", "line9936"), 0);
    EXPECT_EQ(num("T776", "line_d"), -9500);
    put("T776", "line_d_1", "-2000");
    put("T776", "line9974", "100");
    put("T776", "line9943", "300");
    EXPECT_EQ(num("T776", "line9946"), -2200);
    EXPECT_EQ(num("T1", "line126"), -2200);
    EXPECT_EQ(num("T1", "line160"), 18500);
    put("T776", "line_d_1", "");
    EXPECT_EQ(num("T776", "line9946"), -9500);
}

// The allowance can neither create nor increase a loss of all the rental
// properties together: the allowances of the statements are held to their
// incomes before the allowance, added. Within that each statement takes what it
// claims; above it, the whole cents of the incomes are shared in proportion to
// the claims. A partnership's statement (line d_1) keeps its allowance to its
// own income, and the partner's share of the partnership's rental income or
// loss counts among the incomes. Every case is entered in both orders of the copies.
TEST_F(Statements, RentalAllowancesAreHeldToTheIncomesOfAllStatements) {
    addCopy("T776");
    struct Rental {
        const char *rents, *expenses, *allowance, *partnership;
        double line9936;
    };
    struct Case {
        const char* name;
        Rental a, b;
        double line126;
    };
    const Rental none{"", "", "", "", 0};
    const Case cases[] = {
        {"one statement alone, its allowance above its income", {"18000", "13000", "8000", "", 5000}, none, 0},
        {"one statement alone with a loss", {"1000", "2000", "500", "", 0}, none, -1000},
        {"a loss beside a profit", {"10000", "12000", "1000", "", 1000}, {"20000", "5000", "", "", 0}, 12000},
        {"two losses", {"1000", "3000", "1000", "", 0}, {"1000", "1500", "300", "", 0}, -2500},
        // 7,000 of income for 9,000 claimed: 2,333.33 and 4,666.67, the cent left to the larger fraction.
        {"allowances above the pool", {"1000", "3000", "3000", "", 2333.33}, {"18000", "9000", "6000", "", 4666.67}, 0},
        // A partnership's statement keeps its own allowance to its own income;
        // its share of the partnership's rental income (loss) joins the pool.
        {"a partnership's statement", {"6000", "1000", "8000", "100", 5000}, {"1000", "2000", "500", "", 0}, -900},
        // 4,000 before the allowance with a share of a loss of 3,000: 1,000 of room.
        {"a partnership's loss narrows the room", {"10000", "6000", "4000", "", 1000}, {"", "", "", "-3000", 0}, 0},
        // A loss of 2,000 before the allowance with a share of an income of 5,000: the allowance is taken whole.
        {"a partnership's income makes room", {"10000", "12000", "1000", "", 1000}, {"", "", "", "5000", 0}, 2000},
        // 1,000 before the allowance and a share of 500: 1,500 of the 3,000 claimed.
        {"a partnership's income short of the claim", {"10000", "9000", "3000", "", 1500}, {"", "", "", "500", 0}, 0},
    };
    const char* const fields[] = {"property1_gross_rent", "line8521", "areaA_CCA1", "line_d_1"};
    auto enterRental = [&](const Rental& r, int k) {
        const char* const values[] = {r.rents, r.expenses, r.allowance, r.partnership};
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(put("T776", fields[i], values[i], k));
    };
    for (const Case& c : cases) {
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (swapped ? ", copies swapped" : ""));
            enterRental(none, 0);
            enterRental(none, 1);
            const Rental* order[] = {swapped ? &c.b : &c.a, swapped ? &c.a : &c.b};
            for (int k = 0; k < 2; ++k) enterRental(*order[k], k);
            for (int k = 0; k < 2; ++k) EXPECT_NEAR(num("T776", "line9936", k), order[k]->line9936, 0.001) << k;
            EXPECT_NEAR(num("T1", "line126"), c.line126, 0.001);
        }
    }
}

// The texts the filing run writes for a statement copy.
TEST_F(Statements, FilingAccessorsAndMapValues) {
    use("T2125");
    EXPECT_EQ(accessor("T2125", "partnership_id_number"), "000000000");
    EXPECT_EQ(accessor("T2125", "tax_shelter_id_number"), "00000000");
    EXPECT_EQ(accessor("T2125", "last_year_business"), "2");
    EXPECT_TRUE(test("T2125", "IsLastYearBusiness"));
    EXPECT_FALSE(test("T2125", "IsPartner1"));
    EXPECT_EQ(accessor("T2125", "partner1_SIN"), "00000000");
    EXPECT_EQ(accessor("T2125", "period_from"), "");

    put("T2125", "fiscal_from_year", "2009");
    put("T2125", "fiscal_from_month", "1");
    put("T2125", "fiscal_from_day", "1");
    EXPECT_EQ(accessor("T2125", "period_from"), "20090101");

    struct Share {
        const char* entry;
        std::string own, partner;
    };
    for (const Share& s : {Share{"100", "", ""}, Share{"33.3333", "3333", "333333"}, Share{"0.5", "0050", "5000"},
                           Share{"25", "2500", "250000"}}) {
        SCOPED_TRACE(s.entry);
        put("T2125", "percentage_of_partnership", s.entry);
        put("T2125", "partner2_percentage", s.entry);
        EXPECT_EQ(accessor("T2125", "percentage_of_partnership"), s.own);
        EXPECT_EQ(accessor("T2125", "partner2_percentage"), s.partner);
    }
    EXPECT_FALSE(test("T2125", "IsPartner2Percentage"));  // no name for partner 2
    put("T2125", "partner2_last_name", "Roy");
    EXPECT_TRUE(test("T2125", "IsPartner2Percentage"));

    put("T2125", "business_name", "Northern Lights Bakery and Caf");  // its box's 30 characters
    EXPECT_EQ(accessor("T2125", "business_name"), "Northern Lights Bakery and Caf");
    put("T2125", "business_address", "12 Rue Principale Ouest");
    put("T2125", "city", "Gatineau Hull");
    EXPECT_EQ(accessor("T2125", "business_address_long"), "12 Rue Principale Ouest Gatineau Hull");
    EXPECT_EQ(accessor("T2125", "business_address"), "12 Rue Principale Ouest Gatine");

    struct Amount {
        const char* entry;
        std::string whole, rental;
    };
    for (const Amount& a : {Amount{"0.4", "1", "1"}, Amount{"1234.56", "1235", "1234.560000"}}) {
        SCOPED_TRACE(a.entry);
        put("T2125", "line8290", a.entry);
        put("T2125", "part1", "X");
        EXPECT_EQ(accessor("T2125", "line8299"), a.whole);
        put("T776", "line8230", a.entry);
        EXPECT_EQ(accessor("T776", "line8299"), a.rental);
    }
    FormDataSFD* map = dynamic_cast<FormDataSFD*>(copy("T2125"));
    ASSERT_EQ(map->fieldCount, 48);
    EXPECT_EQ(map->getNetfileFieldValueType(4), "$line8300");
    EXPECT_EQ(map->getNetfileFieldValueType(12), "(line8521)");
}

// The rental statement's own identification texts.
TEST_F(Statements, RentalFilingAccessors) {
    use("T776");
    EXPECT_EQ(accessor("T776", "business_name"), " ");
    EXPECT_EQ(accessor("T776", "partnership_id_number"), "");
    EXPECT_FALSE(test("T776", "IsBusinessAddress"));
    put("T776", "address_of_person_preparing_form", "1200 Boulevard Saint-Laurent, Montreal");
    EXPECT_EQ(accessor("T776", "street_address"), "1200 Boulevard Saint-Laurent");
    EXPECT_EQ(accessor("T776", "business_address"), "1200 Boulevard Saint-Laurent, ");
    EXPECT_TRUE(test("T776", "IsBusinessAddress"));
    put("T776", "partner1_last_name", "Roy");
    EXPECT_EQ(accessor("T776", "partner1_first_name"), " ");
    EXPECT_TRUE(test("T776", "IsPartner1FirstName"));
    EXPECT_EQ(accessor("T776", "period_to"), "");
    put("T776", "to_year", "2009");
    EXPECT_EQ(accessor("T776", "period_to"), "20091231");
    // Only line d_1 entered: the income reaches the return, yet the copy is not filed.
    put("T776", "line_d_1", "1000");
    EXPECT_EQ(num("T1", "line126"), 1000);
    EXPECT_EQ(copy("T776")->printNum(), 0);
    EXPECT_EQ(text("T776", "netfile"), "");
}

// A statement filled in by hand counts the income of a part only once its box
// is ticked: the first amount typed into a part whose box is not ticked says so.
TEST_F(Statements, AmountsOfAnUntickedPartSaySoAtTheFirstOne) {
    use("T2125");
    const std::string business =
        "The business income of Part 1 counts only once the box \"Tick this box for business income\" is ticked: "
        "tick it for a business.";
    ASSERT_TRUE(put("T2125", "line_A", "12000"));
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(lastMessage(), business);
    EXPECT_EQ(num("T2125", "line_C"), 0);
    put("T2125", "line_B_1", "500");
    EXPECT_EQ(ui.alerts.size(), 1u) << "said once, at the first amount of the part";
    put("T2125", "part1", "X");
    EXPECT_EQ(num("T2125", "line_C"), 11500);

    // Part 2 of another statement; a ticked part says nothing.
    addCopy("T2125");
    ui.alerts.clear();
    put("T2125", "line_D", "0", 1);
    EXPECT_TRUE(ui.alerts.empty()) << "a zero counts for nothing";
    put("T2125", "WIP", "800", 1);
    EXPECT_EQ(lastMessage(),
              "The professional income of Part 2 counts only once the box \"Tick this box for professional income\" "
              "is ticked: tick it for a profession.");
    ui.alerts.clear();
    put("T2125", "part2", "X", 1);
    put("T2125", "line_D", "4000", 1);
    EXPECT_TRUE(ui.alerts.empty());
    EXPECT_EQ(num("T2125", "line_F", 1), 4800);
}

// A fiscal period ends on a day of its year, and a "to year" box left empty is
// the tax year, which has no 29 February: every statement's period end holds
// the same rule, typed day first or month first. A leap year typed takes it.
TEST_F(Statements, APeriodEndWithItsYearEmptyIsADayOfTheTaxYear) {
    struct Case {
        const char* year;   // the "to year" box before the day and month are typed
        const char* month;  // typed first
        const char* day;    // typed second
        const char* refusal;  // of the day, "" when both are taken
    } cases[] = {
        {"", "2", "29", "Not a valid day."},
        {"", "2", "28", ""},
        {"", "4", "31", "Not a valid day."},
        {"2009", "2", "29", "Not a valid day."},
        {"2008", "2", "29", ""},
        {"2010", "12", "31", ""},
    };
    for (const char* form : {"T2125", "T2042", "T2124", "T2032", "T2121", "T1163", "T1164", "T1273", "T1274"}) {
        // The harmonized programme statements serve British Columbia, not Ontario.
        type("ID", "dec31_province", std::string(form).starts_with("T127") ? "BC" : "ON");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form) + " " + c.year + "/" + c.month + "/" + c.day);
            use(form);
            for (const char* f : {"fiscal_to_year", "fiscal_to_month", "fiscal_to_day"}) at(form, f)->setFieldValue("");
            if (*c.year) at(form, "fiscal_to_year")->setFieldValue(c.year);
            ui.alerts.clear();
            EXPECT_TRUE(put(form, "fiscal_to_month", c.month));
            EXPECT_EQ(put(form, "fiscal_to_day", c.day), !*c.refusal);
            EXPECT_EQ(lastMessage(), c.refusal);
            EXPECT_EQ(text(form, "fiscal_to_day"), *c.refusal ? "" : c.day);
            // The day typed first: the month that would not hold it is refused.
            for (const char* f : {"fiscal_to_month", "fiscal_to_day"}) at(form, f)->setFieldValue("");
            ui.alerts.clear();
            EXPECT_TRUE(put(form, "fiscal_to_day", c.day));
            EXPECT_EQ(put(form, "fiscal_to_month", c.month), !*c.refusal);
            EXPECT_EQ(lastMessage(), *c.refusal ? "Not a valid month for day " + std::string(c.day) + "." : "");
        }
    }
}
