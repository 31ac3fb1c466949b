// T88: British Columbia Mining Exploration Tax Credit (Individuals).
#pragma once
#include "forms/provincial/kinds/MiningExplorationCredit.h"
namespace qm {
class FormT88 : public MiningExplorationCredit {
    QM_FORM_METHODS(FormT88)
public:
    FormT88() : MiningExplorationCredit("line23") {}
    void add_fields() override;
    void add_internal_fields() override;
    // Calculation methods, in line order.
    void line20_cal();
    void line21_cal();
    void line22_cal();
    void line23_cal();
};
class FormT88s : public FormTypeOf<FormT88> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};
}  // namespace qm
