#include "forms/federal/FormT1170.h"
#include "model/Globals.h"
namespace qm {

void FormT1170s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1170::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT1170::add_internal_fields() {}

void FormT1170s::add_internal_srcs() {}

}  // namespace qm
