// Generated interview pages: the blocks a template keeps or drops, the copy
// they read, the per-user folder the page goes to, and every generated page
// of the tree made from its real template.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>

#include "interview/Interview.h"
#include "interview/InterviewTestModel.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Provinces.h"
#include "platform/Files.h"
#include "platform/Html.h"

using namespace qm;
using namespace qmtest;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable while it lives.
class EnvScope {
public:
    EnvScope(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvScope() { had_ ? (void)::setenv(name_, old_.c_str(), 1) : (void)::unsetenv(name_); }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

std::string readText(const std::string& path) {
    std::string text;
    readWholeFile(path, text);
    return text;
}

class GeneratedPages : public InterviewTestModel {
protected:
    fs::path tmp = fs::temp_directory_path() / ("qm-genpages-" + std::to_string(::getpid()));
    std::unique_ptr<EnvScope> cache;
    std::string realData;

    void SetUp() override {
        InterviewTestModel::SetUp();
        fs::remove_all(tmp);
        fs::create_directories(tmp / "data/Interview/templat");
        cache = std::make_unique<EnvScope>("XDG_CACHE_HOME", (tmp / "cache").string());
        realData = dataFolder();
        interviewFormIndex = kNoInterviewCopy;
        currForm.clear();
        currFormIndex = 0;
    }
    void TearDown() override {
        setDataFolder(realData);
        cache.reset();
        fs::remove_all(tmp);
        interviewFormIndex = kNoInterviewCopy;
        currForm.clear();
        currFormIndex = 0;
        InterviewTestModel::TearDown();
    }

    // The page I3mn28 (a generated page) made from a template of the test's
    // own data folder, working on `form`.
    std::string generate(const std::string& templ, const std::string& form = "T1") {
        std::ofstream(tmp / "data/Interview/templat/I3mn28.htm", std::ios::binary) << templ;
        pages(0).findPage2("I3mn28")->formName = form;
        setDataFolder((tmp / "data").string());
        pages(0).genPage("I3mn28");
        setDataFolder(realData);
        return readText(generatedPagesFolder() + "I3mn28.htm");
    }
};

TEST_F(GeneratedPages, BlocksAreKeptOrDroppedByTheirOwnMarker) {
    enter("T1", "line130_1", "0.50");
    enter("ID", "first_name", "Ann");
    flag("RRSP")->flag = true;
    flag("EmploymentExpenses")->flag = true;
    pages(0).currPage = "I3mn28";
    struct Case {
        const char* what;
        const char* form;
        std::string templ, page;
    };
    const std::string amount = "<span id=\"showfield_line130_1\">\r\n";
    const Case cases[] = {
        {"no marker: unchanged, each line ended", "T1", "a\r\n  b\r\nc", "a\r\n  b\r\nc\r\n"},
        {"a final line end gives one more", "T1", "a\r\nb\r\n", "a\r\nb\r\n\r\n"},
        {"other line ends make one line", "T1", "a\nb\n", "a\nb\n\r\n"},
        {"amount not 0 (even below 1) keeps", "T1", "x\r\n" + amount + "\tkept\r\n</span>\r\ny", "x\r\n\tkept\r\ny\r\n"},
        {"empty amount drops", "T1", "x\r\n<span id=\"showfield_line101\">\r\nkept\r\n</span>\r\ny", "x\r\ny\r\n"},
        {"text not empty keeps", "ID", "<span id=\"showfield_first_name\">\r\nkept\r\n</span>", "kept\r\n"},
        {"empty text drops", "ID", "<span id=\"showfield_last_name\">\r\nkept\r\n</span>", ""},
        {"no such field drops", "T1", "<span id=\"showfield_noSuchLine\">\r\nkept\r\n</span>", ""},
        {"closing line outside a block is text", "T1", "</span>\r\nz", "</span>\r\nz\r\n"},
        {"the first closing line ends the block", "T1", "<span id=\"showfield_noSuchLine\">\r\na\r\n</span>\r\n</span>",
         "</span>\r\n"},
        {"indented marker and closing lines", "T1", " \t<span id=\"showfunction_RRSP1\">\r\n\tin\r\n\t </span>\r\n",
         "\tin\r\n\r\n"},
        {"two blocks decided apart", "T1",
         "<span id=\"showfunction_RRSP2\">\r\nspouse\r\n</span>\r\n<span id=\"showfunction_RRSP1\">\r\nyou\r\n</span>",
         "you\r\n"},
        {"blocks do not nest", "T1",
         "<span id=\"showfunction_RRSP1\">\r\n<span id=\"showfield_noSuchLine\">\r\nin\r\n</span>\r\nafter",
         "<span id=\"showfield_noSuchLine\">\r\nin\r\nafter\r\n"},
        {"the current page's condition", "T1",
         "<span id=\"showpagefunction_I3mn1\">\r\nexpenses\r\n</span>\r\n<span id=\"showpagefunction_I3mn3\">\r\nclergy\r\n</span>",
         "expenses\r\n"},
        {"a span with no marker is text", "T1", "<span id=\"couple\"></span>\r\n", "<span id=\"couple\"></span>\r\n\r\n"},
        {"a block left open runs to the end", "T1", amount + "a\r\nb", "a\r\nb\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(generate(c.templ, c.form), c.page) << c.what;
}

// The copy a field marker reads: the chosen copy on a page that keeps one or
// for a form the editor does not show, the editor's copy otherwise; "no copy
// chosen" reads copy 0 and a copy that does not exist drops the block.
TEST_F(GeneratedPages, FieldMarkersReadTheCopyTheInterviewWorksOn) {
    use("T4");
    tp(0)->addForm("T4");
    tp(0)->addForm("T4");
    enter("T4", "box14", "1000", 2);
    const std::string templ = "<span id=\"showfield_box14\">\r\nkept\r\n</span>";
    struct Case {
        const char* what;
        const char* current;  // the current page
        const char* shown;    // the editor's form
        int editorCopy, chosen;
        bool kept;
    };
    const Case cases[] = {
        {"page keeping a copy: the chosen one", "I3mn022", "T4", 0, 2, true},
        {"the editor's form: the editor's copy", "I3mn28", "T4", 0, 2, false},
        {"the editor's form, its third copy", "I3mn28", "T4", 2, 0, true},
        {"another form shown: the chosen copy", "I3mn28", "T1", 0, 2, true},
        {"none chosen: copy 0", "I3mn28", "T1", 2, kNoInterviewCopy, false},
        {"a copy that does not exist", "I3mn022", "T4", 2, 7, false},
    };
    for (const Case& c : cases) {
        pages(0).currPage = c.current;
        currForm = c.shown;
        currFormIndex = c.editorCopy;
        interviewFormIndex = c.chosen;
        EXPECT_EQ(generate(templ, "T4"), c.kept ? "kept\r\n" : "") << c.what;
    }
}

// The page goes to the user's folder of generated pages, never to the data
// folder, whole (no temporary file left), and names the data folder's
// interview folder as its base so that its script and images are found.
TEST_F(GeneratedPages, PagesGoToTheUsersFolderAndFindTheirScriptInTheDataFolder) {
    const std::string page = generate("<html>\r\n<head>\r\n<title>t</title>\r\n</head>\r\n</html>");
    EXPECT_EQ(generatedPagesFolder(), (tmp / "cache").string() + "/quillmark/Interview/");
    EXPECT_FALSE(fs::exists(tmp / "data/Interview/I3mn28.htm"));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(generatedPagesFolder())) ++files;
    EXPECT_EQ(files, 1u);
    EXPECT_EQ(fs::status(generatedPagesFolder()).permissions() & fs::perms::all, fs::perms::owner_all);

    const std::string base = fileAddress(fs::absolute(tmp / "data/Interview").string() + "/");
    EXPECT_EQ(page, "<html>\r\n<head>\r\n<base href=\"" + base + "\">\r\n<title>t</title>\r\n</head>\r\n</html>\r\n");

    // The panel loads generated pages from the user's folder, the others from the data folder.
    EXPECT_EQ(interviewPageFile("I3mn28"), generatedPagesFolder() + "I3mn28.htm");
    EXPECT_EQ(interviewPageFile("I3mn7"), realData + "Interview/I3mn7.htm");
    {
        EnvScope noCache("XDG_CACHE_HOME", "relative/path");
        EnvScope home("HOME", (tmp / "home").string());
        EXPECT_EQ(generatedPagesFolder(), (tmp / "home").string() + "/.cache/quillmark/Interview/");
    }
    // A name outside the tree writes nothing, and names no file to load.
    pages(0).genPage("../I3mn28");
    pages(0).genPage("");
    EXPECT_FALSE(fs::exists(tmp / "cache/quillmark/I3mn28.htm"));
    EXPECT_EQ(interviewPageFile("../I3mn7"), "");
    EXPECT_EQ(interviewPageFile(""), "");

    // A page that cannot be made anew is not left stale.
    fs::remove(tmp / "data/Interview/templat/I3mn28.htm");
    setDataFolder((tmp / "data").string());
    pages(0).genPage("I3mn28");
    setDataFolder(realData);
    EXPECT_FALSE(fs::exists(generatedPagesFolder() + "I3mn28.htm"));
    ASSERT_EQ(modelFaults().size(), 1u);
    EXPECT_EQ(modelFaults()[0], "no template of the interview page I3mn28");
    clearModelFaults();
}

// Every generated page of the tree comes from its real template: its blocks
// decided, no marker left, its script found through its base.
TEST_F(GeneratedPages, EveryGeneratedPageIsMadeFromItsTemplate) {
    flag("Employement")->flag = true;
    std::set<std::string> seen;
    std::function<void(InterviewPages&)> generateBelow = [&](InterviewPages& node) {
        for (InterviewPages* c : node.children) {
            generateBelow(*c);
            if (!c->dynamic || !seen.insert(c->pageName).second) continue;
            const std::string& name = c->pageName;
            pages(0).currPage = name;
            pages(0).genPage(name);
            const std::string page = readText(generatedPagesFolder() + name + ".htm");
            ASSERT_FALSE(page.empty()) << name;
            EXPECT_EQ(page.find("<span id=\"show"), std::string::npos) << name << ": a marker is left";
            const std::size_t at = page.find("<base href=\"");
            ASSERT_NE(at, std::string::npos) << name;
            const std::string base = pathOfFileAddress(page.substr(at + 12, page.find('"', at + 12) - at - 12));
            EXPECT_TRUE(fs::exists(base + "interview.js")) << name;
        }
    };
    // Each province's pages in turn in the province slot.
    for (const Province& p : provinces) {
        ASSERT_TRUE(linkProvPages(p.code, provinceSlot(0), 0)) << p.code;
        generateBelow(pages(0));
    }
    EXPECT_EQ(seen.size(), 23u);
    // A topics page keeps the questions of the returns in use.
    const std::string topics = readText(generatedPagesFolder() + "I3mn01.htm");
    EXPECT_NE(topics.find("id=\"EmploymentExpenses_1\""), std::string::npos);
    EXPECT_EQ(topics.find("id=\"EmploymentExpenses_2\""), std::string::npos);
    // A summary shows the lines that hold an amount.
    pages(0).currPage = "I3mn50";
    pages(0).genPage("I3mn28");
    EXPECT_EQ(readText(generatedPagesFolder() + "I3mn28.htm").find("fieldvalue_line101"), std::string::npos);
    enter("T4", "box14", "30000");
    pages(0).genPage("I3mn28");
    EXPECT_NE(readText(generatedPagesFolder() + "I3mn28.htm").find("fieldvalue_line101"), std::string::npos);
}

}  // namespace
