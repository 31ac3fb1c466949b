#include "forms/federal/FormLOSS.h"
#include "model/Globals.h"
namespace qm {

void FormLOSSs::init() {
    FormBase::init();
    formName = "LOSS";
    add_formData();
}

void FormLOSS::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("limit_amount8687", fieldTypeMoney);
    new_field("limit_amount1", fieldTypeMoney);
    new_field("limit_total", fieldTypeMoney);
    new_field("limit_thisyear", fieldTypeMoney);
    for (int i = 1; i <= 10; ++i) new_field(format("restrictFarm_amount%d", i), fieldTypeMoney);
    new_field("restrictFarm_total", fieldTypeMoney);
    new_field("restrictFarm_thisyear", fieldTypeMoney);
    for (int i = 1; i <= 10; ++i) new_field(format("farm_amount%d", i), fieldTypeMoney);
    new_field("farm_total", fieldTypeMoney);
    new_field("farm_thisyear", fieldTypeMoney);
    for (int i = 1; i <= 7; ++i) new_field(format("nonCapital_amount%d", i), fieldTypeMoney);
    new_field("nonCapital_total", fieldTypeMoney);
    new_field("nonCapital_thisyear", fieldTypeMoney);
    for (int i = 1; i <= 5; ++i) new_field(format("capital_amount%d_1", i), fieldTypeMoney);
    for (int i = 1; i <= 5; ++i) new_field(format("capital_amount%d", i), fieldTypeMoney);
    new_field("capital_total", fieldTypeMoney);
    new_field("capital_thisyear", fieldTypeMoney);
    for (int i = 1; i <= 7; ++i) new_field(format("personal_amount%d", i), fieldTypeMoney);
    new_field("personal_total", fieldTypeMoney);
    new_field("personal_thisyear", fieldTypeMoney);
}

}  // namespace qm
