#include "ui/AppDelegate.h"

#include "model/Startup.h"
#include "model/TaxYear.h"
#include "model/Validation.h"
#include "model/WorkBook.h"
#include "file/FileCommands.h"
#include "ui/ViewEdit.h"
#include "ui/ViewInterview.h"
#include "ui/Views.h"

namespace qm {

std::unique_ptr<AppDelegate> appDelegate;

bool AppDelegate::application_openFile(const std::string& path) {
    if (viewInterview && viewInterview->mainWindow && viewInterview->mainWindow->isMiniaturized())
        viewInterview->mainWindow->makeKeyAndOrderFront();
    return thisWorkBook && fileCommands().openFile(path);
}

bool AppDelegate::applicationShouldTerminate() {
    if (!validateField()) return false;
    return !thisWorkBook || fileCommands().checkSaved();
}

void AppDelegate::applicationWillTerminate() {
    if (!closeByUpdate) return;
    std::string server = ViewEdit::updateServer();
    if (!server.empty()) openInBrowser(server + "mac/updates/" + taxYearText + "/install_update.htm");
}

}  // namespace qm
