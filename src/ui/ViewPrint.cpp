#include "ui/ViewPrint.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "file/PrintAll.h"
#include "model/Access.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Provinces.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"
#include "platform/Html.h"
#include "ui/AppDelegate.h"
#include "ui/ViewEdit.h"
#include "ui/Views.h"

namespace qm {

namespace {

using kit::dom::Document;
using kit::dom::Element;

const char* const kBorders =
    "border-left:thin solid black; border-right:thin solid black; border-top:thin solid black; "
    "border-bottom:thin solid black;";
const char* const kApproval = "KT-04-392";

bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

// Value box height (points) and row scale of an IFRAME, by the first characters of its class.
struct FrameSize {
    int height;
    double scale;
};
FrameSize frameSize(const std::string& className) {
    if (startsWith(className, "small")) return {10, 0.8};
    if (startsWith(className, "medium")) return {10, 0.6};
    if (startsWith(className, "large")) return {9, 0.4};
    return {10, 1.0};
}

// The advance of a character of Arial (and of the fonts metric-compatible
// with it), in thousandths of the font size; printable ASCII from the blank.
constexpr short kArialWidths[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  //  !"#$%&'()*+,-./
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0-9:;<=>?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @A-O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P-Z[\]^_
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // `a-o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};      // p-z{|}~

// The width of a text in Arial, in thousandths of the font size (any other
// character counted as a wide capital).
int arialWidth(const std::string& text) {
    int w = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;
        w += c >= 32 && c < 127 ? kArialWidths[c - 32] : 778;
    }
    return w;
}

// The font of a value box: the text's line is the box's height, its glyphs
// (ascent and descent) inside it, and a text too long for the box's width is
// drawn smaller until it fits, so no digit, comma or cent is cut off.
std::string valueFont(int heightPt, int widthPx, const std::string& text) {
    double size = heightPt * 0.8;
    if (const int w = arialWidth(text); w > 0 && widthPx > 0) {
        // Points that fit: widthPx pixels are widthPx * 0.75 points; a little
        // is kept free for rounding to the pixel grid.
        double fits = widthPx * 0.75 * 1000 / w * 0.96;
        if (fits < size) size = std::floor(fits * 10) / 10;
    }
    return format("font-size:%.1fpt;line-height:%dpt;", size, heightPt);
}

// The style of a box turned into text: its own declarations but width, the
// four borders, the value height and the width less `less` pixels. `width`
// receives that width.
std::string boxStyle(const Element& e, int heightPt, int less, int& width) {
    std::string style = e.style();
    std::string kept;
    bool found = false;
    bool first = true;
    for (const std::string& part : splitText(style, ";")) {
        std::string compact;
        for (char c : part)
            if (c != ' ') compact += c;
        if (equalsIgnoreCase(std::string_view(compact).substr(0, 6), "width:")) {
            if (!found) width = intValue(compact.substr(6)) - less;
            found = true;
            continue;
        }
        if (!first) kept += ";";
        kept += part;
        first = false;
    }
    if (!found) width = intValue(e.computedStyle("width")) - less;
    if (!kept.empty() && kept.back() != ';') kept += ";";
    return kept + kBorders + format("height:%dpt", heightPt) + ";width:" + std::to_string(width) + "px;";
}

// Replaces an INPUT or SELECT by a DIV with the same attributes, a new style and a text.
void replaceByText(Element& e, const std::string& style, const std::string& text) {
    std::string html = "<div";
    for (const auto& [name, value] : e.attributes())
        if (name != "style") html += " " + name + "=\"" + escapeHTML(value) + "\"";
    html += " style=\"" + escapeHTML(style) + "\">" + escapeHTML(text) + "</div>";
    e.setOuterHTML(html);
}

// Turns every SELECT (or every INPUT) of an IFRAME's document into a DIV that
// holds its field's display text. A box naming no field of the copy is said
// and left as it is.
void fillBoxes(Document& doc, FormData* copy, const FrameSize& size, bool selects) {
    for (Element box : doc.getElementsByTagName(selects ? "select" : "input")) {
        std::string name = box.name();
        FieldData* f = copy->field(name);
        if (!f) {
            MsgBox("Can't find field: " + name);
            continue;
        }
        int width = 0;
        std::string style = boxStyle(box, size.height, selects ? 24 : 4, width);
        std::string text = f->dispValue();
        // A province list wide enough prints the province's full name.
        if (selects && width > 150 && upperCase(name).find("PROVINCE") != std::string::npos)
            text = ViewPrint::getProvinceLocal(text);
        // Amounts print to the right of their box, text to the left.
        if (!selects && box.getAttribute("class") != "tick") box.setAttribute("class", ViewEdit::boxClass(*f));
        replaceByText(box, style + valueFont(size.height, width, text), text);
    }
}

// Writes the values of a form copy into the document of one IFRAME.
void fillFrame(Document& doc, FormData* copy, const FrameSize& size) {
    fillBoxes(doc, copy, size, true);
    fillBoxes(doc, copy, size, false);
    for (Element tr : doc.getElementsByTagName("tr")) {
        if (tr.hasAttribute("height"))
            tr.setAttribute("height", std::to_string(static_cast<int>(doubleValue(tr.getAttribute("height")) * size.scale)));
        std::vector<Element> cells = tr.children();
        if (cells.empty() || cells[0].style().empty()) continue;
        std::string rebuilt;
        for (const std::string& part : splitText(cells[0].style(), ";")) {
            if (equalsIgnoreCase(std::string_view(part).substr(0, 7), "height:")) {
                double v = doubleValue(part.substr(7));
                // In points, on the pixel grid: v / 0.75 pixels scaled, back to points.
                double h = std::trunc(v / 0.75 * size.scale) * 0.75;
                rebuilt += format(";height:%.2f", h) + "pt";
            } else {
                rebuilt += ";" + part;
            }
        }
        cells[0].setStyle(rebuilt);
    }
}

// Fills every IFRAME k of the main document with the copy `copyOf(k)` shows
// (none: the frame is left as it is). The IFRAMEs, in document order.
template <class CopyOf>
std::vector<Element> fillFrames(Document& doc, CopyOf copyOf) {
    std::vector<Element> frames = doc.getElementsByTagName("iframe");
    for (std::size_t k = 0; k < frames.size(); ++k) {
        Document* frameDoc = frames[k].contentDocument();
        FormData* copy = copyOf(k);
        if (frameDoc && copy) fillFrame(*frameDoc, copy, frameSize(frames[k].getAttribute("class")));
    }
    return frames;
}

FormData* formCopy(const std::string& form, int copy) {
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(form) : nullptr;
    return type && copy >= 0 ? type->copy(static_cast<std::size_t>(copy)) : nullptr;
}

bool isProgrammeStatement(const std::string& form) { return form == "T1273" || form == "T1274"; }

// Page label of one DIV: blank, or page `number` of `count`.
struct PageLabel {
    bool blank = false;
    int number = 0;
    int count = 0;
};

// Writes the header and footer texts into the DIVs of the main document.
template <class LabelOf>
void labelPages(Document& doc, LabelOf labelOf) {
    // The name and the social insurance number, far apart; a blank part leaves no gap.
    const std::string name = escapeHTML(personName(currTaxpayer));
    const std::string sin = escapeHTML(trim(getFieldValue("SIN", "ID", 0, currTaxpayer).stringValue()));
    const std::string header = name + (name.empty() || sin.empty() ? std::string() : Space(40)) + sin;
    std::vector<Element> divs = doc.getElementsByTagName("div");
    const int n = static_cast<int>(divs.size());
    for (int d = 0; d < n; ++d) {
        std::string id = divs[static_cast<std::size_t>(d)].idName();
        const bool isHeader = equalsIgnoreCase(id, "header");
        if (!isHeader && !equalsIgnoreCase(id, "footer")) continue;
        std::vector<Element> kids = divs[static_cast<std::size_t>(d)].children();
        if (kids.empty()) continue;
        PageLabel label = labelOf(d, n);
        if (label.blank) kids[0].setInnerHTML(Space(200));
        else if (isHeader) kids[0].setInnerHTML(header);
        else
            kids[0].setInnerHTML(Space(110) + std::to_string(label.number) + "/" + std::to_string(label.count) +
                                 Space(60) + kApproval + Space(30) + std::to_string(currTaxYear));
    }
}

}  // namespace

ViewPrint::ViewPrint() {
    setViewPrint(this);
    WebBrowser1.setDelegate(this);
    cmdPrint.setAction([this](kit::Control&) { buttonPrint_Click(); });
    cmdCancel.setAction([this](kit::Control&) { buttonCancel_Click(); });
    cmdPrint.setEnabled(false);
    cmdPrint.setKeyEquivalent("\r");
    progressBar1.setIndeterminate(true);
    progressBar1.setHidden(true);
}

ViewPrint::~ViewPrint() {
    WebBrowser1.setDelegate(nullptr);
    if (viewPrint == this) setViewPrint(nullptr);
}

void ViewPrint::placeIn(kit::Window& sheet) {
    sheet.add(WebBrowser1);
    sheet.add(progressBar1);
    sheet.add(cmdCancel);
    sheet.add(cmdPrint);
}

std::string ViewPrint::getProvinceLocal(const std::string& code) {
    const Province* p = provinceOf(code);
    return p ? p->name : code;
}

void ViewPrint::didFinishLoad(kit::WebView& view) {
    if (&view != &WebBrowser1) return;
    webFrame = &view;
    if (view.url() == "about:blank") return;
    Document* doc = view.document();
    if (!doc || !doc->body()) {
        view.reload();
        return;
    }
    for (Document* frame : doc->frames()) {
        for (Element in : frame->getElementsByTagName("input")) {
            std::string style = in.hasAttribute("style") ? in.style() : std::string();
            int w = ViewEdit::inputWidth(in.size(), in.computedStyle("font-family"), 14);
            in.setStyle(style + "; width:" + std::to_string(w) + "px");
        }
    }
    if (thisPrintRun && thisPrintRun->inPrint) {
        thisPrintRun->inPrint = false;
        restoreValueAll(view);
    } else {
        restoreValue(view);
    }
    cmdPrint.setEnabled(true);
    progressBar1.stopAnimation();
    progressBar1.setHidden(true);
    if (viewEdit) viewEdit->info("");
}

void ViewPrint::didFailLoad(kit::WebView& view, const std::string& address) {
    if (&view != &WebBrowser1) return;
    if (thisPrintRun) thisPrintRun->inPrint = false;
    progressBar1.stopAnimation();
    progressBar1.setHidden(true);
    if (viewEdit) viewEdit->info("");
    MsgBox("The print page " + std::filesystem::path(address).filename().string() + " could not be opened.");
}

void ViewPrint::closeSheet() {
    // Dimmed until the next preview is filled: a sheet shown again never offers the last one's Print.
    cmdPrint.setEnabled(false);
    if (viewEdit) viewEdit->viewPrintLocal.orderOut();
}

void ViewPrint::buttonPrint_Click() {
    closeSheet();
    // The print goes ahead: what shows the return as it stands closes.
    commandGoesAhead();
    print();
    WebBrowser1.loadHTML("", "about:blank");
}

void ViewPrint::buttonCancel_Click() {
    // A print-all page cancelled before it loaded leaves no mark for the next print to fill.
    if (thisPrintRun) thisPrintRun->inPrint = false;
    if (viewEdit) viewEdit->info("");
    WebBrowser1.loadHTML("", "about:blank");
    closeSheet();
}

void ViewPrint::print() {
    if (!webFrame) return;
    // Margins in points: top, bottom, left, right; centred horizontally, not
    // vertically. A quarter inch all round is inside what printers can print;
    // the form's pages are laid out to the width left between the margins.
    webFrame->callScript("quillmarkPrint", {"18", "18", "18", "18", "1", "0"});
}

void ViewPrint::restoreValue(kit::WebView&) {
    Document* doc = webFrame ? webFrame->document() : nullptr;
    if (!doc) return;
    fillFrames(*doc, [](std::size_t k) {
        // The first page of the T1 carries the identification.
        return currPrintForm == "T1" && k == 0 ? formCopy("ID", 0) : formCopy(currPrintForm, currFormIndex);
    });
    const bool statement = isProgrammeStatement(currPrintForm);
    labelPages(*doc, [&](int d, int n) {
        PageLabel l{false, (d + 1) / 2, n / 2};
        if (statement) {
            int page = d / 2;  // from 0
            if (page == 0 || page == n / 2 - 1) l.blank = true;
            l.number -= 1;
            l.count -= 2;
        }
        return l;
    });
}

void ViewPrint::restoreValueAll(kit::WebView&) {
    Document* doc = webFrame ? webFrame->document() : nullptr;
    if (!doc || !thisPrintRun) return;
    const std::vector<FormData*>& col = thisPrintRun->formCol;
    std::vector<Element> frames = fillFrames(*doc, [&](std::size_t k) { return k < col.size() ? col[k] : nullptr; });
    // Runs of IFRAMEs showing one printed copy; a T1 page continues the run
    // before it (the identification page and the T1 pages are one form).
    const std::size_t m = std::min(frames.size(), col.size());
    std::vector<std::size_t> runStart(m), runLength(m);
    for (std::size_t k = 0; k < m; ++k) {
        bool continues = k > 0 && (col[k] == col[k - 1] || (col[k] && col[k]->formName() == "T1"));
        runStart[k] = continues ? runStart[k - 1] : k;
    }
    for (std::size_t k = m; k-- > 0;)
        runLength[k] = k + 1 < m && runStart[k + 1] == runStart[k] ? runLength[k + 1] : k - runStart[k] + 1;
    labelPages(*doc, [&](int d, int) {
        std::size_t k = static_cast<std::size_t>(d / 2);
        if (k >= m) return PageLabel{};
        PageLabel l{false, static_cast<int>(k - runStart[k] + 1), static_cast<int>(runLength[k])};
        if (col[k] && isProgrammeStatement(col[k]->formName())) {
            if (l.number == 1 || l.number == l.count) l.blank = true;
            l.number -= 1;
            l.count -= 2;
        }
        return l;
    });
}

void ViewPrint::reduceHeight() {
    Document* doc = webFrame ? webFrame->document() : nullptr;
    if (!doc) return;
    for (const Element& frame : doc->getElementsByTagName("iframe")) {
        std::string cls = frame.getAttribute("class");
        int n = cls == "small" ? 7 : cls == "medium" ? 6 : cls == "large" ? 5 : 0;
        Document* frameDoc = frame.contentDocument();
        if (n == 0 || !frameDoc) continue;
        for (Element in : frameDoc->getElementsByTagName("input"))
            in.setStyle(in.style() + format(";font-size:%ipt", n));
    }
}

void ViewPrint::removeInputFields() {
    Document* doc = webFrame ? webFrame->document() : nullptr;
    if (!doc) return;
    for (const Element& frame : doc->getElementsByTagName("iframe")) {
        Document* frameDoc = frame.contentDocument();
        if (!frameDoc) continue;
        FrameSize size = frameSize(frame.getAttribute("class"));
        for (Element in : frameDoc->getElementsByTagName("input")) {
            int width = 0;
            std::string style = boxStyle(in, size.height, 4, width);
            replaceByText(in, style + valueFont(size.height, width, in.value()), in.value());
        }
    }
}

void ViewPrint::scrollToLast() {
    if (webFrame) webFrame->callScript("scrollToLast");
}

void ViewPrint::scrollToFirst() {
    if (webFrame) webFrame->callScript("scrollToFirst");
}

}  // namespace qm
