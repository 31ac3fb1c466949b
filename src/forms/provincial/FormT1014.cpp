/*
 * Sets up the T1014 form with the base fields and no internal sources.
 */
#include "forms/provincial/FormT1014.h"
#include "model/Globals.h"
namespace qm {

void FormT1014s::init() {
    FormBase::init();
    // Follows initAllForm, inverted, before add_formData().
    internalField = !initAllForm;
    add_formData();
}

void FormT1014::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT1014::add_internal_fields() {}

void FormT1014s::add_internal_srcs() {}

}  // namespace qm
