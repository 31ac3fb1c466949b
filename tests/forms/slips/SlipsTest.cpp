// The information slips through the model: derived lines, routing tables, the
// filing accessors of the partnership slips, validation and the coupling of
// joint slips, which the scenario scripts cannot reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Access.h"
#include "model/Entry.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "support/Entry.h"
#include "support/ModelTest.h"

namespace {

using namespace qm;

// Names as the model's form table spells them. The start-up test walks this list twice, once
// against the recorded faults and once to see that a first copy exists.
const char* const slipForms[] = {"T4",    "T4A",   "T4A(OAS)", "T4A(P)", "T4A-RCA", "T4E",    "T4F",   "T4PS",
                                 "T4RIF", "T4RSP", "T3",       "T5",     "T5003",   "T5004",  "T5007", "T5008",
                                 "T5013", "T5013A", "RL-1",    "RC62",   "RC210",   "T101",   "T2202A"};

// Fixture for one or two returns. In each helper k is the zero-based copy of the form and ret the
// zero-based return, so the defaults mean the first copy on the first return. A lookup that finds
// no field or function records a failure and gives a neutral value, which lets the rest of the
// test run on.
class Slips : public qmtest::ModelTest {
protected:
    void SetUp() override {
        // Cleared before the base set-up, not after it, so that faults recorded while the model
        // starts are still there for the test to read.
        clearModelFaults();
        ModelTest::SetUp();
    }

    // An unknown form name gives nullptr rather than a crash, which the start-up test relies on to
    // name the form at fault.
    FormData* copy(const std::string& form, int k = 0, int ret = 0) {
        FormBase* type = taxpayerAt(ret)->form(form);
        return type ? type->copy(static_cast<std::size_t>(k)) : nullptr;
    }
    // A form whose row in the list is not yet used goes through addForm twice, a used one once.
    // The new copy is read from the end of formDatas; take its index from copyIndex() when the
    // position matters.
    FormData* addCopy(const std::string& form, int ret = 0) {
        Taxpayer* tp = taxpayerAt(ret);
        if (FormItem* row = tp->formList.find(form); row && !row->used) tp->addForm(form);
        tp->addForm(form);
        return tp->form(form)->formDatas.back();
    }
    // Types a value into a field as the editor does; false when it was refused.
    bool type(const std::string& form, const std::string& name, const std::string& text, int k = 0, int ret = 0) {
        return qmtest::enter(form, name, text, k, ret);
    }
    // Reads the stored number, not the text. Use text() where a written "0" has to be told from a
    // blank field.
    double num(const std::string& form, const std::string& name, int k = 0, int ret = 0) {
        FieldData* f = findField(name, form, k, ret);
        EXPECT_NE(f, nullptr) << form << " " << name;
        return f ? f->numValue : 0;
    }
    std::string text(const std::string& form, const std::string& name, int k = 0, int ret = 0) {
        FieldData* f = findField(name, form, k, ret);
        EXPECT_NE(f, nullptr) << form << " " << name;
        return f ? f->value : "";
    }
    // Calls a function from the copy's method table by name. Such values are worked out when asked
    // for and are not fields, so num() and text() are not the way to read them.
    std::string accessor(const std::string& form, const std::string& name, int k = 0) {
        FormData* c = copy(form, k);
        TextFn fn = c->methods().findText(name);
        EXPECT_NE(fn, nullptr) << name;
        return fn ? fn(*c) : "";
    }
    bool test(const std::string& form, const std::string& name, int k = 0) {
        FormData* c = copy(form, k);
        BoolFn fn = c->methods().findBool(name);
        EXPECT_NE(fn, nullptr) << name;
        return fn && fn(*c);
    }
    // Empties the alert list as it reads it, so each call gives only the messages raised since the
    // last one. A bare call drops messages the test does not compare.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& a : headless.alerts) out.push_back(a.message);
        headless.alerts.clear();
        return out;
    }
};

TEST_F(Slips, StartUpDeclaresEveryLinkOfTheSlips) {
    // The name is searched with a blank on both sides: a fault that mentions " T4A " must not
    // count against T4, whose name is a prefix of it.
    for (const std::string& fault : modelFaults())
        for (const char* form : slipForms)
            EXPECT_EQ(fault.find(std::string(" ") + form + " "), std::string::npos) << fault;
    for (const char* form : slipForms) EXPECT_NE(copy(form), nullptr) << form;
}

TEST_F(Slips, T4DerivedLinesOutsideQuebec) {
    // No province has been typed yet, and the slip already counts as outside Quebec: the 30,000
    // stands on line5549 and line5548 is 0. Typing QC below swaps the two without box 14 being
    // typed again.
    ASSERT_TRUE(type("T4", "box14", "30000"));
    EXPECT_EQ(num("T4", "line5554"), 30000);
    EXPECT_EQ(num("T4", "line5549"), 30000);
    EXPECT_EQ(num("T4", "line5548"), 0);
    EXPECT_EQ(num("T4", "line5478"), 30000);
    EXPECT_EQ(text("T4", "line5480"), "0");
    EXPECT_EQ(num("T4", "PPIP_insurable_earning"), 30000);
    EXPECT_EQ(num("T4", "box14noQC"), 30000);
    EXPECT_EQ(text("T4", "PPIP_insurable_earning_QC"), "0");

    ASSERT_TRUE(type("T4", "province", "QC"));
    EXPECT_EQ(num("T4", "line5548"), 30000);
    EXPECT_EQ(num("T4", "line5549"), 0);
    EXPECT_EQ(text("T4", "box14noQC"), "0");
    EXPECT_EQ(num("T4", "PPIP_insurable_earning_QC"), 30000);
}

TEST_F(Slips, T4ExemptBoxesAndPlacementAgencyEarnings) {
    type("T4", "box14", "30000");
    type("T4", "box16", "1500");
    type("T4", "box18", "500");
    EXPECT_EQ(num("T4", "CPPQPPContribution"), 1500);
    EXPECT_EQ(num("T4", "line5034"), 1500);
    EXPECT_EQ(num("T4", "EIpremium"), 500);

    // The pension mark raises one message and empties the pension lines, the Quebec ones included.
    // The insurance premium and line5478 are checked only after their own mark, EI_exempt.
    type("T4", "CPP_exempt", "X");
    EXPECT_EQ(messages().size(), 1u);
    for (const char* f : {"line5554", "CPPQPPContribution", "line5033", "line5034", "line5548", "line5549"})
        EXPECT_EQ(num("T4", f), 0) << f;
    type("T4", "EI_exempt", "X");
    EXPECT_EQ(num("T4", "EIpremium"), 0);
    EXPECT_EQ(num("T4", "line5478"), 0);

    // Only the pension exemption is lifted here. With code 81 in the extra row, line5554 is 0 in
    // spite of the 30,000 in box 14 and the 20,000 in box 26, and line5554_1 takes the row's own
    // 8,000.
    type("T4", "CPP_exempt", "");
    type("T4", "add_box1_num", "81");
    type("T4", "add_box1_amount", "8000");
    type("T4", "box26", "20000");
    EXPECT_EQ(num("T4", "line5554"), 0);
    EXPECT_EQ(num("T4", "line5554_1"), 8000);
    messages();
}

TEST_F(Slips, T4FishingRowMovesInsurableEarnings) {
    type("T4", "box14", "20000");
    type("T4", "add_box1_num", "78");
    EXPECT_EQ(messages(), std::vector<std::string>{"Use form T2121 to calculate your net fishing income."});
    // The row's amount does not limit the move: 100 is typed, yet the whole 20,000 of box 14
    // passes from line5478 to line5480.
    type("T4", "add_box1_amount", "100");
    EXPECT_EQ(text("T4", "line5478"), "0");
    EXPECT_EQ(num("T4", "line5480"), 20000);
}

TEST_F(Slips, T4SlipWithoutIncomeLosesItsContributions) {
    type("T4", "box14", "30000");
    type("T4", "box16", "1000");
    type("T4", "box17", "200");
    // Clearing box 14 writes "0" into the contribution boxes, even into box 18, which was never
    // typed. The text is compared because a blank would not do.
    ASSERT_TRUE(type("T4", "box14", ""));
    EXPECT_EQ(text("T4", "box16"), "0");
    EXPECT_EQ(text("T4", "box17"), "0");
    EXPECT_EQ(text("T4", "box18"), "0");
}

TEST_F(Slips, T4ARoutesBox28ByFootnoteCode) {
    struct Case {
        const char* code;
        double line104, box07, line125, line130, education;
    };
    // Each row gives the code and where the 1,000 of box 28 must land. Code 07 fills two fields at
    // once; a blank code and the unlisted 99 fill none of the five.
    const Case cases[] = {{"", 0, 0, 0, 0, 0},          {"00", 0, 0, 0, 1000, 0}, {"07", 1000, 1000, 0, 0, 0},
                          {"31", 0, 0, 1000, 0, 0},     {"19", 1000, 0, 0, 0, 0}, {"05", 0, 0, 0, 0, 1000},
                          {"99", 0, 0, 0, 0, 0}};
    // Typed once, before the loop. Each new code therefore has to empty the line the previous one
    // filled: going from 00 to 07 must take the 1,000 off line130.
    type("T4A", "box28", "1000");
    for (const Case& c : cases) {
        type("T4A", "box38", c.code);
        EXPECT_EQ(num("T4A", "line104"), c.line104) << c.code;
        EXPECT_EQ(num("T4A", "box07"), c.box07) << c.code;
        EXPECT_EQ(num("T4A", "line125"), c.line125) << c.code;
        EXPECT_EQ(num("T4A", "line130"), c.line130) << c.code;
        EXPECT_EQ(num("T4A", "educationAmount"), c.education) << c.code;
    }
    messages();
}

TEST_F(Slips, T4AAnnuitiesAndPensionTax) {
    type("ID", "DOB_year", "1970");
    type("T4A", "box24", "5000");
    EXPECT_EQ(num("T4A", "line130"), 5000);
    EXPECT_EQ(num("T4A", "nonPensionAmount"), 5000);
    EXPECT_EQ(text("T4A", "line115"), "0");
    type("T4A", "box22", "1500");
    EXPECT_EQ(text("T4A", "pension_tax"), "0");  // only annuities: no pension income
    // The mark turns the same 5,000 into pension income: it leaves line130 and appears on
    // line115_1.
    type("T4A", "death_of_spouse", "X");
    EXPECT_EQ(num("T4A", "line115_1"), 5000);
    EXPECT_EQ(num("T4A", "line130"), 0);

    type("T4A", "box16", "10000");
    EXPECT_EQ(num("T4A", "pension_tax"), 1500);
    // The part typed as non-pension tax comes off the 1,500 of box 22. 1,500 less 2,000 would be
    // -500, so the result stops at 0.
    type("T4A", "non_pension_tax", "2000");
    EXPECT_EQ(num("T4A", "pension_tax"), 0);

    // Code 05: the education deduction and the earned income.
    type("T4A", "box38", "05");
    // The two results differ by 500: the education amount is the whole 2,000, the earned income
    // 1,500. The eligibility mark below brings both to 0.
    type("T4A", "box28", "2000");
    EXPECT_EQ(num("T4A", "educationAmount"), 2000);
    EXPECT_EQ(num("T4A", "earnedIncome"), 1500);
    type("T4A", "education_amount_eligible", "X");
    EXPECT_EQ(num("T4A", "educationAmount"), 0);
    EXPECT_EQ(num("T4A", "earnedIncome"), 0);

    // Box 40 is routed by the code in box 38 as well: 800 goes to line6828 under 05 and moves to
    // line6827 under 22.
    type("T4A", "box40", "800");
    EXPECT_EQ(num("T4A", "line6828"), 800);
    type("T4A", "box38", "22");
    EXPECT_EQ(num("T4A", "line6827"), 800);
    EXPECT_EQ(text("T4A", "line6828"), "0");
    messages();
}

TEST_F(Slips, T4APValidationAndMonths) {
    // Box 20 is still empty and counts as 0, so even 500 is too much. The order of entry matters:
    // box 20 has to come first.
    EXPECT_FALSE(type("T4A(P)", "box14", "500"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Box 20 must be greater than or equal to the sum of box 14 and box 16."});
    EXPECT_TRUE(type("T4A(P)", "box20", "9000"));
    EXPECT_TRUE(type("T4A(P)", "box16", "8000"));
    // 8,000 in box 16 plus 1,500 makes 9,500, above the 9,000 of box 20.
    EXPECT_FALSE(type("T4A(P)", "box14", "1500"));
    messages();
    EXPECT_FALSE(type("T4A(P)", "box21", "13"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Box 21 can't be greater than 12."});
    EXPECT_TRUE(type("T4A(P)", "box21", "5"));
    EXPECT_EQ(num("T4A(P)", "exemptMonth"), 5);
    FormData* second = addCopy("T4A(P)");
    int k = second->copyIndex();
    type("T4A(P)", "box20", "9000", k);
    type("T4A(P)", "box16", "100", k);
    type("T4A(P)", "box21", "8", k);
    // Months are not added across slips: 5 and 8 give 8, where a sum would be 13 and pass the
    // limit of 12.
    EXPECT_EQ(getFieldMaxValue("exemptMonth", "T4A(P)"), 8);
}

TEST_F(Slips, T4RIFAndT4RSPSplits) {
    type("ID", "DOB_year", "1970");
    type("T4RIF", "box16", "10000");
    EXPECT_EQ(num("T4RIF", "line1302"), 10000);
    // An entry in box 26 moves the 10,000 from line1302 to box16_1, which leaves line1302 free for
    // the box 22 checks below.
    type("T4RIF", "box26", "123456789");
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(num("T4RIF", "box16_1"), 10000);
    EXPECT_EQ(num("T4RIF", "line1302"), 0);
    // The sign of box 22 picks the line. A negative amount becomes a positive 300 on line232 and
    // leaves line130 at 0; a positive one goes to line130.
    type("T4RIF", "box22", "-300");
    EXPECT_EQ(num("T4RIF", "line232"), 300);
    EXPECT_EQ(num("T4RIF", "line130"), 0);
    type("T4RIF", "box22", "300");
    EXPECT_EQ(num("T4RIF", "line130"), 300);
    // The marks are added one after the other, and the later one wins: the 300 goes from line130
    // to line1302 with this mark, then to line1301 with death_of_spouse.
    type("T4RIF", "deceased_RRIF", "X");
    EXPECT_EQ(text("T4RIF", "line130"), "0");
    EXPECT_EQ(num("T4RIF", "line1302"), 300);
    type("T4RIF", "death_of_spouse", "X");
    EXPECT_EQ(num("T4RIF", "line1301"), 300);

    type("T4RSP", "box20", "100");
    type("T4RSP", "box22", "200");
    type("T4RSP", "box26", "300");
    EXPECT_EQ(num("T4RSP", "line129"), 600);
    // Both answers are typed to show that they exclude each other: yes clears no, and the 600 of
    // boxes 20, 22 and 26 moves from line129 to line129_1.
    type("T4RSP", "box24_no", "X");
    type("T4RSP", "box24_yes", "X");
    EXPECT_EQ(text("T4RSP", "box24_no"), "");
    EXPECT_EQ(num("T4RSP", "line129"), 0);
    EXPECT_EQ(num("T4RSP", "line129_1"), 600);
    type("T4RSP", "box28", "-200");
    EXPECT_EQ(num("T4RSP", "line232"), 200);
    EXPECT_EQ(num("T4RSP", "line129"), 0);
    // The 400 of tax follows the kind of income. While the 4,000 is non-pension there is no
    // pension tax; once the mark makes it pension, the whole 400 counts.
    type("T4RSP", "box16", "4000");
    type("T4RSP", "box30", "400");
    EXPECT_EQ(num("T4RSP", "nonPensionAmount"), 4000);
    EXPECT_EQ(text("T4RSP", "pension_tax"), "0");
    type("T4RSP", "death_of_spouse", "X");
    EXPECT_EQ(num("T4RSP", "pensionAmount1"), 4000);
    EXPECT_EQ(text("T4RSP", "nonPensionAmount"), "0");
    EXPECT_EQ(num("T4RSP", "pension_tax"), 400);
    messages();
}

TEST_F(Slips, DataEntrySlipLines) {
    type("RL-1", "boxA", "40000");
    EXPECT_EQ(text("RL-1", "line5350"), "0");
    // Box A alone leaves line5350 at "0"; it takes the 40,000 only when box E holds an amount.
    type("RL-1", "boxE", "6000");
    EXPECT_EQ(num("RL-1", "line5349"), 6000);
    EXPECT_EQ(num("RL-1", "line5350"), 40000);

    type("T4A-RCA", "box16", "5000");
    EXPECT_EQ(num("T4A-RCA", "box16_1"), 5000);
    type("T4A-RCA", "no_income_include", "X");
    EXPECT_EQ(num("T4A-RCA", "box16_1"), 0);

    type("T2202A", "tuition1", "3000");
    type("T2202A", "tuition3", "2500");
    // Months may be fractions, and the total has no limit of 12: 4 and 8.5 give 12.5.
    type("T2202A", "fullTime1", "4");
    type("T2202A", "fullTime2", "8.5");
    EXPECT_EQ(num("T2202A", "tuitionTotal"), 5500);
    EXPECT_DOUBLE_EQ(num("T2202A", "fullTimeTotal"), 12.5);

    // An entered 0 is refused like any share under 1 %, while the empty entry further down is
    // accepted, so a share can still be taken out.
    for (const char* refused : {"0.5", "0"}) {
        EXPECT_FALSE(type("T5007", "box14", refused)) << refused;
        EXPECT_EQ(messages(), std::vector<std::string>{"Box 14 can't be less than 1%."});
    }
    EXPECT_TRUE(type("T5007", "box14", "1%"));
    EXPECT_TRUE(type("T5007", "box14", "25"));
    EXPECT_TRUE(type("T5007", "box14", ""));
}

TEST_F(Slips, SlipsTakeTheSocialInsuranceNumber) {
    // The slips are compared as numbers, so the leading zero drops out of the expected value.
    // Nothing is typed on the slips themselves.
    type("ID", "SIN", "046454286");
    EXPECT_EQ(num("T4", "SIN"), 46454286);
    EXPECT_EQ(num("T3", "box12"), 46454286);
    EXPECT_EQ(num("T5013", "box11"), 46454286);
    EXPECT_EQ(num("T5004", "investor_id_number"), 46454286);
    messages();
}

TEST_F(Slips, T5ShareAndTwinCopy) {
    type("T5", "percentage", "60");
    type("T5", "add_box1_num", "14");
    type("T5", "add_box1_amount", "1000");
    // The field shows the whole amount of the slip; the share is applied in the sum only, 60 % of
    // 1,000 giving 600. Changing the percentage alone brings it to 400.
    EXPECT_EQ(findField("box14", "T5")->dispValue(), "1,000.00");
    EXPECT_EQ(getFieldSumValue("box14", "T5"), 600);
    type("T5", "percentage", "40");
    EXPECT_EQ(getFieldSumValue("box14", "T5"), 400);
    EXPECT_FALSE(type("T5", "percentage", "100.01"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Can't be greater than 100%."});

    // Couple the T3 of both returns as the split command does.
    taxpayerNumber = 2;
    // The link must be set in both directions, since entries are made on either side below.
    FormData* mine = copy("T3", 0, 0);
    FormData* twin = copy("T3", 0, 1);
    mine->spouseForm = twin;
    twin->spouseForm = mine;
    // Changing one share only raises a reminder, so the other return's 30 is typed by hand.
    type("T3", "percentage", "70", 0, 0);
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "You might need to adjust the percentage of corresponding T3 in your spousal return as well."});
    type("T3", "percentage", "30", 0, 1);
    messages();
    type("T3", "add_box2_num", "24", 0, 0);
    // The twin receives the amount as typed, 300.00, and each return then takes its own share: 70
    // % is 210 and 30 % is 90. With no country chosen, the twin's 90 also stands under country 0.
    type("T3", "add_box2_amount", "300", 0, 0);
    EXPECT_EQ(text("T3", "add_box2_amount", 0, 1), "300.00");
    EXPECT_DOUBLE_EQ(num("T3", "box24", 0, 0), 210);
    EXPECT_DOUBLE_EQ(num("T3", "box24", 0, 1), 90);
    EXPECT_DOUBLE_EQ(num("T3", "box24_country0", 0, 1), 90);
    EXPECT_DOUBLE_EQ(num("T3", "percentage_internal", 0, 1), 0.3);
    taxpayerNumber = 1;
}

TEST_F(Slips, T3DeathBenefitCodeIsAcceptedWithItsNote) {
    EXPECT_TRUE(type("T3", "add_box1_num", "35"));
    std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    // Only the start of the note is compared; rfind from position 0 can match nowhere else. The
    // code stays in the field, unlike a refused entry.
    EXPECT_EQ(shown[0].rfind("You may be able to exclude up to $10,000", 0), 0u);
    EXPECT_EQ(num("T3", "add_box1_num"), 35);
}

TEST_F(Slips, T5013GrossLinesAndFilingValues) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> boxes;
        const char* grossLine;  // the line that takes box 34, or ""
        const char* code;
        const char* l8299;
        const char* l9659;
        const char* l9946;
    };
    // The boxes decide the gross line and the business code. The second row adds two boxes into
    // one income, 5,000 + 2,000 = 7,000. The third has a loss without gross income, which files a
    // gross of 0 and sets line9659 to 1. In the fourth, a gross of 0.4 files as 1, not 0. An empty
    // slip still files 1 on line9946, and its netfile field stays blank.
    const Case cases[] = {
        {{{"box35", "10000"}, {"box34", "40000"}}, "line162", "2", "40000", "0", "10000"},
        {{{"box20", "5000"}, {"box21", "2000"}, {"box34", "30000"}}, "line168", "5", "30000", "0", "7000"},
        {{{"box41", "-3000"}}, "", "5", "0", "1", "-3000"},
        {{{"box37", "1000"}, {"box34", "0.4"}}, "line164", "3", "1", "0", "1000"},
        {{}, "", "", "0", "0", "1"},
    };
    int k = 0;
    for (const Case& c : cases) {
        // The first copy is there already; each later case gets its own, and the earlier slips
        // stay filled, so copies must not affect one another.
        if (k > 0) addCopy("T5013");
        for (auto& [box, amount] : c.boxes) type("T5013", box, amount, k);
        for (const char* line : {"line160", "line162", "line164", "line166", "line168", "line170"}) {
            // Box 34 is read back from the slip rather than repeated. An empty grossLine matches
            // none of the six names, so all of them must be 0.
            double expected = std::string(line) == c.grossLine ? num("T5013", "box34", k) : 0;
            EXPECT_EQ(num("T5013", line, k), expected) << k << " " << line;
        }
        EXPECT_EQ(accessor("T5013", "business_code", k), c.code) << k;
        EXPECT_EQ(accessor("T5013", "line8299", k), c.l8299) << k;
        EXPECT_EQ(accessor("T5013", "line9659", k), c.l9659) << k;
        EXPECT_EQ(accessor("T5013", "line9946", k), c.l9946) << k;
        EXPECT_EQ(text("T5013", "netfile", k), c.boxes.empty() ? "" : "1") << k;
        ++k;
    }
    // Copy 2 is the third case, the loss of 3,000: only_income stops at 0, while earnedIncome
    // keeps the sign.
    EXPECT_EQ(num("T5013", "only_income", 2), 0);
    EXPECT_EQ(num("T5013", "earnedIncome", 2), -3000);
}

TEST_F(Slips, T5013Accessors) {
    // The identifier is read as a number behind "TS": 012345 loses its zero, AB1 reads as 0, and
    // an empty box gives no identifier at all.
    type("T5013", "box03", "012345");
    EXPECT_EQ(accessor("T5013", "tax_shelter_id_number"), "TS12345");
    EXPECT_TRUE(test("T5013", "IsTaxShelterId"));
    EXPECT_FALSE(test("T5013", "IsPartnershipId"));
    type("T5013", "box03", "AB1");
    EXPECT_EQ(accessor("T5013", "tax_shelter_id_number"), "TS0");
    type("T5013", "box03", "");
    EXPECT_EQ(accessor("T5013", "tax_shelter_id_number"), "");

    // The share is filed as four digits, two of them decimals: 2.5 becomes 0250. 100 would need
    // five digits, so it gives an empty text.
    for (auto [share, expected] : std::vector<std::pair<const char*, const char*>>{
             {"25", "2500"}, {"2.5", "0250"}, {"12.5", "1250"}, {"100", ""}}) {
        type("T5013", "box10", share);
        EXPECT_EQ(accessor("T5013", "percentage_of_partnership"), expected) << share;
    }
    // Depends on the loop above having left 100, the share that cannot be filed, in box 10.
    EXPECT_FALSE(test("T5013", "IsPercentageOfPartnership"));

    type("T5013", "fiscal_start_year", "2009");
    type("T5013", "fiscal_start_month", "1");
    // Year and month are not enough: the date stays empty until the day is typed, then month and
    // day are padded to two digits.
    EXPECT_EQ(accessor("T5013", "period_from"), "");
    type("T5013", "fiscal_start_day", "1");
    EXPECT_EQ(accessor("T5013", "period_from"), "20090101");

    // Both address accessors cut at 30 characters. The thirtieth here is the end of "of", so "
    // town" is lost and no blank trails.
    type("T5013", "partnership_address", "123 A very long street name of town");  // 35 of its 36
    EXPECT_EQ(accessor("T5013", "street_address"), "123 A very long street name of");
    EXPECT_EQ(accessor("T5013", "business_address").size(), 30u);
    EXPECT_TRUE(test("T5013", "IsBusinessAddress"));

    type("T5013", "accounting_method_cash", "X");
    type("T5013", "accounting_method_accrual", "X");
    EXPECT_EQ(text("T5013", "accounting_method_cash"), "");
    EXPECT_EQ(accessor("T5013", "accounting_method"), "1");

    type("T5013", "foreign_country", "3");
    type("T5013", "box55", "1000");  // the tax is 15% of the foreign income: it counts whole
    type("T5013", "box81", "150");
    EXPECT_EQ(num("T5013", "nonBusi431_country3"), 150);
    EXPECT_EQ(num("T5013", "nonBusi431_country0"), 0);
    // The list has not been emptied since the test began, so this also shows that the entries
    // before the foreign income raised no message.
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Don't designate foreign country if you only have foreign income from one country."});

    // copy() returns the base type, so the cast is needed to reach the filing table; the assertion
    // stops the test before a null pointer is used.
    FormDataSFD* sfd = dynamic_cast<FormDataSFD*>(copy("T5013A"));
    ASSERT_NE(sfd, nullptr);
    EXPECT_EQ(sfd->fieldCount, 3);
    EXPECT_EQ(sfd->getNetfileFieldValueType(0), "$line8299");
}

TEST_F(Slips, T5004KeepsNineClaims) {
    // Eleven claims: two slips of five losses each and a T5003 claim.
    for (int k = 0; k < 2; ++k) {
        if (k > 0) addCopy("T5013");
        // The claims line up slip by slip: five for 111, five for 222, then the T5003. The ninth
        // place is therefore the fourth loss of 222, the one in box 37, and its fifth loss and the
        // T5003 claim fall outside. Nine losses of 100 make the 900.
        type("T5013", "box03", k == 0 ? "111" : "222", k);
        for (const char* box : {"box22", "box30", "box35", "box37", "box39"}) type("T5013", box, "-100", k);
    }
    type("T5003", "box1", "333");
    type("T5003", "box13", "50");
    EXPECT_EQ(text("T5004", "tax_shelter_id_number9"), "222");
    EXPECT_EQ(text("T5004", "line9"), "137");
    EXPECT_EQ(num("T5004", "line6765"), 900);
    EXPECT_EQ(copy("T5004")->printNum(), 0);
    type("T5004", "purchase_year1", "2005");

    // Without its identifier the first slip gives no claims, and the rest move up: 222 takes
    // places 1 to 5 and the T5003 place 6. The total is 5 x 100 + 50 = 550, and place 7 must be
    // blank again. The typed purchase year belongs to the place, not the claim, so it stays in the
    // first row.
    type("T5013", "box03", "", 0);
    EXPECT_EQ(text("T5004", "tax_shelter_id_number1"), "222");
    EXPECT_EQ(text("T5004", "tax_shelter_id_number6"), "333");
    EXPECT_EQ(text("T5004", "line6"), "349");
    EXPECT_EQ(text("T5004", "tax_shelter_id_number7"), "");
    EXPECT_EQ(text("T5004", "purchase_year1"), "2005");
    EXPECT_EQ(num("T5004", "line6765"), 550);
}

}  // namespace
