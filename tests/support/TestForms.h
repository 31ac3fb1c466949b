// A small model of test forms for the engine's tests: two returns holding
//   TA    a fixed form: amounts a and b, sum = a + b, a spouse mirror of a, a sum over TS,
//         chart cells gain1, gain2, gain12, and a counter of calculations;
//   TS    a multi-copy slip with an ownership percentage and a scaled amount;
//   TM    a multi-copy form whose field reads TA and its own copy, and a total over its copies;
//   ON428, AB428  provincial forms reading TA;
//   TD    a deferred form.
#pragma once

#include <memory>

#include "model/Access.h"
#include "model/FormBase.h"
#include "model/FormSetUp.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "support/ReleasedCopies.h"

namespace qmtest {

using namespace qm;

inline int calcCount = 0;
inline int destCount = 0;  // calculations of TM dest, in any copy
inline int netCount = 0;   // calculations of TA net

class FormTA : public FormData {
    QM_FORM_METHODS(FormTA)
public:
    void add_fields() override {
        FormData::add_fields();
        pageNum = 1;
        new_field("a", fieldTypeMoney, subTypeNegative);
        new_field("b", fieldTypeMoney);
        new_field("sum", fieldTypeMoney);
        new_field("spouse_a", fieldTypeMoney, 0, -1, nullptr, false, true);
        new_field("slips", fieldTypeMoney);
        new_field("tick", fieldTypeText);
        for (const char* g : {"gain1", "gain2", "gain12"}) new_field(g, fieldTypeMoney, 0, -1, nullptr, true);
        new_field("z", fieldTypeMoney);
        new_field("z_count", fieldTypeNumber);
        new_field("net", fieldTypeMoney);
    }
    void sum_cal() { ++calcCount; setResult(fieldValue("a").doubleValue() + fieldValue("b").doubleValue()); }
    void spouse_a_cal() { setResult(fieldValue("a").doubleValue()); }
    void slips_cal() { setResult(fieldSumValue("amt", "TS")); }
    void gain_cal(int row) { setResult(row * 100 + fieldValue("a").doubleValue()); }
    void z_count_cal() { setResult(fieldValue("z").doubleValue() + 1); }
    // Reads a and sum, which reads a too: net ranks above sum.
    void net_cal() { ++netCount; setResult(fieldValue("sum").doubleValue() - fieldValue("a").doubleValue()); }
};

class FormTAs : public FormTypeOf<FormTA> {
public:
    void init() override {
        FormBase::init();
        formName = "TA";
        add_formData();
    }
    void add_cal_srcs() override {
        // Declared first, so that a change of a lists net before sum.
        add_field_src("net", "a");
        add_field_src("net", "sum");
        add_field_src("sum", "a");
        add_field_src("sum", "b");
        add_field_src("spouse_a", "a");
        add_field_src("slips", "amt", "TS");
        for (const char* g : {"gain1", "gain2", "gain12"}) add_field_src(g, "a");
        add_field_src("z_count", "z");
    }
};

class FormTS : public FormData {
    QM_FORM_METHODS(FormTS)
public:
    void add_fields() override {
        FormData::add_fields();
        pageNum = 1;
        new_field("percentage_internal", fieldTypePercent);
        new_field("amt", fieldTypeMoney, subTypePercentage);
        new_field("box", fieldTypeMoney);
        new_field("mark", fieldTypeText);
        new_field("scaled_copy", fieldTypeMoney);
    }
    void init_value() override { field("percentage_internal")->setFieldValue("100"); }
    void scaled_copy_cal() { setResult(fieldValue("amt").doubleValue()); }
};

class FormTSs : public FormTypeOf<FormTS> {
public:
    void init() override {
        FormBase::init();
        formName = "TS";
        add_formData();
    }
    void add_cal_srcs() override { add_field_src("scaled_copy", "amt"); }
};

class FormTM : public FormData {
    QM_FORM_METHODS(FormTM)
public:
    void add_fields() override {
        FormData::add_fields();
        new_field("own", fieldTypeMoney);
        new_field("dest", fieldTypeMoney);
        new_field("total", fieldTypeMoney);
    }
    void dest_cal() {
        ++destCount;
        setResult(fieldValue("a", "TA").doubleValue() + fieldValue("own").doubleValue());
    }
    void total_cal() { setResult(fieldSumValue("own", "TM")); }
};

class FormTMs : public FormTypeOf<FormTM> {
public:
    void init() override {
        FormBase::init();
        formName = "TM";
        add_formData();
    }
    void add_cal_srcs() override {
        add_field_src("dest", "a", "TA");
        add_field_src("dest", "own");
        add_field_src("total", "own", "TM");
    }
};

class FormProv : public FormData {
    QM_FORM_METHODS(FormProv)
public:
    void add_fields() override {
        FormData::add_fields();
        new_field("tax", fieldTypeMoney);
    }
    void tax_cal() { setResult(fieldValue("sum", "TA").doubleValue() * 0.1); }
};

class FormProvs : public FormTypeOf<FormProv> {
public:
    explicit FormProvs(const char* name) : name_(name) {}
    void init() override {
        FormBase::init();
        formName = name_;
        add_formData();
    }
    void add_cal_srcs() override { add_field_src("tax", "sum", "TA"); }

private:
    const char* name_;
};

class FormTD : public FormData {
    QM_FORM_METHODS(FormTD)
public:
    void add_fields() override {
        FormData::add_fields();
        new_field("public_line", fieldTypeMoney);
    }
    void add_internal_fields() override { new_field("inner", fieldTypeMoney); }
};

class FormTDs : public FormTypeOf<FormTD> {
public:
    void init() override {
        FormBase::init();
        formName = "TD";
        internalField = !initAllForm;
        add_formData();
    }
};

// Builds both returns of test forms, with links, as the start-up does.
struct TestModel {
    HeadlessServices headless;
    KeepReleasedCopies keepReleased;  // linksToReleasedCopies() finds what reaches a deleted copy

    TestModel() {
        setServices(&headless);
        resetModel();
        currProvince = "ON";
        startWorkBook();
        struct Row { const char* name; const char* type; bool multi; };
        const Row rows[] = {{"TA", "D", false}, {"TS", "N", true}, {"TM", "N", true},
                            {"ON428", "P", false}, {"AB428", "P", false}, {"TD", "N", false}};
        for (int r = 0; r < 2; ++r) {
            taxpayers.push_back(std::make_unique<Taxpayer>());
            Taxpayer* t = taxpayers.back().get();
            t->add_form(makeFormType<FormTAs>(), "TA");
            t->add_form(makeFormType<FormTSs>(), "TS");
            t->add_form(makeFormType<FormTMs>(), "TM");
            auto on = std::make_unique<FormProvs>("ON428");
            on->init();
            t->add_form(std::move(on), "ON428");
            auto ab = std::make_unique<FormProvs>("AB428");
            ab->init();
            t->add_form(std::move(ab), "AB428");
            t->add_form(makeFormType<FormTDs>(), "TD");
            for (const Row& row : rows) {
                t->formList.items.push_back({row.name, row.type, row.multi ? "Y" : "N", row.name, false});
                FormBase* type = t->form(row.name);
                type->formType = row.type;
                type->formMultiFormData = row.multi;
            }
        }
        for (int r = 0; r < 2; ++r) {
            TaxpayerScope owner(r);
            taxpayers[static_cast<std::size_t>(r)]->add_calculation_fields();
        }
        calculation_inited = true;
        for (int r = 0; r < 2; ++r) {
            TaxpayerScope owner(r);
            taxpayers[static_cast<std::size_t>(r)]->init_field_values();
        }
        currTaxpayer = 0;
        calcCount = 0;
    }
    ~TestModel() {
        resetModel();
        setServices(nullptr);
    }
    // Adds a copy of a form to a return as adding a form does.
    FormData* addCopy(const char* form, int ret = 0) {
        FormBase* type = taxpayers[static_cast<std::size_t>(ret)]->form(form);
        type->add_formData();
        calculationFormIndex = static_cast<int>(type->formDatas.size()) - 1;
        TaxpayerScope owner(ret);
        declareLinks(*type);
        type->formDatas.back()->init_value();
        calExternal(form, calculationFormIndex);
        return type->formDatas.back();
    }
    FieldData* f(const char* form, const char* field, int copy = 0, int ret = 0) {
        return findField(field, form, copy, ret);
    }
};

}  // namespace qmtest
