// T1170: Capital Gains on Gifts of Certain Capital Property.
#pragma once
#include <string>

#include "model/FormBase.h"
namespace qm {
// Holds the fields and calculations for gains on gifted funds, bonds and land. Each public column
// method names its row and hands it to one of four private column rules, so the three kinds of
// property are calculated alike. The totals then add the finished columns, with land counted among
// the bonds.
class FormT1170 : public FormData {
    QM_FORM_METHODS(FormT1170)
public:
    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override;
    // Calculation methods: the rows' columns, then the totals.
    void mutual_fund_col5_line_cal(int row);
    void mutual_fund_col7_line_cal(int row);
    void mutual_fund_col7_1_line_cal(int row);
    void mutual_fund_col8_line_cal(int row);
    void bond_col5_line_cal(int row);
    void bond_col7_line_cal(int row);
    void bond_col7_1_line_cal(int row);
    void bond_col8_line_cal(int row);
    void land_col5_line4_cal();
    void land_col7_line4_cal();
    void land_col7_1_line4_cal();
    void land_col8_line4_cal();
    void line6822_cal();
    void line6823_cal();
    void line6823_1_cal();
    void line1_cal();
    void line6824_cal();
    void line6825_cal();
    void line6825_1_cal();
    void line2_cal();

private:
    // These take a row key such as "bond_|2", not a field name; col7_1 and col8 read the result of
    // col7.
    void col5(const std::string& row);
    void col7(const std::string& row);
    void col7_1(const std::string& row);
    void col8(const std::string& row);
};
class FormT1170s : public FormTypeOf<FormT1170> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
