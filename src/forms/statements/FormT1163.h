// T1163: AgriStability and AgriInvest Programs Farming Activity, the statement A
// of Alberta, Ontario and Prince Edward Island.
#pragma once
#include "forms/statements/ProgrammeStatement.h"
namespace qm {
class FormT1163 : public ProgrammeStatement {
    QM_FORM_METHODS(FormT1163)
public:
    static constexpr ProgrammeKind programme{"AgriStability and AgriInvest Programs Farming Activity", false, nullptr,
                                             "Point of Sale Adjustment"};
    const ProgrammeKind& kind() const override { return programme; }
};
class FormT1163s : public ProgrammeStatementType<FormT1163> {};
}  // namespace qm
