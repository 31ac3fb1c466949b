/*
 * Mirrors part of return 0's page tree as a separate tree of entries under the global
 * quickJumpPages, and moves the interview to a chosen entry. jumplist1 discards that tree and
 * builds it anew, while add_point and addNode graft single pages onto it in between. Entries hold
 * copies of a page's name, title and noJump instead of a pointer to it, so jumpReturn and
 * quickJumpTo look the page up again by name. The second return contributes only its showed marks
 * to the list. quickJumpTo also writes shared interview state: the current return, the copy
 * indexes and the current page.
 */
#include "interview/QuickJump.h"

#include <map>

#include "interview/Interview.h"
#include "interview/InterviewCallbacks.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/Startup.h"
#include "model/Validation.h"
#include "platform/Files.h"
#include "platform/Foundation.h"

namespace qm {

// Exists from startup, so the functions below use the root without a null check.
std::unique_ptr<QuickJumpPages> quickJumpPages = std::make_unique<QuickJumpPages>();

namespace {

// The pointer is borrowed from the Taxpayer; null when that return or its page tree does not
// exist.
InterviewPages* pagesOf(int taxpayer) {
    Taxpayer* t = taxpayerAt(taxpayer);
    return t ? t->interviewPages.get() : nullptr;
}

// Shown in the taxpayer's return or, with two returns, in the spouse's.
bool visited(const InterviewPages* page) {
    if (page->showed) return true;
    InterviewPages* spouse = taxpayerNumber == 2 ? pagesOf(1) : nullptr;
    return spouse && spouse->getShowed(page->pageName);
}

// The pages of the province sets are listed for the province of residence only.
bool provinceAllows(const std::string& name) {
    // A name starting with "I4mn4" counts only at exactly 8 characters, one starting with "I4mn5"
    // at any length. "I4mn4xON" is thus listed only while currProvince is "ON", and "I4mn4" itself
    // always passes.
    const bool provincial = (name.size() == 8 && name.rfind("I4mn4", 0) == 0) || name.rfind("I4mn5", 0) == 0;
    return !provincial || name.substr(name.size() - 2) == currProvince;
}

std::unique_ptr<QuickJumpPages> entryOf(const InterviewPages* page) {
    return QuickJumpPages::new_page(page->pageName, jumpTitle(*page), page->noJump);
}

void listBelow(const InterviewPages* page, QuickJumpPages* entry, int levels) {
    if (levels == 0) return;
    for (const InterviewPages* c : page->children) {
        // Skipping a page skips its whole subtree, so a visited page below an unvisited one is not
        // listed.
        if (!visited(c) || !provinceAllows(c->pageName)) continue;
        entry->children.push_back(entryOf(c));
        listBelow(c, entry->children.back().get(), levels - 1);
    }
}

// The position of a page's entry among an entry's children, or -1.
int positionOf(const QuickJumpPages* parent, const std::string& name) {
    for (std::size_t i = 0; i < parent->children.size(); ++i)
        if (parent->children[i]->pageName == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

const std::string& describedTitle(std::string_view pageName) {
    // Read once for each data folder (tests switch folders).
    static std::string folder;
    static std::map<std::string, std::string, std::less<>> titles;
    if (folder != dataFolder()) {
        // Recorded before the read, so the file is not read again until the folder changes. The
        // clear that follows ends the life of references returned earlier.
        folder = dataFolder();
        titles.clear();
        std::string text;
        readWholeFile(folder + "Interview/titles.lst", text);
        for (const std::string& line : splitText(text, "\n")) {
            std::size_t tab = line.find('\t');
            // The split is at the first tab, so a title may contain tabs itself. When a page name
            // is repeated, emplace keeps the first title.
            if (tab != std::string::npos) titles.emplace(line.substr(0, tab), line.substr(tab + 1));
        }
    }
    static const std::string none;
    auto it = titles.find(pageName);
    return it == titles.end() ? none : it->second;
}

std::string jumpTitle(const InterviewPages& page) {
    if (!page.title.empty()) return page.title;
    const std::string& described = describedTitle(page.pageName);
    return described.empty() ? page.pageName : described;
}

std::unique_ptr<QuickJumpPages> QuickJumpPages::new_page(std::string_view pageName, std::string_view title,
                                                         bool noJump) {
    auto entry = std::make_unique<QuickJumpPages>();
    entry->pageName = pageName;
    entry->title = title;
    entry->noJump = noJump;
    return entry;
}

static QuickJumpPages* findEntry(QuickJumpPages* entry, std::string_view name, int levels) {
    if (levels == 0) return nullptr;
    for (const auto& c : entry->children) {
        if (c->pageName == name) return c.get();
        if (QuickJumpPages* found = findEntry(c.get(), name, levels - 1)) return found;
    }
    return nullptr;
}

// Four levels match what jumplist1 builds: the top-level entries plus the three levels listBelow
// adds.
QuickJumpPages* QuickJumpPages::findPage(std::string_view name) { return findEntry(this, name, 4); }

void jumplist1() {
    InterviewPages* root = pagesOf(0);
    services().info("Generating Interview page list...");
    // Destroys every old entry, so a QuickJumpPages pointer kept from before a rebuild must not be
    // used.
    quickJumpPages = std::make_unique<QuickJumpPages>();
    if (root) {
        // The start page is never listed; the two pages after it always are.
        for (std::size_t i = 1; i < root->children.count(); ++i) {
            const InterviewPages* page = root->children.objectAtIndex(i);
            if (i > 2 && (page->pageName.empty() || !visited(page) || !provinceAllows(page->pageName))) continue;
            quickJumpPages->children.push_back(entryOf(page));
            listBelow(page, quickJumpPages->children.back().get(), 3);
        }
    }
    services().info("");
}

void add_point(std::string_view name) {
    InterviewPages* root = pagesOf(0);
    // Keeps a second call for the same page from adding a second entry.
    if (!root || quickJumpPages->findPage(name)) return;
    if (InterviewPages* page = root->findPage2(name)) addNode(page);
}

void addNode(InterviewPages* page) {
    InterviewPages* parentPage = page->parent;
    if (!parentPage) return;
    // A top-level page goes below the root entry.
    QuickJumpPages* parent =
        parentPage->parent ? quickJumpPages->findPage(parentPage->pageName) : quickJumpPages.get();
    // A page whose parent has no entry is left out.
    if (!parent) return;
    auto entry = entryOf(page);
    // After the nearest visited sibling before it that is listed, else before
    // the nearest visited one after it, else at the end.
    for (int i = page->currIndex - 1; i >= 0; --i) {
        const InterviewPages* before = parentPage->children.objectAtIndex(static_cast<std::size_t>(i));
        // Page indexes and entry positions differ because unvisited pages have no entry, hence the
        // search by name. With pages A, B, C, D and entries A, D, adding C passes over B, finds A
        // at 0 and inserts at 1, giving A, C, D.
        const int at = visited(before) ? positionOf(parent, before->pageName) : -1;
        if (at >= 0) {
            parent->children.insert(parent->children.begin() + at + 1, std::move(entry));
            return;
        }
    }
    for (std::size_t i = static_cast<std::size_t>(page->currIndex) + 1; i < parentPage->children.count(); ++i) {
        const InterviewPages* after = parentPage->children.objectAtIndex(i);
        const int at = visited(after) ? positionOf(parent, after->pageName) : -1;
        if (at >= 0) {
            parent->children.insert(parent->children.begin() + at, std::move(entry));
            return;
        }
    }
    parent->children.push_back(std::move(entry));
}

int jumpReturn(const QuickJumpPages* entry) {
    InterviewPages* taxpayerPages = entry && !entry->pageName.empty() ? pagesOf(0) : nullptr;
    InterviewPages* node = taxpayerPages ? taxpayerPages->findPage2(entry->pageName) : nullptr;
    if (!node) return -1;
    // The spouse's own mark is not consulted: with two returns, any page the taxpayer was not
    // shown gives 1. With a single return the answer is 0 even for a page not yet shown.
    return taxpayerNumber == 2 && !node->showed ? 1 : 0;
}

std::string jumpLabel(const QuickJumpPages* entry) {
    if (!entry) return {};
    const int r = jumpReturn(entry);
    if (r < 0) return entry->title;
    if (r == 1) return entry->title + " (spouse)";
    const std::string name = personName(0);
    return entry->title + " (" + (name.empty() ? std::string("taxpayer") : name) + ")";
}

std::string quickJumpTo(const QuickJumpPages* entry) {
    // Checked before anything changes, so a refused value leaves the current return and page as
    // they were.
    if (validationError) {
        services().setFocus();
        return {};
    }
    if (!entry || entry->pageName.empty()) return {};
    services().closeReview();
    InterviewPages* taxpayerPages = pagesOf(0);
    InterviewPages* node = taxpayerPages ? taxpayerPages->findPage2(entry->pageName) : nullptr;
    // Reads noJump from the page itself, since the entry's copy dates from when the entry was
    // made.
    if (!node || node->noJump) return {};
    // Cannot be -1 here, because jumpReturn repeats the lookup that just found node.
    const int r = jumpReturn(entry);
    const bool switched = r != currTaxpayer;
    // The entry was taken by the caller; the page of the return left gives
    // up its box, so nothing it still shows is entered in the other return.
    if (switched) services().leaveReturnShown();
    currTaxpayer = r;
    if (switched) {
        services().switchTaxpayer(r);
        services().generateFormList();
    }
    currFormIndex = 0;
    interviewFormIndex = 0;
    // node belongs to return 0's tree; the page to open must come from the tree of the return
    // jumped to.
    InterviewPages* pages = pagesOf(r);
    InterviewPages* page = pages ? pages->findPage2(entry->pageName) : nullptr;
    if (!page) return {};
    pages->currPage = page->pageName;
    // The condition is asked again for what it sets; its answer is not used.
    if (page->QJreRun) askPageCondition(page);
    return page->pageName;
}

}  // namespace qm
