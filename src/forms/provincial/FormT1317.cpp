/*
 * Sets up a form on page 1 with no lines to fill in; initAllForm decides whether it is internal.
 */
#include "forms/provincial/FormT1317.h"
#include "model/Globals.h"
namespace qm {

void FormT1317s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1317::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT1317::add_internal_fields() {}

void FormT1317s::add_internal_srcs() {}

}  // namespace qm
