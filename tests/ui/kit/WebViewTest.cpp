/*
 * Checks kit::WebView without a real browser: small pages are written into a scratch folder,
 * loaded through the headless backend and then driven by simulated typing and by page events given
 * as JSON. A load is asked for first and takes effect in processPending(), so the tests run the
 * pending events before they touch the document. Results are read from three places: the strings
 * the delegate recorded, the view's own document, and the operations queued for the browser. Page
 * events carry a generation number, which ties them to the page they came from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "support/Scratch.h"
#include "ui/kit/HeadlessBackend.h"
#include "ui/kit/WebView.h"

namespace fs = std::filesystem;

namespace {

// Turns callbacks into strings in the order they arrive, so a test can compare a whole sequence at
// once. Loads are noted by file name alone, which keeps the expected text independent of where the
// scratch folder lies; a new window's address is kept in full.
struct Recorder : kit::WebViewDelegate {
    std::vector<std::string> events;
    void didFinishLoad(kit::WebView& v) override { events.push_back("finish " + fs::path(v.url()).filename().string()); }
    void didFailLoad(kit::WebView&, const std::string& a) override { events.push_back("fail " + fs::path(a).filename().string()); }
    void decidePolicyForNewWindow(kit::WebView&, const std::string& a) override { events.push_back("new " + a); }
};

class KitWebView : public ::testing::Test {
protected:
    void SetUp() override {
        hb = &kit::HeadlessBackend::install();
        // The pages' folder inside the test's own, beside a page outside it.
        scratch = qmtest::freshFolder("kit-webview");
        root = scratch / "data";
        // The folders must exist before the first write, since an ofstream creates a file but not
        // its folder.
        fs::create_directories(root / "Forms");
        // The tests depend on these details: box14 starts as "1", box22 has no value, and the list
        // is the only SELECT. The first frame's address has a query after the file name. The
        // second climbs from data/Forms to the scratch folder, where outside.htm really exists, so
        // it stays empty because of its place and not because the file is missing.
        write("Forms/T4.htm",
              "<html><body><input name=\"box14\" value=\"1\"><input name=\"box22\">"
              "<select name=\"prov\"><option>ON</option><option>MB</option></select>"
              "<iframe src=\"inner.htm?x=1\"></iframe><iframe src=\"../../outside.htm\"></iframe></body></html>");
        write("Forms/inner.htm", "<html><body><input name=\"deep\" value=\"7\"></body></html>");
        write("Forms/S1.htm", "<html><body><input name=\"line1\"></body></html>");
        std::ofstream(scratch / "outside.htm") << "<html><body>secret</body></html>";
        view.setRootFolder(root.string());
        view.setDelegate(&rec);
    }
    void TearDown() override { fs::remove_all(scratch); }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a test asks for the page.
    void write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
    std::string page(const std::string& rel) { return (root / rel).string(); }

    kit::HeadlessBackend* hb = nullptr;
    fs::path scratch, root;
    kit::WebView view;
    Recorder rec;
    kit::Application& app = kit::Application::shared();
};

TEST_F(KitWebView, LoadFinishesAsALaterEventWithANewGeneration) {
    EXPECT_TRUE(view.loadFile(page("Forms/T4.htm")));
    EXPECT_EQ(view.document(), nullptr);  // not inside the call that asked for it
    EXPECT_TRUE(rec.events.empty());
    EXPECT_TRUE(view.isLoading());
    app.processPending();
    EXPECT_EQ(rec.events, std::vector<std::string>{"finish T4.htm"});
    ASSERT_NE(view.document(), nullptr);
    EXPECT_EQ(view.generation(), 1u);
    // Two, not three: the "deep" input belongs to the frame's own document and is not counted in
    // the outer one.
    EXPECT_EQ(view.document()->getElementsByTagName("input").size(), 2u);

    // Frames inside the root folder are loaded; one pointing outside is not.
    auto frames = view.document()->getElementsByTagName("iframe");
    ASSERT_NE(frames[0].contentDocument(), nullptr);
    EXPECT_EQ(frames[0].contentDocument()->getElementsByName("deep")[0].value(), "7");
    EXPECT_EQ(frames[1].contentDocument(), nullptr);

    // Two loads asked in one event: only the last one is shown.
    view.loadFile(page("Forms/T4.htm"));
    // The replaced load leaves no trace: there is one new event, making two in all, and the
    // generation goes from 1 to 2, not to 3.
    view.loadFile(page("Forms/S1.htm"));
    app.processPending();
    EXPECT_EQ(rec.events.back(), "finish S1.htm");
    EXPECT_EQ(rec.events.size(), 2u);
    EXPECT_EQ(view.generation(), 2u);
}

TEST_F(KitWebView, MissingOrOutsidePagesFailWithoutChangingThePage) {
    view.loadFile(page("Forms/T4.htm"));
    app.processPending();
    // A refusal shows twice, as false from the call and as a "fail" event once pending events have
    // run. The folder is asked for last, so its event is the last one.
    EXPECT_FALSE(view.loadFile(page("Forms/NOPE.htm")));
    EXPECT_FALSE(view.loadFile(page("../outside.htm")));
    EXPECT_FALSE(view.loadFile(page("Forms")));  // a folder
    app.processPending();
    EXPECT_EQ(rec.events.back(), "fail Forms");
    EXPECT_EQ(view.generation(), 1u);
    EXPECT_EQ(fs::path(view.url()).filename(), "T4.htm");
}

// Pages of the one other folder a view is given load too; its neighbours do not.
TEST_F(KitWebView, TheOtherFolderIsReadableAndNothingBeside) {
    fs::create_directories(root.parent_path() / "kit-webview-other");
    std::ofstream(root.parent_path() / "kit-webview-other/I3mn28.htm") << "<html><body>made</body></html>";
    // The same file is refused here and accepted two lines below, so the folder setting alone
    // makes the difference.
    EXPECT_FALSE(view.loadFile((root.parent_path() / "kit-webview-other/I3mn28.htm").string()));
    view.setOtherFolder((root.parent_path() / "kit-webview-other").string());
    EXPECT_TRUE(view.loadFile((root.parent_path() / "kit-webview-other/I3mn28.htm").string()));
    // This path begins with the permitted folder's text but resolves to outside.htm beside it, so
    // comparing the unresolved beginning would wrongly let it in.
    EXPECT_FALSE(view.loadFile((root.parent_path() / "kit-webview-other/../outside.htm").string()));
    EXPECT_TRUE(view.loadFile(page("Forms/S1.htm")));
    app.processPending();
    EXPECT_EQ(rec.events.back(), "finish S1.htm");
    fs::remove_all(root.parent_path() / "kit-webview-other");
}

TEST_F(KitWebView, PageCallsReachTheScriptObjectWithThePagesValues) {
    std::vector<std::string> seen;
    kit::ScriptObjectTable editForward;
    // The handler reads the box from the document, not from the event. It sees "1000" only if the
    // event's values are applied before the method is called.
    editForward.add("eventBlur", [&](kit::WebView& v, const std::vector<std::string>& args) {
        seen.push_back(args.at(0) + "=" + v.document()->getElementsByName(args.at(0))[0].value());
    });
    view.loadFile(page("Forms/T4.htm"));
    app.processPending();
    view.setScriptObject("EditForward", &editForward);

    // Each entry of "values" is a tag, a position counted from 0 among the elements of that tag,
    // and a text: input 1 is box22 and select 0 is the province list. The page has no TD, and the
    // event is accepted all the same.
    nlohmann::json ev = {{"generation", 1},
                         {"event", "call"},
                         {"object", "EditForward"},
                         {"method", "eventBlur"},
                         {"args", {"box22"}},
                         {"values", {{"input", 1, "1000"}, {"select", 0, "MB"}, {"td", 0, "x"}}},
                         {"focus", nullptr}};
    EXPECT_TRUE(view.handlePageEvent(ev));
    EXPECT_EQ(seen, std::vector<std::string>{"box22=1000"});
    EXPECT_EQ(view.document()->getElementsByTagName("select")[0].value(), "MB");
    EXPECT_FALSE(view.hasOperations());  // the page's own values are not sent back

    // Methods not offered, unknown objects and stale pages are refused.
    ev["method"] = "eventDblclick";
    EXPECT_FALSE(view.handlePageEvent(ev));
    // Each wrong field is put right before the next is spoiled, so every refusal has a single
    // cause.
    ev["method"] = "eventBlur";
    ev["object"] = "Other";
    EXPECT_FALSE(view.handlePageEvent(ev));
    ev["object"] = "EditForward";
    ev["generation"] = 0;
    EXPECT_FALSE(view.handlePageEvent(ev));
    view.loadFile(page("Forms/S1.htm"));
    app.processPending();
    ev["generation"] = 1;  // the old page is no longer shown
    EXPECT_FALSE(view.handlePageEvent(ev));
    // Still one entry: none of the refused events reached the handler.
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(KitWebView, FocusAndTypedTextAreKnownWithoutARoundTrip) {
    view.loadFile(page("Forms/T4.htm"));
    app.processPending();
    EXPECT_FALSE(view.focusedElement());
    auto in = view.document()->getElementsByName("box22")[0];
    view.simulateFocus(in);
    view.simulateInput(in, "12x");
    ASSERT_TRUE(view.focusedElement());
    EXPECT_EQ(view.focusedElement().name(), "box22");
    EXPECT_EQ(view.focusedElement().value(), "12x");
    // An empty element stands for no focus at all.
    view.simulateFocus({});
    EXPECT_FALSE(view.focusedElement());
}

// The window moved to another tab: text typed into the focused box and not
// handed over by a call goes, and the box shows again what it held.
TEST_F(KitWebView, AnEntryUnderWayIsDroppedWhenTheWindowMoves) {
    struct Dropped : Recorder {
        void didDropPendingEntry(kit::WebView&) override { events.push_back("dropped"); }
    } dropped;
    view.setDelegate(&dropped);
    view.loadFile(page("Forms/T4.htm"));
    app.processPending();
    auto box14 = view.document()->getElementsByName("box14")[0];
    auto box22 = view.document()->getElementsByName("box22")[0];
    // Reports a call from the page with the focus still on input 0, which is box14. No script
    // object is set in this test and the result is not looked at; the cases are about what the
    // call does to the text being typed.
    auto call = [&](const char* name) {
        view.handlePageEvent({{"generation", view.generation()}, {"event", "call"}, {"object", "EditForward"},
                              {"method", "eventBlur"}, {"args", {name}}, {"focus", {{"tag", "input"}, {"index", 0}}}});
    };
    // In the third case "7" is handed over and "70" typed after it, so the drop goes back to "7"
    // and sends it, because the browser still shows "70". In the fourth, leaving the box is enough
    // to settle "8", so nothing is restored or sent.
    struct Case {
        const char* what;
        std::function<void()> typing;
        std::string box14;  // what the box holds after the drop
        bool sent;          // whether that text goes to the browser (the box changed)
    } cases[] = {
        {"typed, not handed over", [&] { view.simulateFocus(box14); view.simulateInput(box14, "777"); }, "1", true},
        {"typed, then handed over by a call", [&] { view.simulateFocus(box14); view.simulateInput(box14, "777"); call("box14"); }, "777", false},
        {"handed over, then typed on", [&] { view.simulateFocus(box14); view.simulateInput(box14, "7"); call("box14"); view.simulateInput(box14, "70"); }, "7", true},
        {"typed, left, back in the box", [&] { view.simulateFocus(box14); view.simulateInput(box14, "8"); view.simulateFocus(box22); view.simulateFocus(box14); }, "8", false},
    };
    for (const Case& c : cases) {
        box14.setValue("1");
        // Empties the queue after the reset above, so that the count at the end covers the drop
        // alone.
        view.takeOperations();
        dropped.events.clear();
        c.typing();
        view.dropPendingEntry();
        EXPECT_EQ(box14.value(), c.box14) << c.what;
        EXPECT_FALSE(view.focusedElement()) << c.what;
        EXPECT_EQ(dropped.events, std::vector<std::string>{"dropped"}) << c.what;
        EXPECT_EQ(view.takeOperations().size(), c.sent ? 1u : 0u) << c.what;
    }
    // The local delegate ends with this test while the view belongs to the fixture, so the view is
    // given back the fixture's recorder.
    view.setDelegate(&rec);
}

TEST_F(KitWebView, ProgramChangesAndScriptCallsGoOutInOrder) {
    view.loadFile(page("Forms/T4.htm"));
    app.processPending();
    auto doc = view.document();
    doc->getElementsByTagName("input")[1].setValue("5.00");
    view.callScript("setInputElementFocus", {"box22"});
    doc->getElementsByTagName("input")[0].setAttribute("readonly", "readonly");
    view.callScript("forceBlur", {}, kit::WebView::Echo::Suppress);

    // The backend lists script calls only, so the value and attribute changes are not counted
    // here.
    ASSERT_EQ(hb->scriptCalls().size(), 2u);
    EXPECT_EQ(hb->scriptCalls()[0].function, "setInputElementFocus");
    EXPECT_EQ(hb->scriptCalls()[0].args, std::vector<std::string>{"box22"});

    // Changes and calls share one queue: the value, the focus call, the attribute, then the blur
    // call with its echo suppressed. Taking the operations also empties it, as the last check
    // shows.
    auto ops = view.takeOperations();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0]["op"], "value");
    EXPECT_EQ(ops[1]["function"], "setInputElementFocus");
    EXPECT_EQ(ops[2]["op"], "attr");
    EXPECT_EQ(ops[3]["suppressEcho"], true);
    EXPECT_TRUE(view.takeOperations().empty());
}

TEST_F(KitWebView, NewWindowLinksGoToTheDelegate) {
    view.loadHTML("<html><body><a href=\"https://x/\" target=\"_blank\">x</a></body></html>", "inline");
    app.processPending();
    // The event is handed in directly, as no link is clicked here. It takes the generation from
    // the view, so it counts as coming from the page shown.
    EXPECT_TRUE(view.handlePageEvent({{"generation", view.generation()}, {"event", "newWindow"}, {"url", "https://x/"}}));
    EXPECT_EQ(rec.events.back(), "new https://x/");
}

}  // namespace
