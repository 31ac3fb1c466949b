/*
 * Renders a list of strokes into one SVG string and keeps that string as the view's state. A new
 * drawing is rendered in full and compared with the text already held, so setting the same picture
 * again reports no change. Numbers and colours each go through a small filter on their way into
 * the markup, and texts are escaped.
 */
#include "ui/kit/Drawing.h"

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Foundation.h"
#include "platform/Html.h"

namespace kit {

namespace {

// A colour is a plain name or "rgba(...)" made by the program; anything else shows black.
std::string colour(const std::string& c) {
    // Spaces, '#' and quotes are refused too, so a colour cannot end the attribute it is written
    // into: "rgba(0,0,0,0.5)" passes, while "rgba(0, 0, 0, 0.5)" shows black.
    for (char ch : c)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '(' || ch == ')' || ch == ',' || ch == '.'))
            return "black";
    return c.empty() ? "black" : c;
}

// NaN and infinity become 0, as SVG has no way to write them.
std::string num(double x) { return qm::formatFixed(std::isfinite(x) ? x : 0, 2); }

}  // namespace

DrawingView::DrawingView(double width, double height) : Control("drawing"), width_(width), height_(height) {
    svg_ = toSVG({}, width, height);
}

void DrawingView::setDrawing(const qm::Drawing& drawing) {
    // Comparing the finished text means that a movement lost in num's two decimals does not count
    // as a change.
    std::string svg = toSVG(drawing, width_, height_);
    if (svg == svg_) return;
    svg_ = std::move(svg);
    changed();
}

std::string DrawingView::toSVG(const qm::Drawing& drawing, double width, double height) {
    // y upward: the picture is flipped about the view's middle.
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(width) + "\" height=\"" +
                      num(height) + "\" viewBox=\"0 0 " + num(width) + " " + num(height) +
                      "\" style=\"overflow:hidden\"><g transform=\"matrix(1 0 0 -1 0 " + num(height) + ")\">";
    // Texts stand upright: they are drawn after the strokes, outside the flip.
    std::string texts;
    for (const qm::Stroke& s : drawing) {
        const std::string c = colour(s.colour);
        switch (s.kind) {
            case qm::Stroke::Kind::Line:
                out += "<line x1=\"" + num(s.x1) + "\" y1=\"" + num(s.y1) + "\" x2=\"" + num(s.x2) + "\" y2=\"" +
                       num(s.y2) + "\" stroke=\"" + c + "\" stroke-width=\"" + num(s.width) + "\"/>";
                break;
            case qm::Stroke::Kind::Circle:
                // The stroke's width is the diameter here: 8 gives a radius of 4.
                out += "<circle cx=\"" + num(s.x1) + "\" cy=\"" + num(s.y1) + "\" r=\"" + num(s.width / 2) +
                       "\" fill=\"" + c + "\"/>";
                break;
            case qm::Stroke::Kind::Rect:
                // The two points may be any opposite corners, as SVG takes no negative size:
                // (50,80) and (10,20) give x 10, y 20, width 40, height 60.
                out += "<rect x=\"" + num(std::fmin(s.x1, s.x2)) + "\" y=\"" + num(std::fmin(s.y1, s.y2)) +
                       "\" width=\"" + num(std::fabs(s.x2 - s.x1)) + "\" height=\"" + num(std::fabs(s.y2 - s.y1)) +
                       "\" fill=\"" + c + "\"/>";
                break;
            case qm::Stroke::Kind::Text:
                // The flip is worked out by hand for the anchor point: in a view 100 high, y 30 is
                // written as 70. The stroke's width serves as the font size.
                texts += "<text x=\"" + num(s.x1) + "\" y=\"" + num(height - s.y1) + "\" font-size=\"" +
                         num(s.width) + "\" font-family=\"sans-serif\" text-anchor=\"" +
                         (s.align == qm::Stroke::Align::Middle ? "middle"
                          : s.align == qm::Stroke::Align::End  ? "end"
                                                               : "start") +
                         "\" fill=\"" + c + "\">" + qm::escapeHTML(s.text, qm::Apostrophe::Escape) + "</text>";
                break;
        }
    }
    return out + "</g>" + texts + "</svg>";
}

void DrawingView::describeOwn(nlohmann::json& out) const {
    out["svg"] = svg_;
    out["width"] = width_;
    out["height"] = height_;
}

}  // namespace kit
