// T5004: Claim for Tax Shelter Loss or Deduction.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormT5004 : public FormData {
    QM_FORM_METHODS(FormT5004)
public:
    void add_fields() override;
    int printNum() override;
    // Claims of one partnership slip and of one T5003 slip; each takes the next row.
    void setValues(FormData* slip, int& row);
    void setValues1(FormData* slip, int& row);
    void trigger_cal();
    void investor_name_cal();
    void investor_id_number_cal();
    void line6765_cal();

private:
    void claim(int& row, const std::string& number, const std::string& name, double amount, const std::string& line);
};
class FormT5004s : public FormTypeOf<FormT5004> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
