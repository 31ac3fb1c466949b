// The tax file (".X09"): an XML document holding the returns in use, written
// from the template in the data folder and read back with validation against
// the document type that ships with the application.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class FieldData;

// The separators recorded in the file being read, and whether they differ
// from the ones in use (then numbers read from it are converted).
extern std::string fileDecimalSep;
extern std::string fileGroupSep;
extern bool convSep;

// The interview's step that puts a province's page set in place of the page
// at a position of a return's top-level page list (code, position, return).
// By default the return's own page tree takes the set; reading a file calls it
// for the provincial page it names.
extern std::function<void(std::string_view province, int position, int taxpayer)> linkProvPagesHandler;

// The template "return.xml" in the data folder's "HelpFiles/".
std::string taxFileTemplatePath();

// Parses a file and validates it against the shipped document type into the
// current document; on failure shows "Failed to allocate parser context\n",
// "Failed to parse %s\n" or "Failed to validate %s", each followed by where
// and why (the line and the parser's words, or what does not hold), and
// answers false.
bool createXMLDocumentFromFile(const std::string& path);
// Parses the template into the current document; false when that failed.
bool readXML();
// Frees the current document.
void cleanupXML();

// Writes the returns in use to a tax file at the path: a new file beside it,
// renamed over it once complete. Marks the work book saved and answers true;
// on failure shows a message, leaves the old file as it was and answers false.
bool writeXML(const std::string& path);

// The bytes writeXML writes, put together in `out` (whose storage is reused);
// false when the template could not be read (`reported`: its fault was shown)
// or written.
bool taxFileBytes(std::string& out, bool& reported);

// Reads a tax file into the returns. True when the file was accepted. The
// whole file is read and weighed against the form types before anything of it
// is stored; `replacing`, when given, runs only then, just before the first
// value is stored (the caller gives up the open file and clears the returns
// there), so a refused file has its message shown and leaves the returns as
// they were. Without it the caller has cleared the returns first, and a
// refused file leaves the open model as a new file. With `dropped`, a field
// the forms do not have or a value they refuse is left out and named there
// ("Form \"T1\" has no field \"line6789\"."), and so is a part of the file
// that does not fit the returns (a third return, an unknown or repeated form,
// a copy with a wrong number, an unknown answer flag); the rest of the file is
// read. The document type is weighed as ever.
bool loadXML(const std::string& path, const std::function<void()>& replacing = {},
             std::vector<std::string>* dropped = nullptr);

// Converts a number's text written with the file's separators to the ones in
// use (only while convSep is set).
std::string convertSeparators(std::string_view text);

}  // namespace qm
