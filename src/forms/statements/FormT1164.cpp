#include "forms/statements/FormT1164.h"

#include "model/FormList.h"
#include "model/Taxpayer.h"

namespace qm {

QM_METHODS_BEGIN(FormT1164, ProgrammeStatement)
    addProgrammePartners(t, false);
QM_METHODS_END

// your_PIN follows T1163's participant_id, which T1163 makes only when it is set
// up: T1163 is set up first, so the link holds whichever form is used first
// (a specimen's marks need no source, and set nothing up).
void FormT1164s::add_internal_srcs() {
    if (FormBase* statementA = parent ? parent->form("T1163") : nullptr;
        statementA && statementA->internalField && !declaringSpecimen()) {
        const int linking = calculationFormIndex;
        setUpDeferredForm(*statementA);
        calculationFormIndex = linking;
    }
    ProgrammeStatementType<FormT1164>::add_internal_srcs();
}

}  // namespace qm
