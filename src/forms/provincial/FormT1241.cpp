/*
 * Sets up the T1241 form with page 1 and the base fields.
 */
#include "forms/provincial/FormT1241.h"
#include "model/Globals.h"
namespace qm {

void FormT1241s::init() {
    FormBase::init();
    add_formData();
}

void FormT1241::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

}  // namespace qm
