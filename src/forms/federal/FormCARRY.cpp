#include "forms/federal/FormCARRY.h"
#include "model/Globals.h"
namespace qm {

void FormCARRYs::init() {
    FormBase::init();
    formName = "CARRY";
    add_formData();
}

void FormCARRY::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("RRSP1", fieldTypeMoney);  // RRSP contributions not yet deducted
    new_field("moving1", fieldTypeMoney);  // moving expenses not yet deducted
    new_field("GST1", fieldTypeMoney);  // GST/HST rebate
    new_field("federalTuition1", fieldTypeMoney);
    new_field("provincialTuition1", fieldTypeMoney);
    new_field("CNIL1", fieldTypeMoney);
    new_field("CNIL3", fieldTypeMoney);
    new_field("IR", fieldTypePercent, subTypeNone, 4);  // capital gains inclusion rate
    new_field("AMT1", fieldTypeMoney);  // minimum tax carry-over
    new_field("RRSP3", fieldTypeMoney);
    new_field("moving3", fieldTypeMoney);
    new_field("GST3", fieldTypeMoney);
    new_field("federalTuition3", fieldTypeMoney);
    new_field("provincialTuition3", fieldTypeMoney);
    new_field("CNIL2", fieldTypeMoney);
    new_field("CNIL4", fieldTypeMoney);
    new_field("AMT3", fieldTypeMoney);
    new_field("GST2", fieldTypeMoney);
    new_field("moving2", fieldTypeMoney);
}

}  // namespace qm
