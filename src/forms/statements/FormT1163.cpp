/*
 * Builds FormT1163's method table on ProgrammeStatement, adding the partner methods.
 */
#include "forms/statements/FormT1163.h"
namespace qm {

QM_METHODS_BEGIN(FormT1163, ProgrammeStatement)
    addProgrammePartners(t, false);
QM_METHODS_END

}  // namespace qm
