/*
 * Sets up the T1258 form, adding neither fields nor sources to it.
 */
#include "forms/provincial/FormT1258.h"
#include "model/Globals.h"
namespace qm {

void FormT1258s::init() {
    FormBase::init();
    // Depends on initAllForm when init() runs.
    internalField = !initAllForm;
    add_formData();
}

void FormT1258::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT1258::add_internal_fields() {}

void FormT1258s::add_internal_srcs() {}

}  // namespace qm
