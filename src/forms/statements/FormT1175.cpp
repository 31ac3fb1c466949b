#include "forms/statements/FormT1175.h"
#include <algorithm>
#include "model/Globals.h"
namespace qm {

void FormT1175s::init() {
    FormBaseChild::init();
}

void FormT1175::add_fields() {
    FormDataChild::add_fields();
    pageNum = 1;
}

// Detaching a child copy: it leaves the shown copies, and the capital cost allowance and home amounts
// it fed into its parent copy go back to 0.
void FormT1175s::delete_formData(FormData* child) {
    auto it = std::find(formDatas.begin(), formDatas.end(), child);
    if (it != formDatas.end()) formDatas.erase(it);
    auto* copy = dynamic_cast<FormDataChild*>(child);
    if (!copy || !copy->parentForm) return;
    for (const char* name : {"T1175_line_i", "T1175_line_ii", "T1175_areaB_line8", "home_expense",
                             "line9925", "line9927", "line9926", "line9928", "line9923",
                             "line9929", "line9930", "line9931", "line9932", "line9933"}) {
        if (FieldData* f = copy->parentForm->field(name)) f->setFieldValue(formatF0(0));
    }
}

}  // namespace qm
