/*
 * Ties opening a file and quitting to the File commands. Both build their commands through
 * leavingFileCommands, which needs a current work book, so each tests thisWorkBook first. Quitting
 * asks in stages, and a refusal at one of them keeps the program running.
 */
#include "ui/AppDelegate.h"

#include "model/Startup.h"
#include "model/TaxYear.h"
#include "model/Validation.h"
#include "model/WorkBook.h"
#include "file/FileCommands.h"
#include "model/Services.h"
#include "ui/ViewEdit.h"
#include "ui/ViewInterview.h"
#include "ui/Views.h"
#include "ui/kit/Controls.h"

namespace qm {

std::unique_ptr<AppDelegate> appDelegate;

void commandGoesAhead() {
    services().closeReview();
    kit::Window::endSheets();
}

FileCommands leavingFileCommands() {
    return FileCommands(*thisWorkBook, commandGoesAhead, [] {
        if (viewEdit) viewEdit->giveEntryBack();
    });
}

bool AppDelegate::application_openFile(const std::string& path) {
    if (viewInterview && viewInterview->mainWindow && viewInterview->mainWindow->isMiniaturized())
        viewInterview->mainWindow->makeKeyAndOrderFront();
    return thisWorkBook && leavingFileCommands().openFile(path);
}

bool AppDelegate::applicationShouldTerminate() {
    // The entry being typed is finished first; the windows close only once quitting is decided.
    if (!validateField1()) return false;
    // Without a work book there is nothing to save, so quitting goes ahead.
    if (!thisWorkBook) return true;
    FileCommands commands = leavingFileCommands();
    // leave() is reached only when checkSaved() agrees.
    return commands.checkSaved() && commands.leave();
}

void AppDelegate::applicationWillTerminate() {
    if (!closeByUpdate) return;
    std::string server = ViewEdit::updateServer();
    if (!server.empty()) openInBrowser(server + "mac/updates/" + taxYearText + "/install_update.htm");
}

}  // namespace qm
