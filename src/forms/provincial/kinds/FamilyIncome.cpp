/*
 * Works out family net income for a form from two columns of five rows, one for the taxpayer and
 * one for the spouse, and adds them into one total. A block holds only the form's names and
 * switches, so the amounts live in the form's fields: rows 1, 2 and 4 draw on other forms, rows 3
 * and 5 on the rows above them. The links have to name the same sources the calculations read, or
 * a changed source would leave an old result standing.
 */
#include "forms/provincial/kinds/FamilyIncome.h"

#include <algorithm>

#include "forms/FormHelpers.h"

namespace qm {

// Rows count from 1, so with firstRow 20 column 2 row 3 is col2_line22.
std::string FamilyIncomeBlock::fieldName(int column, int row) const {
    return "col" + std::to_string(column) + "_line" + std::to_string(firstRow + row - 1);
}

void FamilyIncomeBlock::declare(FormData& copy) const {
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 5; ++r) copy.new_field(fieldName(c, r), fieldTypeMoney);
    copy.new_field(total, fieldTypeMoney);
}

void FamilyIncomeBlock::link(FormBase& t) const {
    links(t, fieldName(1, 1), {"T1 line236", "S3 line5230"});
    links(t, fieldName(2, 1), {"ID spouse_net_income", "APPENDIX line5230"});
    links(t, fieldName(1, 2), {"T1 line213"});
    links(t, fieldName(2, 2), {"ID spouse_UCCB_repayment"});
    links(t, fieldName(1, 4), {"T1 adjusted_line117"});
    // Three sources, because the spouse's row 4 is the lesser of the benefit and income plus
    // repayment.
    links(t, fieldName(2, 4), {"ID spouse_UCCB", "ID spouse_net_income", "ID spouse_UCCB_repayment"});
    // These add to the sources linked above for the same fields; they do not replace them.
    if (details) {
        links(t, fieldName(1, 2), {"APPENDIX line232_23"});
        links(t, fieldName(2, 2), {"APPENDIX line5538"});
        links(t, fieldName(1, 4), {"T1 line125"});
        links(t, fieldName(2, 4), {"APPENDIX line5537"});
    }
    for (int c = 1; c <= 2; ++c) {
        links(t, fieldName(c, 3), {fieldName(c, 1), fieldName(c, 2)});
        links(t, fieldName(c, 5), {fieldName(c, 3), fieldName(c, 4)});
    }
    t.add_field_src(total, fieldName(1, 5));
    linkSpouseTest(t, total);
    t.add_field_src(total, fieldName(2, 5));
}

void FamilyIncomeBlock::linkSpouseTest(FormBase& t, const std::string& dest) const {
    if (prisonBox) t.add_field_src(dest, prisonBox);
    links(t, dest, {"APPENDIX spouseNonResident", "ID married", "ID common_law"});
    for (const char* box : separationBoxes)
        if (box) t.add_field_src(dest, box);
}

// A null box means the form does not ask the question, so it cannot rule the spouse out.
bool FamilyIncomeBlock::spouseCounts() const {
    if (prisonBox && ticked(prisonBox)) return false;
    if (ticked("spouseNonResident", "APPENDIX")) return false;
    if (!ticked("married", "ID") && !ticked("common_law", "ID")) return false;
    return std::none_of(separationBoxes.begin(), separationBoxes.end(),
                        [](const char* box) { return box && ticked(box); });
}

void FamilyIncomeBlock::row(int c, int r) const {
    const bool self = c == 1;
    double x = 0;
    switch (r) {
    case 1:
        x = self ? pos(val("line236", "T1") - val("line5230", "S3"))
                 : pos(val("spouse_net_income", "ID") - val("line5230", "APPENDIX"));
        break;
    case 2:
        x = self ? val("line213", "T1") : val("spouse_UCCB_repayment", "ID");
        if (details) x += self ? val("line232_23", "APPENDIX") : val("line5538", "APPENDIX");
        break;
    case 3:
        x = val(fieldName(c, 1)) + val(fieldName(c, 2));
        break;
    case 4:
        // The spouse's benefit is capped: 1,200 received with income 500 and 100 repaid gives 600.
        x = self ? val("adjusted_line117", "T1")
                 : std::min(val("spouse_UCCB", "ID"), val("spouse_net_income", "ID") + val("spouse_UCCB_repayment", "ID"));
        if (details) x += self ? val("line125", "T1") : val("line5537", "APPENDIX");
        break;
    default:
        x = pos(val(fieldName(c, 3)) - val(fieldName(c, 4)));
        break;
    }
    setResult(x);
}

// The spouse's column is filled in either way; only this sum leaves it out.
void FamilyIncomeBlock::totalLine() const {
    setResult(val(fieldName(1, 5)) + (spouseCounts() ? val(fieldName(2, 5)) : 0));
}

}  // namespace qm
