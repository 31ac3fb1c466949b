// The answer flags and the interview page tree of a fresh return, the
// province slot, and the flags and shown pages kept in the tax file.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "file/FileCommands.h"
#include "file/TaxFile.h"
#include "interview/Interview.h"
#include "interview/InterviewTestModel.h"
#include "model/Provinces.h"

using namespace qm;
using namespace qmtest;

namespace {

// Pins down the shape and state of two trees, one of flags and one of pages, held once per return.
// The recursive helpers walk a tree from its root, and the tests compare what they find with
// literal counts, names and positions, so adding a flag or a page means changing those numbers
// too. Province pages stay in their own sets until linkProvPages puts a topics page at position 19
// of the root; only then does a search from the root find them. The last test sends both kinds of
// state through a file and back.
class InterviewTree : public InterviewTestModel {};

// The node passed in is not counted, only what lies below it: a root with two children, one of
// which has a child, gives 3.
int countFlags(const InterviewFlags& node) {
    int n = 0;
    for (const auto& c : node.children) n += 1 + countFlags(*c);
    return n;
}

// Goes parent first, then its children, and skips the starting node itself. Direct children are
// level 1, so level 4 is four steps below the start.
void eachPage(InterviewPages& node, const std::function<void(InterviewPages&, int level)>& f, int level = 1) {
    for (InterviewPages* c : node.children) {
        f(*c, level);
        eachPage(*c, f, level + 1);
    }
}

// Every page of a return's tree and of its thirteen province sets.
std::vector<InterviewPages*> allPages(InterviewPages& root) {
    std::vector<InterviewPages*> out;
    auto collect = [&](InterviewPages& p, int) { out.push_back(&p); };
    eachPage(root, collect);
    for (const Province& p : provinces) {
        // eachPage leaves out its starting node, so the topics page is pushed by hand before the
        // walk below it. The list is free of duplicates only while no province is linked, since a
        // linked set would also be met under the root.
        InterviewPages* topics = root.provincePages(p.code)->objectAtIndex(0);
        out.push_back(topics);
        eachPage(*topics, collect);
    }
    return out;
}

}  // namespace

TEST_F(InterviewTree, FreshFlagTreeHoldsEveryFlagClearInBothReturns) {
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(countFlags(*tp(r)->interviewFlagsTree), 171);
        for (const char* name : {"spouse_together", "Employement", "OtherEmployementIncome", "Self-employement",
                                 "CapitalReserve", "supportPayments", "supportPayment", "partC_yes", "homeBuyer",
                                 "ABRoyalty", "MBCaregiver", "YTFirstNation", "QCLogging"}) {
            // ASSERT rather than EXPECT, because the next line dereferences the pointer.
            ASSERT_NE(flag(name, r), nullptr) << name;
            EXPECT_FALSE(flag(name, r)->flag || flag(name, r)->disabled) << name;
        }
    }
    // Three steps up from this flag reach the root, which proves the parent links as well as the
    // nesting.
    InterviewFlags* reserve = flag("CapitalReserve");
    EXPECT_EQ(reserve->parent->flagName, "CapitalGains");
    EXPECT_EQ(reserve->parent->parent->flagName, "Investment");
    EXPECT_EQ(reserve->parent->parent->parent, tp(0)->interviewFlagsTree.get());
    EXPECT_EQ(flag("Employement")->pageName, "I3mn01");
    EXPECT_EQ(flag("ClergyResidenceDeduction")->pageName, "I3mn3");
    EXPECT_EQ(flag("EmploymentExpenses")->pageName, "I3mn1");
    EXPECT_EQ(flag("Investment")->pageName, "");
}

TEST_F(InterviewTree, ClearingAFlagClearsItsSubtreeAndClearAllClearsEverything) {
    const char* below[] = {"CapitalGains", "Qualified", "CapitalGift", "Stock", "CapitalReserve", "Dividends",
                           "Interest", "InterestExpenses", "CCEE", "CNIL", "ITC1"};
    // The lower flags are written directly and are already true before the parent changes, so the
    // test sees both that setting the parent leaves them alone and that clearing it reaches them.
    for (const char* name : below) flag(name)->flag = true;
    setFlag("Investment", true);
    for (const char* name : below) EXPECT_TRUE(flag(name)->flag) << "setting leaves " << name;
    setFlag("Investment", false);
    for (const char* name : below) EXPECT_FALSE(flag(name)->flag) << name;

    flag("Dividends")->flag = true;
    // Only the disabled mark is set here, so clearAll has to reset that mark too, not just the
    // answers.
    flag("spouse_together")->disabled = true;
    flag("CapitalReserve", 1)->flag = true;
    for (int r = 0; r < 2; ++r) tp(r)->interviewFlagsTree->clearAll();
    for (int r = 0; r < 2; ++r)
        for (const char* name : {"Dividends", "spouse_together", "CapitalReserve"})
            EXPECT_FALSE(flag(name, r)->flag || flag(name, r)->disabled) << name << " " << r;
}

TEST_F(InterviewTree, FreshPageTreeFollowsThePageTables) {
    for (int r = 0; r < 2; ++r) {
        InterviewPages& root = pages(r);
        ASSERT_EQ(root.children.count(), 26u);
        EXPECT_EQ(root.children.objectAtIndex(0)->pageName, "I1mn1");
        // The placeholder for the province has an empty page name but sits under the key "I4mn40".
        // Lookup by key therefore finds it, while findPage2 with the same text returns null.
        InterviewPages* slot = root.children.objectAtIndex(19);
        EXPECT_EQ(slot->pageName, "");
        EXPECT_EQ(slot->title, "Empty");
        EXPECT_TRUE(slot->spousePage && slot->condition_show);
        EXPECT_EQ(root.children.objectForKey("I4mn40"), slot);
        EXPECT_EQ(root.findPage2("I4mn40"), nullptr);
        EXPECT_EQ(root.children.objectAtIndex(20)->pageName, "I5mn1");
        EXPECT_EQ(root.children.objectAtIndex(25)->pageName, "I6mn3");

        std::vector<InterviewPages*> all = allPages(root);
        EXPECT_EQ(all.size(), 308u);
        std::set<std::string> names;
        int shown = 0;
        for (InterviewPages* p : all) {
            // The placeholder has no name, so empty names stay out of the duplicate check.
            if (!p->pageName.empty()) {
                EXPECT_TRUE(names.insert(p->pageName).second) << "twice: " << p->pageName;
            }
            // Adds 1 for a shown page and 0 otherwise. With the total of 1 and the check on
            // "I2mn1" below, that page must be the only one shown.
            shown += p->showed;
            // Each page at its own position below its parent (a topics page is not linked yet).
            if (p->parent != &root || p->pageName.size() != 8 || p->pageName.rfind("I4mn40", 0) != 0) {
                // The condition passes over a page only if its parent is the root and its name is
                // "I4mn40" plus two characters, as in "I4mn40ON". The placeholder's name has
                // length 0, so its position is still checked.
                EXPECT_EQ(p->parent->children.objectAtIndex(static_cast<std::size_t>(p->currIndex)), p) << p->pageName;
            }
        }
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(root.getShowed("I2mn1"));
        EXPECT_EQ(root.currPage, "I1mn1");
        // The size is read before the lookups with [], so nothing they might insert can be
        // counted.
        EXPECT_EQ(root.goPageName.size(), 18u);
        EXPECT_EQ(root.goPageName["S3"], "I3mn112");
        EXPECT_EQ(root.goPageName["T1014WS"], "I4mn52BC");
    }

    // The deepest pages of the common tree and of the province sets.
    InterviewPages& root = pages(0);
    std::set<std::string> fourth;
    // No province is linked yet, so this walk meets common pages only. Comparing whole sets also
    // catches an unexpected extra page at this depth.
    eachPage(root, [&](InterviewPages& p, int level) {
        if (level == 4) fourth.insert(p.pageName);
    });
    EXPECT_EQ(fourth, (std::set<std::string>{"I3mn112", "I3mn116", "I3mn118", "I3mn303", "I3mn305"}));
    InterviewPages* bcTraining = root.BCPages.objectAtIndex(0)->children.objectForKey("I4mn51BC");
    ASSERT_NE(bcTraining, nullptr);
    EXPECT_EQ(bcTraining->children.objectAtIndex(0)->pageName, "I4mn52BC");
    InterviewPages* nunavut = root.NUPages.objectForKey("I4mn40NU");
    ASSERT_NE(nunavut, nullptr);
    EXPECT_EQ(nunavut->children.objectForKey("I4mn43NU")->formName, "NU479");
    EXPECT_EQ(nunavut->children.objectForKey("I4mn46NU")->formName, "T1317");
    // The order of the two pages matters, not their exact positions.
    EXPECT_LT(nunavut->children.objectForKey("I4mn43NU")->currIndex,
              nunavut->children.objectForKey("I4mn46NU")->currIndex);
}

TEST_F(InterviewTree, PagesCarryTheirFormsAndAttributes) {
    struct Row {
        const char* page;
        const char* form;
        const char* codes;  // S M F C B N G Q, and the child slot
        int slot;
        const char* title;
    };
    const Row rows[] = {
        {"I1mn1", "ID", "", 0, "Start"},
        {"I2mn4", "", "B", 0, "Marital Status"},
        {"I2mn41", "APPENDIX", "SC", 0, ""},
        {"I3mn01", "", "CBG", 0, "Employment Topics"},
        {"I3mn1", "", "SMC", 0, "Employment Expenses"},
        {"I3mn2", "T777", "FN", 0, ""},
        {"I3mn025", "T2125", "FCN", 1, ""},
        {"I3mn110", "", "SMCQ", 0, "Capital Gain Calculation"},
        {"I3mn061", "T2038(IND)", "SC", 0, ""},
        {"I3mn331", "T1-M", "FN", 0, ""},
        {"I3mn318", "S7", "SCG", 0, ""},
        {"I4mn9", "S5", "FNG", 0, ""},
        {"I4mn36", "", "SC", 0, "Init Province"},
        {"I6mn3", "", "SM", 0, "Thank You"},
    };
    for (const Row& row : rows) {
        InterviewPages* p = pages(0).findPage2(row.page);
        ASSERT_NE(p, nullptr) << row.page;
        std::string codes;
        // Letters are appended in this fixed order, so the codes in a row must follow it:
        // "I3mn110" has S, M, C and Q set and gives "SMCQ", never "SCMQ". The first element is
        // spelled std::pair because the bare braces after it cannot fix the list's type.
        for (auto [set, code] : {std::pair{p->spousePage, 'S'}, {p->multiCopy, 'M'}, {p->fixFormIndex, 'F'},
                                 {p->condition_show, 'C'}, {p->bothTaxPayers, 'B'}, {p->noJump, 'N'},
                                 {p->dynamic, 'G'}, {p->QJreRun, 'Q'}})
            if (set) codes += code;
        EXPECT_EQ(p->formName, row.form) << row.page;
        EXPECT_EQ(codes, row.codes) << row.page;
        // Slot 0 stands for no child form: "I3mn025" with slot 1 needs childForm true and number
        // 1, the other rows false and 0.
        EXPECT_EQ(p->childForm, row.slot != 0) << row.page;
        EXPECT_EQ(p->childFormNum, row.slot) << row.page;
        EXPECT_EQ(p->title, row.title) << row.page;
    }
    // A topics page keeps its province's pages below it and the B mark.
    InterviewPages* ontario = pages(0).ONPages.objectAtIndex(0);
    EXPECT_EQ(ontario->pageName, "I4mn40ON");
    EXPECT_TRUE(ontario->bothTaxPayers);
    EXPECT_EQ(ontario->title, "Ontario Tax and Credits Topics");
    EXPECT_EQ(ontario->children.count(), 9u);
}

TEST_F(InterviewTree, ProvinceSlotTakesOneProvinceAtATimeAndRefusesUnknownCodes) {
    const int slot = provinceSlot(0);
    ASSERT_EQ(slot, 19);
    InterviewPages& root = pages(0);
    // Position, key, the page's own index and the child count are tested together, because linking
    // has to replace the slot's page in place: an insertion would give 27 children and shift the
    // pages behind it.
    auto holds = [&](const char* topics) {
        InterviewPages* p = root.children.objectAtIndex(static_cast<std::size_t>(slot));
        return p && p->pageName == topics && root.children.objectForKey("I4mn40") == p && p->currIndex == slot &&
               root.children.count() == 26u;
    };

    EXPECT_TRUE(linkProvPages("ON", slot, 0));
    EXPECT_TRUE(holds("I4mn40ON"));
    // Linking the same province again succeeds and changes nothing.
    EXPECT_TRUE(linkProvPages("ON", slot, 0));
    EXPECT_TRUE(holds("I4mn40ON"));
    EXPECT_NE(root.findPage2("I4mn41ON"), nullptr);

    EXPECT_TRUE(linkProvPages("MB", slot, 0));
    EXPECT_TRUE(holds("I4mn40MB"));
    // Replacing the province takes its pages out of reach from the root, but the set that owns the
    // topics page keeps all nine children for a later link.
    EXPECT_EQ(root.findPage2("I4mn41ON"), nullptr);
    EXPECT_EQ(root.ONPages.objectAtIndex(0)->children.count(), 9u) << "the Ontario set stays whole";

    // An unknown code, a lower-case code and the empty text leave the slot alone:
    // the closing page after it is never lost.
    for (const char* code : {"XX", "on", "", "ONT"}) {
        // The code has to match whole and in case: "ONT" is refused although it begins with a
        // valid code. Manitoba staying in place shows that a refusal does not empty the slot.
        EXPECT_FALSE(linkProvPages(code, slot, 0)) << code;
        EXPECT_TRUE(holds("I4mn40MB")) << code;
        EXPECT_EQ(root.children.objectAtIndex(20)->pageName, "I5mn1") << code;
    }
    // The spouse's tree is linked on its own.
    EXPECT_EQ(pages(1).children.objectAtIndex(19)->pageName, "");
}

TEST_F(InterviewTree, FlagsAndShownPagesSurviveSaveAndOpen) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("quillmark-interview-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    identify("NS");
    flag("CapitalReserve")->flag = true;
    flag("Investment")->flag = true;
    flag("NSLowIncome")->flag = true;
    // Disabled without being answered, so the file has to keep the two states apart.
    flag("spouse_together")->disabled = true;
    // Linking comes before marking pages as shown, since two of the three names are in the tree
    // only while this province is linked.
    linkProvPages("NS", provinceSlot(0), 0);
    linkProvPages("NS", provinceSlot(0), 1);
    for (const char* p : {"I3mn11", "I4mn40NS", "I4mn41NS"}) pages(0).setShowed(p);

    const std::string path = (dir / "flags.X09").string();
    ASSERT_TRUE(writeXML(path));
    // Starting afresh and finding the state gone proves that what is seen after loading came from
    // the file.
    fileCommands().newTaxFile();
    EXPECT_FALSE(flag("CapitalReserve")->flag);
    EXPECT_FALSE(pages(0).getShowed("I3mn11"));
    // Opening links the province the shown pages name, whatever the slot holds.
    linkProvPages("AB", provinceSlot(0), 0);
    ASSERT_TRUE(loadXML(path));
    fs::remove_all(dir);

    EXPECT_TRUE(flag("CapitalReserve")->flag);
    EXPECT_TRUE(flag("Investment")->flag);
    EXPECT_TRUE(flag("NSLowIncome")->flag);
    EXPECT_FALSE(flag("spouse_together")->flag);
    EXPECT_TRUE(flag("spouse_together")->disabled);
    // The parent "Investment" comes back set, yet this flag below it was never set and must stay
    // clear.
    EXPECT_FALSE(flag("Dividends")->flag);
    // Both returns must end up with the saved province, though the pages were marked in return 0
    // only and its slot held Alberta just before loading.
    for (int r = 0; r < 2; ++r) EXPECT_EQ(pages(r).children.objectAtIndex(19)->pageName, "I4mn40NS") << r;
    for (const char* p : {"I3mn11", "I4mn40NS", "I4mn41NS"}) EXPECT_TRUE(pages(0).getShowed(p)) << p;
    EXPECT_FALSE(pages(0).getShowed("I4mn42NS"));
}
