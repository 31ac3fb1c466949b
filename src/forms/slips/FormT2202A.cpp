#include "forms/slips/FormT2202A.h"

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {

// The sum of the four rows of a column.
double columnTotal(const char* column) {
    double sum = 0;
    for (int i = 1; i <= 4; ++i) sum += val(format("%@%d", column, i));
    return sum;
}

}  // namespace

void FormT2202As::init() {
    FormBase::init();
    add_formData();
}

void FormT2202A::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("name", fieldTypeText);
    new_field("studentNumber", fieldTypeText);
    // One row per period of study.
    for (int i = 1; i <= 4; ++i) {
        for (const char* f : {"toYear", "toMonth", "fromYear", "fromMonth"})
            new_field(format("%@%d", f, i), fieldTypeText, subTypeNone, -1, nullptr, true);
        new_field(format("tuition%d", i), fieldTypeMoney, subTypeNone, -1, nullptr, true);    // eligible tuition fees
        new_field(format("partTime%d", i), fieldTypeNumber, subTypeNone, 1, nullptr, true);   // months part time
        new_field(format("fullTime%d", i), fieldTypeNumber, subTypeNone, 1, nullptr, true);   // months full time
    }
    new_field("tuitionTotal", fieldTypeMoney);
    new_field("partTimeTotal", fieldTypeNumber, subTypeNone, 1);
    new_field("fullTimeTotal", fieldTypeNumber, subTypeNone, 1);
}

void FormT2202As::add_cal_srcs() {
    for (int i = 1; i <= 4; ++i) {
        add_field_src("tuitionTotal", format("tuition%d", i));
        add_field_src("partTimeTotal", format("partTime%d", i));
        add_field_src("fullTimeTotal", format("fullTime%d", i));
    }
}

QM_METHODS_BEGIN(FormT2202A, FormData)
    QM_CAL(tuitionTotal_cal)
    QM_CAL(partTimeTotal_cal)
    QM_CAL(fullTimeTotal_cal)
QM_METHODS_END

// Total eligible tuition fees.
void FormT2202A::tuitionTotal_cal() { setResult(columnTotal("tuition")); }

// Total months of part-time study.
void FormT2202A::partTimeTotal_cal() { setResult(columnTotal("partTime")); }

// Total months of full-time study.
void FormT2202A::fullTimeTotal_cal() { setResult(columnTotal("fullTime")); }

}  // namespace qm
