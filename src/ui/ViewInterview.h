// The interview panel of the main window: shows one interview page at a time,
// fills it from the model when it has loaded, brings the editor to the form
// the page works on and gives the page its script object. It also carries the
// editor's zoom box, the section control and the two layout buttons.
//
// Other parts steer it through its load flags (InterviewLoadState) and the
// global interviewFormIndex: they set them before asking for a load, and the
// after-load sequence reads them once the page has loaded.
#pragma once

#include <memory>
#include <string>

#include "interview/PageDecoration.h"
#include "ui/kit/Controls.h"
#include "ui/kit/WebView.h"

namespace qm {

class InterviewForward;

class ViewInterview : public kit::WebViewDelegate, public InterviewLoadState {
public:
    explicit ViewInterview(kit::Window* mainWindow);
    ~ViewInterview() override;

    kit::Window* mainWindow;
    kit::WebView webView;
    kit::PopUpButton cmbScrZoom;
    kit::SegmentedControl tbsInterview;
    kit::Button cmbUp{"\u25b2"};
    kit::Button cmbDown{"\u25bc"};
    std::unique_ptr<InterviewForward> interviewForward;
    // The name of the page last asked for (the page shown once it has loaded).
    std::string pageShown;

    // Loads the interview page of that name unless it is shown already.
    void loadPage(const std::string& page);
    // Loads the page in every case, so that it is filled again.
    void loadPage1(const std::string& page);
    void refresh();
    // The name of the page shown ("" when none).
    std::string getUrl() const;
    // Shows a form copy in the editor; on a child-form page, the child form of that copy.
    void loadFormLocal(const std::string& form, int copy);
    // Shows the zoom step in the zoom box ("+1" for a positive step).
    void setScrZoom(int step);
    void cmbScrZoom_Click();
    void cmbUp_Click();
    void cmbDown_Click();
    void tbsInterview_Click();
    // Sets every check box's flag of the page shown from whether it is ticked.
    void recordStatus();

    // The after-load sequence: decoration, editor follow-up, script object.
    void didFinishLoad(kit::WebView& view) override;

    // The decoration of the page shown (also run headless by tests).
    void decorate();
    // Rebuilds a copy list of the page shown.
    void addFormList(kit::dom::Element list, const std::string& form);
    // The UL of the page shown that lists the copies of a form, or a null element.
    kit::dom::Element findPoint(const std::string& form) const;

private:
    // A page without a BODY is loaded once more, not again and again.
    int bodyRetries_ = 0;
};

extern ViewInterview* viewInterview;

}  // namespace qm
