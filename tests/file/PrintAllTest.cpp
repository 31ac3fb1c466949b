// The print-all page: which copies print, in which order, which copy each
// IFRAME shows, and what happens when a page cannot be read or written.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "file/PrintAll.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Taxpayer.h"

namespace {

using namespace qm;
namespace fs = std::filesystem;

// A copy whose printNum answers what the test sets.
class PrintCopy : public FormData {
public:
    // At -1 a copy stays out of the page unless its form prints regardless, as S1 does. The
    // fixture sets 0 or 2 for copies that should count as printed.
    int answer = -1;
    int printNum() override { return answer; }
};

// One class stands in for each form of the fixture, because the form name is passed in at run
// time.
class PrintType : public FormTypeOf<PrintCopy> {
public:
    explicit PrintType(std::string name) : name_(std::move(name)) {}
    // The constructor just stores the name, so init() must run before the form is used. It adds
    // the first copy itself, so a form has copy 0 as soon as it returns.
    void init() override {
        FormBase::init();
        formName = name_;
        add_formData();
    }

private:
    std::string name_;
};

// Binary mode keeps CR LF as it stands, so the tests compare exact bytes. A file that cannot be
// opened reads as empty text, which is why absence is checked with fs::exists instead.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Missing parent folders are made first. The stream is a temporary, so the file is flushed and
// closed before the function returns.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A print page showing these paper pages, its lines ending in `eol`.
std::string printPage(const std::vector<std::string>& frames, const std::string& eol = "\n") {
    std::string s = "<!DOCTYPE html>" + eol + "<html>" + eol + "<head><title>p</title></head>" + eol + "<body>" + eol;
    for (const std::string& f : frames)
        s += "<div id=\"header\"><span></span></div>" + eol + "<iframe class=\"small\" src=\"pages/" + f + ".htm\"></iframe>" + eol +
             "<div id=\"footer\"><span></span></div>" + eol;
    return s + "</body>" + eol + "</html>" + eol;
}

// The body lines of printPage, as the print-all page holds them.
std::string bodyLines(const std::vector<std::string>& frames) {
    std::string s;
    // The line ending is fixed at CR LF here, whatever the source page used. S1.htm is written
    // with CR LF and the others with LF, yet both are expected to come out alike.
    for (const std::string& f : frames)
        s += "<div id=\"header\"><span></span></div>\r\n<iframe class=\"small\" src=\"pages/" + f +
             ".htm\"></iframe>\r\n<div id=\"footer\"><span></span></div>\r\n";
    return s;
}

const char* kTemplate = "<html>\r\n<head><title>all</title></head>\r\n<body>\r\n</body>\r\n</html>\r\n";
const char* kT1170 =
    "Use menu File->Print to print form T1170 individually. Use menu File->Page Setup to change page orientation before "
    "printing form T1170.";

// A return of stand-in forms in allForms order: BLANK, ID, T1, S1, T4 (three
// copies), T1170, T5 (no print page), ON428, AB428, Field.
class PrintAll : public ::testing::Test {
protected:
    HeadlessServices ui;
    fs::path dir;
    PrintRun run;
    // Holds the global taxpayer list during a test. The swap in SetUp leaves the global empty, so
    // the new taxpayer is index 0, and the swap in TearDown puts the old list back.
    std::vector<std::unique_ptr<Taxpayer>> saved;
    std::string savedProvince;
    FormData* savedInitForm = nullptr;
    // Not owned: it points into taxpayers[0], and after the swap in TearDown the object lives on
    // in saved until the fixture goes.
    Taxpayer* t = nullptr;

    void SetUp() override {
        // mkdtemp replaces the X's in place, so this must be a writable array and not a string
        // literal. Each test gets a folder of its own.
        char tmpl[] = "/tmp/quillmark-print-XXXXXX";
        dir = mkdtemp(tmpl);
        setServices(&ui);
        saved.swap(taxpayers);
        savedProvince = currProvince;
        savedInitForm = currInitForm;
        taxpayers.push_back(std::make_unique<Taxpayer>());
        t = taxpayers[0].get();
        currTaxpayer = 0;
        currProvince = "ON";
        for (auto [name, type] : std::vector<std::pair<const char*, const char*>>{
                 {"BLANK", "D"}, {"ID", "D"}, {"T1", "D"}, {"S1", "D"}, {"T4", "N"}, {"T1170", "N"}, {"T5", "N"},
                 {"ON428", "P"}, {"AB428", "P"}, {"Field", "D"}}) {
            auto form = std::make_unique<PrintType>(name);
            form->init();
            form->formType = type;
            t->add_form(std::move(form), name);
        }
        // init() already made copy 0, so two more give copies 0, 1 and 2.
        for (int i = 0; i < 2; ++i) t->form("T4")->add_formData();
        // T1 and S1 are left at -1 and are still expected on the page. BLANK, ID, Field and AB428
        // answer 0 and have pages, yet get no block of their own in an ON return, so being skipped
        // is not a matter of their answer.
        for (const char* name : {"BLANK", "ID", "T1170", "T5", "ON428", "AB428", "Field"}) answer(name, 0, 0);
        // Replaces the 0 set just above. A larger answer also counts as printed, and the form
        // still appears once, not twice.
        answer("ON428", 0, 2);
        // Copies 0 and 1 print while copy 2 keeps its -1, so T4 gives two blocks.
        answer("T4", 0, 0);
        answer("T4", 1, 0);

        run.printDir = (dir / "Print").string();
        // Ends in a slash because the file name is appended directly, as the expected text of the
        // write failure message shows.
        run.printOutDir = (dir / "user" / "Print").string() + "/";
        writeFile(dir / "Print/ALL.htm", kTemplate);
        // The two T1 pages differ in their first frame, ID-ON against ID, so the result tells
        // which one was picked.
        writeFile(dir / "Print/T1-ON.htm", printPage({"ID-ON", "T1", "T1-2"}));
        writeFile(dir / "Print/T1.htm", printPage({"ID", "T1", "T1-2"}));
        writeFile(dir / "Print/S1.htm", printPage({"S1", "S1-2"}, "\r\n"));
        writeFile(dir / "Print/T4.htm", printPage({"T4"}));
        writeFile(dir / "Print/T1170.htm", printPage({"T1170"}));
        writeFile(dir / "Print/ON428.htm", printPage({"ON428", "ON428-2"}));
        writeFile(dir / "Print/AB428.htm", printPage({"AB428"}));
        writeFile(dir / "Print/Field.htm", printPage({"Field"}));
        writeFile(dir / "Print/BLANK.htm", printPage({"BLANK"}));
        writeFile(dir / "Print/ID.htm", printPage({"ID"}));
        // AB428 gets no paper page, and the build for AB is still expected to succeed.
        for (const char* f : {"ID-ON", "ID", "T1", "T1-2", "S1", "S1-2", "T4", "ON428", "ON428-2"})
            writeFile(dir / "Print/pages" / (std::string(f) + ".htm"), std::string("<html><body>") + f + "</body></html>\n");
    }
    void TearDown() override {
        taxpayers.swap(saved);
        currProvince = savedProvince;
        currInitForm = savedInitForm;
        // Done before ui is destroyed, so the global services do not keep pointing at a dead
        // member.
        setServices(nullptr);
        // The error_code overload does not throw, so a failed cleanup cannot raise out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The cast holds because the fixture builds its forms from PrintType, whose copies are
    // PrintCopy.
    void answer(const char* form, int copy, int value) { static_cast<PrintCopy*>(copyOf(form, copy))->answer = value; }
    FormData* copyOf(const char* form, int copy) const { return t->form(form)->copy(static_cast<std::size_t>(copy)); }
    std::string written() const { return readFile(fs::path(run.printOutDir) / "ALLPRT.htm"); }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& a : ui.alerts) out.push_back(a.message);
        return out;
    }
};

TEST_F(PrintAll, JoinsThePrintedCopiesInFormOrder) {
    ASSERT_TRUE(run.printAll());
    // T1 first with its identification page, S1 whatever its answer, the two
    // printed T4 copies one after the other, ON428 of the province; the
    // template's closing lines last (the empty text after its last CR LF too).
    std::string expected = std::string("<html>\r\n<head><title>all</title></head>\r\n<body>\r\n") +
                           bodyLines({"ID-ON", "T1", "T1-2"}) + bodyLines({"S1", "S1-2"}) + bodyLines({"T4"}) +
                           bodyLines({"T4"}) + bodyLines({"ON428", "ON428-2"}) + "</body>\r\n</html>\r\n\r\n";
    EXPECT_EQ(written(), expected);
    // One entry per IFRAME, in page order. The T1 page has three frames, the first showing ID and
    // the next two T1; with S1 2, T4 1 + 1 and ON428 2 that makes 9.
    std::vector<FormData*> frames = {copyOf("ID", 0), copyOf("T1", 0), copyOf("T1", 0), copyOf("S1", 0), copyOf("S1", 0),
                                     copyOf("T4", 0), copyOf("T4", 1), copyOf("ON428", 0), copyOf("ON428", 0)};
    EXPECT_EQ(run.formCol, frames);
    EXPECT_EQ(messages(), std::vector<std::string>{kT1170});
    // The paper pages sit beside the page, so its relative frame addresses load.
    for (const char* f : {"ID-ON", "T1", "T1-2", "S1", "S1-2", "T4", "ON428", "ON428-2"})
        EXPECT_EQ(readFile(fs::path(run.printOutDir) / "pages" / (std::string(f) + ".htm")),
                  readFile(dir / "Print/pages" / (std::string(f) + ".htm")))
            << f;
    EXPECT_FALSE(fs::exists(dir / "Print/ALLPRT.htm")) << "the data folder is left alone";
}

TEST_F(PrintAll, EveryBuildStartsAfreshAndFollowsTheProvince) {
    ASSERT_TRUE(run.printAll());
    currProvince = "AB";
    // With copy 1 at -1, one T4 block remains.
    answer("T4", 1, -1);
    answer("T1170", 0, -1);
    ASSERT_TRUE(run.printAll());
    std::string expected = std::string("<html>\r\n<head><title>all</title></head>\r\n<body>\r\n") +
                           bodyLines({"ID", "T1", "T1-2"}) + bodyLines({"S1", "S1-2"}) + bodyLines({"T4"}) +
                           bodyLines({"AB428"}) + "</body>\r\n</html>\r\n\r\n";
    EXPECT_EQ(written(), expected);
    // Seven entries, not 9 + 7 = 16: the list from the first build must be dropped.
    std::vector<FormData*> frames = {copyOf("ID", 0), copyOf("T1", 0),  copyOf("T1", 0),
                                     copyOf("S1", 0), copyOf("S1", 0),  copyOf("T4", 0), copyOf("AB428", 0)};
    EXPECT_EQ(run.formCol, frames);
    // A T1170 copy that prints nothing shows no message.
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(PrintAll, UnreadablePagesContributeNothing) {
    // Three different losses: S1 drops out with its frames, the template's head and closing lines
    // vanish, and T1-2 keeps its frame although there is no paper page to copy.
    fs::remove(dir / "Print/S1.htm");
    fs::remove(dir / "Print/ALL.htm");
    fs::remove(dir / "Print/pages/T1-2.htm");
    ASSERT_TRUE(run.printAll());
    EXPECT_EQ(written(), bodyLines({"ID-ON", "T1", "T1-2"}) + bodyLines({"T4"}) + bodyLines({"T4"}) +
                             bodyLines({"ON428", "ON428-2"}));
    // The 9 frames of a full build less the 2 of S1.
    EXPECT_EQ(run.formCol.size(), 7u);
    EXPECT_FALSE(fs::exists(fs::path(run.printOutDir) / "pages/T1-2.htm"));
}

TEST_F(PrintAll, AFailedWriteIsReportedAndKeepsNoPartialPage) {
    // The per-user folder cannot be made: a file stands in its way.
    writeFile(dir / "user", "not a folder");
    // The T1170 notice still comes first, ahead of the write failure.
    EXPECT_FALSE(run.printAll());
    ASSERT_EQ(ui.alerts.size(), 2u);
    EXPECT_EQ(ui.alerts[0].message, kT1170);
    EXPECT_NE(ui.alerts[1].message.find("could not be"), std::string::npos) << ui.alerts[1].message;
    EXPECT_NE(ui.alerts[1].message.find((dir / "user").string()), std::string::npos) << ui.alerts[1].message;

    // The page itself cannot replace what stands at its name: the old one stays whole.
    fs::remove(dir / "user");
    // A folder now stands at the page's own name, so a file cannot be renamed over it, while the
    // output folder itself is usable.
    fs::create_directories(fs::path(run.printOutDir) / "ALLPRT.htm");
    // Cleared so that the index below counts from the second build.
    ui.alerts.clear();
    EXPECT_FALSE(run.printAll());
    ASSERT_EQ(ui.alerts.size(), 2u);
    // rfind from position 0 is a prefix test, leaving room for further text after the path.
    EXPECT_EQ(ui.alerts[1].message.rfind("The print-all page could not be written to " + run.printOutDir + "ALLPRT.htm", 0), 0u)
        << ui.alerts[1].message;
    // The trailing dot matters: the folder ALLPRT.htm itself does not match, but a name that
    // continues after it does.
    for (const auto& e : fs::directory_iterator(run.printOutDir))
        EXPECT_EQ(e.path().filename().string().find("ALLPRT.htm."), std::string::npos) << "temporary file left: " << e.path();
}

TEST(PrintPageName, ByFormAndProvince) {
    struct Case {
        const char *form, *province, *name;
    };
    // The suffix depends on form and province together: S5 takes one for YT but not NU, S6 for NU
    // but not MB. An empty province gives the bare name with no hyphen, and ON428 gets no second
    // suffix.
    for (const Case& c : std::vector<Case>{{"T1", "ON", "T1-ON"},  {"T1", "MB", "T1"},         {"T1", "", "T1"},
                                           {"S8", "QC", "S8-QC"},  {"S8", "ON", "S8"},         {"WS", "QC", "WS-QC"},
                                           {"S5", "YT", "S5-YT"},  {"S5", "NU", "S5"},         {"S6", "NU", "S6-NU"},
                                           {"S6", "MB", "S6"},     {"SUM", "", "SUM"},         {"SUM", "MB", "SUM-MB"},
                                           {"ON428", "ON", "ON428"}, {"T4A(P)", "QC", "T4A(P)"}})
        EXPECT_EQ(printPageName(c.form, c.province), c.name) << c.form << " " << c.province;
}

TEST(UserPrintFolder, FollowsTheCacheFolder) {
    const char* old = std::getenv("XDG_CACHE_HOME");
    // Copied because setenv may invalidate the pointer from getenv. After this, old serves just to
    // tell an unset variable from one set to empty text.
    std::string keep = old ? old : "";
    setenv("XDG_CACHE_HOME", "/tmp/cache-of-user", 1);
    EXPECT_EQ(userPrintFolder(), "/tmp/cache-of-user/quillmark/Print/");
    setenv("XDG_CACHE_HOME", "relative", 1);  // not absolute: ignored
    // The fallback folder depends on the machine's environment, so the test checks just that the
    // relative value was not used.
    EXPECT_EQ(userPrintFolder().find("relative"), std::string::npos);
    if (old) setenv("XDG_CACHE_HOME", keep.c_str(), 1);
    else unsetenv("XDG_CACHE_HOME");
}

}  // namespace
