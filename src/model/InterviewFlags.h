// The answer flags of one return: a tree of named flags, each set or not and
// disabled or not; and the interview page tree of one return, with each page's
// form, attributes and shown mark, the province page sets and the GO table.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/MutableOrderedDictionary.h"

namespace qm {

class InterviewFlags {
public:
    bool flag = false;
    std::string flagName;
    bool disabled = false;
    std::string pageName;  // the page the flag leads to; empty for most flags
    std::vector<std::unique_ptr<InterviewFlags>> children;  // in the order they were added
    InterviewFlags* parent = nullptr;

    // A new flag below this node, clear and enabled.
    InterviewFlags* addChild(std::string_view name, std::string_view page = {});
    InterviewFlags* child(std::string_view name) const;
    // Builds the complete flag tree below this root.
    void init_flags();
    // Clears the set and disabled states of the three levels under the root.
    void clearAll();
};

class InterviewPages {
public:
    std::string title;
    MutableOrderedDictionary<InterviewPages> children;  // position is the place in the walk
    // The province page sets, each holding the province's topics page.
    MutableOrderedDictionary<InterviewPages> ABPages, BCPages, MBPages, NBPages, NLPages, NSPages, NTPages,
        NUPages, ONPages, PEPages, QCPages, SKPages, YTPages;
    InterviewPages* parent = nullptr;
    bool multiCopy = false;
    std::string pageName;
    std::string formName;       // the form the page works on
    bool showed = false;
    bool lastInChildren = false;
    std::string currPage;       // root: the name of the page the interview is on
    bool spousePage = false;    // answered once per return
    int currIndex = 0;          // position among the parent's children
    std::map<std::string, std::string> goPageName;  // root: the GO table, form to page
    bool fixFormIndex = false;  // the page works on a chosen copy of its form, not copy 0
    bool condition_show = false;
    bool childForm = false;
    int childFormNum = 0;       // the child slot (1 to 3) of a child-form page
    bool bothTaxPayers = false;
    bool noJump = false;
    bool dynamic = false;
    bool QJreRun = false;

    // Attribute codes of the page tables: S spousePage, M multiCopy,
    // F fixFormIndex, C condition_show, H1..H3 childForm, B bothTaxPayers,
    // N noJump, G dynamic, Q QJreRun.
    struct Attributes {
        bool spousePage = false, multiCopy = false, fixFormIndex = false, condition_show = false,
             childForm = false, bothTaxPayers = false, noJump = false, dynamic = false, QJreRun = false;
        int childFormNum = 0;
    };
    // A new page below this node, stored under its own name (or `key` when
    // given), at the end of the children.
    InterviewPages* newPage(std::string_view name, std::string_view form, std::string_view title,
                            const Attributes& a, std::string_view key = {});
    // A page with no form or attributes (test trees).
    InterviewPages* addChild(std::string_view name);

    // Builds the complete page tree below this root.
    void init_pages();
    void init_province();
    void addGoPages();
    void clearAll();

    // The province page set of a province code, or null for any other text.
    MutableOrderedDictionary<InterviewPages>* provincePages(std::string_view code);
    // Puts the topics page of a province into the province slot at `position`
    // of this root's children. A text that is not one of the thirteen codes
    // (the empty text among them) changes nothing and answers false.
    bool linkProvPages(std::string_view code, int position);
    // The position of the province slot among this root's children: the
    // position of "I4mn36" plus one; -1 when the root has no such page.
    int provinceSlot() const;

    // Look-ups, four levels of pages deep, by page name.
    InterviewPages* findPage2(std::string_view name);
    bool setShowed(std::string_view name);
    bool getShowed(std::string_view name);
    // The current page's node, or null.
    InterviewPages* currPageNode() { return findPage2(currPage); }
    // This page's number of pages below it.
    bool hasChildren() const { return children.count() > 0; }

    // The walk, sent to the root of a return's tree (defined with the interview).
    std::string nextPage(std::string_view name);
    std::string priorPage(std::string_view name);
    InterviewPages* findPage(std::string_view name);
    InterviewPages* findPage1(std::string_view name);
    InterviewPages* decidePage(InterviewPages* page);
    InterviewPages* lastChild(InterviewPages* page);
    InterviewPages* stepBefore(InterviewPages* page);
    InterviewPages* check_condition(InterviewPages* page, int direction);
    // The forward and backward steps from a page node.
    InterviewPages* forwardStep(InterviewPages* page);
    InterviewPages* backwardStep(InterviewPages* page);

    // Writes the page of that name (a `dynamic` page) from its template for
    // the current return, into the folder of generated pages (defined with
    // the interview). Returns the page's text (empty when there is no page
    // of that name or no template), which shows the page when it cannot be written.
    std::string genPage(const std::string& name);

private:
    std::vector<std::unique_ptr<InterviewPages>> owned_;  // the pages this node made
};

// The walk's next page after the page `name`, sent to the root of a return's
// tree (InterviewPages::nextPage), for the forms below the interview. The
// interview sets the step; none set answers "".
void setNextPageHandler(std::function<std::string(InterviewPages& root, std::string_view name)> step);
std::string nextPageOf(InterviewPages& root, std::string_view name);

}  // namespace qm
