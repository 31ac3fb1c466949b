// Form search: lists the forms of the current return with their titles,
// narrowed by the text typed, and opens the form of a double-clicked row.
#pragma once

#include "model/Startup.h"

namespace qm {

class ViewSearch {
public:
    ViewSearch();
    ~ViewSearch();
};

}  // namespace qm
