#include "forms/slips/FormRC62.h"

#include "forms/FormHelpers.h"
#include "forms/federal/FormT1.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

void FormRC62s::init() {
    FormBase::init();
    add_formData();
}

void FormRC62::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("year", fieldTypeYear);
    new_field("SIN", fieldTypeSIN);
    new_field("box10", fieldTypeMoney);  // benefit paid
    new_field("box12", fieldTypeMoney);  // benefit repaid
    for (int i = 1; i <= 10; ++i) {
        new_field(format("year%d1", i), fieldTypeYear);
        new_field(format("amount%d1", i), fieldTypeMoney);
        new_field(format("year%d2", i), fieldTypeYear);
        new_field(format("amount%d2", i), fieldTypeMoney);
    }
    for (int i = 1; i <= 9; ++i) new_field(format("recipient%d", i), fieldTypeText);  // name and address
}

void FormRC62s::add_cal_srcs() { links(*this, "SIN", {"ID SIN"}); }

QM_METHODS_BEGIN(FormRC62, FormData)
    QM_CAL(SIN_cal)
QM_METHODS_END

// The person's social insurance number.
void FormRC62::SIN_cal() { storeIdSIN(); }

// A benefit typed in the spouse's return while the taxpayer's return claims the
// benefit: the statement is kept, and the spouse is told why line 117 stays empty.
void FormRC62::Form_Change(FieldData* field) {
    if (field->fieldName != "box10" || field->numValue == 0 || taxpayerNumber != 2 || taxpayerIndex() != 1) return;
    const int me = taxpayerIndex();
    const bool couple = !getFieldValue("married", "ID", 0, me).isEmptyText() ||
                        !getFieldValue("common_law", "ID", 0, me).isEmptyText();
    if (couple && getFieldValue("spouse_UCCB", "ID", 0, me).doubleValue() != 0) MsgBox(uccbClaimedBySpouse);
}

}  // namespace qm
