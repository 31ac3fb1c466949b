// The quick-jump list: an outline of the interview pages already visited, in
// interview order and nested as in the page tree. The drawer that shows it
// belongs to the windows; the list, its rebuilding, its growth while the
// drawer is open and the jump itself are here.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class InterviewPages;

class QuickJumpPages {
public:
    std::string pageName;
    std::string title;
    std::vector<std::unique_ptr<QuickJumpPages>> children;  // in interview order
    bool noJump = false;

    static std::unique_ptr<QuickJumpPages> new_page(std::string_view pageName, std::string_view title, bool noJump);
    // The first entry of that page among this entry's descendants, four levels
    // deep, each entry before its own children; this entry is not compared.
    QuickJumpPages* findPage(std::string_view name);
};

// The text of a page's entry: its title in the page tree or, for the pages the
// tree leaves untitled, the title its page shows (the data folder's
// "Interview/titles.lst": a page name, a tab and the title on each line),
// else its page name, so that no entry is empty.
std::string jumpTitle(const InterviewPages& page);
// The title a page shows, from that list; "" for a page it does not hold.
const std::string& describedTitle(std::string_view pageName);

// The root entry of the list (no page name, no title), replaced at each rebuild.
extern std::unique_ptr<QuickJumpPages> quickJumpPages;

// Rebuilds the whole list from the taxpayer's page tree.
void jumplist1();
// Adds the page of that name when the list has no entry of it yet.
void add_point(std::string_view name);
// Inserts an entry for a page node of the taxpayer's tree at its place.
void addNode(InterviewPages* page);

// The return an entry jumps to: the taxpayer's (0) where the taxpayer was
// shown the page, else, with two returns, the spouse's (1); -1 for no page.
int jumpReturn(const QuickJumpPages* entry);
// The text of an entry in the list: its title and whose return the jump opens,
// "Title (First Last)" for the taxpayer's ("Title (taxpayer)" while unnamed)
// and "Title (spouse)" for the spouse's.
std::string jumpLabel(const QuickJumpPages* entry);

// The jump to an entry: the return it was visited in becomes current, the
// copy chosen is reset and the page becomes the current page. Answers the
// page to load, or "" when the entry cannot be jumped to (the title row, a
// greyed entry, or while the editor holds a refused value).
std::string quickJumpTo(const QuickJumpPages* entry);

}  // namespace qm
