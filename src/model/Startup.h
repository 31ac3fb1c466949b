// The start-up of the model: the process-wide objects, the two returns with
// every form type, their links, help links and starting values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/FormCatalogue.h"
#include "model/Globals.h"
#include "model/MutableOrderedDictionary.h"

namespace qm {

class FieldData;

// The program quits for a newer version.
extern bool closeByUpdate;
// The folder the application runs from.
extern std::string myAppDirectory;

// The calculation-source lists of the editor and the fields of the review
// items are those of the open returns (model/Globals.h).

// The data folder (form.lst, Forms/, HelpFiles/, ...), ending in a slash. The
// application shell sets it; it defaults to the config/ folder the build
// assembles (the one in the source tree and the generated pages).
void setDataFolder(std::string folder);
const std::string& dataFolder();
// Counts the moves of the data folder: what was read from the folder before is read again.
unsigned dataFolderChanges();

// Made once, before anything else of the model: the province, the work book.
void init_define();
// Made first by the model start-up: the editor's texts, the reference tables,
// the empty list of returns and the source lists.
void forms_init();

// Both returns with every form type of the catalogue, their form lists,
// links, help links and starting values, made into the empty list of returns.
// Return 0 is current afterwards.
void buildReturns(FormCatalogue forms);

// The model start-up: both returns with every form type of the catalogue,
// their form lists, links, help links and starting values.
class MDIForm {
public:
    explicit MDIForm(FormCatalogue forms);
};

extern std::unique_ptr<MDIForm> MDIForm1;

// Drops a model built before and starts every switch of the model over: no
// calculation, no batch, nothing being calculated or declared, the windows not
// set up, one return in use and current, no province, the first page of no
// form, no fault recorded.
void resetModel();

// The whole start-up without windows, as the program runs it before its
// windows are made: resets the engine's switches, runs init_define and builds
// the model (again, when it was built before) with the form types of the
// catalogue. Return 0 is current afterwards.
void startModel(FormCatalogue forms);

}  // namespace qm
