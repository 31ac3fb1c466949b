/*
 * Sets up the T1237 form, leaving its fields to the base class.
 */
#include "forms/provincial/FormT1237.h"
#include "model/Globals.h"
namespace qm {

void FormT1237s::init() {
    FormBase::init();
    add_formData();
}

void FormT1237::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

}  // namespace qm
