/*
 * Sets up the SK worksheet, which has the FormData fields on page 1.
 */
#include "forms/provincial/FormSK_WS_.h"
#include "model/Globals.h"
namespace qm {

void FormSK_WS_s::init() {
    FormBase::init();
    add_formData();
}

void FormSK_WS_::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

}  // namespace qm
