#include "forms/federal/FormS3A.h"

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

namespace {
constexpr int kRows = 50;
std::string cell(const char* stem, int row) { return format("%@%i", stem, row); }
}  // namespace

void FormS3As::init() {
    FormBase::init();
    formAlias = "Mutul Funds/Stocks Transations";
    add_formData();
}

void FormS3A::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    // The two _split fields have no calculation method of their own; line131_cal and line132_cal
    // fill them.
    new_field("line131_split", fieldTypeMoney, subTypePercentageNegative);
    new_field("line132_split", fieldTypeMoney, subTypePercentageNegative);
    new_field("percentage_internal", fieldTypePercent, subTypeNone, 2);
    pageNum = 1;
    for (int i = 1; i <= kRows; ++i) {
        new_field(cell("number", i), fieldTypeNumber, subTypeNone, -1, nullptr, true);
        new_field(cell("name", i), fieldTypeText, subTypeNone, -1, nullptr, true);
        new_field(cell("year", i), fieldTypeText, subTypeNone, -1, nullptr, true);
        new_field(cell("proceed", i), fieldTypeMoney, subTypeNone, -1, nullptr, true);
        new_field(cell("ACB", i), fieldTypeMoney, subTypeNegative, -1, nullptr, true);
        new_field(cell("expense", i), fieldTypeMoney, subTypeNone, -1, nullptr, true);
        new_field(cell("gain", i), fieldTypeMoney, subTypeNone, -1, nullptr, true);
    }
    new_field("line131", fieldTypeMoney);
    new_field("line132", fieldTypeMoney);
    new_field("percentage", fieldTypePercent, subTypeNone, 2);
}

void FormS3As::add_cal_srcs() {
    for (int i = 1; i <= kRows; ++i) {
        // An edit to ACB7 reaches gain7 and, through it, line132; the proceeds also feed line131
        // directly.
        for (const char* s : {"proceed", "ACB", "expense"}) add_field_src(cell("gain", i), cell(s, i));
        add_field_src("line131", cell("proceed", i));
        add_field_src("line132", cell("gain", i));
    }
    add_field_src("percentage_internal", "percentage");
    add_field_src("line131_split", "line131");
    add_field_src("line132_split", "line132");
}

// gain_cal is registered once as a chart method and receives the row number, so it serves gain1 to
// gain50.
QM_METHODS_BEGIN(FormS3A, FormData)
    QM_CAL(percentage_internal_cal)
    QM_CHART(gain_cal)
    QM_CAL(line131_cal)
    QM_CAL(line132_cal)
QM_METHODS_END

void FormS3A::init_value() { field("percentage_internal")->setFieldValue("100"); }

// The ownership share: the percentage entered, 100 % when blank.
void FormS3A::percentage_internal_cal() {
    // The percentage is read as a fraction, so 0.4 becomes 40; a result of 0 counts as blank and
    // gives 100.
    double share = val("percentage") * 100;
    setResult(share != 0 ? share : 100);
}
// The gain of a row: proceeds less the adjusted cost base and the outlays.
void FormS3A::gain_cal(int row) {
    // Proceeds of 1,000, a cost base of 1,100 and expenses of 20 give -120; the loss stays
    // negative and lowers line132.
    setResult(val(cell("proceed", row)) - val(cell("ACB", row)) - val(cell("expense", row)));
}
// Total proceeds; the taxpayer's share follows (its number is the total at the ownership share).
void FormS3A::line131_cal() {
    setResult(sumRows("proceed%i", 1, kRows));
    // Must follow setResult, because it reads the number just stored in line131.
    field("line131_split")->setFieldValue(formatF(field("line131")->numValue));
}
// Total gain; the taxpayer's share follows.
void FormS3A::line132_cal() {
    setResult(sumRows("gain%i", 1, kRows));
    field("line132_split")->setFieldValue(formatF(field("line132")->numValue));
}

// The gain is tested too, since worthless shares can have no proceeds and still leave a loss.
int FormS3A::printNum() { return field("line131")->numValue != 0 || field("line132")->numValue != 0 ? 0 : -1; }

// A copy split with the spouse keeps its twin in step, but for the percentage.
void FormS3A::Form_Change(FieldData* f) {
    if (!spouseForm) return;
    // Each return holds its own share, so the user is told to check the other one instead of
    // having it overwritten.
    if (f->fieldName == "percentage") {
        MsgBox("You might need to adjust the percentage of corresponding S3A in your spousal return as well.");
        return;
    }
    if (FieldData* twin = spouseForm->field(f->fieldName)) twin->setFieldValue(f->dispValue());
}

}  // namespace qm
