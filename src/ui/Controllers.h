// The smaller window controllers of the main window. Each registers itself in
// its global when made, so all of them exist when the editor starts up. The
// chart and quick-jump list are filled in by
// their own commands; here they hold what the shell and the editor ask of them.
#pragma once

#include "model/Startup.h"
#include "ui/ViewChart.h"

namespace qm {

// The toolkit's version, written to the log at start-up. The focus goes back
// to a refused field by a 0.1 s timer from version 744 on.
constexpr double kitVersionNumber = 1038.36;

class ViewQuickJump {
public:
    ViewQuickJump();
    ~ViewQuickJump();
};

}  // namespace qm
