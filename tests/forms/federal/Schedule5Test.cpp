// Schedule 5: the dependant's federal amounts, the provincial charts by
// province, and the entries each dependant may claim.
#include "forms/federal/ScheduleTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

// Enters dependants on copies of S5 in the first return, one copy per dependant, and checks the
// amounts, charts and refusals that follow. The helpers take a copy index where the base fixture
// takes a return index. A claim normally needs the relationship, birth year and income first, then
// its tick; the amounts are recalculated when any of these or the province changes. Results are
// read from the copy itself or, for totals, from S1.
class Schedule5 : public ScheduleTestModel {
protected:
    Schedule5() : ScheduleTestModel("S5") {}
    void SetUp() override {
        IDTestModel::SetUp();
        type("ID", "married", "X");
        type("ID", "DOB_year", "1960");
        type("ID", "dec31_province", "ON");
        use("S5");
    }
    // Index 1 is valid only after a test has added a second copy with addForm().
    static FormData* copy(int i = 0) { return tp(0)->form("S5")->copy(static_cast<std::size_t>(i)); }
    // Hides the base num(), whose second argument is a return; here it is a copy, so num(field, 1)
    // reads the second dependant and not the spouse.
    static double num(const char* field, int i = 0) { return copy(i)->field(field)->numValue; }
    static std::string text(const char* field, int i = 0) { return copy(i)->field(field)->value; }
    // The qualification is needed because this member hides the function of the same name in
    // qmtest. False means that the entry was refused.
    static bool enter(const char* field, const char* value, int i = 0) { return qmtest::enter("S5", field, value, i); }
    // An omitted income is typed as an empty text, so it clears the income left by an earlier
    // call. Ticks and the infirmity box are left alone.
    static void dependant(const char* relationship, const char* year, const char* income = "", int i = 0) {
        enter("chart2_relationship", relationship, i);
        enter("chart2_year", year, i);
        enter("chart2_net_income", income, i);
    }
};

}  // namespace

TEST_F(Schedule5, EligibleDependantFollowsTheLine305Tick) {
    enter("chart2_first_name", "Anna");
    dependant("child", "2000", "1000");
    EXPECT_EQ(text("chart1_first_name"), "");
    EXPECT_EQ(num("chart1_amount"), 0);
    // Chart 1 is filled from chart 2 only while this tick stands: 10,320 - 1,000 of income =
    // 9,320. Removing the tick must empty the name as well as the amount.
    enter("chart2_claim305", "X");
    EXPECT_EQ(text("chart1_first_name"), "Anna");
    EXPECT_EQ(num("chart1_year"), 2000);
    EXPECT_EQ(num("line305_line1"), 10320);
    EXPECT_EQ(num("chart1_amount"), 9320);
    EXPECT_EQ(num("dependent_child"), 1);
    EXPECT_EQ(copy()->printNum(), 1);
    enter("chart2_claim305", "");
    EXPECT_EQ(text("chart1_first_name"), "");
    EXPECT_EQ(num("chart1_amount"), 0);
}

TEST_F(Schedule5, Line305ByRelationshipAndAge) {
    // The tick stays on through the whole table, so each row tests the recalculation after a
    // change and not a new claim.
    enter("chart2_claim305", "X");
    struct Case {
        const char *relationship, *year, *infirm;
        double line1;
    };
    // A child counts if born in 1991 or later, or at any age if infirm; infirmity does not help a
    // cousin, whose relationship is not accepted. Case is ignored, but "daughter" is not read as
    // "child".
    const Case cases[] = {
        {"parent", "1930", "", 10320},     {"child", "1991", "", 10320},   {"child", "1990", "", 0},
        {"child", "1990", "X", 10320},     {"sister", "", "", 0},          {"Child", "2000", "", 10320},
        {"GRANDPARENT", "1930", "", 10320}, {"daughter", "2000", "", 0},
        {"cousin", "2000", "X", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.relationship) + " " + c.year);
        // Typed for every row, blank included, so that the X of one row does not carry over into
        // the next.
        enter("chart2_infirmity", c.infirm);
        dependant(c.relationship, c.year);
        EXPECT_EQ(num("line305_line1"), c.line1);
    }
    // The copy's own tick, entered again, is no other dependant's.
    EXPECT_TRUE(enter("chart2_claim305", "X"));
    // One dependant per return.
    tp(0)->addForm("S5");
    ASSERT_EQ(tp(0)->form("S5")->copyCount(), 2u);
    // The tick on copy 0 blocks this one, and the refused box must stay empty.
    EXPECT_FALSE(enter("chart2_claim305", "X", 1));
    EXPECT_EQ(lastMessage(), "You can only claim line 305 for one dependant.");
    EXPECT_EQ(text("chart2_claim305", 1), "");
    // Two ticks (from an earlier version's file): either can be cleared.
    copy(1)->field("chart2_claim305")->setFieldValue("X");
    // setFieldValue() placed a tick that enter() had just refused. Clearing must be accepted even
    // while the other copy is ticked, or the user could not get out of this state.
    EXPECT_TRUE(enter("chart2_claim305", "", 1));
    EXPECT_TRUE(enter("chart2_claim305", "X"));
}

// The words the amounts know are taken in any case; a claim that rests on a
// word they do not know says so, once, when the claim or the word is entered.
TEST_F(Schedule5, ClaimsSayWhenTheRelationshipIsUnknown) {
    dependant("daughter", "2000");
    EXPECT_TRUE(ui.alerts.empty()) << "no claim rests on the word yet";
    struct Case {
        const char *claim, *line, *unknown, *year, *known, *amount;
    } cases[] = {
        {"chart2_claim305", "305", "daughter", "2000", "Child", "chart1_amount"},
        {"chart2_claim315", "315", "mother", "1930", "Parent", "chart2_amount315"},  // not infirm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        dependant(c.unknown, c.year);
        // Drops what the relationship entry may have raised, so that the count of one belongs to
        // the tick alone.
        ui.alerts.clear();
        // The alert warns but does not refuse: the tick is accepted and the amount stays 0 until a
        // known word is entered.
        EXPECT_TRUE(enter(c.claim, "X"));
        ASSERT_EQ(ui.alerts.size(), 1u);
        EXPECT_EQ(lastMessage(), "The relationship \"" + std::string(c.unknown) + "\" is not one the amount of line " +
                                     c.line + " knows: choose child, grandchild, brother, sister, parent or "
                                     "grandparent in the box \"Relationship to you\".");
        EXPECT_EQ(text("chart2_relationship"), c.unknown) << "the text is kept as typed";
        EXPECT_EQ(num(c.amount), 0);
        ui.alerts.clear();
        enter("chart2_relationship", c.known);
        EXPECT_TRUE(ui.alerts.empty());
        EXPECT_GT(num(c.amount), 0);
        enter(c.claim, "");
    }
    // Line 315 rests on the word only for a dependant who is not infirm.
    enter("chart2_claim315", "X");
    enter("chart2_infirmity", "X");
    enter("chart2_relationship", "aunt");
    EXPECT_TRUE(ui.alerts.empty()) << "an infirm dependant is claimed whatever the word";
}

TEST_F(Schedule5, InfirmDependantAndCaregiver) {
    dependant("parent", "1944", "16000");
    EXPECT_TRUE(enter("chart2_claim315", "X"));
    // 18,534 - 16,000 = 2,534, which is also the ceiling for the amount chosen below.
    EXPECT_EQ(num("line315_line1"), 18534);
    EXPECT_EQ(num("line315_line3"), 2534);
    EXPECT_EQ(num("chart2_amount315"), 2534);
    EXPECT_FALSE(enter("chart2_claim306", "X"));
    EXPECT_EQ(lastMessage(), "You can claim either line 306 or line 315, but not both.");
    // A chosen lower claim.
    enter("line315_line5_1", "1000");
    EXPECT_EQ(num("chart2_amount315"), 1000);
    // A choice above the ceiling is not refused; the claim is the smaller of 5,000 and 2,534.
    enter("line315_line5_1", "5000");
    EXPECT_EQ(num("chart2_amount315"), 2534);

    enter("chart2_claim315", "");
    enter("chart2_year", "1945");
    EXPECT_FALSE(enter("chart2_claim315", "X"));
    EXPECT_EQ(lastMessage(), "You can't claim line 315 for a parent/grandparent under 65.");
    enter("chart2_year", "1992");
    EXPECT_FALSE(enter("chart2_claim306", "X"));
    EXPECT_EQ(lastMessage(), "You can't claim line 306 for a dependant under 18.");

    // Infirm and 18 or older: line 306 up to 4,198.
    enter("chart2_year", "1991");
    enter("chart2_infirmity", "X");
    enter("chart2_net_income", "1000");
    EXPECT_TRUE(enter("chart2_claim306", "X"));
    // 10,154 - 1,000 = 9,154, which the limit cuts to 4,198.
    EXPECT_EQ(num("line306_line1"), 10154);
    EXPECT_EQ(num("chart2_amount306"), 4198);
}

TEST_F(Schedule5, PartYearResidentsProrateTheBasesOnly) {
    store("ID", "rate", "0.5");
    dependant("parent", "1930", "0");
    enter("chart2_claim305", "X");
    // Half of 10,320. The federal disability amount below keeps its full 7,196, while the base of
    // the provincial chart 5848 is halved to 3,587.50.
    EXPECT_EQ(num("line305_line1"), 5160);
    enter("chart2_claim318", "X");
    EXPECT_EQ(num("line318_line1"), 7196);
    EXPECT_EQ(num("chart5848_line1"), 7175 * 0.5);
}

TEST_F(Schedule5, DisabilityTransferAndChart5848) {
    dependant("child", "2001");
    enter("chart2_claim318", "X");
    enter("line316_line2", "3000");
    EXPECT_EQ(num("line316_line1"), 4198);
    EXPECT_EQ(num("line316_line4"), 541);  // care expenses 3,000 above 2,459
    EXPECT_EQ(num("line316_line5"), 3657);  // 4,198 - 541
    EXPECT_EQ(num("line318_line1"), 7196);
    EXPECT_EQ(num("chart2_amount318"), 10853);  // 7,196 + 3,657
    EXPECT_EQ(f("S1", "line318")->numValue, 10853);
    EXPECT_EQ(num("disability_child"), 1);
    EXPECT_EQ(num("chart5848_line1"), 7175);
    EXPECT_EQ(num("chart5848_line2"), 3636);
    EXPECT_EQ(num("chart5848_line3"), 10811);  // 7,175 + 3,636
    EXPECT_EQ(num("chart5848_line7_1"), 10811);
    // An adult dependant: no supplement.
    enter("chart2_year", "1991");
    // A dependant born in 1991 reaches 18 in the tax year, so the federal and the provincial
    // supplement both fall to 0 although the tick remains.
    EXPECT_EQ(num("line316_line1"), 0);
    EXPECT_EQ(num("chart5848_line2"), 0);
}

TEST_F(Schedule5, MedicalExpensesAndTheOntarioExtras) {
    dependant("child", "2000", "100000");
    enter("chart2_claim331", "X");
    enter("line331_line1", "1000");
    EXPECT_EQ(num("line331_line2"), 2011);
    EXPECT_EQ(num("chart2_amount331"), 0);
    enter("chart2_net_income", "0");
    enter("line331_cost1", "12500");
    enter("line331_van1", "30000");
    EXPECT_EQ(num("line331_cost"), 10000);
    // Ontario counts costs above the federal 10,000, but only up to its own limit: 2,500 remain of
    // the 12,500 and 2,281 are taken.
    EXPECT_EQ(num("line331_ONCost"), 2281);
    EXPECT_EQ(num("line331_van"), 5000);
    EXPECT_EQ(num("line331_ONVan"), 1000);
    // 1,000 + 10,000 + 5,000 = 16,000, limited to 10,000. The two Ontario extras enter chart 5872
    // only.
    EXPECT_EQ(num("chart2_amount331"), 10000);
    EXPECT_EQ(num("chart5872_line1"), 1000 + 10000 + 2281 + 5000 + 1000);
    EXPECT_EQ(num("chart5872_line3"), 10835);
    type("ID", "dec31_province", "NS");
    // Outside Ontario the extras of 2,281 and 1,000 drop out of the 19,281, leaving 16,000.
    EXPECT_EQ(num("chart5872_line1"), 16000);
    EXPECT_EQ(num("chart5872_line3"), 10000);
    type("ID", "dec31_province", "SK");
    EXPECT_EQ(num("chart5872_line3"), 0);
    enter("chart2_claim331", "");
    EXPECT_EQ(num("chart2_amount331"), 0);
}

TEST_F(Schedule5, ProvincialChartsFollowTheProvince) {
    dependant("parent", "1940", "0");
    enter("chart2_infirmity", "X");
    enter("chart2_claim306", "X");
    EXPECT_EQ(num("chart5820_line3"), 4186);
    // Changing the province alone must recalculate the chart; the claim is not entered again.
    type("ID", "dec31_province", "AB");
    EXPECT_EQ(num("chart5820_line3"), 9710);
    enter("chart2_claim306", "");
    enter("chart2_claim315", "X");
    EXPECT_EQ(num("chart5840_line3"), 9711);
    type("ID", "dec31_province", "YT");
    EXPECT_EQ(num("chart5840_line5"), 0);
    enter("chart2_amount313", "12000");
    EXPECT_FALSE(enter("chart2_amount313", "11000"));
    EXPECT_EQ(lastMessage(), "The maximum claim for each child is $10,909.");
    EXPECT_TRUE(enter("chart2_amount313", "10909"));
    EXPECT_EQ(num("chart2_amount5833_1"), 10909);
}

TEST_F(Schedule5, EntryLimits) {
    dependant("child", "2000");
    EXPECT_FALSE(enter("chart2_amount324", "5001"));
    EXPECT_EQ(lastMessage(), "You can claim maximum $5,000 for each child.");
    EXPECT_TRUE(enter("chart2_amount5860", "6141"));
    EXPECT_FALSE(enter("chart2_amount5860", "6142"));
    EXPECT_EQ(lastMessage(), "You can claim maximum $6,141 for each child.");

    EXPECT_FALSE(enter("chart2_amount365", "800"));
    EXPECT_EQ(lastMessage(), "The maximum claim for each child is $500.");
    // The disability claim raises the limit for a child under 18 from 500 to 1,000, so the 800
    // refused before is now accepted.
    enter("chart2_claim318", "X");
    EXPECT_TRUE(enter("chart2_amount365", "800"));
    EXPECT_FALSE(enter("chart2_amount365", "1001"));
    EXPECT_EQ(lastMessage(), "The maximum claim for each child with disabilities and under 18 is $1000.");

    EXPECT_FALSE(enter("chart2_amount5833", "10836"));
    EXPECT_EQ(lastMessage(), "The maximum claim for each child is $10,835 for ON.");
    EXPECT_TRUE(enter("chart2_amount5833", "10835"));
    type("ID", "dec31_province", "NB");
    EXPECT_FALSE(enter("chart2_amount5833", "100"));
    EXPECT_EQ(lastMessage(), "You can't claim adoption expenses tax credit for NB.");
    type("ID", "dec31_province", "BC");
    // The fixture is married, so it is the province that causes this refusal.
    EXPECT_FALSE(enter("chart2_amount5833", "100"));
    EXPECT_EQ(lastMessage(),
              "Your marital status is not married or living common-law, or, you are resident of BC or YT.\nIn this "
              "case, provincial adoption expenses amount will be calculated based on federal adoption expenses "
              "amount.\nPlease enter line 313 instead of line 5833.");
    EXPECT_FALSE(enter("chart2_amount5833", "11000"));
    EXPECT_EQ(lastMessage(), "The maximum claim for each child is $10,909 for BC.");
    // The limit of each other province with the credit, in its message.
    struct Limit {
        const char *province, *over, *message;
    };
    const Limit limits[] = {
        {"YT", "10910", "The maximum claim for each child is $10,909 for YT."},
        {"AB", "11474", "The maximum claim for each child is $11,473 for AB."},
        {"MB", "10001", "The maximum claim for each child is $10,000 for MB."},
        {"NL", "10498", "The maximum claim for each child is $10,497 for NL."},
    };
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.province);
        type("ID", "dec31_province", l.province);
        EXPECT_FALSE(enter("chart2_amount5833", l.over));
        EXPECT_EQ(lastMessage(), l.message);
    }
}

// Alberta's adoption limit holds on line 313 too; outside Ontario the tuition transfer of line 5860 is the federal one.
TEST_F(Schedule5, FederalLinesTakeTheProvincialLimits) {
    dependant("child", "2000");
    type("ID", "dec31_province", "AB");
    EXPECT_TRUE(enter("chart2_amount313", "11473"));
    EXPECT_FALSE(enter("chart2_amount313", "11474"));
    EXPECT_EQ(lastMessage(), "The maximum claim for each child is $11,473.");
    EXPECT_TRUE(enter("chart2_amount5860", "5000"));
    EXPECT_FALSE(enter("chart2_amount5860", "5001"));
    EXPECT_EQ(lastMessage(), "You can claim maximum $5,000 for each child.");
    // A second province shows that the 5,000 is not particular to Alberta; Ontario alone is tested
    // with 6,141.
    type("ID", "dec31_province", "QC");
    EXPECT_FALSE(enter("chart2_amount5860", "5001"));
    EXPECT_EQ(lastMessage(), "You can claim maximum $5,000 for each child.");
}
