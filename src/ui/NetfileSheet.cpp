// The filing result sheet over the main window: the person the filing file
// was written for, its path, and the buttons to close the sheet, to read the
// government's NETFILE information page and to copy the path.
#include <initializer_list>

#include "ui/ViewEdit.h"
#include "ui/kit/Application.h"

namespace qm {

const char* const ViewEdit::netfileInformationPage = "https://www.netfile.gc.ca/rdy-eng.html";

void ViewEdit::initNetfileMsg() {
    netfileMsg.setSheet(true);
    for (kit::Control* c : std::initializer_list<kit::Control*>{&netfileDone, &netfileName, &netfileWhere, &netfilePath,
                                                                 &cmdNetfileOK, &cmdNetfileHTMLLink, &cmdNetfileClipboard})
        netfileMsg.add(*c);
    cmdNetfileOK.setAction([this](kit::Control&) { cmdNetfileOK_Click(); });
    cmdNetfileHTMLLink.setAction([this](kit::Control&) { cmdNetfileHTMLLink_Click(); });
    cmdNetfileClipboard.setAction([this](kit::Control&) { cmdNetfileClipboard_Click(); });
}

void ViewEdit::showNetfileMsg() { netfileMsg.makeKeyAndOrderFront(); }

void ViewEdit::cmdNetfileOK_Click() { netfileMsg.orderOut(); }

// The page opens in the person's browser; the sheet stays.
void ViewEdit::cmdNetfileHTMLLink_Click() { openInBrowser(netfileInformationPage); }

// The path replaces what the pasteboard held; the sheet stays.
void ViewEdit::cmdNetfileClipboard_Click() { kit::Application::shared().setPasteboardString(netfilePath.stringValue()); }

}  // namespace qm
