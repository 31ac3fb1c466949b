// T1249: British Columbia Mining Exploration Tax Credit Partnership Schedule.
#pragma once
#include "forms/provincial/kinds/MiningExplorationCredit.h"
namespace qm {
class FormT1249 : public MiningExplorationCredit {
    QM_FORM_METHODS(FormT1249)
public:
    FormT1249() : MiningExplorationCredit("line22") {}
    void add_fields() override;
    void add_internal_fields() override;
    // Calculation methods, in line order.
    void line20_cal();
    void line22_cal();
};
class FormT1249s : public FormTypeOf<FormT1249> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
