// The File commands on the open tax file: new, open, save and save as, with the
// question about unsaved changes, and the state of a new file.
#pragma once

#include <functional>
#include <string>

#include "model/WorkBook.h"

namespace qm {

class FileCommands {
public:
    // What the windows do once a command goes ahead, just before it writes
    // the file or gives up the return (the file chosen in a panel, the
    // question about saving answered Yes or No, or nothing to save): close
    // what shows the return as it stands. A Cancel, in a question or a
    // panel, leaves them as they were.
    using Leaving = std::function<void()>;
    // What the windows do when the question about saving keeps the file
    // open (Cancel, or Yes and the save not done): the command is dropped as
    // if never chosen, and the entry it took is shown as it was typed.
    using Staying = std::function<void()>;

    explicit FileCommands(WorkBook& book, Leaving leaving = {}, Staying staying = {})
        : book(book), leaving(std::move(leaving)), staying(std::move(staying)) {}

    // Asks about unsaved changes; true when the caller may abandon the open
    // file, which it leaves (below) before it does. Changes given up (the
    // answer No) are given up only once the command goes ahead: a panel
    // cancelled after the question leaves them changed.
    bool checkSaved();
    void newTaxFile();
    // True when a file was opened (the question and the panel let it through and it read).
    bool openTaxFile();
    void saveTaxFile();
    void saveAsTaxFile();
    // The open panel and its end handler (path "" when cancelled); true when a file was opened.
    bool openXMLFile();
    bool openPanelDidEnd(const std::string& path);
    // The save panel, then the write; true when the file was written.
    bool saveXMLFile();
    // Writes the tax file at a path; true when it was written.
    bool saveTaxFileLocal(const std::string& path);
    // A file handed over by the system (the application delegate's open).
    bool openFile(const std::string& path);
    // Reads a file in place of the open one, which is given up (left) only
    // once the whole file has read; true when it was. A refused file leaves
    // the return as it was, changes answered No still unsaved.
    bool replaceWith(const std::string& path);
    // The state of a new file after a file was refused while opening: the
    // returns cleared, no name on disk, so a later Save asks for a name.
    void becomeNewFile(bool clear);
    // The command goes ahead: the changes given up count as saved, and what
    // the windows do then runs; true.
    bool leave();

private:
    WorkBook& book;
    Leaving leaving;
    Staying staying;
    bool givingUp = false;  // the question about saving was answered No
};

// The File commands on the open work book.
inline FileCommands fileCommands() { return FileCommands(*thisWorkBook); }

}  // namespace qm
