// The whole model started headless for the tests of the self-employment,
// farming and programme statements: their copies, fields and child forms by name, entries made as the
// editor makes them, and the rule accessors sent by name as the filing run does.
// A model fault of a statement or a child form fails the test.
#pragma once

#include "forms/federal/IDTestModel.h"
#include "model/LifeCycle.h"

namespace qmtest {

class StatementTestModel : public IDTestModel {
protected:
    void SetUp() override {
        IDTestModel::SetUp();
        type("ID", "dec31_province", "ON");
    }

    static FormData* copy(const char* form, int k = 0) { return tp(0)->form(form)->copy(static_cast<std::size_t>(k)); }
    static FieldData* at(const char* form, const char* field, int k = 0) {
        FieldData* x = copy(form, k) ? copy(form, k)->field(field) : nullptr;
        EXPECT_NE(x, nullptr) << form << " " << k << " " << field;
        return x;
    }
    static double num(const char* form, const char* field, int k = 0) {
        FieldData* x = at(form, field, k);
        return x ? x->numValue : 0;
    }
    static std::string text(const char* form, const char* field, int k = 0) {
        FieldData* x = at(form, field, k);
        return x ? x->value : "";
    }
    static bool put(const char* form, const char* field, const char* value, int k = 0) {
        return enter(form, field, value, k);
    }
    // A further copy of a statement, made as the editor's Add does.
    static void addCopy(const char* form) {
        use(form);
        tp(0)->addForm(form);
    }
    // A rule accessor or map value method, sent by name as the filing run does.
    static std::string accessor(const char* form, const char* name, int k = 0) {
        TextFn fn = copy(form, k)->methods().findText(name);
        EXPECT_NE(fn, nullptr) << form << " " << name;
        return fn ? fn(*copy(form, k)) : "<none>";
    }
    static bool test(const char* form, const char* name, int k = 0) {
        BoolFn fn = copy(form, k)->methods().findBool(name);
        EXPECT_NE(fn, nullptr) << form << " " << name;
        return fn && fn(*copy(form, k));
    }
    static FormDataChild* child(const char* form, int slot, int k = 0) { return getChildForm(copy(form, k), slot - 1); }
    static double childNum(const char* form, int slot, const char* field, int k = 0) {
        FormDataChild* c = child(form, slot, k);
        FieldData* x = c ? c->field(field) : nullptr;
        EXPECT_NE(x, nullptr) << form << " child " << slot << " " << field;
        return x ? x->numValue : 0;
    }
    static void putChild(const char* form, int slot, const char* field, const char* value, int k = 0) {
        FormDataChild* c = child(form, slot, k);
        ASSERT_NE(c, nullptr);
        FieldData* x = c->field(field);
        ASSERT_NE(x, nullptr) << field;
        ASSERT_TRUE(enterValue(c, x, value)) << field;
    }
};


}  // namespace qmtest
