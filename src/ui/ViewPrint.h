// The print preview: loads the print page of a form (or of the whole return),
// fills it with the return's values and prints it.
#pragma once

#include "model/Startup.h"

namespace qm {

class ViewPrint {
public:
    ViewPrint();
    ~ViewPrint();
};

}  // namespace qm
