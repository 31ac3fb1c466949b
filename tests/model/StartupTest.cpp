/*
 * Checks the model that startup builds for two returns: its form types and their order, which of
 * them wait for a first use, the kind the form list gives them, and their help links. The expected
 * names stand in two long strings that are split into words and compared with the live model.
 * Other tests change the model through addForm and look at copies, use marks and the events
 * recorded by the headless services. The last test starts the model again over a changed one and
 * expects nothing of the change to remain.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/FormFactory.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "support/ModelTest.h"

using namespace qm;

namespace {

// Reading with >> skips any run of blanks, so the joined string pieces above the tests need only
// one blank at each seam. Without it two names would merge into one and the count of 176 would
// fail.
std::vector<std::string> split(const char* text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The form types of a return in the order they are made.
const char* const creationOrder =
    "BLANK ID T1 WS S1 S2 S3 S3A S4 S5 S6 S7 S8 S9 S10 S11 S12 AB428 AB(WS) AB(S2) AB(S11) BC428 BC479 "
    "BC(WS) BC(S2) BC(S11) MB428 MB479 MB(WS) MB(S2) MB(S11) NB428 NB(WS) NB(S2) NB(S11) NL428 NL(WS) "
    "NL(S2) NL(S11) NS428 NS(WS) NS(S2) NS(S11) NT428 NT479 NT(WS) NT(S2) NT(S11) NU428 NU479 NU(WS) "
    "NU(S2) NU(S11) ON428 ON479 ON(WS) ON(S2) ON(S11) PE428 PE(WS) PE(S2) PE(S11) SK428 SK479 SK(WS) "
    "SK(S2) SK(S11) YT428 YT479 YT432 YT(WS) YT(S2) YT(S11) ABIL APPENDIX CARRY DONATION LOSS MEDICAL "
    "RPP CPT20 GST370 RC210 RC267 RC268 RC269 RC62 RC71 RL-1 SUM T101 T2202A T4 T3 T4A T4A(OAS) T4A(P) "
    "T4A-RCA T4E T4F T4PS T4RIF T4RSP T5 T5003 T5007 T5008 T5013 T5013A T1005 T1014 T1014-1 T1014WS "
    "T1032 T1043 T1129 T1139 T1163 T1164 T1170 T1172 T1175 T1206 T1212 T1221 T1223 T1229 T1231 T1232 "
    "T1237 T1241 T1249 T1256 T1256-1 T1258 T1272 T1273 T1274 T1284 T1285 T1297 T1299 T1317 T1A T1-DD "
    "T1-M T2017 T2032 T2036 T2038(IND) T2042 T2121 T2124 T2125 T2204 T2205 T2209 T2222 T4164 T5004 T626 "
    "T657 T691 T746 T776 T777 T778 T88 T89 T929 T936 TL2 MOTOR Field Sfield X12";

// The forms set up on their first use.
const char* const deferredForms =
    "AB(WS) AB(S2) AB(S11) BC479 BC(WS) BC(S2) BC(S11) MB479 MB(WS) MB(S2) MB(S11) NB(WS) NB(S2) NB(S11) "
    "NL(WS) NL(S2) NL(S11) NS(WS) NS(S2) NS(S11) NT479 NT(WS) NT(S2) NT(S11) NU479 NU(WS) NU(S2) NU(S11) "
    "ON479 ON(WS) ON(S2) ON(S11) PE(WS) PE(S2) PE(S11) SK479 SK(S2) SK(S11) YT432 YT(WS) YT(S2) YT(S11) "
    "MEDICAL SUM T1005 T1014 T1014WS T1032 T1043 T1129 T1163 T1164 T1170 T1223 T1232 T1249 T1256 "
    "T1256-1 T1258 T1272 T1273 T1274 T1284 T1285 T1297 T1299 T1317 T1-DD T1-M T2017 T2032 T2038(IND) "
    "T2042 T2121 T2124 T2125 T4164 T746 T776 T777 T778 T88 T89 T929";

// Types that start with no copy of their own, unlike all the others, which start with one.
const std::set<std::string> childForms = {"T1139", "T1175", "MOTOR"};

// Gives the tests short access to the recorded services and to fields. The tests change the shared
// taxpayers, so each one has to start from a newly built model.
class Startup : public qmtest::ModelTest {
protected:
    HeadlessServices& ui = headless;
    Startup() : ModelTest(false) {}
    // Takes the form first and the name second, the reverse of findField, and defaults to copy 0
    // of return 0.
    FieldData* field(const char* form, const char* name, int copy = 0, int ret = 0) {
        return findField(name, form, copy, ret);
    }
};

}  // namespace

// Walks both returns in creation order and sorts each type into one of three groups: child,
// waiting for its first use, or set up at once. The groups must add up: 89 + 84 + 3 = 176.
TEST_F(Startup, BuildsBothReturnsWithEveryFormTypeInOrder) {
    const std::vector<std::string> order = split(creationOrder);
    const std::vector<std::string> deferredList = split(deferredForms);
    // As a set it drops repeats, so the size check below also proves that the 84 names differ.
    const std::set<std::string> deferred(deferredList.begin(), deferredList.end());
    ASSERT_EQ(order.size(), 176u);
    ASSERT_EQ(deferred.size(), 84u);
    EXPECT_EQ(allFormNames(), order);

    ASSERT_EQ(taxpayers.size(), 2u);
    for (auto& tp : taxpayers) {
        // An ASSERT, because the loop below reads by index up to order.size() and must not run
        // past the forms.
        ASSERT_EQ(tp->allForms.count(), 176u);
        int eager = 0, waiting = 0, child = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            FormBase* type = tp->allForms.objectAtIndex(i);
            ASSERT_NE(type, nullptr);
            EXPECT_EQ(type->formName, order[i]);
            EXPECT_EQ(type->parent, tp.get());
            // Looking the form up by name must give the very object found by position, which two
            // types sharing a name could not both satisfy.
            EXPECT_EQ(tp->form(order[i]), type);
            if (childForms.count(order[i])) {
                ++child;
                EXPECT_EQ(type->copyCount(), 0u) << order[i];
                EXPECT_NE(dynamic_cast<FormBaseChild*>(type), nullptr) << order[i];
                // A child type has no copy, so the checks for one copy and for deferred setup do
                // not apply to it.
                continue;
            }
            EXPECT_EQ(type->copyCount(), 1u) << order[i];
            // internalField is true exactly while a form still waits to be set up; the first
            // addForm turns it off.
            EXPECT_EQ(type->internalField, deferred.count(order[i]) > 0) << order[i];
            (type->internalField ? waiting : eager) += 1;
        }
        EXPECT_EQ(eager, 89);
        EXPECT_EQ(waiting, 84);
        EXPECT_EQ(child, 3);
    }
    EXPECT_EQ(currTaxpayer, 0);
    EXPECT_EQ(taxpayerNumber, 1);
    EXPECT_TRUE(calculation_inited);
    EXPECT_FALSE(initAllForm);
    // Packs the three numbers into one figure: 1 * 100 + 1 * 10 + 1 = 111.
    EXPECT_EQ(version * 100 + subVersion * 10 + miniVersion, 111);
    EXPECT_EQ(packageCode, 3);
    EXPECT_TRUE(thisWorkBook->saved);
    EXPECT_TRUE(ui.hasEvent("log:init taxpayer 0"));
    EXPECT_TRUE(ui.hasEvent("log:init taxpayer 1"));
    // Reports each recorded fault by its own text, where a check for an empty list would not show
    // what went wrong.
    for (const auto& fault : modelFaults()) ADD_FAILURE() << fault;
}

// Compares each listed entry with the form type of the same name. Names such as BLANK are not in
// the list, so the walk follows the list and not allForms.
TEST_F(Startup, FormListGivesEveryFormItsKind) {
    for (auto& tp : taxpayers) {
        const formlist& list = tp->formList;
        ASSERT_GT(list.iFormcount(), 0);
        EXPECT_EQ(list.parent, tp.get());
        std::set<std::string> seen;
        for (int i = 0; i < list.iFormcount(); ++i) {
            const std::string& name = list.getForm(i);
            // insert reports false in second when the name was already there, which is how a
            // repeated entry is caught.
            EXPECT_TRUE(seen.insert(name).second) << "listed twice: " << name;
            FormBase* type = tp->form(name);
            ASSERT_NE(type, nullptr) << name;
            EXPECT_EQ(type->formType, list.getFormType(i)) << name;
            EXPECT_EQ(type->formMultiFormData, list.getMulti(i) != "N") << name;
            EXPECT_FALSE(list.getFormUsed(i)) << name;
            EXPECT_FALSE(list.getFormTitle(i).empty()) << name;

            const std::string prefix = name.substr(0, 2);
            // The first two letters decide: AB428 and AB(S2) both give AB and count as provincial.
            // ABIL starts the same way but is not, so it is ruled out by its full name.
            bool provincialSet = name != "ABIL" &&
                                 std::set<std::string>{"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON",
                                                       "PE", "SK", "YT"}
                                     .count(prefix);
            // Compares two truths, so it fails both for a provincial form without kind P and for
            // any other form that has it.
            EXPECT_EQ(list.getFormType(i) == "P", provincialSet) << name;
            EXPECT_EQ(list.getFormType(i) == "C", childForms.count(name) > 0) << name;
        }
        for (const char* fixed : {"ID", "T1", "S1", "WS"}) EXPECT_EQ(tp->form(fixed)->formType, "D") << fixed;
    }
}

TEST_F(Startup, HelpLinksEndWithTheirLastAssignment) {
    struct Case {
        const char* form;
        const char* field;
        const char* help;
    } cases[] = {{"T1", "line229", "s3rf9"}, {"S1", "line310", "s4rf18"}, {"T1", "line101", "s3rf3"},
                 {"T1", "line235", "s3rf28"}, {"T1", "line219", "s3rf38"}, {"S1", "line425", "s3rf19"},
                 {"T1", "line452", "s4rf15"}, {"S3", "line192", "s3rf53"}, {"T1", "line476", "s5rf2"}};
    // Both returns are checked, since each has its own field objects.
    for (int ret = 0; ret < 2; ++ret)
        for (const auto& c : cases) {
            FieldData* f = field(c.form, c.field, 0, ret);
            ASSERT_NE(f, nullptr) << c.form << " " << c.field;
            EXPECT_EQ(f->helpFile(), c.help) << c.form << " " << c.field;
        }
}

TEST_F(Startup, AddFormAddsACopyOrPutsTheFormInUse) {
    // Return 0 is the current one, so adding a form here also rebuilds the navigation list.
    Taxpayer* tp = taxpayers[0].get();
    // A fixed form gets copy 1 with its links and starting values.
    ASSERT_EQ(tp->formList.getFormType(tp->formList.indexOf("S3")), "D");
    tp->addForm("S3");
    EXPECT_EQ(tp->form("S3")->copyCount(), 2u);
    EXPECT_TRUE(ui.hasEvent("generateFormList:"));

    // An optional slip is first put in use, then gets copies.
    FormBase* t4 = tp->form("T4");
    tp->addForm("T4");
    EXPECT_EQ(t4->copyCount(), 1u);
    // The first addForm left the copy count at 1 and only set the use mark; the second call is the
    // one that adds a copy.
    EXPECT_TRUE(formUsed("T4"));
    tp->addForm("T4");
    EXPECT_EQ(t4->copyCount(), 2u);
    // A new copy must declare as many fields as the first.
    EXPECT_EQ(t4->copy(1)->fields().size(), t4->copy(0)->fields().size());

    // Names that are not listed change nothing.
    tp->addForm("NOPE");
    tp->addForm("BLANK");
    // A child form is only marked; its copies come with a parent copy.
    tp->addForm("MOTOR");
    tp->addForm("MOTOR");
    EXPECT_EQ(tp->form("MOTOR")->copyCount(), 0u);

    // The return not shown does not rebuild the navigation list.
    ui.events.clear();
    taxpayers[1]->addForm("T4");
    taxpayers[1]->addForm("T4");
    EXPECT_EQ(taxpayers[1]->form("T4")->copyCount(), 2u);
    EXPECT_FALSE(ui.hasEvent("generateFormList:"));
    // T4 of return 0 keeps its own two copies: the calls on return 1 reached only that return.
    EXPECT_EQ(t4->copyCount(), 2u);
    EXPECT_EQ(currTaxpayer, 0);
}

TEST_F(Startup, ADeferredFormIsSetUpOnItsFirstUse) {
    Taxpayer* tp = taxpayers[0].get();
    FormBase* sum = tp->form("SUM");
    ASSERT_TRUE(sum->internalField);
    // Taken before the first use, because setup may add fields but must not lose any.
    std::size_t before = sum->copy(0)->fields().size();
    tp->addForm("SUM");
    EXPECT_FALSE(sum->internalField);
    EXPECT_GE(sum->copy(0)->fields().size(), before);
    // First use sets up the copy already there and does not add a second one.
    EXPECT_EQ(sum->copyCount(), 1u);
    EXPECT_EQ(ui.status, "");
    // Setup is done per return: using SUM in return 0 leaves the one in return 1 waiting.
    EXPECT_TRUE(taxpayers[1]->form("SUM")->internalField);
    for (const auto& fault : modelFaults()) ADD_FAILURE() << fault;
}

// The added S3 copy and the cleared saved flag are two marks on the old model; after startModel
// the copy count is back to 1 and the flag is true again.
TEST_F(Startup, StartingAgainBuildsAFreshModel) {
    taxpayers[0]->addForm("S3");
    thisWorkBook->saved = false;
    startModel(returnForms());
    EXPECT_EQ(taxpayers[0]->form("S3")->copyCount(), 1u);
    EXPECT_TRUE(thisWorkBook->saved);
    EXPECT_TRUE(calculation_inited);
}
