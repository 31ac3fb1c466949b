#include "forms/provincial/credits/FormT1221.h"
#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"
namespace qm {

namespace {
constexpr int rows = 10;
std::string cell(const char* stem, int row) { return format("%@%i", stem, row); }
// The slips whose box 145 fills the rows, in order, with the field holding each one's identification number.
struct SlipSource {
    const char* form;
    const char* idField;
};
constexpr SlipSource slipSources[] = {{"T101", "id_number"}, {"T5013A", "box03"}};
}  // namespace

void FormT1221s::init() {
    FormBase::init();
    add_formData();
}

void FormT1221::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("trigger", fieldTypeMoney);
    pageNum = 1;
    declareIdentification(*this, {"name", "address", "SIN"});
    for (int row = 1; row <= rows; ++row) {
        new_field(cell("ID", row), fieldTypeText);
        new_field(cell("line", row), fieldTypeMoney);
    }
    new_field("line11", fieldTypeMoney);
}

void FormT1221s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "trigger", {"T101 id_number", "T101 box145", "T5013A box03", "T5013A box145"});
    for (int row = 1; row <= rows; ++row) {
        links(t, cell("ID", row), {"trigger"});
        links(t, cell("line", row), {"trigger"});
    }
    linkIdentification(t);
    for (int row = 1; row <= rows; ++row) links(t, "line11", {cell("line", row)});
}

QM_METHODS_BEGIN(FormT1221, FormData)
    QM_CAL(trigger_cal)
    addIdentification(t);
    QM_CAL(line11_cal)
    for (int row = 1; row <= rows; ++row) addFilledByTrigger(t, {cell("ID", row), cell("line", row)});
QM_METHODS_END

int FormT1221::printNum() { return printInProvince("ON", field("line11")->numValue); }

// The rows: every slip with a box 145 amount, the T101 slips first, at most ten;
// the rows after the last filled one are cleared. The trigger itself holds nothing.
void FormT1221::trigger_cal() {
    int filled = 0;
    Taxpayer* owner = taxpayer();
    for (const SlipSource& s : slipSources) {
        FormBase* type = owner ? owner->form(s.form) : nullptr;
        for (std::size_t k = 0; type && k < type->copyCount(); ++k) setValues(*type->copy(k), s.idField, filled);
    }
    for (int row = filled + 1; row <= rows; ++row) {
        field(cell("ID", row))->setFieldValue("");
        field(cell("line", row))->setFieldValue("0");
    }
}

void FormT1221::setValues(const FormData& slip, const char* idField, int& filled) {
    const FieldData* amount = slip.field("box145");
    if (!amount || amount->numValue == 0 || ++filled > rows) return;
    const FieldData* id = slip.field(idField);
    field(cell("ID", filled))->setFieldValue(id ? id->value : "");
    field(cell("line", filled))->setFieldValue(formatF(amount->numValue));
}

// Line 11: the total of the rows, to line 6266 of form ON479.
void FormT1221::line11_cal() { setResult(sumRows("line%i", 1, rows)); }

}  // namespace qm
