// The whole model started headless, for the tests of one federal schedule: a
// model fault that names the schedule fails the test.
#pragma once

#include <string>

#include "forms/federal/IDTestModel.h"

namespace qmtest {

class ScheduleTestModel : public IDTestModel {
protected:
    explicit ScheduleTestModel(const char* form) : form_(form) {}

    // A field's amount in copy 0 of the schedule.
    double num(const char* field, int ret = 0) const { return f(form_.c_str(), field, ret)->numValue; }
    int print(int ret = 0) const { return tp(ret)->form(form_)->copy(0)->printNum(); }

private:
    std::string form_;
};

}  // namespace qmtest
