#include "forms/statements/FormT1175.h"

#include <iterator>
#include <string>
#include <utility>

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {

// Part XI: nine classes, the allowance of each entered (column 9).
const CcaClassChart partXI{"partXI_col1_line", "partXI_col2_line", "partXI_col3_line", "partXI_col4_line",
                           "partXI_col5_line", "partXI_col6_line", "partXI_col7_line", "partXI_col8_line",
                           "partXI_col9_line", "partXI_col10_line", 9, -1};
// Part XVII: five properties, the allowance of each entered (column 6).
const char* const kPartXVIIAllowance = "partXVII_col6_line%i";
const int kPartXVIIRows = 5;

// Areas C to F: additions and dispositions of equipment and buildings, each row's business part.
const CcaPartArea areaC{"areaC_col1_line", "areaC_col2_line", "areaC_col3_line", "areaC_col4_line",
                        "areaC_col5_line", "line9925", 7, -1};
const CcaPartArea areaD{"areaD_col1_line", "areaD_col2_line", "areaD_col3_line", "areaD_col4_line",
                        "areaD_col5_line", "line9927", 3, -1};
const CcaPartArea areaE{"areaE_col1_line", "areaE_col2_line", "areaE_col3_line", "areaE_col4_line",
                        "areaE_col5_line", "line9926", 7, -1};
const CcaPartArea areaF{"areaF_col1_line", "areaF_col2_line", "areaF_col3_line", "areaF_col4_line",
                        "areaF_col5_line", "line9928", 3, -1};

// The lines the statement files from this form: each one goes into the parent's line of the same number.
const char* const kParentLines[] = {"line9925", "line9927", "line9926", "line9928", "line9923", "line9924",
                                    "line9929", "line9930", "line9931", "line9932", "line9933"};

// parent_<line>: the child's line (the I-th of kParentLines) into the parent's line of the same name.
template <std::size_t I>
void parentLine(FormData& copy) {
    storeInParent(copy, kParentLines[I], val(kParentLines[I]));
}
template <std::size_t... I>
void addParentLines(MethodTable& t, std::index_sequence<I...>) {
    (t.addCalc(std::string("parent_") + kParentLines[I] + "_cal", parentLine<I>), ...);
}

}  // namespace

void FormT1175s::init() { FormBaseChild::init(); }

void FormT1175::add_fields() {
    FormDataChild::add_fields();
    pageNum = 0;
    for (const char* line : kParentLines) new_field(std::string("parent_") + line, fieldTypeMoney);
    new_field("parent_home_expense", fieldTypeMoney);
    new_field("parent_areaB_line8", fieldTypeMoney);
    pageNum = 1;
    partXI.declare(*this);
    new_field("line_i", fieldTypeMoney);
    for (int i = 1; i <= kPartXVIIRows; ++i) {
        for (const char* f : {"partXVII_col1_line%i", "partXVII_col2_line%i", "partXVII_col3_line%i"})
            new_field(format(f, i), fieldTypeText, subTypeNone, -1, nullptr, true);
        new_field(format("partXVII_col4_line%i", i), fieldTypeMoney, subTypeNone, -1, nullptr, true);
        new_field(format("partXVII_col5_line%i", i), fieldTypePercent, subTypeNone, -1, nullptr, true);
        new_field(format(kPartXVIIAllowance, i), fieldTypeMoney, subTypeNone, -1, nullptr, true);
        new_field(format("partXVII_col7_line%i", i), fieldTypeMoney, subTypeNone, -1, nullptr, true);
    }
    new_field("line_ii", fieldTypeMoney);
    for (int i = 1; i <= 8; ++i) new_field(format("areaB_line%i", i), fieldTypeMoney);
    new_field("areaB_line10", fieldTypeMoney);
    new_field("areaB_subtotal", fieldTypeMoney);
    new_field("areaB_total", fieldTypeMoney);
    pageNum = 2;
    for (const CcaPartArea* area : {&areaC, &areaD, &areaE, &areaF}) area->declare(*this);
    for (const char* f : {"line9923", "line9924", "line9929", "line9930", "line9931", "line9932", "line9933"})
        new_field(f, fieldTypeMoney);
}

// Links of the copy being attached, all within the copy.
void FormT1175s::add_cal_srcs() {
    FormBase& t = *this;
    partXI.link(t, "line_i");
    for (int i = 1; i <= kPartXVIIRows; ++i) add_field_src("line_ii", format(kPartXVIIAllowance, i));
    for (int i = 1; i <= 8; ++i) add_field_src("areaB_subtotal", format("areaB_line%i", i));
    links(t, "areaB_total", {"areaB_subtotal", "areaB_line10"});
    links(t, "parent_home_expense", {"areaB_total"});
    links(t, "parent_areaB_line8", {"areaB_line8"});
    for (const CcaPartArea* area : {&areaC, &areaD, &areaE, &areaF}) area->link(t);
    for (const char* line : kParentLines) add_field_src(std::string("parent_") + line, line);
}

QM_METHODS_BEGIN(FormT1175, FormDataChild)
    QM_CAL(line_i_cal)
    QM_CAL(line_ii_cal)
    QM_CAL(areaB_subtotal_cal)
    QM_CAL(areaB_total_cal)
    QM_CAL(parent_home_expense_cal)
    QM_CAL(parent_areaB_line8_cal)
    addCcaClassChart<partXI>(t);
    addCcaPartAreas<areaC, areaD, areaE, areaF>(t);
    addParentLines(t, std::make_index_sequence<std::size(kParentLines)>());
QM_METHODS_END

// Line i: capital cost allowance of part XI, also the statement's T1175_line_i.
void FormT1175::line_i_cal() {
    const double allowance = partXI.allowances();
    setResult(allowance);
    storeInParent(*this, "T1175_line_i", allowance);
}
// Line ii: capital cost allowance of part XVII, also the statement's T1175_line_ii.
void FormT1175::line_ii_cal() {
    const double allowance = sumRows(kPartXVIIAllowance, 1, kPartXVIIRows);
    setResult(allowance);
    storeInParent(*this, "T1175_line_ii", allowance);
}
// Area B: business-use-of-home expenses, lines 1 to 8 added.
void FormT1175::areaB_subtotal_cal() { setResult(sumRows("areaB_line%i", 1, 8)); }
// Area B total: the subtotal plus line 10.
void FormT1175::areaB_total_cal() { setResult(val("areaB_subtotal") + val("areaB_line10")); }
// The area B total into the statement's home_expense (the field itself stays empty).
void FormT1175::parent_home_expense_cal() { storeInParent(*this, "home_expense", val("areaB_total")); }
// Area B line 8, the home's capital cost allowance, into the statement's T1175_areaB_line8.
void FormT1175::parent_areaB_line8_cal() { storeInParent(*this, "T1175_areaB_line8", val("areaB_line8")); }

void FormT1175::writeParent() {
    for (const char* f : {"line_i", "line_ii", "parent_home_expense", "parent_areaB_line8"})
        if (FieldData* p = field(f)) p->calculate();
    for (const char* line : kParentLines)
        if (FieldData* p = field(std::string("parent_") + line)) p->calculate();
}

int FormT1175::printNum() {
    auto amount = [&](const char* f) { return field(f) ? field(f)->numValue : 0; };
    return amount("line_i") != 0 || amount("line_ii") != 0 || amount("areaB_total") != 0 ? 0 : -1;
}

// Detaching a child copy: every amount it fed into its parent copy goes back to 0.
void FormT1175s::delete_formData(FormData* child) {
    detachChild(*this, child,
                {"T1175_line_i", "T1175_line_ii", "T1175_areaB_line8", "home_expense", "line9925", "line9927",
                 "line9926", "line9928", "line9923", "line9924", "line9929", "line9930", "line9931", "line9932",
                 "line9933"});
}

}  // namespace qm
