#include "ui/ViewChart.h"

#include "model/Startup.h"
#include "platform/Foundation.h"
#include "ui/ViewReview.h"
#include "ui/Views.h"

namespace qm {

namespace {
// The scale labels' left edge over the chart, as the layout gives it.
constexpr double kUnitLabelLeft = 2;
}  // namespace

ViewChart::ViewChart() {
    setViewChart(this);
    chart.width = viewChart.width();
    chart.height = viewChart.height();
}

ViewChart::~ViewChart() {
    if (qm::viewChart == this) setViewChart(nullptr);
}

void ViewChart::placeIn(kit::Window& mainWindow) {
    // The picture first: the zero and scale labels are placed over it.
    mainWindow.add(viewChart, "chart");
    mainWindow.add(lblUnitNum1, "chart");
    mainWindow.add(lblUnitNum0, "chart");
    for (kit::TextField& l : lblNumbers) mainWindow.add(l, "chart");
}

void ViewChart::awakeFromNib() {
    static const char* const names[7] = {"Total income", "Net income", "Taxable income", "Federal tax",
                                         "Provincial tax", "Tax paid", "Refund/owing"};
    for (std::size_t i = 0; i < 7; ++i) lblNumbers[i].setToolTip(names[i]);
    lblUnitNum0.setToolTip("Zero line");
    lblUnitNum1.setToolTip("Scale");
    rePaint();
}

bool ViewChart::setValues() {
    // Every change taken into the return comes here: the review shown learns of it too.
    if (viewReview) viewReview->returnChanged();
    return chart.setValues();
}

void ViewChart::rePaint() {
    std::array<ChartLabel, 7> amounts;
    std::array<ChartLabel, 2> units;
    viewChart.setDrawing(chart.draw(amounts, units));
    for (std::size_t i = 0; i < 7; ++i) {
        lblNumbers[i].setStringValue(amounts[i].text);
        lblNumbers[i].setTextColor(amounts[i].red ? "red" : "blue");
    }
    lblUnitNum1.setStringValue(units[1].text);
    // The zero label's middle on the zero line; the scale label on the chart's
    // top edge, or under its bottom edge when the top line is the zero line.
    for (std::size_t u = 0; u < 2; ++u)
        (u == 0 ? lblUnitNum0 : lblUnitNum1).placeOver(viewChart, kUnitLabelLeft, units[u].y, chart.labelHeight);
    ++repaints;
    mainWindowRefresh();
}

}  // namespace qm
