// T1273: Harmonized AgriStability and AgriInvest Programs Farming Activity, the
// statement A of British Columbia, Saskatchewan, Manitoba, New Brunswick, Nova
// Scotia, Newfoundland and Labrador and Yukon.
#pragma once
#include "forms/statements/ProgrammeStatement.h"
namespace qm {
class FormT1273 : public ProgrammeStatement {
    QM_FORM_METHODS(FormT1273)
public:
    static constexpr ProgrammeKind programme{"Harmonized AgriStability and AgriInvest Programs Farming Activity", true,
                                             nullptr, "Point of Sale Adjustments"};
    const ProgrammeKind& kind() const override { return programme; }
};
class FormT1273s : public ProgrammeStatementType<FormT1273> {};
}  // namespace qm
