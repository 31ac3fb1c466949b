#include "forms/federal/FormT2209.h"
#include "model/Globals.h"
namespace qm {

void FormT2209s::init() {
    FormBase::init();
    formAlias = "Foreign Country - federal";
    add_formData();
}

void FormT2209::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("foreign_employment_income_not_from_slips", fieldTypeMoney);
    new_field("foreign_pension_not_from_slips", fieldTypeMoney);
    new_field("foreign_other_income_not_from_slips", fieldTypeMoney);
    for (int i = 0; i <= 4; ++i) new_field(format("amountCountry%d", i), fieldTypeMoney);
    for (int i = 0; i <= 4; ++i) new_field(format("MamountCountry%d", i), fieldTypeMoney);
}

}  // namespace qm
