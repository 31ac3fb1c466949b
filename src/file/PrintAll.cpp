// The print-all page: the print pages of every printed form copy of the
// current return, joined into one page.
#include "model/WorkBook.h"

namespace qm {

void WorkBook::printAll() { formCol.clear(); }

}  // namespace qm
