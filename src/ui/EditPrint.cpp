// The form editor's Print and Print All commands.
#include "ui/ViewEdit.h"

namespace qm {

void ViewEdit::mnuFilePrint_Click() {}
void ViewEdit::mnuFilePrintAll_Click() {}
void ViewEdit::showViewPrint() {}

}  // namespace qm
