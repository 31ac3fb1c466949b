/*
 * Sets up a form on page 1 without fields of its own; init marks it internal unless initAllForm is
 * set.
 */
#include "forms/provincial/FormT1284.h"
#include "model/Globals.h"
namespace qm {

void FormT1284s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1284::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT1284::add_internal_fields() {}

void FormT1284s::add_internal_srcs() {}

}  // namespace qm
