#include "forms/federal/FormBLANK.h"

namespace qm {

void FormBLANKs::init() {
    FormBase::init();
    add_formData();
}

// The blank page has no fields.
void FormBLANK::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

bool FormBLANK::form_validate(FieldData*) { return true; }

}  // namespace qm
