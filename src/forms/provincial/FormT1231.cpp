/*
 * Sets up the T1231 form with the fields of FormData alone.
 */
#include "forms/provincial/FormT1231.h"
#include "model/Globals.h"
namespace qm {

void FormT1231s::init() {
    FormBase::init();
    add_formData();
}

void FormT1231::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

}  // namespace qm
