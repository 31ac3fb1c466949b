// The adjusted family net income of the provincial credit and tax forms: two
// columns, the taxpayer's (col1) and the spouse's (col2), of five rows each,
//   row 1  net income less the capital-gains amount of Schedule 3
//   row 2  the Universal Child Care Benefit repaid (and its detail amount)
//   row 3  row 1 plus row 2
//   row 4  the benefit received (and line 125)
//   row 5  row 3 minus row 4, never below 0
// and the total, which adds the spouse's column only when the spouse counts:
// not in prison, resident, married or common-law and not separated
// involuntarily. A form describes its block once (first row number, total
// line, the boxes it has) and declares, links and registers it in one line each.
#pragma once

#include <array>
#include <string>

#include "model/FormBase.h"
#include "model/MethodTable.h"

namespace qm {

struct FamilyIncomeBlock {
    int firstRow;       // the form's number of row 1: fields col1_line<firstRow> ...
    const char* total;  // the adjusted family net income
    bool details;       // rows 2 and 4 add the APPENDIX detail amounts and T1 line 125
    const char* prisonBox;  // the form's box: the spouse was in prison; null: none
    std::array<const char*, 3> separationBoxes;  // the form's boxes of involuntary separation; null: none

    // Row 1 to 5 of column 1 or 2.
    std::string fieldName(int column, int row) const;
    // The ten rows, column by column, then the total, on the copy's current page.
    void declare(FormData& copy) const;
    void link(FormBase& type) const;
    // Links of a line of the form that applies the spouse test itself.
    void linkSpouseTest(FormBase& type, const std::string& dest) const;
    // Inside a calculation that declared the test's sources: the spouse counts.
    bool spouseCounts() const;

    // The calculation methods.
    void row(int column, int row) const;
    void totalLine() const;
};

namespace detail {

template <const FamilyIncomeBlock& block, int column, int row>
void addFamilyIncomeRow(MethodTable& t) {
    t.addCalc(block.fieldName(column, row) + "_cal", [](FormData&) { block.row(column, row); });
}

template <const FamilyIncomeBlock& block, int column>
void addFamilyIncomeColumn(MethodTable& t) {
    addFamilyIncomeRow<block, column, 1>(t);
    addFamilyIncomeRow<block, column, 2>(t);
    addFamilyIncomeRow<block, column, 3>(t);
    addFamilyIncomeRow<block, column, 4>(t);
    addFamilyIncomeRow<block, column, 5>(t);
}

}  // namespace detail

// In a copy class's method table: the calculation methods of the block.
template <const FamilyIncomeBlock& block>
void addFamilyIncome(MethodTable& t) {
    detail::addFamilyIncomeColumn<block, 1>(t);
    detail::addFamilyIncomeColumn<block, 2>(t);
    t.addCalc(std::string(block.total) + "_cal", [](FormData&) { block.totalLine(); });
}

}  // namespace qm
