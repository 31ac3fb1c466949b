// Which page file shows a page of a form for a province of residence. The page
// generator lists the page files beside the pages ("Forms/pages.lst" of the
// data folder); the editor, printing and the tests read that one list.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace qm {

// The page file (without ".htm") of page `page` (1 for the first) of a form
// for a province code: the province's own edition when the page has one, else
// the page's file. A page the list does not hold is "<form>" for the first
// page and "<form>-<page>" for the others.
std::string pageFileName(std::string_view form, int page, std::string_view province);

// The form and the page a page file shows, from the same list; page 0 when the
// list does not hold the file.
std::pair<std::string, int> pageOfFile(std::string_view file);

// A list the page generator writes beside the pages ("Forms/<file>" of the
// data folder), a form, a field and a value on each line: the value by
// "FORM<TAB>field". Read again when the data folder changes; empty when the
// folder has no such list.
using BoxList = std::unordered_map<std::string, std::string>;
const BoxList& boxList(const std::string& file);
// The same list read line by line, for a reader that keeps it in a form of its
// own: `each` sees the key and the value of every line where they stand.
void readBoxList(const std::string& file, const std::function<void(std::string_view key, std::string_view value)>& each);

// The label of a field's box as its form's page shows it ("Enter your date of
// birth: Day"), from the generator's "Forms/labels.lst"; "" for a field no
// page shows.
std::string boxLabel(std::string_view form, std::string_view field);

}  // namespace qm
