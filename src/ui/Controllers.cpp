#include "ui/Controllers.h"

namespace qm {

ViewChart::ViewChart() { setViewChart(this); }
ViewChart::~ViewChart() {
    if (viewChart == this) setViewChart(nullptr);
}
bool ViewChart::setValues() { return false; }
void ViewChart::rePaint() { ++repaints; }

ViewQuickJump::ViewQuickJump() { setViewQuickJump(this); }
ViewQuickJump::~ViewQuickJump() {
    if (viewQuickJump == this) setViewQuickJump(nullptr);
}

}  // namespace qm
