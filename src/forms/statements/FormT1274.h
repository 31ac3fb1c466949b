// T1274: Additional Harmonized AgriStability and AgriInvest Programs Farming
// Activity, one copy per further farming operation of a T1273 filer, filed with
// T1273's identification.
#pragma once
#include "forms/statements/ProgrammeStatement.h"
namespace qm {
class FormT1274 : public ProgrammeStatement {
    QM_FORM_METHODS(FormT1274)
public:
    static constexpr ProgrammeKind programme{
        "Additional Harmonized AgriStability and AgriInvest Programs Farming Activity", true, "T1273",
        "Point of Sale Adjustments"};
    const ProgrammeKind& kind() const override { return programme; }
};
class FormT1274s : public ProgrammeStatementType<FormT1274> {};
}  // namespace qm
