#include "ui/Controllers.h"

namespace qm {

ViewQuickJump::ViewQuickJump() { setViewQuickJump(this); }
ViewQuickJump::~ViewQuickJump() {
    if (viewQuickJump == this) setViewQuickJump(nullptr);
}

}  // namespace qm
