/*
 * Sets up the T1221 form, which adds no fields to FormData's.
 */
#include "forms/provincial/FormT1221.h"
#include "model/Globals.h"
namespace qm {

void FormT1221s::init() {
    FormBase::init();
    add_formData();
}

void FormT1221::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

}  // namespace qm
