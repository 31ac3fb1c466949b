#include "forms/federal/FormSfield.h"
#include "model/Globals.h"
namespace qm {

void FormSfields::init() {
    FormBase::init();
    add_formData();
}

void FormSfield::add_fields() {
    FormDataSFD::add_fields();
    pageNum = 1;
    new_field("QC_qualifier", fieldTypeNumber);
}

QM_METHODS_BEGIN(FormSfield, FormDataSFD)
    addUpperAccessors(t);
QM_METHODS_END

}  // namespace qm
