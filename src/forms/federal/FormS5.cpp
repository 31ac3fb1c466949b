#include "forms/federal/FormS5.h"
#include "model/Globals.h"
namespace qm {

void FormS5s::init() {
    FormBase::init();
    formName = "S5";
    formAlias = "Dependant/Child's Fitness Amount/Adopted Child";
    add_formData();
}

void FormS5::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("chart1_amount", fieldTypeMoney);  // eligible dependant
    new_field("chart1_net_income", fieldTypeMoney);
    new_field("chart2_amount306", fieldTypeMoney);
    new_field("chart2_amount313_1", fieldTypeMoney);
    new_field("chart2_amount315", fieldTypeMoney);
    new_field("chart2_amount318", fieldTypeMoney);
    new_field("chart2_amount324", fieldTypeMoney);
    new_field("chart2_amount365", fieldTypeMoney);
    new_field("chart2_amount331", fieldTypeMoney);
    new_field("disability_child", fieldTypeNumber);
    new_field("chart2_amount5833", fieldTypeMoney);
    new_field("chart2_last_name", fieldTypeText);
    new_field("chart2_first_name", fieldTypeText);
    new_field("chart2_address1", fieldTypeText);
    new_field("chart2_address2", fieldTypeText);
    new_field("chart2_relationship", fieldTypeText);
    new_field("chart2_infirmity", fieldTypeText);
    new_field("chart2_year", fieldTypeYear);
    new_field("chart2_month", fieldTypeMonth);
    new_field("chart2_day", fieldTypeDay);
}

}  // namespace qm
