// The whole model started headless for the tests of one special tax form, with
// a single taxpayer born in 1960 living in Ontario, unless a test says otherwise.
#pragma once

#include "forms/federal/ScheduleTestModel.h"

namespace qmtest {

class SpecialFormTestModel : public ScheduleTestModel {
protected:
    explicit SpecialFormTestModel(const char* form, const char* born = "1960") : ScheduleTestModel(form), born_(born) {}
    void SetUp() override {
        IDTestModel::SetUp();
        type("ID", "single", "X");
        type("ID", "DOB_year", born_);
        type("ID", "dec31_province", "ON");
    }

private:
    const char* born_;
};

}  // namespace qmtest
