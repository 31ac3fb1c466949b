#include "ui/ViewPrint.h"

namespace qm {

ViewPrint::ViewPrint() { setViewPrint(this); }
ViewPrint::~ViewPrint() {
    if (viewPrint == this) setViewPrint(nullptr);
}

}  // namespace qm
