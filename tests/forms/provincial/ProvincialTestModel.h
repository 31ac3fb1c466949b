// The model of the provincial tests: a return with its identification, and
// the readers and writers the provincial tests share.
#pragma once

#include <cmath>
#include <string>

#include "forms/federal/IDTestModel.h"
#include "model/LifeCycle.h"

namespace qmtest {

class ProvincialTestModel : public IDTestModel {
protected:
    static double num(const std::string& form, const std::string& field, int ret = 0) {
        qm::FieldData* x = tp(ret)->form(form)->copy(0)->field(field);
        EXPECT_NE(x, nullptr) << form << " " << field;
        return x ? x->numValue : NAN;
    }
    static void put(const std::string& form, const std::string& field, const std::string& text, int ret = 0) {
        tp(ret)->form(form)->copy(0)->field(field)->setFieldValue(text);
    }
    static void live(const char* code, int ret = 0) { ASSERT_TRUE(type("ID", "dec31_province", code, ret)); }
    // Types an entry and tells the message it brought ("" when accepted).
    std::string refusal(const char* form, const char* field, const char* text, int ret = 0) {
        ui.alerts.clear();
        const bool accepted = type(form, field, text, ret);
        EXPECT_EQ(accepted, lastMessage().empty()) << form << " " << field << " " << text;
        return lastMessage();
    }
};

}  // namespace qmtest
