/*
 * Sets up the T1014_1WS worksheet, whose fields all come from FormData.
 */
#include "forms/provincial/FormT1014_1WS.h"
#include "model/Globals.h"
namespace qm {

void FormT1014_1WSs::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1014_1WS::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

// Replaces the base version with one that adds nothing.
void FormT1014_1WS::add_internal_fields() {}

void FormT1014_1WSs::add_internal_srcs() {}

}  // namespace qm
