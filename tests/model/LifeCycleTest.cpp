#include <gtest/gtest.h>

#include <algorithm>

#include "forms/FormFactory.h"
#include "model/LifeCycle.h"
#include "model/Startup.h"
#include "support/ModelTest.h"
#include "support/TestForms.h"

using namespace qm;

namespace lifecycle {

// Six tick boxes for the option boxes.
class FormOPT : public FormData {
    QM_FORM_METHODS(FormOPT)
public:
    void add_fields() override {
        FormData::add_fields();
        pageNum = 1;
        for (const char* n : {"x1", "x2", "x3", "x4", "x5", "x6"}) new_field(n, fieldTypeText);
    }
};
class FormOPTs : public FormTypeOf<FormOPT> {
public:
    void init() override {
        FormBase::init();
        formName = "OPT";
        add_formData();
    }
};

// A child form reading its parent's amount.
class FormTC : public FormDataChild {
    QM_FORM_METHODS(FormTC)
public:
    void add_fields() override {
        FormData::add_fields();
        new_field("from_parent", fieldTypeMoney);
        new_field("own", fieldTypeMoney);
    }
    void from_parent_cal() { setResult(fieldValue("a", "parent").doubleValue()); }
};
class FormTCs : public ChildFormTypeOf<FormTC> {
public:
    int detached = 0;
    void init() override {
        FormBaseChild::init();
        formName = "TC";
    }
    void add_cal_srcs() override { add_field_src("from_parent", "a", "parent"); }
    void delete_formData(FormData* child) override {
        formDatas.erase(std::remove(formDatas.begin(), formDatas.end(), child), formDatas.end());
        ++detached;
    }
};

QM_METHODS_BEGIN(FormOPT, FormData)
QM_METHODS_END

QM_METHODS_BEGIN(FormTC, FormDataChild)
    QM_CAL(from_parent_cal)
QM_METHODS_END

}  // namespace lifecycle

namespace {

using lifecycle::FormTCs;

struct LifeCycleModel : qmtest::TestModel {
    LifeCycleModel() {
        for (auto& tp : taxpayers) {
            tp->add_form(makeFormType<lifecycle::FormOPTs>(), "OPT");
            tp->form("OPT")->formType = "D";
            tp->formList.items.push_back({"OPT", "D", "N", "Options", false});
            tp->add_form(makeFormType<FormTCs>(), "TC");
            tp->form("TC")->formType = "C";
            tp->formList.items.push_back({"TC", "C", "Y", "Child", false});
        }
        currFormIndex = 0;
    }
    FieldData* opt(const char* name) { return f("OPT", name); }
    void tick(const char* name, const char* value = "X") { opt(name)->setFieldValue(value); }
    std::string ticks() {
        std::string out;
        for (const char* n : {"x1", "x2", "x3", "x4", "x5", "x6"}) out += opt(n)->value.empty() ? "." : opt(n)->value;
        return out;
    }
    bool used(const char* form, int ret = 0) {
        auto& list = taxpayers[static_cast<std::size_t>(ret)]->formList;
        return list.getFormUsed(list.indexOf(form));
    }
};

}  // namespace

TEST(OptionBoxes, ClearTheOtherBoxesOfTheGroup) {
    LifeCycleModel m;
    // optionBox: a filled box clears its partner; an emptied box leaves it.
    m.tick("x2");
    m.tick("x1");
    optionBox("x1", "x2", m.opt("x1"));
    EXPECT_EQ(m.ticks(), "X.....");
    m.tick("x2");
    optionBox("x1", "x2", m.opt("x2"));
    EXPECT_EQ(m.ticks(), ".X....");
    m.tick("x2", "");
    m.tick("x1");
    m.tick("x1", "");
    optionBox("x1", "x2", m.opt("x1"));
    EXPECT_EQ(m.ticks(), "......");
    m.tick("x2");
    optionBox("x1", "x2", m.opt("x3"));  // not one of the pair
    EXPECT_EQ(m.ticks(), ".X....");

    // multiOptionBox acts only on "X" or "x".
    for (const char* n : {"x1", "x2", "x3", "x4", "x5"}) m.tick(n);
    m.tick("x6", "Y");
    multiOptionBox("x1", "x2", "x3", "x4", "x5", "x6", m.opt("x6"));
    EXPECT_EQ(m.ticks(), "XXXXXY");
    m.tick("x6", "x");
    multiOptionBox("x1", "x2", "x3", "x4", "x5", "x6", m.opt("x6"));
    EXPECT_EQ(m.ticks(), ".....x");

    // multiOptionBox1 acts on any text, only among the names given.
    for (const char* n : {"x1", "x2", "x3", "x4", "x5"}) m.tick(n);
    m.tick("x6", "1");
    multiOptionBox1(m.opt("x6"), "x6", "x1", "x2");
    EXPECT_EQ(m.ticks(), "..XXX1");
    multiOptionBox1(m.opt("x3"), "x3", "x4", "x5", "x6");
    EXPECT_EQ(m.ticks(), "..X...");

    // clearOption clears a filled field of the same copy, never the changed field itself.
    m.tick("x1");
    clearOption("x1", m.opt("x3"));
    clearOption("x3", m.opt("x3"));
    EXPECT_EQ(m.ticks(), "..X...");
    EXPECT_TRUE(modelFaults().empty());
}

TEST(VisitedProvinces, HoldTwoLetterCodesInUpperCase) {
    LifeCycleModel m;
    addProv("on");
    addProv("ON");
    addProv("ONT");
    addProv("");
    addProv("ab");
    EXPECT_EQ(thisWorkBook->VisitedProvince, (std::set<std::string>{"AB", "ON"}));
    EXPECT_TRUE(foundProv("ON428"));
    EXPECT_TRUE(foundProv("ab(s2)"));
    EXPECT_FALSE(foundProv("ABIL"));
    EXPECT_FALSE(foundProv(""));
    EXPECT_FALSE(foundProv("BC428"));
    resetProv();
    EXPECT_FALSE(foundProv("ON428"));
}

TEST(ProvinceSwitch, SwitchesTheProvincesFormsAndLeavesTheOthers) {
    LifeCycleModel m;
    for (auto* row : {"S10", "ABIL", "QCX"}) taxpayers[0]->formList.items.push_back({row, "N", "N", row, false});
    auto& list = taxpayers[0]->formList;
    list.setFormUsed(list.indexOf("ABIL"), true);
    list.setFormUsed(list.indexOf("TS"), true);

    m.f("TA", "a")->setFieldValue("1000");
    adjustSheets("ON");
    EXPECT_TRUE(m.used("ON428"));
    EXPECT_FALSE(m.used("AB428"));
    EXPECT_FALSE(m.used("S10"));
    // Switching on recalculates the form's outside sources, whatever the province test of the push.
    EXPECT_EQ(m.f("ON428", "tax")->dispValue(), "100.00");

    m.f("TA", "a")->setFieldValue("2000");  // ON is current: AB428 is not recalculated
    EXPECT_EQ(m.f("AB428", "tax")->dispValue(), "");
    currProvince = "AB";
    adjustSheets("AB");
    EXPECT_TRUE(m.used("AB428"));
    EXPECT_FALSE(m.used("ON428"));
    EXPECT_EQ(m.f("AB428", "tax")->dispValue(), "200.00");
    EXPECT_TRUE(m.used("ABIL"));
    EXPECT_TRUE(m.used("TS"));
    EXPECT_FALSE(m.used("TD"));

    adjustSheets("QC");
    EXPECT_TRUE(m.used("S10"));
    EXPECT_FALSE(m.used("AB428"));
    EXPECT_TRUE(m.used("QCX"));  // the first two letters are the province
    adjustSheets("");
    EXPECT_FALSE(m.used("S10"));
    EXPECT_FALSE(m.used("QCX"));
    EXPECT_TRUE(m.used("ABIL"));
    EXPECT_TRUE(modelFaults().empty());
}

TEST(ChildForms, AttachAndDetachThroughTheParentsSlot) {
    LifeCycleModel m;
    auto* tc = static_cast<FormTCs*>(taxpayers[0]->form("TC"));
    FormData* parent = taxpayers[0]->form("TA")->copy(0);
    m.f("TA", "a")->setFieldValue("50");

    coupleForms("box", "X", "TA", "TC", 3);
    ASSERT_EQ(m.headless.alerts.size(), 1u);
    EXPECT_EQ(m.headless.alerts[0].message, "Child form TC is added.");
    FormDataChild* child = getChildForm(parent, 2);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parentForm, parent);
    EXPECT_EQ(child->parentFormName, "TA");
    EXPECT_EQ(tc->formDatas, std::vector<FormData*>{child});
    EXPECT_EQ(child->field("from_parent")->dispValue(), "50.00");  // recalculated at once
    m.f("TA", "a")->setFieldValue("70");
    EXPECT_EQ(child->field("from_parent")->dispValue(), "70.00");  // and follows its parent
    EXPECT_TRUE(m.headless.hasEvent("generateFormList:"));

    // A second parent copy gets its own child.
    m.addCopy("TA");
    currFormIndex = 1;
    coupleForms("box", "X", "TA", "TC", 3);
    FormDataChild* child1 = getChildForm(taxpayers[0]->form("TA")->copy(1), 2);
    ASSERT_NE(child1, nullptr);
    EXPECT_NE(child1, child);
    EXPECT_EQ(tc->formDatas.size(), 2u);
    EXPECT_EQ(getFormIndex(tc->formDatas, static_cast<FormData*>(child1)), 1);

    currFormIndex = 0;
    coupleForms("box", "", "TA", "TC", 3);
    EXPECT_EQ(m.headless.alerts.back().message, "Child form TC is deleted.");
    EXPECT_EQ(getChildForm(parent, 2), nullptr);
    EXPECT_EQ(tc->detached, 1);
    EXPECT_EQ(tc->formDatas, std::vector<FormData*>{child1});
    EXPECT_EQ(tc->hideFormDatas.size(), 2u);  // the detached copy is kept

    coupleForms("box", "", "TA", "TC", 3);  // nothing attached: no message
    EXPECT_EQ(m.headless.alerts.size(), 3u);
    coupleForms("box", "X", "TA", "TC", 3);  // attaching again makes a new copy
    EXPECT_NE(getChildForm(parent, 2), child);
    EXPECT_EQ(tc->hideFormDatas.size(), 3u);
    EXPECT_TRUE(getChildForm(parent, 5) == nullptr);
    EXPECT_TRUE(modelFaults().empty());
}

TEST(DeleteCopy, CopyZeroOfAMultiCopySlipHandsItsReadersToTheNextCopy) {
    LifeCycleModel m;
    m.addCopy("TS");
    m.addCopy("TS");
    FormBase* ts = taxpayers[0]->form("TS");
    FormData* c0 = ts->copy(0);
    FormData* c1 = ts->copy(1);
    FormData* c2 = ts->copy(2);
    c0->field("amt")->setFieldValue("100");
    c1->field("amt")->setFieldValue("200");
    c2->field("amt")->setFieldValue("300");
    EXPECT_EQ(m.f("TA", "slips")->dispValue(), "600.00");

    deleForm("TS", 0);
    ASSERT_EQ(ts->copyCount(), 2u);
    EXPECT_EQ(ts->copy(0), c1);
    EXPECT_EQ(ts->copy(1), c2);
    EXPECT_EQ(ts->calculationForm, c0);
    EXPECT_EQ(m.f("TA", "slips")->dispValue(), "500.00");
    EXPECT_EQ(m.f("TA", "slips")->calculationLocal.srcField.find("TS+amt"), c1->field("amt"));
    c1->field("amt")->setFieldValue("250");
    EXPECT_EQ(m.f("TA", "slips")->dispValue(), "550.00");
    EXPECT_EQ(currForm, "TS");
    EXPECT_EQ(currFormIndex, 0);
    EXPECT_EQ(currPageIndex, 1);
    EXPECT_FALSE(thisWorkBook->saved);

    // Deleting the last copy shows the copy before it.
    deleForm("TS", 1);
    EXPECT_EQ(ts->copyCount(), 1u);
    EXPECT_EQ(currFormIndex, 0);
    EXPECT_EQ(m.f("TA", "slips")->dispValue(), "250.00");
    EXPECT_TRUE(modelFaults().empty());
}

TEST(DeleteCopy, TheOnlyCopyIsClearedAndTheFormLeavesTheList) {
    LifeCycleModel m;
    taxpayers[0]->addForm("TM");
    ASSERT_TRUE(m.used("TM"));
    m.f("TM", "own")->setFieldValue("40");
    m.f("TA", "a")->setFieldValue("2");
    EXPECT_EQ(m.f("TM", "dest")->dispValue(), "42.00");
    thisWorkBook->saved = true;

    deleForm("TM", 0);
    EXPECT_EQ(taxpayers[0]->form("TM")->copyCount(), 1u);
    EXPECT_EQ(m.f("TM", "own")->value, "");
    EXPECT_EQ(m.f("TM", "dest")->dispValue(), "2.00");  // calculated fields keep following their sources
    EXPECT_FALSE(m.used("TM"));
    EXPECT_EQ(currForm, "OPT");  // the next fixed form of the list
    EXPECT_EQ(currFormIndex, 0);
    EXPECT_FALSE(thisWorkBook->saved);
    EXPECT_TRUE(m.headless.hasEvent("showForm:OPT 0 1"));
    EXPECT_TRUE(m.headless.hasEvent("refreshChart:"));
}

TEST(DeleteCopy, ACopySplitWithTheSpouseAsksAboutTheTwin) {
    LifeCycleModel m;
    taxpayerNumber = 2;
    FormData* mine = m.addCopy("TS", 0);
    FormData* twin = m.addCopy("TS", 1);
    mine->spouseForm = twin;
    twin->spouseForm = mine;

    m.headless.answers.push_back(1);  // No
    deleForm("TS", 1);
    ASSERT_EQ(m.headless.alerts.size(), 1u);
    EXPECT_EQ(m.headless.alerts[0].message,
              "You have split the TS with your spouse. Do you also want to delete it from your spouse return?");
    EXPECT_EQ(taxpayers[1]->form("TS")->copyCount(), 2u);
    EXPECT_EQ(twin->spouseForm, nullptr);

    mine = m.addCopy("TS", 0);
    mine->spouseForm = twin;
    twin->spouseForm = mine;
    m.headless.answers.push_back(0);  // Yes
    deleForm("TS", 1);
    EXPECT_EQ(taxpayers[0]->form("TS")->copyCount(), 1u);
    EXPECT_EQ(taxpayers[1]->form("TS")->copyCount(), 1u);
    EXPECT_EQ(currTaxpayer, 0);
    EXPECT_TRUE(modelFaults().empty());
}

TEST(DeleteCopy, RemovesTheChildFormsOfTheCopy) {
    LifeCycleModel m;
    auto* tc = static_cast<FormTCs*>(taxpayers[0]->form("TC"));
    m.addCopy("TA");
    currFormIndex = 1;
    coupleForms("box", "X", "TA", "TC", 1);
    FormDataChild* child = getChildForm(taxpayers[0]->form("TA")->copy(1), 0);
    ASSERT_NE(child, nullptr);
    child->field("own")->setFieldValue("9");

    deleForm("TA", 1);
    EXPECT_TRUE(tc->formDatas.empty());
    EXPECT_TRUE(tc->hideFormDatas.empty());
    EXPECT_EQ(tc->ownedCopyCount(), 0u);  // freed with its parent
    // The parent's amount no longer reaches the removed child.
    EXPECT_EQ(m.f("TA", "a")->calculation->destField.find("TC+from_parent"), nullptr);
}

// A deleted copy is freed once nothing reaches it: a copy after the first at
// once, a copy 0 that took the place of the first once the next takes its
// readers. The first copy 0, which the links name, stays. No list keeps a
// field of a freed copy.
TEST(DeleteCopy, FreesTheCopyOnceNothingReachesIt) {
    LifeCycleModel m;
    FormBase* tm = taxpayers[0]->form("TM");
    FormBase* ts = taxpayers[0]->form("TS");
    FormData* first = tm->copy(0);
    FormData* firstSlip = ts->copy(0);
    const std::size_t owned = tm->ownedCopyCount();
    for (int k = 0; k < 3; ++k) m.addCopy("TM");
    m.addCopy("TS");
    m.addCopy("TS");
    for (int k = 0; k < 4; ++k) tm->copy(static_cast<std::size_t>(k))->field("own")->setFieldValue(std::to_string(k + 1));
    reviewFieldList = {tm->copy(2)->field("own"), first->field("own")};

    deleForm("TM", 2);  // own 3
    EXPECT_EQ(tm->ownedCopyCount(), owned + 2);
    EXPECT_EQ(reviewFieldList[0], nullptr);  // the review item of the copy goes nowhere
    EXPECT_EQ(reviewFieldList[1], first->field("own"));

    deleForm("TM", 0);  // own 1: the first copy 0 stays, the links name it
    EXPECT_EQ(tm->ownedCopyCount(), owned + 2);
    EXPECT_EQ(tm->calculationForm, first);
    m.addCopy("TM");  // added while the second copy is copy 0: its total reads that copy
    tm->copy(2)->field("own")->setFieldValue("5");
    deleForm("TM", 0);  // own 2: its readers go to the next copy, and it goes
    EXPECT_EQ(tm->ownedCopyCount(), owned + 2);  // the first copy 0 and the two listed
    ASSERT_EQ(tm->copyCount(), 2u);
    // The copy added while it was copy 0 read its total by the form's name: it
    // reads the new copy 0 now, and no link reaches the copy freed.
    EXPECT_EQ(tm->copy(1)->field("total")->calculationLocal.srcField.find("TM+own"), tm->copy(0)->field("own"));
    EXPECT_EQ(qmtest::linksToReleasedCopies(), std::vector<std::string>{});
    tm->copy(0)->field("own")->setFieldValue("7");
    for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(tm->copy(k)->field("total")->numValue, 12) << k;

    deleForm("TS", 0);  // the slips' first copy 0 stays; the fixed form reads the next one
    EXPECT_EQ(ts->calculationForm, firstSlip);
    ts->copy(0)->field("amt")->setFieldValue("40");
    EXPECT_EQ(m.f("TA", "slips")->numValue, 40);

    EXPECT_EQ(qmtest::linksToReleasedCopies(), std::vector<std::string>{});

    clearForms();
    EXPECT_EQ(qmtest::linksToReleasedCopies(), std::vector<std::string>{});
    for (FormBase* type : {tm, ts}) {
        // The first copy 0 beside the one left.
        EXPECT_EQ(type->ownedCopyCount(), owned + 1) << type->formName;
        EXPECT_EQ(type->copyCount(), 1u) << type->formName;
    }
    EXPECT_TRUE(modelFaults().empty());
}

// Child copies detached before go when the forms are cleared, their links with them.
TEST(ClearForms, FreesTheChildCopiesDetachedBefore) {
    LifeCycleModel m;
    auto* tc = static_cast<FormTCs*>(taxpayers[0]->form("TC"));
    for (int round = 0; round < 2; ++round) {
        coupleForms("box", "X", "TA", "TC", 3);
        coupleForms("box", "", "TA", "TC", 3);
        coupleForms("box", "X", "TA", "TC", 3);
        EXPECT_EQ(tc->ownedCopyCount(), 2u);
        clearForms();
        EXPECT_EQ(tc->ownedCopyCount(), 0u);
        EXPECT_TRUE(tc->hideFormDatas.empty());
        EXPECT_EQ(m.f("TA", "a")->calculation->destField.find("TC+from_parent"), nullptr);
        m.f("TA", "a")->setFieldValue("5");  // reaches no freed child
    }
    EXPECT_TRUE(modelFaults().empty());
}

TEST(ClearForms, LeavesOneCopyOfEachFormAndOnlyFixedFormsInUse) {
    LifeCycleModel m;
    taxpayerNumber = 2;
    m.f("TA", "a")->setFieldValue("10");
    m.f("TA", "a", 0, 1)->setFieldValue("20");
    taxpayers[0]->addForm("TS");
    taxpayers[0]->addForm("TS");
    FormData* ts1 = taxpayers[0]->form("TS")->copy(1);
    FormData* twin = taxpayers[1]->form("TS")->copy(0);
    ts1->spouseForm = twin;
    twin->spouseForm = ts1;
    coupleForms("box", "X", "TA", "TC", 1);
    addProv("ON");
    taxpayers[0]->interviewFlagsTree->addChild("flagA")->flag = true;
    auto& td = taxpayers[0]->formList;
    td.setFormUsed(td.indexOf("TD"), true);

    clearForms();
    for (auto& tp : taxpayers) {
        for (FormBase* type : tp->allForms.objectEnumerator()) {
            if (type->isChild()) {
                EXPECT_TRUE(type->formDatas.empty());
                continue;
            }
            EXPECT_EQ(type->copyCount(), 1u) << type->formName;
            EXPECT_EQ(type->copy(0)->spouseForm, nullptr) << type->formName;
        }
        for (const FormItem& row : tp->formList.items) {
            if (row.type != "D") {
                EXPECT_FALSE(row.used) << row.name;
            }
        }
    }
    EXPECT_EQ(twin->spouseForm, nullptr);
    EXPECT_EQ(m.f("TA", "a")->value, "");
    EXPECT_EQ(m.f("TA", "sum")->numValue, 0);
    EXPECT_EQ(m.f("TA", "a", 0, 1)->value, "");
    EXPECT_EQ(m.f("TS", "percentage_internal")->numValue, 1);  // 100 %  // starting values again
    EXPECT_EQ(getChildForm(taxpayers[0]->form("TA")->copy(0), 0), nullptr);
    EXPECT_FALSE(foundProv("ON428"));
    EXPECT_FALSE(taxpayers[0]->interviewFlagsTree->child("flagA")->flag);
    EXPECT_FALSE(clearing);
    EXPECT_FALSE(inBatch);
    EXPECT_EQ(m.headless.status, "");
    EXPECT_TRUE(m.headless.hasEvent("restoreValue:"));
    EXPECT_TRUE(m.headless.hasEvent("hideQuickJump:"));
    EXPECT_EQ(currTaxpayer, 1);
    EXPECT_TRUE(modelFaults().empty());
}

// Clearing frees the copies it drops, so opening file after file does not
// keep every earlier file's copies alive.
TEST(ClearForms, FreesTheCopiesItDrops) {
    LifeCycleModel m;
    FormBase* ts = taxpayers[0]->form("TS");
    const std::size_t owned = ts->ownedCopyCount();
    for (int round = 0; round < 3; ++round) {
        taxpayers[0]->addForm("TS");
        taxpayers[0]->addForm("TS");
        taxpayers[0]->addForm("TS");
        ts->copy(2)->field("amt")->setFieldValue("5");
        clearForms();
        EXPECT_EQ(ts->copyCount(), 1u);
        EXPECT_EQ(ts->ownedCopyCount(), owned);
    }
    EXPECT_TRUE(modelFaults().empty());
}

// A return holds at most maxFormCopies copies of a form; one more is refused with a message.
TEST(AddForm, StopsAtTheMostCopiesAReturnHolds) {
    LifeCycleModel m;
    FormBase* ts = taxpayers[0]->form("TS");
    while (ts->copyCount() < maxFormCopies) taxpayers[0]->addForm("TS");
    m.headless.alerts.clear();
    taxpayers[0]->addForm("TS");
    EXPECT_EQ(ts->copyCount(), maxFormCopies);
    ASSERT_EQ(m.headless.alerts.size(), 1u);
    EXPECT_EQ(m.headless.alerts[0].message, "A return can hold at most 1000 copies of form TS.");
    EXPECT_EQ(currTaxpayer, 0);
}

TEST(FormVisibility, FixedFormsAndUsedOptionalOrProvincialForms) {
    LifeCycleModel m;
    auto& list = taxpayers[0]->formList;
    list.setFormUsed(list.indexOf("ON428"), true);
    list.setFormUsed(list.indexOf("TC"), true);
    struct Case {
        const char* form;
        bool visible;
    } cases[] = {{"TA", true}, {"OPT", true}, {"TS", false}, {"ON428", true}, {"AB428", false},
                 {"TC", false}, {"NOPE", false}};
    for (const auto& c : cases) EXPECT_EQ(formVisible(0, c.form), c.visible) << c.form;
    EXPECT_FALSE(formVisible(1, "ON428"));
    EXPECT_FALSE(formVisible(7, "TA"));
}

class ProvinceSwitchModel : public qmtest::ModelTest {
protected:
    ProvinceSwitchModel() : ModelTest(false) {}
};

TEST_F(ProvinceSwitchModel, SwitchesWholeProvincialSetsOfTheReturn) {
    Taxpayer* tp = taxpayers[0].get();
    auto used = [&](const char* form) { return tp->formList.getFormUsed(tp->formList.indexOf(form)); };
    tp->addForm("ABIL");

    currProvince = "ON";
    adjustSheets("ON");
    for (const char* f : {"ON428", "ON479", "ON(WS)", "ON(S2)", "ON(S11)"}) {
        EXPECT_TRUE(used(f)) << f;
        EXPECT_FALSE(tp->form(f)->internalField) << f;  // deferred forms are set up
    }
    EXPECT_FALSE(used("AB428"));
    EXPECT_FALSE(used("S10"));

    currProvince = "AB";
    adjustSheets("AB");
    for (const char* f : {"AB428", "AB(WS)", "AB(S2)", "AB(S11)"}) EXPECT_TRUE(used(f)) << f;
    for (const char* f : {"ON428", "ON479", "ON(S11)"}) EXPECT_FALSE(used(f)) << f;
    EXPECT_TRUE(used("ABIL"));
    EXPECT_FALSE(used("S10"));
    EXPECT_FALSE(used("T4"));
    EXPECT_TRUE(taxpayers[1]->form("AB(WS)")->internalField);  // the other return is not touched

    currProvince = "QC";
    adjustSheets("QC");
    EXPECT_TRUE(used("S10"));
    EXPECT_FALSE(used("AB428"));
    EXPECT_TRUE(used("ABIL"));
}
