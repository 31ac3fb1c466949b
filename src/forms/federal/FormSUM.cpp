#include "forms/federal/FormSUM.h"
#include "model/Globals.h"
namespace qm {

void FormSUMs::init() {
    FormBase::init();
    formName = "SUM";
    internalField = !initAllForm;
    add_formData();
}

void FormSUM::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    if (parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

void FormSUM::add_internal_fields() {}

void FormSUMs::add_cal_srcs() {
    if (!internalField) add_internal_srcs();
}

void FormSUMs::add_internal_srcs() {}

}  // namespace qm
