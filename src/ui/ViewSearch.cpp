#include "ui/ViewSearch.h"

namespace qm {

ViewSearch::ViewSearch() { setViewSearch(this); }
ViewSearch::~ViewSearch() {
    if (viewSearch == this) setViewSearch(nullptr);
}

}  // namespace qm
