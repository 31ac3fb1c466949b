// T1164: Additional AgriStability and AgriInvest Programs Farming Activity, one
// copy per further farming operation of a T1163 filer, filed with T1163's
// identification.
#pragma once
#include "forms/statements/ProgrammeStatement.h"
namespace qm {
class FormT1164 : public ProgrammeStatement {
    QM_FORM_METHODS(FormT1164)
public:
    static constexpr ProgrammeKind programme{"Additional AgriStability and AgriInvest Programs Farming Activity", false,
                                             "T1163", nullptr};
    const ProgrammeKind& kind() const override { return programme; }
};
class FormT1164s : public ProgrammeStatementType<FormT1164> {
public:
    void add_internal_srcs() override;
};
}  // namespace qm
