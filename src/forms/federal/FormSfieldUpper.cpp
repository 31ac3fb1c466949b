// The filing sheet's rule accessors of the codes 5900 to 9972.
#include "forms/federal/FormSfield.h"
#include "model/Globals.h"
namespace qm {

bool FormSfield::married() { return false; }

void FormSfield::addUpperAccessors(MethodTable& t) {
    using Self = FormSfield;
    (void)t;
    (void)sizeof(Self);
}

}  // namespace qm
