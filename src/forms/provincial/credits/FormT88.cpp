#include "forms/provincial/credits/FormT88.h"
#include "forms/FormHelpers.h"
#include "model/Globals.h"
namespace qm {

void FormT88s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

// The credit of the year and the partnership share, read by BC479 from start-up.
void FormT88::add_fields() {
    FormData::add_fields();
    pageNum = 2;
    for (const char* line : {"line20", "line21", "line22", "line23"}) new_field(line, fieldTypeMoney);
}

void FormT88::add_internal_fields() {
    pageNum = 1;
    new_field("name", fieldTypeText);
    new_field("address", fieldTypeText);
    new_field("SIN", fieldTypeSIN);
    new_field("certificate_number", fieldTypeText);
    declareProjects();
    pageNum = 2;
    declareAmounts();
    new_field("other_expenses", fieldTypeText);
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    for (const char* line : {"col1_line5", "col1_line6", "col1_line7", "col1_line8", "col1_line9", "col2_line5",
                             "col2_line6", "col2_line7", "col2_line8", "col2_line9"})
        money(line);
    declareCredits();
    new_field("year", fieldTypeYear);
    new_field("month", fieldTypeMonth);
    new_field("day", fieldTypeDay);
}

// The share from the partnership schedule and the total follow T1249 even before this form is set up.
void FormT88s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line22", {"T1249 line22"});
    links(t, "line23", {"line20", "line21", "line22"});
}

void FormT88s::add_internal_srcs() {
    FormBase& t = *this;
    MiningExplorationCredit::declareLinks(t);
    links(t, "line20", {"line14"});
    links(t, "line21", {"line19"});
}

QM_METHODS_BEGIN(FormT88, MiningExplorationCredit)
    QM_CAL(line20_cal)
    QM_CAL(line21_cal)
    QM_CAL(line22_cal)
    QM_CAL(line23_cal)
QM_METHODS_END

void FormT88::line20_cal() { setResult(val("line14")); }
void FormT88::line21_cal() { setResult(val("line19")); }
// Line 22: the share of a partnership's credit, from form T1249.
void FormT88::line22_cal() { setResult(val("line22", "T1249")); }
// Line 23: the credit claimed, lines 20 to 22; to line 6051 of form BC479.
void FormT88::line23_cal() { setResult(val("line20") + val("line21") + val("line22")); }

}  // namespace qm
