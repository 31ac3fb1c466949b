#include "ui/Controllers.h"

namespace qm {

ViewQuickJump::ViewQuickJump() { setViewQuickJump(this); }
ViewQuickJump::~ViewQuickJump() {
    if (viewQuickJump == this) setViewQuickJump(nullptr);
}

ViewReview::ViewReview() { setViewReview(this); }
ViewReview::~ViewReview() {
    if (viewReview == this) setViewReview(nullptr);
}

}  // namespace qm
