// The interview's callbacks over the whole model: page conditions on either
// return, the statement pages that load flags from a copy and write the
// answer back (attaching or detaching its child forms), the block conditions
// and amounts of the pages, and the button actions.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "interview/InterviewCallbacks.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/LifeCycle.h"
#include "model/Taxpayer.h"
#include "support/Entry.h"
#include "support/ModelTest.h"

using namespace qm;

namespace {

class Callbacks : public qmtest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        interviewFormIndex = kNoInterviewCopy;
    }
    void TearDown() override {
        interviewFormIndex = kNoInterviewCopy;
        ModelTest::TearDown();
    }

    static Taxpayer* tp(int ret) { return taxpayerAt(ret); }

    // Sets a flag of a return; a flag the tree does not have yet is added under its root.
    static void flag(const char* name, bool on, int ret = 0) {
        InterviewFlags* f = tp(ret)->interviewFlags(name);
        if (!f) f = tp(ret)->interviewFlagsTree->addChild(name);
        f->flag = on;
    }
    static bool flagOf(const char* name, int ret = 0) {
        InterviewFlags* f = tp(ret)->interviewFlags(name);
        return f && f->flag;
    }
    // Every flag a test reads exists, unset, in both returns.
    static void flags(std::initializer_list<const char*> names) {
        for (const char* n : names)
            for (int ret : {0, 1}) flag(n, false, ret);
    }

    // Makes the current page of a return one that works on a form.
    static InterviewPages* onPage(const char* page, const char* form, int ret = 0) {
        InterviewPages* root = tp(ret)->interviewPages.get();
        InterviewPages* p = root->findPage2(page);
        if (!p) p = root->addChild(page);
        p->formName = form;
        root->currPage = page;
        return p;
    }

    static bool page(const char* name, InterviewPages* node = nullptr) {
        auto fn = Interview_callbacks::findPageCondition(name);
        EXPECT_NE(fn, nullptr) << name;
        return fn && (interview_callbacks->*fn)(node);
    }
    static bool block(const char* name, FormData* copy = nullptr) {
        auto fn = Interview_callbacks::findBlockCondition(name);
        EXPECT_NE(fn, nullptr) << name;
        return fn && (interview_callbacks->*fn)(copy);
    }
    static std::string value(const char* name, FormData* copy = nullptr) {
        auto fn = Interview_callbacks::findValue(name);
        EXPECT_NE(fn, nullptr) << name;
        return fn ? (interview_callbacks->*fn)(copy) : "<none>";
    }

    static FormData* copy(const char* form, int k = 0, int ret = 0) {
        return tp(ret)->form(form)->copy(static_cast<std::size_t>(k));
    }
    static std::string text(const char* form, const char* field, int k = 0) {
        FieldData* f = copy(form, k)->field(field);
        EXPECT_NE(f, nullptr) << form << " " << field;
        return f ? f->value : "";
    }
    static void store(const char* form, const char* field, const char* value, int k = 0, int ret = 0) {
        FieldData* f = copy(form, k, ret)->field(field);
        ASSERT_NE(f, nullptr) << form << " " << field;
        f->setFieldValue(value);
    }
    static bool used(const char* form, int ret = 0) {
        const FormItem* row = tp(ret)->formList.find(form);
        return row && row->used;
    }
    // A second copy of a statement, as the editor's Add makes it.
    static void addCopy(const char* form) {
        qmtest::use(form);
        tp(0)->addForm(form);
    }
    std::string lastMessage() const { return headless.alerts.empty() ? "" : headless.alerts.back().message; }
};

}  // namespace

// ----- the tables -----

TEST(InterviewCallbacks, UnknownNamesFindNothing) {
    EXPECT_NE(interview_callbacks, nullptr);
    EXPECT_EQ(Interview_callbacks::findPageCondition("noSuchCallback"), nullptr);
    EXPECT_EQ(Interview_callbacks::findBlockCondition("noSuchCallback"), nullptr);
    EXPECT_EQ(Interview_callbacks::findPageBlockCondition("noSuchCallback"), nullptr);
    EXPECT_EQ(Interview_callbacks::findValue("noSuchCallback"), nullptr);
    EXPECT_EQ(Interview_callbacks::findButton("noSuchCallback"), nullptr);
    EXPECT_EQ(Interview_callbacks::findButton("rrsp"), nullptr);  // names are case-sensitive
}

TEST(InterviewCallbacks, EveryListedNameIsFound) {
    for (const std::string& n : Interview_callbacks::pageConditionNames()) {
        EXPECT_NE(Interview_callbacks::findPageCondition(n), nullptr) << n;
        EXPECT_NE(Interview_callbacks::findPageBlockCondition(n), nullptr) << n;
    }
    for (const std::string& n : Interview_callbacks::blockConditionNames())
        EXPECT_NE(Interview_callbacks::findBlockCondition(n), nullptr) << n;
    for (const std::string& n : Interview_callbacks::valueNames())
        EXPECT_NE(Interview_callbacks::findValue(n), nullptr) << n;
    for (const std::string& n : Interview_callbacks::buttonNames())
        EXPECT_NE(Interview_callbacks::findButton(n), nullptr) << n;
    // 67 + 5 + 24 + 12 + 8 + 28 federal pages, 85 + 1 flagged provincial ones,
    // 6 summary pages and 8 dependant pages.
    EXPECT_EQ(Interview_callbacks::pageConditionNames().size(), 244u);
    EXPECT_EQ(Interview_callbacks::blockConditionNames().size(), 18u + 14u + 34u);
    EXPECT_EQ(Interview_callbacks::valueNames().size(), 6u + 41u);
    EXPECT_EQ(Interview_callbacks::buttonNames().size(), 7u);
}

// ----- page conditions on the flags -----

// A page asked per return reads the flags of the return whose turn it is; a
// topic page asked once for both reads the spouse's only while two returns are in use.
TEST_F(Callbacks, FlagPagesReadTheReturnWhoseTurnItIs) {
    struct Case {
        const char* page;
        const char* flagName;
        int setIn;       // the return whose flag is set
        int turn;        // currTaxpayer
        int returns;     // taxpayerNumber
        bool shown;
    };
    const Case cases[] = {
        {"I2mn41", "maritalStatus", 0, 0, 1, true},
        {"I3mn42", "moving", 0, 0, 1, true},           // the same test as the moving page
        {"I4mn04", "AMT", 0, 0, 1, true},
        {"I4mn44BC", "BCBasic", 1, 1, 2, true},        // spouse's turn, spouse's flag
        {"I4mn44BC", "BCBasic", 1, 0, 2, false},       // taxpayer's turn
        {"I4mn39", "homeBuyer", 0, 1, 2, false},
        {"I4mn44YT", "YTMining", 0, 0, 1, true},
        {"I3mn01", "Employement", 1, 0, 2, true},      // either return
        {"I3mn01", "Employement", 1, 0, 1, false},     // the spouse's return is not in use
        {"I3mn02", "Self-employement", 0, 1, 2, true},
        {"I3mn311", "RRSP", 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        flags({c.flagName});
        flag(c.flagName, true, c.setIn);
        taxpayerNumber = c.returns;
        currTaxpayer = c.turn;
        EXPECT_EQ(page(c.page), c.shown) << c.page << " set in " << c.setIn << " turn " << c.turn;
    }
}

TEST_F(Callbacks, ChildCarePagesFollowWhoHasTheHigherIncome) {
    flags({"childCare", "only_person", "higher_income", "partC_yes"});
    flag("childCare", true);
    flag("higher_income", true);
    // The spouse's answer is the opposite of the taxpayer's, even with one return.
    flag("higher_income", true, 1);
    EXPECT_TRUE(page("I3mn0322"));
    EXPECT_FALSE(flagOf("higher_income", 1));
    EXPECT_TRUE(page("I3mn032"));
    EXPECT_TRUE(page("I3mn0321"));
    EXPECT_FALSE(page("I3mn32"));   // higher income, no part C
    EXPECT_FALSE(page("I3mn321"));
    EXPECT_FALSE(page("I3mn322"));  // the higher income claims nothing on this page
    flag("partC_yes", true);
    EXPECT_TRUE(page("I3mn32"));
    EXPECT_TRUE(page("I3mn321"));

    // The spouse's turn: the taxpayer answered the child care questions.
    taxpayerNumber = 2;
    currTaxpayer = 1;
    flag("childCare", true, 1);
    EXPECT_FALSE(page("I3mn0321"));
    EXPECT_FALSE(page("I3mn032"));  // two returns
    // The spouse has the lower income: shown only when the taxpayer answered part C.
    EXPECT_FALSE(page("I3mn0322"));
    EXPECT_TRUE(page("I3mn322"));
    flag("partC_yes", false, 0);
    EXPECT_FALSE(page("I3mn322"));
}

TEST_F(Callbacks, OtherFlagTests) {
    flags({"Farming", "CAIS", "Qualified", "CNIL", "multiCountry", "foreign", "RRSPDeduction", "HBPRepay", "LLPRepay"});
    EXPECT_FALSE(page("I3mn043"));
    flag("Farming", true);
    EXPECT_TRUE(page("I3mn043"));
    flag("CNIL", true);
    EXPECT_TRUE(page("I3mn119"));
    flag("Qualified", true);
    EXPECT_FALSE(page("I3mn119"));
    flag("foreign", true);
    EXPECT_TRUE(page("I3mn301"));
    EXPECT_FALSE(page("I3mn302"));
    flag("multiCountry", true);
    EXPECT_FALSE(page("I3mn301"));
    EXPECT_TRUE(page("I3mn304"));
    EXPECT_FALSE(page("I3mn312"));
    flag("LLPRepay", true);
    EXPECT_TRUE(page("I3mn312"));
    EXPECT_FALSE(page("I4mn31"));
}

TEST_F(Callbacks, SpousePagesFollowTheMaritalStatus) {
    EXPECT_FALSE(page("I2mn2"));
    EXPECT_FALSE(page("I2mn5"));
    store("ID", "common_law", "X");
    EXPECT_TRUE(page("I2mn2"));
    EXPECT_TRUE(page("I2mn5"));
    taxpayerNumber = 2;
    EXPECT_TRUE(page("I2mn2"));
    EXPECT_FALSE(page("I2mn5"));  // the spouse's return exists already
}

TEST_F(Callbacks, ProgrammeStatementOfTheProvinceIsPutInUse) {
    flags({"Farming", "CAIS"});
    flag("Farming", true);
    flag("CAIS", true);
    currProvince = "QC";
    EXPECT_TRUE(page("I3mn042"));
    EXPECT_TRUE(used("T1163"));
    EXPECT_FALSE(page("I3mn044"));
    EXPECT_FALSE(used("T1273"));
    currProvince = "MB";
    EXPECT_FALSE(page("I3mn042"));
    EXPECT_TRUE(page("I3mn044"));
    EXPECT_TRUE(used("T1273"));
    EXPECT_EQ(tp(0)->form("T1273")->copyCount(), 1u);
    EXPECT_TRUE(page("I3mn044"));  // in use already: no second copy
    EXPECT_EQ(tp(0)->form("T1273")->copyCount(), 1u);
    flag("CAIS", false);
    EXPECT_FALSE(page("I3mn044"));
}

TEST_F(Callbacks, ProgrammePagesFollowTheStatementOpened) {
    struct Case {
        const char* page;
        const char* form;
        bool shown;
    };
    const Case cases[] = {
        {"I3mn0421", "T1163", true}, {"I3mn0421", "T1164", false}, {"I3mn0423", "T1164", true},
        {"I3mn0449", "T1273", true}, {"I3mn0450", "T1274", true},  {"I3mn0443", "T1273", false},
    };
    for (const Case& c : cases) {
        onPage("I3mn042x", c.form);
        EXPECT_EQ(page(c.page), c.shown) << c.page << " on " << c.form;
    }
    // The write-back pages of another statement answer NO and touch nothing.
    flags({"CCA", "Motor"});
    flag("Motor", true);
    onPage("I3mn042x", "T1164");
    headless.events.clear();
    EXPECT_FALSE(page("I3mn0454"));
    EXPECT_TRUE(headless.events.empty());
}

// ----- the province -----

TEST_F(Callbacks, ProvinceIsReadAsACodeOrAFullName) {
    const std::pair<const char*, const char*> cases[] = {
        {"ON", "ON"}, {"Yukon Territory", "YT"}, {"Yukon", "Yukon"}, {"", ""}, {"Newfoundland and Labrador", "NL"}};
    for (const auto& [stored, code] : cases) {
        copy("ID")->field("dec31_province")->setFieldValue(stored);
        EXPECT_EQ(interview_callbacks->getProvince(), code) << stored;
        EXPECT_EQ(page("I4mn35"), std::string(stored).empty()) << stored;
    }
}

// ----- statement pages: flags loaded from a copy, answers written back -----

TEST_F(Callbacks, FiscalPeriodFlagsLoadOnlyFromTrueExactly) {
    flags({"Dec31", "fiscalYearChange"});
    addCopy("T2125");
    onPage("I3mn024", "T2125");
    interviewFormIndex = 1;
    const std::pair<const char*, bool> cases[] = {{"True", true}, {"true", false}, {"TRUE", false}, {"", false}, {"X", false}};
    for (const auto& [stored, set] : cases) {
        store("T2125", "Dec31", stored, 1);
        store("T2125", "fiscalYearChange", stored, 1);
        EXPECT_TRUE(page("I3mn034"));  // another statement's page, the same test
        EXPECT_EQ(flagOf("Dec31"), set) << stored;
        EXPECT_EQ(flagOf("fiscalYearChange"), set) << stored;
    }
    // Copy 0 keeps its own period.
    EXPECT_EQ(text("T2125", "Dec31", 0), "True");
}

// Answering the conversion question ticks the reconciliation box of the copy
// the interview works on, which attaches its child form as ticking it in the editor does.
TEST_F(Callbacks, ConversionWritesTheReconciliationBoxBack) {
    flags({"Dec31", "fiscalYearChange"});
    addCopy("T2125");
    onPage("I3mn025", "T2125");
    interviewFormIndex = 1;
    currFormIndex = 0;
    currPageIndex = 3;
    flag("Dec31", true);
    flag("fiscalYearChange", true);
    EXPECT_TRUE(page("I3mn025"));
    EXPECT_EQ(text("T2125", "Dec31", 1), "True");
    EXPECT_EQ(text("T2125", "fiscalYearChange", 1), "True");
    EXPECT_EQ(text("T2125", "reconciliation", 1), "X");
    EXPECT_EQ(text("T2125", "reconciliation", 0), "");
    EXPECT_NE(getChildForm(copy("T2125", 1), childSlotT1139 - 1), nullptr);
    EXPECT_EQ(getChildForm(copy("T2125", 0), childSlotT1139 - 1), nullptr);
    EXPECT_EQ(lastMessage(), "Child form T1139 is added.");
    EXPECT_TRUE(headless.hasEvent("restoreValue:"));
    EXPECT_EQ(currFormIndex, 0);  // restored
    EXPECT_EQ(currPageIndex, 1);  // not restored

    // Asked again with the box ticked already: the fields are stored, nothing else happens.
    headless.events.clear();
    headless.alerts.clear();
    currPageIndex = 2;
    store("T2125", "Dec31", "False", 1);
    EXPECT_TRUE(page("I3mn025"));
    EXPECT_EQ(text("T2125", "Dec31", 1), "True");
    EXPECT_TRUE(headless.events.empty());
    EXPECT_TRUE(headless.alerts.empty());
    EXPECT_EQ(currPageIndex, 2);

    // No change of fiscal period: the box is cleared and the child form goes.
    flag("fiscalYearChange", false);
    EXPECT_FALSE(page("I3mn025"));
    EXPECT_EQ(text("T2125", "fiscalYearChange", 1), "False");
    EXPECT_EQ(text("T2125", "reconciliation", 1), "");
    EXPECT_EQ(lastMessage(), "Child form T1139 is deleted.");
    // Not a December year end: nothing but the two fields is written.
    flag("Dec31", false);
    headless.events.clear();
    EXPECT_FALSE(page("I3mn025"));
    EXPECT_EQ(text("T2125", "Dec31", 1), "False");
    EXPECT_TRUE(headless.events.empty());
}

TEST_F(Callbacks, ElectionWritesTheReconciliationBoxBack) {
    flags({"Dec31", "fiscalYearChange"});
    qmtest::use("T2125");
    onPage("I3mn026", "T2125");
    store("T2125", "reconciliation", "X");
    flag("Dec31", true);
    EXPECT_FALSE(page("I3mn026"));
    EXPECT_EQ(text("T2125", "reconciliation"), "X");  // nothing written
    flag("Dec31", false);
    flag("fiscalYearChange", true);
    EXPECT_FALSE(page("I3mn036"));
    EXPECT_EQ(text("T2125", "reconciliation"), "");
    flag("fiscalYearChange", false);
    EXPECT_TRUE(page("I3mn026"));
    EXPECT_EQ(text("T2125", "reconciliation"), "X");
    EXPECT_NE(getChildForm(copy("T2125"), childSlotT1139 - 1), nullptr);
}

TEST_F(Callbacks, MotorVehiclePagesLoadAndWriteTheBox) {
    flags({"Motor", "CCA"});
    qmtest::use("T776");
    onPage("I3mn221", "T776");
    store("T776", "motor", "X");
    EXPECT_TRUE(page("I3mn221"));
    EXPECT_TRUE(flagOf("Motor"));
    store("T776", "motor", "");
    EXPECT_TRUE(page("I3mn0436"));
    EXPECT_FALSE(flagOf("Motor"));
    flag("Motor", true);
    EXPECT_TRUE(page("I3mn222"));
    EXPECT_EQ(text("T776", "motor"), "X");
    EXPECT_EQ(lastMessage(), "Child form MOTOR is added.");
    flag("Motor", false);
    EXPECT_FALSE(page("IfMotor"));
    EXPECT_EQ(lastMessage(), "Child form MOTOR is deleted.");
}

// ----- block conditions and amounts -----

TEST_F(Callbacks, ReturnPairsReadAFixedReturn) {
    flags({"Employement", "RRSP"});
    flag("Employement", true, 1);
    flag("RRSP", true, 0);
    currTaxpayer = 1;
    EXPECT_FALSE(block("employment1"));
    EXPECT_FALSE(block("employment2"));  // one return in use
    EXPECT_TRUE(block("RRSP1"));         // return 0, while the spouse's page is decorated
    taxpayerNumber = 2;
    EXPECT_TRUE(block("employment2"));
    EXPECT_FALSE(block("RRSP2"));
}

TEST_F(Callbacks, FiscalPeriodBlocksReadTheCopy) {
    struct Case {
        const char* dec31;
        const char* change;
        bool dec31Block, electionBlock;
    };
    const Case cases[] = {
        {"True", "True", true, false}, {"True", "False", false, false}, {"", "False", false, true},
        {"False", "True", false, false}, {"", "", false, true},
    };
    qmtest::use("T2125");
    for (const Case& c : cases) {
        store("T2125", "Dec31", c.dec31);
        store("T2125", "fiscalYearChange", c.change);
        EXPECT_EQ(block("Dec31", copy("T2125")), c.dec31Block) << c.dec31 << "/" << c.change;
        EXPECT_EQ(block("election", copy("T2125")), c.electionBlock) << c.dec31 << "/" << c.change;
    }
}

TEST_F(Callbacks, ReconciliationAmountsReadTheChildForm) {
    qmtest::use("T2125");
    EXPECT_EQ(value("amountE", copy("T2125")), "");
    ASSERT_TRUE(qmtest::enter("T2125", "reconciliation", "X"));
    FormDataChild* child = getChildForm(copy("T2125"), childSlotT1139 - 1);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(value("amountE", copy("T2125")), "");  // line E is 0
    child->field("business1_lineE")->setFieldValue("-1500");
    child->field("business1_lineJ")->setFieldValue("2345.5");
    EXPECT_EQ(value("amountE", copy("T2125")), "-1,500.00");
    EXPECT_EQ(value("amountJ", copy("T2125")), "2,345.50");
}

TEST_F(Callbacks, RrspAmountsOverTheLimits) {
    qmtest::use("S7");
    struct Case {
        const char* limit;
        const char* contributions;
        bool over;
        const char* amount;
    };
    const Case cases[] = {
        {"0", "50000", false, ""}, {"10000", "12000", false, ""}, {"10000", "12000.01", true, "0.01"},
        {"10000", "15500", true, "3,500.00"},
    };
    for (const Case& c : cases) {
        store("S7", "RRSPLimit", c.limit);
        store("S7", "line5", c.contributions);
        EXPECT_EQ(block("RRSPOver", copy("S7")), c.over) << c.limit << " " << c.contributions;
        EXPECT_EQ(value("overContribution", copy("S7")), c.amount) << c.limit << " " << c.contributions;
    }
    store("S7", "line246_1", "1000");
    store("S7", "line246", "1000");
    EXPECT_FALSE(block("HBPIncome", copy("S7")));
    EXPECT_EQ(value("HBPAmount", copy("S7")), "");
    store("S7", "line246", "400");
    EXPECT_TRUE(block("HBPIncome", copy("S7")));
    EXPECT_EQ(value("HBPAmount", copy("S7")), "600.00");
    store("S7", "line262_1", "1234567.8");
    EXPECT_TRUE(block("LLPIncome", copy("S7")));
    EXPECT_EQ(value("LLPAmount", copy("S7")), "1,234,567.80");
    EXPECT_FALSE(block("RPPIncome"));
    EXPECT_EQ(value("RPPAmount"), "");
    qmtest::use("RPP");
    store("RPP", "line35", "2500");
    EXPECT_TRUE(block("RPPIncome"));
    EXPECT_EQ(value("RPPAmount"), "2,500.00");
}

// ----- dependants, Schedule 1 and the provincial schedules -----

TEST_F(Callbacks, DependantPagesReadTheCopyShown) {
    qmtest::use("S5");
    tp(0)->addForm("S5");
    onPage("I4mn1", "S5");
    interviewFormIndex = 1;
    store("S5", "chart2_claim318", "X", 0);
    EXPECT_FALSE(page("I4mn7"));  // copy 0's box
    store("S5", "chart2_claim5860", "X", 1);
    EXPECT_TRUE(page("I4mn10"));
    EXPECT_FALSE(page("I4mn11"));
    EXPECT_FALSE(block("dependantCredit", copy("S5", 1)));  // the claim box, no amount
    EXPECT_TRUE(block("noDependantCredit", copy("S5", 1)));
    EXPECT_FALSE(block("claim324", copy("S5", 1)));
    store("S5", "chart2_amount5838", "75", 1);
    EXPECT_TRUE(block("dependantCredit", copy("S5", 1)));
    EXPECT_TRUE(block("claim365", copy("S5", 1)));
    EXPECT_FALSE(page("I4mn12"));
    interviewFormIndex = kNoInterviewCopy;  // copy 0
    EXPECT_TRUE(page("I4mn7"));
    EXPECT_TRUE(block("dependantCredit", copy("S5", 0)));
    // No copy, or a copy of another form.
    EXPECT_FALSE(block("dependantCredit"));
    EXPECT_TRUE(block("noDependantCredit"));
    EXPECT_FALSE(block("claim313", copy("ID")));
}

TEST_F(Callbacks, ScheduleBlocksFollowTheProvince) {
    store("S1", "line376", "120");
    struct Case {
        const char* province;
        bool provS2, nuS2, skS2, line479, line376;
    };
    const Case cases[] = {
        {"", false, false, false, true, false},  {"QC", false, false, false, false, true},
        {"ON", true, false, false, true, false}, {"NU", true, true, false, true, false},
        {"SK", true, false, true, true, false},  {"qc", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        currProvince = c.province;
        EXPECT_EQ(block("provS2"), c.provS2) << c.province;
        EXPECT_EQ(block("provS11"), c.provS2) << c.province;
        EXPECT_EQ(block("NUS2"), c.nuS2) << c.province;
        EXPECT_EQ(block("SKS2"), c.skS2) << c.province;
        EXPECT_EQ(block("line479"), c.line479) << c.province;
        EXPECT_EQ(block("line376", copy("S1")), c.line376) << c.province;
        EXPECT_FALSE(block("pensionAmount")) << c.province;
    }
    currProvince = "QC";
    store("S1", "line376", "0");
    EXPECT_FALSE(block("line376", copy("S1")));
}

// ----- the provincial pages and credits -----

TEST_F(Callbacks, SummaryPagePutsTheCreditFormInUse) {
    ASSERT_FALSE(used("ON479"));
    EXPECT_TRUE(page("I4mn50ON"));
    EXPECT_TRUE(used("ON479"));
    EXPECT_FALSE(tp(0)->form("ON479")->internalField);  // set up
    EXPECT_TRUE(page("I4mn50ON"));
    EXPECT_TRUE(used("ON479"));
    EXPECT_TRUE(page("I4mn50NS"));
}

TEST_F(Callbacks, CreditQuestionsAndAmounts) {
    qmtest::use("BC479");
    const std::pair<const char*, const char*> cases[] = {
        {"0", ""}, {"75", "75.00"}, {"1000000", "1,000,000.00"}, {"-20", "-20.00"}, {"1234.5", "1,234.50"}};
    for (const auto& [amount, shown] : cases) {
        store("BC479", "line11", amount);
        EXPECT_EQ(block("BCSales"), std::string(shown) != "") << amount;
        EXPECT_EQ(value("BCSalesAmount"), shown) << amount;
    }
    // The return being walked.
    qmtest::use("BC479", 1);
    store("BC479", "line11", "50", 0, 1);
    taxpayerNumber = 2;
    currTaxpayer = 1;
    EXPECT_EQ(value("BCSalesAmount"), "50.00");
}

// Before its set-up a credit form has only its public fields: the questions
// answer NO and the amounts are empty, the total shows; after it every field
// a callback names exists.
TEST_F(Callbacks, CreditFormsBeforeAndAfterTheirSetUp) {
    EXPECT_FALSE(block("MBPersonal"));
    EXPECT_EQ(value("MBPersonalAmount"), "");
    store("MB479", "line56", "321");
    EXPECT_EQ(value("MBCredit"), "321.00");
    for (const char* form : {"BC479", "MB479", "NT479", "NU479", "ON479", "SK479", "YT479"}) qmtest::use(form);
    // A field missing from a form that is set up is a fault (checked at tear-down).
    flags({"Employement", "Self-employement", "Farming", "Investment", "CapitalGains", "RRSP"});
    for (const std::string& n : Interview_callbacks::blockConditionNames()) block(n.c_str());
    for (const std::string& n : Interview_callbacks::valueNames()) value(n.c_str());
    store("MB479", "line19", "10");
    EXPECT_TRUE(block("MBPersonal"));
    EXPECT_EQ(value("MBPersonalAmount"), "10.00");
}

// ----- buttons -----

TEST_F(Callbacks, ButtonsRunTheMenuCommands) {
    const std::pair<const char*, const char*> cases[] = {
        {"carryForward", "mnuFileCarryForward_Click"},
        {"review", "mnuTaxReturnReviewTaxReturn_Click"},
        {"medical", "mnuMedical_Click"},
        {"donation", "mnuDonation_Click"},
        {"netfile", "menuTaxReturnCreateNetfile_Click"},
        {"RRSP", "mnuRRSP_Click"},
        {"splitPension", "mnuPension_Click"},
    };
    for (const auto& [button, command] : cases) {
        headless.events.clear();
        auto fn = Interview_callbacks::findButton(button);
        ASSERT_NE(fn, nullptr) << button;
        (interview_callbacks->*fn)();
        EXPECT_EQ(headless.events, std::vector<std::string>{std::string("menuCommand:") + command}) << button;
    }
}

// ----- the jump table and the province slot -----

TEST_F(Callbacks, CapitalGainPagesChooseTheSchedulePageOfTheirPath) {
    std::map<std::string, std::string>& go = tp(0)->interviewPages->goPageName;
    ASSERT_EQ(go["S3"], "I3mn112");  // from the tables
    flag("Qualified", false);
    flag("Stock", true);
    EXPECT_TRUE(page("I3mn117"));
    EXPECT_EQ(go["S3"], "I3mn116");
    EXPECT_FALSE(page("I3mn110"));  // not taken: left as it was
    EXPECT_EQ(go["S3"], "I3mn116");
    flag("Qualified", true);
    EXPECT_TRUE(page("I3mn110"));
    EXPECT_EQ(go["S3"], "I3mn112");
}

TEST_F(Callbacks, ProvincePageLinksTheProvinceIntoBothReturns) {
    auto slotPage = [](int ret) {
        InterviewPages* root = tp(ret)->interviewPages.get();
        InterviewPages* linker = root->findPage2("I4mn36");
        return linker ? root->children.objectAtIndex(static_cast<std::size_t>(linker->currIndex + 1))->pageName
                      : std::string("<no I4mn36>");
    };
    InterviewPages* linker = tp(0)->interviewPages->findPage2("I4mn36");
    ASSERT_NE(linker, nullptr);
    const std::size_t pages = tp(0)->interviewPages->children.count();
    const std::string placeholder = slotPage(0);
    for (const char* stored : {"", "Yukon"}) {  // nothing chosen; not a province
        copy("ID")->field("dec31_province")->setFieldValue(stored);
        EXPECT_FALSE(page("I4mn36", linker)) << stored;
        EXPECT_EQ(slotPage(0), placeholder) << stored;
    }
    copy("ID")->field("dec31_province")->setFieldValue("Ontario");
    EXPECT_FALSE(page("I4mn36", linker));  // the walk never shows it
    EXPECT_EQ(slotPage(0), "I4mn40ON");
    EXPECT_EQ(slotPage(1), "I4mn40ON");  // with one return in use too
    copy("ID")->field("dec31_province")->setFieldValue("MB");
    EXPECT_FALSE(page("I4mn36", linker));
    EXPECT_EQ(slotPage(0), "I4mn40MB");
    EXPECT_EQ(tp(0)->interviewPages->children.count(), pages);
}

// Every flag that a callback reads or writes is in the flag tree of a fresh return.
TEST_F(Callbacks, EveryCallbackFindsItsFlags) {
    for (const std::string& n : Interview_callbacks::pageConditionNames()) {
        if (n == "I4mn36") continue;  // relinks the province
        for (int turn : {0, 1}) {
            currTaxpayer = turn;
            page(n.c_str(), tp(turn)->interviewPages->findPage2(n));
        }
    }
    currTaxpayer = 0;
    for (const std::string& n : Interview_callbacks::blockConditionNames()) block(n.c_str());
    for (const std::string& n : Interview_callbacks::valueNames()) value(n.c_str());
    for (const std::string& f : modelFaults()) EXPECT_EQ(f.rfind("no interview flag", 0), std::string::npos) << f;
    clearModelFaults();
}
