#include "forms/federal/FormT2017.h"
#include "model/Globals.h"
namespace qm {

void FormT2017s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT2017::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT2017::add_internal_fields() {}

void FormT2017s::add_internal_srcs() {}

}  // namespace qm
