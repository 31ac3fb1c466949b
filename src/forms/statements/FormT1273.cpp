/*
 * Builds FormT1273's method table on ProgrammeStatement, adding partner methods and harmonized
 * accessors.
 */
#include "forms/statements/FormT1273.h"
namespace qm {

QM_METHODS_BEGIN(FormT1273, ProgrammeStatement)
    addProgrammePartners(t, false);
    addHarmonizedAccessors(t);
QM_METHODS_END

}  // namespace qm
