// The main window's bar chart of seven totals of the return shown, with the
// amount of each bar in a label of its own and the two scale labels. It
// registers itself as the program-wide chart controller; whatever changes the
// return asks it to read the totals again and to redraw when one changed.
#pragma once

#include <array>

#include "planner/Chart.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Drawing.h"

namespace qm {

class ViewChart {
public:
    ViewChart();
    ~ViewChart();

    // The seven amount labels and the zero and scale labels.
    std::array<kit::TextField, 7> lblNumbers{kit::TextField{"", false}, kit::TextField{"", false},
                                             kit::TextField{"", false}, kit::TextField{"", false},
                                             kit::TextField{"", false}, kit::TextField{"", false},
                                             kit::TextField{"", false}};
    kit::TextField lblUnitNum0{"0", false};
    kit::TextField lblUnitNum1{"", false};
    kit::DrawingView viewChart{280, 180};
    Chart chart;

    // Places the chart and its labels in the main window.
    void placeIn(kit::Window& mainWindow);
    void awakeFromNib();
    // Reads the totals again; YES when one of them changed.
    bool setValues();
    // Computes the scale, redraws and fills the labels.
    void rePaint();
    void mainWindowRefresh() {}
    int repaints = 0;
};

}  // namespace qm
