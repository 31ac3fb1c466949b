// MEDICAL: Medical Expenses.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormMEDICAL : public FormData {
    QM_FORM_METHODS(FormMEDICAL)
public:
    void add_fields() override;
    void add_internal_fields() override;
    // Calculation methods, in line order.
    void subtotal_cal();
    void cost_cal();
    void van_cal();
    void moving_cal();
    void total_cal();
    // The three ON methods give what lies above the federal limit, up to Ontario's further amount,
    // and zero within that limit; ONcost is also zero when no_disability is ticked.
    void ONcost_cal();
    void ONvan_cal();
    void ONmoving_cal();
};
class FormMEDICALs : public FormTypeOf<FormMEDICAL> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
