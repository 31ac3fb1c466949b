// The form editor's Print and Print All commands.
#include "file/PrintAll.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Validation.h"
#include "ui/ViewEdit.h"
#include "ui/ViewPrint.h"
#include "ui/Views.h"

namespace qm {

void ViewEdit::showViewPrint() {
    if (!viewPrint) return;
    if (viewPrintLocal.contents().empty()) {
        viewPrint->placeIn(viewPrintLocal);
        // Closing the sheet's window cancels, as its Cancel button does.
        viewPrintLocal.setCloseHandler([] {
            if (viewPrint) viewPrint->buttonCancel_Click();
        });
    }
    viewPrintLocal.makeKeyAndOrderFront();
    info("Preparing the print preview...");
    viewPrint->cmdPrint.setEnabled(false);
    viewPrint->progressBar1.setHidden(false);
    viewPrint->progressBar1.startAnimation();
}

// The print commands end the sheets shown once they go ahead, so that the
// preview shows the return's own figures; the review stays until the preview
// is printed (ViewPrint::buttonPrint_Click).
void ViewEdit::mnuFilePrint_Click() {
    if (!validateField1()) return;
    if (currForm == "BLANK") {
        MsgBox("First go to the form you want to print.");
        return;
    }
    if (!viewPrint) return;
    kit::Window::endSheets();
    // The identification prints as the first page of the T1.
    currPrintForm = currForm == "ID" ? "T1" : currForm;
    showViewPrint();
    viewPrint->WebBrowser1.setRootFolder(installDir);
    viewPrint->WebBrowser1.loadFile(printDir + printPageName(currPrintForm, currProvince) + ".htm");
}

void ViewEdit::mnuFilePrintAll_Click() {
    if (!validateField1() || !thisPrintRun || !viewPrint) return;
    kit::Window::endSheets();
    thisPrintRun->inPrint = true;
    showViewPrint();
    thisPrintRun->printDir = printDir;
    if (!thisPrintRun->printAll()) {
        // The page could not be written (the work book said why).
        thisPrintRun->inPrint = false;
        viewPrint->buttonCancel_Click();
        return;
    }
    std::string folder = thisPrintRun->printAllFolder();
    // The print-all page and the paper pages it shows live in the per-user folder.
    viewPrint->WebBrowser1.setRootFolder(folder);
    viewPrint->WebBrowser1.loadFile(folder + "ALLPRT.htm");
}

}  // namespace qm
