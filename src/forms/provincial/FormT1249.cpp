/*
 * Sets up the T1249 form, whose data adds no fields to FormData's.
 */
#include "forms/provincial/FormT1249.h"
#include "model/Globals.h"
namespace qm {

void FormT1249s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1249::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT1249::add_internal_fields() {}

// No sources, since no internal fields are declared.
void FormT1249s::add_internal_srcs() {}

}  // namespace qm
