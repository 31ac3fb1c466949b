// The File commands on the open tax file: new, open, save and save as, with
// the question about unsaved changes, and the state of a new file.
#include <string>

#include "file/TaxFile.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "file/FileCommands.h"
#include "model/WorkBook.h"
#include "platform/Files.h"
#include "platform/Foundation.h"
#include "platform/UserDefaults.h"

namespace qm {

namespace {

// Does nothing for a taxpayer who is absent or has no interview pages, so callers need no check of
// their own.
void markFirstPagesShown(int taxpayer) {
    Taxpayer* t = taxpayerAt(taxpayer);
    if (!t || !t->interviewPages) return;
    t->interviewPages->setShowed("I1mn2");
    t->interviewPages->setShowed("I2mn1");
}

// The file a save at `path` writes (through a link there), or false with the
// refusal shown.
bool savedPlace(const std::string& path, std::string& target) {
    const std::string why = refusedSavePlace(path, target);
    if (why.empty()) return true;
    MsgBox(literalText(why));
    return false;
}

}  // namespace

// Marks the book saved only when a No is pending, and uses that answer up, so a second call cannot
// mark later changes as saved. The flag is set before the callback runs, so the callback already
// sees the book as saved.
bool FileCommands::leave() {
    if (givingUp) book.saved = true;
    givingUp = false;
    if (leaving) leaving();
    return true;
}

bool FileCommands::checkSaved() {
    if (book.saved) return true;
    std::string question = "Do you want to save the changes you made to " + book.shownFileName() + "?";
    if (book.taxFileName == newTaxFileName)
        question += "\n\n(You will need the ." + std::string(taxFileSuffix) + " file to review the tax return.)";
    bool goOn = false;
    switch (getMsgBox1(literalText(question))) {
        case 1:
            // The save returns nothing, so the flag on the book tells how it went: a cancelled
            // panel or a refused place leaves it false, and the command stops.
            saveTaxFile();
            goOn = book.saved;
            break;
        case 0:
            // Only noted here; the book stays unsaved until leave() runs.
            givingUp = true;
            return true;
        default:
            break;
    }
    if (!goOn && staying) staying();
    return goOn;
}

void FileCommands::saveTaxFile() {
    // A file with no place on disk yet has to get its name from the panel first.
    if (!book.taxFileSaved) {
        saveAsTaxFile();
        return;
    }
    // After a Yes in checkSaved() the callback runs here and again when the command itself goes
    // ahead, so it must bear a second call.
    leave();
    saveTaxFileLocal(book.taxFileName);
}

void FileCommands::saveAsTaxFile() { saveXMLFile(); }

bool FileCommands::saveXMLFile() {
    // The panel starts beside the file open, so that Save As keeps it where it was found.
    const std::string folder = book.taxFileName.find('/') != std::string::npos ? folderOf(book.taxFileName) : startingDirectory();
    std::string path = services().savePanel(folder, book.shownFileName(), taxFileSuffix);
    if (path.empty()) return false;
    std::string target;
    // saveTaxFileLocal() makes this check again, but by then leave() has run; asking here lets a
    // refused place leave the windows as they were.
    if (!savedPlace(path, target)) return false;
    leave();
    UserDefaults::setObject(folderOf(path), "StartingDirectory");
    // The name changes only after the write, so a failed Save As keeps the old name and a later
    // Save still goes there.
    if (!saveTaxFileLocal(path)) return false;
    book.changeFileName(path);
    book.taxFileSaved = true;
    return true;
}

bool FileCommands::saveTaxFileLocal(const std::string& path) {
    std::string target;
    return savedPlace(path, target) && writeXML(target);
}

// With `clear` false the forms keep what they hold, and only the file name, the selection and the
// pages shown start over.
void FileCommands::becomeNewFile(bool clear) {
    services().leaveReturnShown();
    BatchScope batch;
    if (clear) clearForms();
    services().enableSpouseCommand(false);
    book.changeFileName(newTaxFileName);
    book.taxFileSaved = false;
    // A count, while the current taxpayer below is an index from 0: one return, with the first
    // selected.
    taxpayerNumber = 1;
    currTaxpayer = 0;
    book.maritalStatus = 0;
    currFormIndex = 0;
    currPageIndex = 1;
    currForm = "ID";
    services().generateFormList();
    if (Taxpayer* t = taxpayerAt(0); t && t->interviewPages) t->interviewPages->currPage = "I2mn1";
    markFirstPagesShown(0);
    interviewFormIndex = 0;
    services().loadInterviewPage("I2mn1");
    services().showForm("ID", 0, 1);
    services().setTaxpayerItem(1, "Taxpayer 1");
    services().setTaxpayerItem(2, "Add spouse return");
    // Set last, so that nothing done above leaves a new file asking to be saved.
    book.saved = true;
}

void FileCommands::newTaxFile() {
    if (!checkSaved()) return;
    leave();
    becomeNewFile(true);
}

// The panel is not shown when the question keeps the file open.
bool FileCommands::openTaxFile() { return checkSaved() && openXMLFile(); }

bool FileCommands::openXMLFile() { return openPanelDidEnd(services().openPanel(startingDirectory(), {taxFileSuffix})); }

bool FileCommands::replaceWith(const std::string& path) {
    const bool read = loadXML(path, [this] {
        leave();
        services().leaveReturnShown();
        clearForms();
    });
    givingUp = false;  // a refused file leaves the changes unsaved
    return read;
}

bool FileCommands::openPanelDidEnd(const std::string& path) {
    if (path.empty()) return false;
    // Remembered before the read, so even a refused file moves the next panel to its folder.
    UserDefaults::setObject(folderOf(path), "StartingDirectory");
    if (!replaceWith(path)) return false;  // refused: the message was shown and the return is as it was
    markFirstPagesShown(0);
    book.saved = true;
    std::string province = getFieldValue("dec31_province", "ID", 0, 0).stringValue();
    if (!province.empty()) addProv(province);
    return true;
}

// True means the command went ahead, even if the file was then refused; false means the question
// stopped it or the path was empty.
bool FileCommands::openFile(const std::string& path) {
    if (!checkSaved() || path.empty()) return false;
    replaceWith(path);
    return true;
}

}  // namespace qm
