/*
 * Sets up the T1014_1 form, with the base fields and page 1.
 */
#include "forms/provincial/FormT1014_1.h"
#include "model/Globals.h"
namespace qm {

void FormT1014_1s::init() {
    FormBase::init();
    add_formData();
}

void FormT1014_1::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

}  // namespace qm
