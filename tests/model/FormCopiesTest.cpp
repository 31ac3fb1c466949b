// The fields and links of later copies of a form: a copy that declares the
// names copy 0 declared shares copy 0's list of names and takes its links from
// copy 0's; one that goes its own way must still find exactly its own fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/FormList.h"
#include "support/KeptGlobal.h"
#include "support/TestForms.h"

using namespace qm;
using namespace qmtest;

namespace {

// The names each new copy declares, in order; a name may come twice.
std::vector<std::vector<const char*>> plans;

class FormVar : public FormData {
    QM_FORM_METHODS(FormVar)
public:
    void add_fields() override {
        FormData::add_fields();
        const std::size_t made = parent ? parent->copyCount() : 0;
        for (const char* name : plans.at(made)) new_field(name, fieldTypeMoney);
    }
    void d_cal() { setResult(fieldValue("a").doubleValue() + fieldValue("b").doubleValue()); }
};

QM_METHODS_BEGIN(FormVar, FormData)
    QM_CAL(d_cal)
QM_METHODS_END

class FormVars : public FormTypeOf<FormVar> {
public:
    void init() override {
        FormBase::init();
        formName = "TV";
        add_formData();
    }
    void add_cal_srcs() override {
        for (const char* s : {"a", "b"}) add_field_src("d", s);
    }
};

// A form whose links depend on another form: its "d" reads TD's deferred
// field "inner" once TD is set up and has it.
class FormLate : public FormData {
    QM_FORM_METHODS(FormLate)
public:
    void add_fields() override {
        FormData::add_fields();
        for (const char* name : {"a", "d"}) new_field(name, fieldTypeMoney);
    }
    void d_cal() { setResult(fieldValue("a").doubleValue()); }
};

QM_METHODS_BEGIN(FormLate, FormData)
    QM_CAL(d_cal)
QM_METHODS_END

class FormLates : public FormTypeOf<FormLate> {
public:
    void init() override {
        FormBase::init();
        formName = "TL";
        add_formData();
    }
    void add_cal_srcs() override {
        add_field_src("d", "a");
        FormBase* td = parent ? parent->form("TD") : nullptr;
        if (td && td->copy(0)->field("inner")) add_field_src("d", "inner", "TD");
    }
};

// A form whose link code breaks the rule: it asks a value of another form.
class FormAsking : public FormTypeOf<FormLate> {
public:
    void init() override {
        FormBase::init();
        formName = "TK";
        add_formData();
    }
    void add_cal_srcs() override {
        add_field_src("d", "a");
        if (getFieldValue("a", "TA").doubleValue() != 0) add_field_src("d", "a", "TA");
    }
};

class FormCopies : public ::testing::Test {
protected:
    TestModel model;

    // A form type of the first return with several copies, copy 0 linked.
    template <class Type>
    static std::unique_ptr<FormBase> linkedType() {
        auto type = makeFormType<Type>(nullptr, taxpayerAt(0));
        type->formMultiFormData = true;
        calculationFormIndex = 0;
        declareLinks(*type);
        return type;
    }
    // Adds a copy and declares its links, as adding a form does.
    static FormData* addLinkedCopy(FormBase& type) {
        type.add_formData();
        calculationFormIndex = static_cast<int>(type.copyCount()) - 1;
        declareLinks(type);
        return type.formDatas.back();
    }

    // A type whose copy k declares plans[k], with the links of each copy.
    std::unique_ptr<FormBase> makeType(std::vector<std::vector<const char*>> copies) {
        plans = std::move(copies);
        auto type = makeFormType<FormVars>();
        type->parent = taxpayerAt(0);
        calculationFormIndex = 0;
        type->add_cal_srcs();
        for (std::size_t k = 1; k < plans.size(); ++k) {
            type->add_formData();
            calculationFormIndex = static_cast<int>(k);
            type->add_cal_srcs();
        }
        return type;
    }

    // Every name the copy declared is its own field, in its place; every other name is none of its fields.
    static void expectOwnFields(const FormData& copy, const std::vector<std::string>& names) {
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            const std::string n = name;
            FieldData* f = copy.field(n);
            const bool declared = std::find(names.begin(), names.end(), n) != names.end();
            ASSERT_EQ(f != nullptr, declared) << n;
            if (!f) continue;
            EXPECT_EQ(f->fieldName, n);
            EXPECT_EQ(f->parent, &copy);
            ASSERT_LT(f->place, copy.fields().size());
            EXPECT_EQ(copy.fields()[f->place].get(), f);
        }
        EXPECT_EQ(copy.fields().size(), names.size());
    }
};

}  // namespace

TEST_F(FormCopies, EachCopyFindsItsOwnFieldsWhateverOrderItDeclaresThem) {
    auto type = makeType({{"a", "b", "c", "d"},   // copy 0
                          {"a", "b", "c", "d"},   // as copy 0
                          {"a", "c", "b", "d"},   // its own order from the second name
                          {"a", "b"},             // fewer names
                          {"a", "b", "c", "d", "e"},  // more names
                          {"a", "b", "a", "d"}}); // a name declared twice replaces the first
    expectOwnFields(*type->copy(0), {"a", "b", "c", "d"});
    expectOwnFields(*type->copy(1), {"a", "b", "c", "d"});
    expectOwnFields(*type->copy(2), {"a", "c", "b", "d"});
    expectOwnFields(*type->copy(3), {"a", "b"});
    expectOwnFields(*type->copy(4), {"a", "b", "c", "d", "e"});
    expectOwnFields(*type->copy(5), {"a", "b", "d"});
    EXPECT_EQ(type->copy(2)->field("c")->place, 1u);
    EXPECT_EQ(type->copy(5)->field("a")->place, 0u);
    // The destination sets are the type's, one per name, whichever copy declared it.
    for (std::size_t k = 1; k < type->copyCount(); ++k)
        EXPECT_EQ(type->copy(k)->field("a")->calculation, type->copy(0)->field("a")->calculation) << k;
}

TEST_F(FormCopies, ALaterCopyReadsItsOwnSources) {
    auto type = makeType({{"a", "b", "c", "d"}, {"a", "b", "c", "d"}, {"b", "a", "d"}, {"a", "b", "c", "d"}});
    EXPECT_TRUE(modelFaults().empty());
    for (std::size_t k = 0; k < type->copyCount(); ++k) {
        FormData* copy = type->copy(k);
        const LinkTable& sources = copy->field("d")->calculationLocal.srcField;
        ASSERT_EQ(sources.size(), 2u) << k;
        EXPECT_EQ(sources.at(0).first, "a");
        EXPECT_EQ(sources.at(0).second, copy->field("a")) << k;
        EXPECT_EQ(sources.at(1).first, "b");
        EXPECT_EQ(sources.at(1).second, copy->field("b")) << k;
    }
    // A later copy's value reaches its own result only.
    currTaxpayer = 0;
    calculation_inited = true;
    type->copy(3)->field("a")->setFieldValue("5");
    type->copy(3)->field("d")->calculate();
    EXPECT_DOUBLE_EQ(type->copy(3)->field("d")->numValue, 5);
    EXPECT_DOUBLE_EQ(type->copy(1)->field("d")->numValue, 0);
}

// A later copy takes the links of the copy before it only while nothing it
// was declared from changed: once another form is set up, the next copy's
// links are those the form's code finds then.
TEST_F(FormCopies, ACopyAfterAnotherFormWasSetUpDeclaresTheLinksItsCodeFindsThen) {
    auto type = linkedType<FormLates>();
    auto addCopy = [&] { return addLinkedCopy(*type); };
    auto sourceKeys = [](const FormData* copy) {
        std::vector<std::string> keys;
        for (const auto& [key, source] : copy->field("d")->calculationLocal.srcField.entries()) {
            keys.emplace_back(key);
            EXPECT_EQ(source->parent, key == "a" ? copy : taxpayerAt(0)->form("TD")->copy(0)) << key;
        }
        return keys;
    };
    addCopy();
    ASSERT_NE(type->copyLinks(), nullptr);
    const FormData* taking = addCopy();
    EXPECT_EQ(sourceKeys(taking), std::vector<std::string>{"a"});

    setUpDeferredForm(*taxpayerAt(0)->form("TD"));
    const FormData* after = addCopy();
    EXPECT_EQ(sourceKeys(after), (std::vector<std::string>{"a", "TD+inner"}));
    const FormData* takingAfter = addCopy();
    EXPECT_EQ(sourceKeys(takingAfter), (std::vector<std::string>{"a", "TD+inner"}));
    EXPECT_TRUE(modelFaults().empty());
}

// A later copy replays the links of the copy before it; the tests declare it
// by the form's code as well, and a form whose code asks a value gives other
// links once the value changes, which is named as a fault.
TEST_F(FormCopies, ACopyWhoseCodeDeclaresOtherLinksThanItsReplayIsAFault) {
    KeptGlobal<bool> byCode(FormBase::declareEveryCopyByCode, true);
    auto type = linkedType<FormAsking>();
    auto addCopy = [&] { addLinkedCopy(*type); };
    addCopy();
    addCopy();
    EXPECT_TRUE(modelFaults().empty());
    findField("a", "TA", 0, 0)->setFieldValue("5");
    addCopy();
    EXPECT_EQ(modelFaults(),
              std::vector<std::string>{"copy 3 of TK declares other links by the form's code than the copy before it gives"});
    clearModelFaults();
}

// The table of names behind a copy's field look-ups: every name found at the
// place it was first given, through many rounds of growth, and kept in place
// order; names that differ only slightly, or were never added, are not found.
TEST(FieldNames, NamePlacesFindEveryNameAtItsFirstPlaceAsTheTableGrows) {
    NamePlaces table;
    for (std::size_t i = 0; i < 3000; ++i) table.append("line" + std::to_string(i));
    table.append("line7");  // already there: keeps place 7
    ASSERT_EQ(table.size(), 3001u);
    EXPECT_EQ(table.at(3000), "line7");
    for (std::size_t i = 0; i < 3000; ++i) {
        const std::string name = "line" + std::to_string(i);
        ASSERT_EQ(table.find(name), i) << name;
        ASSERT_EQ(table.at(i), name);
    }
    for (const char* absent : {"", "line", "line3000", "Line7", "line7 ", "line07"})
        EXPECT_EQ(table.find(absent), NamePlaces::none) << absent;
    EXPECT_EQ(NamePlaces().find("line1"), NamePlaces::none);
}
