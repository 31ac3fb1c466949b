#include "forms/provincial/provinces/FormNU428.h"

#include <string>

#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "model/Services.h"

namespace qm {

namespace {

constexpr auto& own = year::nu::row.own;  // the figures of the province's own lines
constexpr TerritorialLines shared{"line49"};

// Line 5823: the amount for each young child.
constexpr double youngChildAmount = own.nu428Line5823Child;
// The children of the amount for young children: five rows of these fields.
constexpr int childRows = 5;
struct ChildField {
    const char* suffix;
    int type;
};
constexpr ChildField childFields[] = {{"_name", fieldTypeText},   {"_relationship", fieldTypeText},
                                      {"_year", fieldTypeYear},   {"_month", fieldTypeMonth},
                                      {"_day", fieldTypeDay},     {"_SIN", fieldTypeSIN}};

}  // namespace

FormNU428::FormNU428() : TerritorialForm428("NU", shared) {}

// The number of young children, among the credit amounts.
void FormNU428::add_own_credit_fields() { new_field("line6371", fieldTypeNumber); }

void FormNU428::add_fields() {
    Form428::add_fields();
    pageNum = 1;
    for (int row = 1; row <= childRows; ++row)
        for (const ChildField& c : childFields)
            new_field("child" + std::to_string(row) + c.suffix, c.type);
    pageNum = 2;
    declareSharedLines();
    new_field("line50", fieldTypeMoney);
    new_field("line6229", fieldTypeMoney);  // a credit taken off the tax
    new_field("line52", fieldTypeMoney);    // Nunavut tax
}

void FormNU428s::add_own_srcs() {
    TerritorialForm428::declareSharedLinks(*this, shared);
    links(*this, "line5823", {"line6371"});
    links(*this, "line50", {"line48", "line49"});
    links(*this, "line52", {"line50", "line6229"});
}

QM_PROVINCE_METHODS_BEGIN(FormNU428, Form428, "NU")
    TerritorialForm428::addSharedMethods(t, shared);
    QM_CAL(line5823_cal)
    QM_CAL(line50_cal)
    QM_CAL(line52_cal)
QM_METHODS_END

// Line 5823: amount for young children, for each child counted on line 6371.
void FormNU428::line5823_cal() { setResult(val("line6371") * youngChildAmount); }

// Line 50: line 48 minus the territorial foreign tax credit.
void FormNU428::line50_cal() { setResult(pos(val("line48") - val("line49"))); }

// Line 52: Nunavut tax, line 50 minus line 6229.
void FormNU428::line52_cal() { setResult(pos(val("line50") - val("line6229"))); }

// The amount for young children is claimed here or transferred from the spouse
// on NU(S2) line 5900, never both.
bool FormNU428::form_validate(FieldData* field) {
    if (field->fieldName == "line6371" && getFieldValue("line5900", "NU(S2)").doubleValue() != 0) {
        MsgBox("You have claimed line 5900 of NU(S2). You can't claim line 6371.");
        return false;
    }
    return true;
}

}  // namespace qm
