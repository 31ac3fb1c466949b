// A drawing view: a picture the program draws as strokes (lines, circles,
// filled rectangles, upright texts) in view units with y growing upward, shown in the
// browser as SVG. The SVG is made here from numbers and the program's own
// colour names only.
#pragma once

#include <string>

#include "planner/PlannerView.h"
#include "ui/kit/Controls.h"

namespace kit {

class DrawingView : public Control {
public:
    DrawingView(double width, double height);
    double width() const { return width_; }
    double height() const { return height_; }
    // Replaces the picture (marks the view changed only when it differs).
    void setDrawing(const qm::Drawing& drawing);
    const std::string& svg() const { return svg_; }

    // The SVG of a drawing in a view of the given size.
    static std::string toSVG(const qm::Drawing& drawing, double width, double height);

protected:
    void describeOwn(nlohmann::json& out) const override;

private:
    double width_, height_;
    std::string svg_;
};

}  // namespace kit
