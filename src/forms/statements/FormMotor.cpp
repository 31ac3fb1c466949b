#include "forms/statements/FormMotor.h"
#include <algorithm>
#include "model/Globals.h"
namespace qm {

void FormMotors::init() {
    FormBaseChild::init();
}

void FormMotor::add_fields() {
    FormDataChild::add_fields();
    pageNum = 1;
}

// Detaching a child copy: it leaves the shown copies, and the motor vehicle expenses
// it fed into its parent copy go back to 0.
void FormMotors::delete_formData(FormData* child) {
    auto it = std::find(formDatas.begin(), formDatas.end(), child);
    if (it != formDatas.end()) formDatas.erase(it);
    auto* copy = dynamic_cast<FormDataChild*>(child);
    if (!copy || !copy->parentForm) return;
    if (FieldData* f = copy->parentForm->field("motor_expense")) f->setFieldValue(formatF0(0));
}

}  // namespace qm
