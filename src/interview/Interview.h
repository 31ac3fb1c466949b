// The interview's model: the walk over the page trees of the returns, the
// province slot and the quick-jump list, without the panel that shows pages.
#pragma once

#include <string>
#include <string_view>

namespace qm {

class InterviewPages;

// Whether the current return's person has a spouse: married or living
// common-law on December 31 (the identification's `married` or `common_law`
// ticked). What speaks of the person's spouse applies only then.
bool hasSpouse();

// Asks the condition callback named after a conditional page; a page without
// a name (the province slot's placeholder) answers NO.
bool askPageCondition(InterviewPages* page);

// Puts the page set of a province into the province slot at `position` of a
// return's page tree. A code that is not one of the thirteen changes nothing
// and answers false.
bool linkProvPages(std::string_view code, int position, int taxpayer);
// The position of the province slot in a return's page tree: the position of
// "I4mn36" plus one; -1 when the tree has no such page.
int provinceSlot(int taxpayer);

// The file the interview panel loads for a page: the generated copy in the
// user's folder of generated pages for a page the current return's tree marks
// `dynamic` (written by genPage of that tree's root just before the load), the
// page of the data folder's interview folder otherwise. A generated page names
// the data folder's interview folder in its <base>, so its script and images
// load from there (the panel's web view must be allowed to read that folder
// too). "" for a name that is not a page name (letters and digits only).
std::string interviewPageFile(std::string_view name);
// The user's folder of generated pages, ending in "/Interview/":
// $XDG_CACHE_HOME/quillmark/Interview/ or ~/.cache/quillmark/Interview/.
std::string generatedPagesFolder();

}  // namespace qm
