#include "forms/federal/FormT1229.h"
#include "model/Globals.h"
namespace qm {

void FormT1229s::init() {
    FormBase::init();
    add_formData();
}

void FormT1229::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("CCEE_lineA", fieldTypeMoney);
    new_field("CCDE_lineA", fieldTypeMoney);
    new_field("partIII_line4", fieldTypeMoney);
    new_field("partV_line1", fieldTypeMoney);
}

}  // namespace qm
