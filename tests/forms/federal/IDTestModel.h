// The whole model started headless, for the tests of the identification form,
// the appendix, direct deposit and moving expenses.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "forms/FormFactory.h"
#include "model/Access.h"
#include "model/Entry.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "support/Entry.h"
#include "support/ModelTest.h"

namespace qmtest {

using namespace qm;

class IDTestModel : public ModelTest {
protected:
    HeadlessServices& ui = headless;

    IDTestModel() : ModelTest(false) {}

    static Taxpayer* tp(int ret) { return taxpayers[static_cast<std::size_t>(ret)].get(); }
    static FieldData* f(const char* form, const char* field, int ret = 0) {
        FieldData* x = tp(ret)->form(form)->copy(0)->field(field);
        EXPECT_NE(x, nullptr) << form << " " << field;
        return x;
    }
    static std::string value(const char* form, const char* field, int ret = 0) { return f(form, field, ret)->value; }
    static std::string shown(const char* form, const char* field, int ret = 0) { return f(form, field, ret)->dispValue(); }
    static void store(const char* form, const char* field, const char* text, int ret = 0) {
        f(form, field, ret)->setFieldValue(text);
    }
    // Puts a form in use (a deferred form is set up) and reads its outside sources.
    static void use(const char* form, int ret = 0) { qmtest::use(form, ret); }
    static bool used(const char* form, int ret = 0) {
        return tp(ret)->formList.getFormUsed(tp(ret)->formList.indexOf(form));
    }
    // Types a value into a field of copy 0 and leaves it, as the editor does.
    static bool type(const char* form, const char* field, const char* text, int ret = 0) {
        return enter(form, field, text, 0, ret);
    }
    // Both returns in use, the couple living in one province.
    static void twoReturns(const char* province = "ON") {
        type("ID", "dec31_province", province, 0);
        type("ID", "dec31_province", province, 1);
        taxpayerNumber = 2;
        recal_spouse();
    }
    std::string lastMessage() const { return ui.alerts.empty() ? "" : ui.alerts.back().message; }
    std::string lastEvent(const std::string& prefix) const {
        for (auto it = ui.events.rbegin(); it != ui.events.rend(); ++it)
            if (it->rfind(prefix, 0) == 0) return *it;
        return "";
    }
};

}  // namespace qmtest
