#include "forms/federal/FormBLANK.h"

namespace qm {

void FormBLANKs::init() {
    FormBase::init();
    add_formData();
}

// The blank pages have no fields: page 1 stands for a copy of a form not in
// use, page 2 beside an interview page that has no form.
void FormBLANK::add_fields() {
    FormData::add_fields();
    pageNum = 2;
}

bool FormBLANK::form_validate(FieldData*) { return true; }

}  // namespace qm
