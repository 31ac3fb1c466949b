// A bracket table, written once for every form that has one: the tax on
// taxable income of a tax form (one column per tax bracket) and the political
// contribution credit of a worksheet. Each column holds the amount when it falls
// in the column's band (row 1), the lower threshold (row 2), the amount above
// it (row 3), the rate (row 4), the product (row 5), the tax or credit at the
// threshold (row 6) and the column's result (row 7).
#pragma once

#include <string>

#include "forms/provincial/ProvincialFigures.h"
#include "model/MethodTable.h"

namespace qm {

class FormBase;
class FormData;

// The name of row `row` of column `column` ("col2_line4", "line72_col1_line7").
std::string bracketCell(const BracketTable& t, int column, int row);
// Declares the fields of the columns, column by column; `results` false leaves
// out row 7 (declared before, as public fields, by declareBracketResults).
void declareBracketColumns(FormData& copy, const BracketTable& t, bool results);
void declareBracketResults(FormData& copy, const BracketTable& t);
// The links of every column, column by column, rows 1, 3, 5 and 7.
void declareBracketLinks(FormBase& type, const BracketTable& t);
// The calculation methods of rows 1, 3, 5 and 7 under the table's cell names.
void addBracketMethods(MethodTable& methods, const BracketTable& t);
// Inside a calculation method with every row 7 declared as a source: the total
// of the columns, or the table's maximum when the amount is above the top band.
double bracketTotal(const BracketTable& t, double amount);

}  // namespace qm
