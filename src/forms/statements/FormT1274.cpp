#include "forms/statements/FormT1274.h"
namespace qm {

// Partner 3's name tests are named with a small p on this form's rule table.
QM_METHODS_BEGIN(FormT1274, ProgrammeStatement)
    addProgrammePartners(t, true);
    addHarmonizedAccessors(t);
QM_METHODS_END

}  // namespace qm
