#include "forms/statements/FormT1139.h"
#include <algorithm>
#include "model/Globals.h"
namespace qm {

void FormT1139s::init() {
    FormBaseChild::init();
}

void FormT1139::add_fields() {
    FormDataChild::add_fields();
    pageNum = 1;
}

// Detaching a child copy: it leaves the shown copies, and the reconciled business income
// it fed into its parent copy go back to 0.
void FormT1139s::delete_formData(FormData* child) {
    auto it = std::find(formDatas.begin(), formDatas.end(), child);
    if (it != formDatas.end()) formDatas.erase(it);
    auto* copy = dynamic_cast<FormDataChild*>(child);
    if (!copy || !copy->parentForm) return;
    for (const char* name : {"T1139_lineE", "T1139_lineJ"}) {
        if (FieldData* f = copy->parentForm->field(name)) f->setFieldValue(formatF0(0));
    }
}

}  // namespace qm
