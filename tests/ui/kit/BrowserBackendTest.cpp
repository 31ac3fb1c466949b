#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/Html.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Browser.h"
#include "ui/kit/BrowserBackend.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HeadlessBackend.h"
#include "ui/kit/Http.h"
#include "ui/kit/WebView.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Starts a server with the token tok123 over a config and a web folder made for the test.
// secret.txt lies beside these folders and link.txt points to it from inside one, so a test can
// tell whether something from outside them gets out. The application owns the backend; the raw
// pointer is good only until another backend is installed.
class KitBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        kit::HeadlessBackend::install();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folders.
        base = fs::temp_directory_path() / ("kit-browser-" + std::to_string(::getpid()));
        fs::create_directories(base / "config/Forms");
        fs::create_directories(base / "web");
        std::ofstream(base / "config/Forms/ID.htm") << "<html><head><title>ID</title></head><body><input name=\"a\"></body></html>";
        std::ofstream(base / "config/zoom.lst") << "T1 0 0\r\n";
        std::ofstream(base / "web/index.html") << "<html><body>shell</body></html>";
        std::ofstream(base / "web/bridge.js") << "var bridge = 1;";
        std::ofstream(base / "secret.txt") << "secret";
        fs::create_symlink(base / "secret.txt", base / "config/link.txt");
        auto b = std::make_unique<kit::BrowserBackend>(
            kit::BrowserBackend::Options{(base / "config").string(), (base / "web").string(), 0, "tok123"});
        // The pointer is taken before setBackend receives the object. The options ask for port 0,
        // a free one, so the client needs the real number from port(), known once start() has
        // succeeded.
        backend = b.get();
        ASSERT_TRUE(backend->start());
        kit::Application::shared().setBackend(std::move(b));
        client = std::make_unique<httplib::Client>("127.0.0.1", backend->port());
    }
    void TearDown() override {
        // The server is stopped through the raw pointer before the headless backend replaces it,
        // and the folders it serves from go last.
        backend->stop();
        kit::HeadlessBackend::install();
        fs::remove_all(base);
    }
    // Shows the data folder's ID page in `view`, as the browser has it.
    void loadIdPage(kit::WebView& view) {
        view.setRootFolder((base / "config").string());
        view.loadFile((base / "config/Forms/ID.htm").string());
        // processPending completes the load on the application thread and flush sends out its
        // changes, so the test that follows starts with nothing outstanding.
        app.processPending();
        app.flush();
    }
    // Returns -1 when no answer came, which keeps a failed connection apart from every HTTP
    // status.
    int status(const std::string& path, const httplib::Headers& h = {}) {
        auto r = client->Get(path.c_str(), h);
        return r ? r->status : -1;
    }

    fs::path base;
    kit::BrowserBackend* backend = nullptr;
    std::unique_ptr<httplib::Client> client;
    kit::Application& app = kit::Application::shared();
};

TEST_F(KitBrowser, RefusesRequestsWithoutTheTokenOrFromAnotherHost) {
    std::string port = std::to_string(backend->port());
    EXPECT_EQ(backend->address(), "http://127.0.0.1:" + port + "/tok123/");
    EXPECT_EQ(status("/tok123/"), 200);
    EXPECT_EQ(status("/tok123/config/Forms/ID.htm"), 200);
    EXPECT_EQ(status("/tok123/config/Forms/ID.htm", {{"Host", "localhost:" + port}}), 200);

    EXPECT_EQ(status("/"), 403);
    EXPECT_EQ(status("/config/Forms/ID.htm"), 403);
    EXPECT_EQ(status("/tok124/"), 403);
    EXPECT_EQ(status("/tok12/"), 403);
    EXPECT_EQ(status("/tok123"), 403);
    EXPECT_EQ(status("/tok123/", {{"Host", "evil.example:" + port}}), 403);
    EXPECT_EQ(status("/tok123/", {{"Host", "127.0.0.1:1"}}), 403);
    EXPECT_EQ(status("/tok123/", {{"Host", "127.0.0.1.evil:" + port}}), 403);
    EXPECT_EQ(status("/tok123/", {{"Origin", "http://evil.example"}}), 403);
    EXPECT_EQ(status("/tok123/", {{"Origin", "http://127.0.0.1:" + port}}), 200);
    auto post = client->Post("/tok999/api/event", R"({"type":"quit"})", "application/json");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 403);
    // Had the quit event been queued in spite of its 403, this call would run it.
    app.processPending();
    EXPECT_FALSE(app.hasTerminated());
}

// A wrong token on the right host gets a page that explains the matter but must not reveal the
// token now in use. A foreign host gets the bare word Forbidden and learns nothing more.
TEST_F(KitBrowser, AnOldAddressIsRefusedInWordsAndAnotherHostWithout) {
    const std::string port = std::to_string(backend->port());
    auto old = client->Get("/tok999/");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->status, 403);
    EXPECT_NE(old->body.find("Quillmark was started again"), std::string::npos) << old->body;
    EXPECT_EQ(old->body.find("no longer running"), std::string::npos) << "it answers: it is running";
    EXPECT_EQ(old->body.find("tok123"), std::string::npos);
    auto foreign = client->Get("/tok999/", {{"Host", "evil.example:" + port}});
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->status, 403);
    EXPECT_EQ(foreign->body, "Forbidden");
}

// One live window: the tab that loaded the state last. The tab it moved from
// is told so by its poll, its socket and its next event, and its events are
// not taken; reloading that tab takes the window back.
TEST_F(KitBrowser, TheWindowLivesInTheTabThatLoadedItLast) {
    kit::PopUpButton popup;
    popup.addItems({"One", "Two"});
    app.flush();
    auto select = [&](int index) {
        return json{{"type", "control"}, {"id", popup.id()}, {"event", {{"type", "select"}, {"index", index}}}}.dump();
    };
    // A state request that names a tab makes that tab the owner of the window, and its seq is the
    // number from which the poll below counts.
    const std::uint64_t seq = json::parse(client->Get("/tok123/api/state?tab=first")->body)["seq"];
    EXPECT_EQ(status("/tok123/api/alive?tab=first"), 204);
    EXPECT_EQ(client->Post("/tok123/api/event?tab=first", select(1), "application/json")->status, 204);
    app.processPending();
    EXPECT_EQ(popup.indexOfSelectedItem(), 1);

    // The first tab waits for batches when the second loads the window: its poll is answered at once.
    std::optional<httplib::Result> polled;
    std::thread waiting([&] {
        httplib::Client c("127.0.0.1", backend->port());
        // Asking from seq + 1 allows for a batch sent because of the selection above, so that the
        // poll has nothing to fetch and must wait.
        polled = c.Get(("/tok123/api/poll?tab=first&since=" + std::to_string(seq + 1)).c_str());
    });
    // Gives the poll time to arrive and wait at the server before the second tab takes the window.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(client->Get("/tok123/api/state?tab=second")->status, 200);
    waiting.join();
    // The optional is empty if the thread never stored a result, and the result inside it is empty
    // if no answer came, so both are checked.
    ASSERT_TRUE(polled && *polled);
    EXPECT_EQ((*polled)->status, 409);
    EXPECT_EQ(json::parse((*polled)->body), json({{"moved", true}}));

    EXPECT_EQ(status("/tok123/api/alive?tab=first"), 409);
    EXPECT_EQ(status("/tok123/api/alive?tab=second"), 204);
    // A 409 has to mean that the event was dropped, not put off; the selection is therefore read
    // again after processPending.
    EXPECT_EQ(client->Post("/tok123/api/event?tab=first", select(0), "application/json")->status, 409);
    app.processPending();
    EXPECT_EQ(popup.indexOfSelectedItem(), 1) << "an event of the tab the window left is not taken";
    EXPECT_EQ(client->Post("/tok123/api/event?tab=second", select(0), "application/json")->status, 204);
    app.processPending();
    EXPECT_EQ(popup.indexOfSelectedItem(), 0);

    // The first tab reloaded takes the window back.
    ASSERT_EQ(client->Get("/tok123/api/state?tab=first")->status, 200);
    EXPECT_EQ(status("/tok123/api/alive?tab=second"), 409);
    EXPECT_EQ(status("/tok123/api/alive?tab=first"), 204);
}

TEST_F(KitBrowser, ServesOnlyTheDataAndWebFolders) {
    // The paths try parent folders in plain and percent-encoded form, a symbolic link, a doubled
    // slash, a folder in place of a file and an unknown first part. The body is searched as well
    // as the status, since a refusal could still carry the file's text.
    for (const char* bad : {"/tok123/config/../secret.txt", "/tok123/config/%2e%2e/secret.txt",
                            "/tok123/config/Forms/../../secret.txt", "/tok123/config/link.txt",
                            "/tok123/config//etc/passwd", "/tok123/web/../config/zoom.lst", "/tok123/config/Forms",
                            "/tok123/config/Forms/", "/tok123/other/x", "/tok123/config/..%2fsecret.txt"}) {
        auto r = client->Get(bad);
        ASSERT_TRUE(r) << bad;
        EXPECT_NE(r->status, 200) << bad;
        EXPECT_EQ(r->body.find("secret"), std::string::npos) << bad;
    }
    // An empty string is the refusal of resolveServedPath. For a file it accepts, it gives the
    // canonical path, with symbolic links resolved.
    EXPECT_EQ(backend->resolveServedPath((base / "config").string(), "../secret.txt"), "");
    EXPECT_EQ(backend->resolveServedPath((base / "config").string(), "zoom.lst"),
              fs::canonical(base / "config/zoom.lst").string());

    // Pages of the data folder get the bridge script written in; the token never leaks in a Referer.
    auto page = client->Get("/tok123/config/Forms/ID.htm");
    ASSERT_TRUE(page);
    // The text of web/bridge.js stands directly after the opening head tag, ahead of everything
    // the page itself has there.
    EXPECT_NE(page->body.find("<head><script>var bridge = 1;</script><title>"), std::string::npos);
    EXPECT_EQ(page->get_header_value("Referrer-Policy"), "no-referrer");

    // Answers travel uncompressed, whatever the browser accepts.
    for (const char* accepted : {"gzip, deflate, br", "br", "gzip"}) {
        auto plain = client->Get("/tok123/config/Forms/ID.htm", {{"Accept-Encoding", accepted}});
        ASSERT_TRUE(plain);
        EXPECT_FALSE(plain->has_header("Content-Encoding")) << accepted;
        EXPECT_NE(plain->body.find("<input name=\"a\">"), std::string::npos);
    }
}

TEST_F(KitBrowser, EventsRunOnTheApplicationThreadAndChangesComeBackAsOneBatch) {
    kit::Window w("Quillmark", true);
    kit::Button b("Go");
    kit::TextField status("", false);
    w.add(b);
    w.add(status, "status");
    int clicks = 0;
    b.setAction([&](kit::Control&) {
        // The text differs between the first click and later ones, so it also tells whether a
        // second click has run.
        status.setStringValue(++clicks == 1 ? "Calculating..." : "Calculated");
        w.setTitle("newtaxfile.X09");
    });
    // Sends out the building of the window, so that the seq read next lies behind it and the poll
    // returns just what the click changes.
    app.flush();
    auto st = json::parse(client->Get("/tok123/api/state")->body);
    std::uint64_t seq = st["seq"];
    EXPECT_EQ(st["controls"][std::to_string(b.id())]["title"], "Go");

    auto r = client->Post("/tok123/api/event", json{{"type", "control"}, {"id", b.id()}, {"event", {{"type", "click"}}}}.dump(),
                          "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 204);
    EXPECT_EQ(status.stringValue(), "");  // not yet: it runs on the application thread
    app.processPending();
    EXPECT_EQ(status.stringValue(), "Calculating...");

    auto poll = json::parse(client->Get(("/tok123/api/poll?since=" + std::to_string(seq)).c_str())->body);
    ASSERT_EQ(poll["batches"].size(), 1u);
    // The click changed the text field and the window's title; the two arrive as two entries of
    // one batch.
    EXPECT_EQ(poll["batches"][0]["controls"].size(), 2u);

    // A sync is answered once the events sent before it have run and their changes have gone.
    const json click = {{"type", "control"}, {"id", b.id()}, {"event", {{"type", "click"}}}};
    auto both = client->Post("/tok123/api/event", json::array({click, json{{"type", "sync"}, {"n", 3}}}).dump(),
                             "application/json");
    ASSERT_TRUE(both);
    EXPECT_EQ(both->status, 204);
    app.processPending();
    // The poll's own seq is the next starting point. From there come the second click's changes
    // and, as a batch of its own, the answer to the sync with its number 3 handed back.
    seq = poll["seq"];
    poll = json::parse(client->Get(("/tok123/api/poll?since=" + std::to_string(seq)).c_str())->body);
    ASSERT_EQ(poll["batches"].size(), 2u);
    EXPECT_TRUE(poll["batches"][0].contains("controls"));
    EXPECT_EQ(poll["batches"][1], (json{{"synced", 3}}));
}

// With a plain post the first task's change goes out before the second task runs, giving two
// batches of one control. With postJoined the two wait for each other and make one batch of two
// controls.
TEST_F(KitBrowser, ATaskPostedJoinedSendsItsChangesWithThoseOfTheTaskBefore) {
    kit::TextField status("", false);
    kit::TextField title("", false);
    app.flush();
    for (bool joined : {false, true}) {
        SCOPED_TRACE(joined ? "joined" : "plain");
        std::uint64_t seq = json::parse(client->Get("/tok123/api/state")->body)["seq"];
        app.post([&] {
            // The texts differ between the two rounds, so the second round makes real changes and
            // does not set what is already there.
            status.setStringValue(joined ? "a" : "b");
            auto later = [&] { title.setStringValue(joined ? "c" : "d"); };
            if (joined) app.postJoined(later);
            else app.post(later);
        });
        app.processPending();
        auto poll = json::parse(client->Get(("/tok123/api/poll?since=" + std::to_string(seq)).c_str())->body);
        ASSERT_EQ(poll["batches"].size(), joined ? 1u : 2u) << poll.dump();
        EXPECT_EQ(poll["batches"][0]["controls"].size(), joined ? 2u : 1u);
    }
}

TEST_F(KitBrowser, ATimersChangesReachTheBrowserWhileItPolls) {
    kit::TextField status("", false);
    app.flush();
    std::uint64_t seq = json::parse(client->Get("/tok123/api/state")->body)["seq"];
    json poll;
    // The poll waits for a batch while this thread has to run the timer, so it needs a thread of
    // its own. Its result is written there and read after join. Since it asks from seq, it gets
    // the change whether it arrives before or after it.
    std::thread browser([&] {
        httplib::Client c("127.0.0.1", backend->port());
        if (auto r = c.Get(("/tok123/api/poll?since=" + std::to_string(seq)).c_str())) poll = json::parse(r->body);
    });
    // On the real clock a delay of 0 is due at once, so processPending has the timer to run and
    // counts just that.
    app.useManualClock(false);
    app.scheduleTimer(0, [&] { status.setStringValue("Done"); });
    EXPECT_EQ(app.processPending(), 1);
    browser.join();
    ASSERT_EQ(poll["batches"].size(), 1u);
    EXPECT_EQ(poll["batches"][0]["controls"][0]["id"], status.id());
    EXPECT_EQ(poll["batches"][0]["controls"][0]["value"], "Done");
}

// runModal holds this thread until the answer comes in, so a second thread plays the browser.
// Button 1 is the No that runModal then returns.
TEST_F(KitBrowser, ModalAlertWaitsForItsAnswerOnly) {
    kit::Button b("Go");
    int clicks = 0;
    b.setAction([&](kit::Control&) { ++clicks; });
    std::thread browser([&] {
        httplib::Client c("127.0.0.1", backend->port());
        // Wait until the alert is shown.
        std::uint64_t id = 0;
        // The state's modal entry is an object while the alert is open, and its id has to go back
        // with the answer. The loop uses 0 for an alert not seen yet and gives up after 200
        // rounds.
        for (int i = 0; i < 200 && id == 0; ++i) {
            auto s = json::parse(c.Get("/tok123/api/state")->body);
            if (s["modal"].is_object()) id = s["modal"]["id"];
            else std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The click is sent ahead of the answer; a modal loop that ran whatever came in would have
        // counted it before runModal returned.
        c.Post("/tok123/api/event", json{{"type", "control"}, {"id", b.id()}, {"event", {{"type", "click"}}}}.dump(),
               "application/json");
        // Static files are served while the alert waits.
        EXPECT_EQ(c.Get("/tok123/config/zoom.lst")->status, 200);
        c.Post("/tok123/api/event", json{{"type", "modal"}, {"id", id}, {"action", "answer"}, {"button", 1}}.dump(),
               "application/json");
    });
    int answer = kit::Alert(" ", "Save changes?", {"Yes", "No", "Cancel"}).runModal();
    browser.join();
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(clicks, 0);  // the click waited for the alert
    app.processPending();
    EXPECT_EQ(clicks, 1);
}

// A name typed into a panel: a name of the folder shown or a full path; a
// folder is entered, a file chosen, and a name that names nothing said so.
TEST_F(KitBrowser, ANameTypedIntoAPanelIsFollowedOrSaidWhyNot) {
    const std::string home = (base / "home").string();
    const std::string year = home + "/returns/2009";
    fs::create_directories(year);
    // The hidden file really exists, so its case shows that a name beginning with a dot is treated
    // as one that is not there.
    for (const char* f : {"/a.X09", "/.hidden.X09", "/notes.txt"}) std::ofstream(home + f) << "x";
    for (const char* f : {"/many.X09", "/anne2008.X08"}) std::ofstream(year + f) << "x";
    // The notes put names in curly quotation marks, written as escapes so that they do not depend
    // on the encoding of the source file.
    const std::string q = "\u201c", e = "\u201d";
    struct Case {
        const char* what;
        std::string typed;
        bool saving;
        std::vector<std::string> types;
        // The three texts are the folder to show, the file chosen and the note to give. A case can
        // expect a folder and a note together: for anne2008.X08 the panel moves to the file's
        // folder and says why the file was not taken.
        kit::TypedPanelPath want;
    };
    const std::vector<std::string> x09{"X09"};
    // Blanks around the text are dropped and repeated slashes count as one, so the doubled slashes
    // in the full path still lead to many.X09. For opening, the file has to exist and be of a
    // listed type; for saving, a new name is enough as long as its folder exists.
    const std::vector<Case> cases = {
        {"nothing typed", "  ", false, x09, {}},
        {"a file of the folder", " a.X09 ", false, x09, {"", home + "/a.X09", ""}},
        {"a folder of the folder", "returns/", false, x09, {home + "/returns", "", ""}},
        {"a full path elsewhere", "//" + home + "//returns/2009/many.X09", false, x09, {"", year + "/many.X09", ""}},
        {"the root", "/", false, x09, {"/", "", ""}},
        {"a name that names nothing", "nothing.X09", false, x09,
         {"", "", "The file " + q + "nothing.X09" + e + " does not exist in " + q + home + e + "."}},
        {"a hidden file", ".hidden.X09", false, x09,
         {"", "", "The file " + q + ".hidden.X09" + e + " does not exist in " + q + home + e + "."}},
        {"a file of another type", "notes.txt", false, {"X09", "X08"},
         {"", "", q + "notes.txt" + e + " is not a .X09, .X08 file."}},
        {"another year's file elsewhere", year + "/anne2008.X08", false, x09,
         {year, "", q + "anne2008.X08" + e + " is not a .X09 file."}},
        {"any file: a name that names nothing", "notes", false, {},
         {"", "", "The file " + q + "notes" + e + " does not exist in " + q + home + e + "."}},
        {"a folder that does not exist", home + "/missing/x.X09", false, x09,
         {"", "", "The folder " + q + home + "/missing" + e + " does not exist."}},
        {"a new name to save", "new.X09", true, x09, {"", home + "/new.X09", ""}},
        {"a new name to save elsewhere", "returns/new.X09", true, x09, {"", home + "/returns/new.X09", ""}},
        {"saving into a folder that does not exist", "missing/new.X09", true, x09,
         {"", "", "The folder " + q + home + "/missing" + e + " does not exist."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kit::TypedPanelPath got = kit::typedPanelPath(home, c.typed, c.saving, c.types);
        EXPECT_EQ(got.folder, c.want.folder);
        EXPECT_EQ(got.chosen, c.want.chosen);
        EXPECT_EQ(got.note, c.want.note);
    }

    // Through the server: the panel says at once that a folder is missing,
    // shows the folder of a typed path, and ends with the file typed.
    std::thread browser([&] {
        httplib::Client c("127.0.0.1", backend->port());
        // Reads the panel afresh from the state on each call, because its folder, note and entries
        // change with what is typed.
        auto modal = [&] { return json::parse(c.Get("/tok123/api/state")->body)["modal"]; };
        std::uint64_t id = 0;
        for (int i = 0; i < 200 && id == 0; ++i) {
            if (modal().is_object()) id = modal()["id"];
            else std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        auto typed = [&](const std::string& text) {
            c.Post("/tok123/api/event", json{{"type", "modal"}, {"id", id}, {"action", "typed"}, {"text", text}}.dump(),
                   "application/json");
        };
        // Looks for up to 200 rounds of 10 ms and returns the last panel seen even if the value
        // did not come, so that the checks after it show what was there instead.
        auto waitFor = [&](const char* key, const std::string& value) {
            json m;
            for (int i = 0; i < 200; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
                m = modal();
                if (m.is_object() && m.value(key, "") == value) return m;
            }
            return m;
        };
        typed(home + "/missing/x.X09");
        json shown = waitFor("note", "The folder " + q + home + "/missing" + e + " does not exist.");
        EXPECT_EQ(shown["folder"], home);
        EXPECT_EQ(shown["fileName"], home + "/missing/x.X09");  // still in the name box
        // A refused name leaves the panel open. This one is taken from home, while the next,
        // many.X09, is taken from the year folder to which the panel has moved by then.
        typed("returns/2009/anne2008.X08");
        json m = waitFor("folder", year);
        EXPECT_EQ(m["note"], q + "anne2008.X08" + e + " is not a .X09 file.");
        // anne2008.X08 lies in this folder too but is not listed, since the panel was opened for
        // X09 files.
        EXPECT_EQ(m["entries"], json::parse(R"([{"name":"many.X09","dir":false}])"));
        typed("many.X09");
    });
    // Waits here while the other thread types; the third text names a file that fits and ends the
    // panel.
    auto chosen = kit::OpenPanel().setDirectory(home).setFileTypes({"X09"}).runModal();
    browser.join();
    EXPECT_EQ(chosen, year + "/many.X09");
}

// An event carries the generation of the page it was made on. The first load is generation 1, so
// the second event, marked 0, belongs to no page now shown: neither its value nor its call may
// take effect.
TEST_F(KitBrowser, PageEventsReachTheWebViewWithTheirGeneration) {
    kit::WebView view;
    view.setRootFolder((base / "config").string());
    kit::ScriptObjectTable obj;
    std::string got;
    // The handler reads the box from the document, not from its arguments, which shows that the
    // values sent with an event are entered before its call is made.
    obj.add("eventBlur", [&](kit::WebView& v, const std::vector<std::string>& a) {
        got = a.at(0) + "=" + v.document()->getElementsByName("a")[0].value();
    });
    view.setScriptObject("EditForward", &obj);
    view.loadFile((base / "config/Forms/ID.htm").string());
    app.processPending();
    auto st = json::parse(client->Get("/tok123/api/state")->body);
    EXPECT_EQ(st["controls"][std::to_string(view.id())]["src"], "config/Forms/ID.htm");

    // An entry of values gives a tag, an index among the elements of that tag and the text: input
    // 0 is the box named a, the one input on the page.
    json ev = {{"type", "page"}, {"view", view.id()}, {"generation", 1}, {"event", "call"}, {"object", "EditForward"},
               {"method", "eventBlur"}, {"args", {"a"}}, {"values", {{"input", 0, "42"}}}};
    client->Post("/tok123/api/event", ev.dump(), "application/json");
    ev["generation"] = 0;
    ev["values"] = {{"input", 0, "stale"}};
    client->Post("/tok123/api/event", ev.dump(), "application/json");
    app.processPending();
    EXPECT_EQ(got, "a=42");
}

// A page written outside the data folder (a generated interview page) that
// names a folder of the data folder as its base by file address is shown with
// that folder's served address as base, so its script and images load; a
// base outside the data folder is left as the page has it.
TEST_F(KitBrowser, AFileBaseInTheDataFolderBecomesItsServedAddress) {
    fs::create_directories(base / "config/Interview");
    std::ofstream(base / "config/Interview/interview.js") << "function registerEventHandler() {}";
    fs::create_directories(base / "cache dir");
    struct Case {
        std::string href, served;
    };
    // The closing slash matters: relative names are resolved against the last slash of a base
    // address, so without it Interview would be dropped and its files looked for one folder
    // higher.
    const std::string inside = qm::fileAddress(fs::canonical(base / "config/Interview").string() + "/");
    // The second address is a real folder, but one outside config. In the third, %zz is no percent
    // escape, so the address names no folder that could be served and has to stay as it is.
    const Case cases[] = {
        {inside, "/tok123/config/Interview/"},
        {qm::fileAddress((base / "cache dir").string() + "/"), qm::fileAddress((base / "cache dir").string() + "/")},
        {"file:///%zz/", "file:///%zz/"},
    };
    for (const Case& c : cases) {
        // The page is written anew at the same path for each case. The stream is a temporary and
        // closes with the statement, so the file is complete when the view loads it.
        std::ofstream(base / "cache dir/I3mn28.htm")
            << "<html><head><base href=\"" + c.href + "\"><title>g</title></head><body>g</body></html>";
        kit::WebView view;
        view.loadFile((base / "cache dir/I3mn28.htm").string());
        app.processPending();
        auto st = json::parse(client->Get("/tok123/api/state")->body);
        std::string src = st["controls"][std::to_string(view.id())]["src"];
        auto page = client->Get(("/tok123/" + src).c_str());
        ASSERT_TRUE(page) << src;
        EXPECT_NE(page->body.find("<base href=\"" + c.served + "\">"), std::string::npos) << page->body;
    }
    EXPECT_EQ(status("/tok123/config/Interview/interview.js"), 200);
}

// A window reloaded (or opened in another tab) shows the boxes as the person
// left them: what was typed goes into the page's kept operations, the later
// of the person's and the program's value of a box winning; the values of an
// earlier page are not kept.
TEST_F(KitBrowser, TheKeptStateHoldsWhatThePersonTyped) {
    kit::WebView view;
    loadIdPage(view);
    const std::string id = std::to_string(view.id());
    // Collects each value kept for the first box and not just the last one, so that a typed text
    // added beside the earlier one, instead of replacing it, would show as a second entry.
    auto keptValue = [&] {
        json kept = json::array();
        const json state = json::parse(client->Get("/tok123/api/state")->body);
        for (const json& op : state["pages"][id]["ops"])
            if (op["op"] == "value" && op["tag"] == "input" && op["index"] == 0) kept.push_back(op["value"]);
        return kept;
    };
    auto typed = [&](const std::string& text, std::uint64_t generation) {
        json ev = {{"type", "page"}, {"view", view.id()}, {"generation", generation}, {"event", "input"},
                   {"values", json::array({json::array({"input", 0, text})})}};
        ASSERT_EQ(client->Post("/tok123/api/event", ev.dump(), "application/json")->status, 204);
        // The POST has only queued the input; processPending enters it into the page, and the
        // state is read after that.
        app.processPending();
        app.flush();
    };
    const std::uint64_t generation = view.generation();
    typed("Ann", generation);
    EXPECT_EQ(keptValue(), json::array({"Ann"}));
    typed("Anne", generation);
    EXPECT_EQ(keptValue(), json::array({"Anne"}));
    view.document()->getElementsByTagName("input")[0].setValue("ANNE");
    app.flush();
    EXPECT_EQ(keptValue(), json::array({"ANNE"}));
    // No page of this generation has been shown. The request is still answered with 204, since its
    // form is right, but its value is dropped.
    typed("Bob", generation + 1);
    EXPECT_EQ(keptValue(), json::array({"ANNE"})) << "a value of another page";
}

// A tab that takes the window neither shows nor enters what the tab before
// was typing; the tab reloaded keeps what it typed itself.
TEST_F(KitBrowser, TheTextATabWasTypingStaysWithThatTab) {
    kit::WebView view;
    loadIdPage(view);
    const std::string id = std::to_string(view.id());
    // Naming a tab in the state request hands it the window, and the consequences are carried out
    // by processPending, so the outcome is read with a second request. That one names no tab and
    // leaves the owner as it is: events of the tab named first are still accepted afterwards.
    auto shown = [&](const std::string& tab) {
        std::string value;
        EXPECT_EQ(client->Get(("/tok123/api/state?tab=" + tab).c_str())->status, 200);
        app.processPending();
        app.flush();
        const json state = json::parse(client->Get("/tok123/api/state")->body);
        for (const json& op : state["pages"][id]["ops"])
            if (op["op"] == "value" && op["tag"] == "input" && op["index"] == 0) value = op["value"].get<std::string>();
        return value;
    };
    auto typed = [&](const std::string& tab, const std::string& text) {
        // The focus event comes first, with the box still empty, and the text follows as input.
        // The box therefore keeps the focus with a text not yet entered, and that is what must not
        // pass to another tab.
        json ev = {{"type", "page"}, {"view", view.id()}, {"generation", view.generation()}, {"event", "focus"},
                   {"focus", {{"tag", "input"}, {"index", 0}}}, {"values", json::array({json::array({"input", 0, ""})})}};
        ASSERT_EQ(client->Post(("/tok123/api/event?tab=" + tab).c_str(), ev.dump(), "application/json")->status, 204);
        ev["event"] = "input";
        ev["values"] = json::array({json::array({"input", 0, text})});
        ASSERT_EQ(client->Post(("/tok123/api/event?tab=" + tab).c_str(), ev.dump(), "application/json")->status, 204);
        app.processPending();
        app.flush();
    };
    ASSERT_EQ(shown("first"), "");
    typed("first", "777");
    EXPECT_EQ(shown("first"), "777") << "the tab reloaded shows its own typing";
    EXPECT_TRUE(view.focusedElement());
    EXPECT_EQ(shown("second"), "") << "the tab that took the window shows the program's value";
    EXPECT_FALSE(view.focusedElement()) << "nothing is left to enter at the next command";
    EXPECT_EQ(view.document()->getElementsByTagName("input")[0].value(), "");
}

TEST_F(KitBrowser, APageIsServedOnlyWhileItsViewLives) {
    fs::create_directories(base / "own");
    std::ofstream(base / "own/all.htm") << "<html><head><title>all</title></head><body>all pages</body></html>";
    for (bool ownFolder : {false, true}) {
        SCOPED_TRACE(ownFolder ? "a file of the view's own folder" : "a page given as text");
        std::string src;
        {
            // The view lives to the end of this inner block. Its destruction and the flush that
            // follows are what make the address of its page stop working.
            kit::WebView view;
            if (ownFolder) {
                view.setRootFolder((base / "own").string());
                view.loadFile((base / "own/all.htm").string());
            } else {
                // made.htm is not written to disk, so what the server gives out under this view's
                // address can only be the text passed here.
                view.loadHTML("<html><head><title>t</title></head><body>all pages</body></html>", (base / "own/made.htm").string());
            }
            app.processPending();
            src = json::parse(client->Get("/tok123/api/state")->body)["controls"][std::to_string(view.id())]["src"];
            // A file from a folder known to this view alone gets an address under view/, and a
            // page given as text one under page/, in place of the config/ address that pages of
            // the data folder have.
            EXPECT_EQ(src.rfind(ownFolder ? "view/" : "page/", 0), 0u) << src;
            EXPECT_EQ(status("/tok123/" + src), 200);
        }
        app.flush();
        EXPECT_EQ(status("/tok123/" + src), 404);
    }
}

// A view that reuses its document gets each new page's text with the batch
// that shows it (the browser then shows it without asking for it); other
// changes of the view, other views and the kept state carry no page text.
TEST_F(KitBrowser, ANewPageOfAViewThatReusesItsDocumentComesWithItsBatch) {
    std::ofstream(base / "config/Forms/T1.htm") << "<html><head><title>T1</title></head><body>T1</body></html>";
    kit::WebView reusing, other;
    for (kit::WebView* v : {&reusing, &other}) v->setRootFolder((base / "config").string());
    reusing.setReusesDocument(true);
    // Runs one change and collects the page texts sent for it, by view id. The flush before seq is
    // read sends out older changes, so what the poll returns comes from this change alone.
    auto pageSent = [&](const std::function<void()>& change) {
        app.flush();
        const std::uint64_t seq = json::parse(client->Get("/tok123/api/state")->body)["seq"];
        change();
        app.processPending();
        app.flush();
        json sent = json::object();
        auto polled = json::parse(client->Get(("/tok123/api/poll?since=" + std::to_string(seq)).c_str())->body);
        // A batch need not contain controls, so an empty list stands in for a missing one.
        for (const json& batch : polled["batches"])
            for (const json& c : batch.value("controls", json::array()))
                if (c.contains("page")) sent[std::to_string(c["id"].get<std::uint64_t>())] = c["page"];
        return sent;
    };
    const std::string reusingId = std::to_string(reusing.id()), otherId = std::to_string(other.id());

    json sent = pageSent([&] {
        reusing.loadFile((base / "config/Forms/ID.htm").string());
        other.loadFile((base / "config/Forms/ID.htm").string());
    });
    // Both views loaded the same file, yet text was sent for one: the view that reuses its
    // document.
    EXPECT_EQ(sent.size(), 1u) << sent.dump();
    // The text is that of the file itself, without the bridge script that is written in when the
    // page is requested by its address.
    EXPECT_EQ(sent.value(reusingId, ""), "<html><head><title>ID</title></head><body><input name=\"a\"></body></html>");
    sent = pageSent([&] { reusing.loadFile((base / "config/Forms/T1.htm").string()); });
    EXPECT_EQ(sent.value(reusingId, ""), "<html><head><title>T1</title></head><body>T1</body></html>");
    // A new text size changes the view but not its page, so no text may go along.
    EXPECT_TRUE(pageSent([&] { reusing.makeTextLarger(); }).empty());

    auto st = json::parse(client->Get("/tok123/api/state")->body);
    // The state gives the address and no text, so a window that is reloaded has to fetch the page
    // by that address.
    EXPECT_FALSE(st["controls"][reusingId].contains("page"));
    EXPECT_EQ(st["controls"][reusingId]["src"], "config/Forms/T1.htm");
    EXPECT_FALSE(st["controls"][otherId].contains("page"));
}

TEST_F(KitBrowser, TheReloadLogKeepsTheLatestChangeOfEachTarget) {
    kit::WebView view;
    view.setRootFolder((base / "config").string());
    view.loadFile((base / "config/Forms/ID.htm").string());
    app.processPending();
    // The box is looked up anew on each use, because the body's content is replaced further down
    // and an element found earlier would no longer be the one on the page.
    auto input = [&] { return view.document()->getElementsByName("a")[0]; };
    app.flush();
    const std::uint64_t before = json::parse(client->Get("/tok123/api/state")->body)["seq"];
    // 300 rounds make 900 operations on three targets: the box's value, its style attribute and
    // the script call. The log must end with one operation for each. The last i is 299, an odd
    // number, hence the expected red.
    for (int i = 0; i < 300; ++i) {
        input().setValue(std::to_string(i));
        input().setAttribute("style", i % 2 ? "color:red" : "color:blue");
        view.callScript("setInputElementFocus", {"a"});
        app.flush();
    }
    auto st = json::parse(client->Get("/tok123/api/state")->body);
    json ops = st["pages"][std::to_string(view.id())]["ops"];
    ASSERT_EQ(ops.size(), 3u) << ops.dump();
    EXPECT_EQ(ops[0]["op"], "value");
    EXPECT_EQ(ops[0]["value"], "299");
    EXPECT_EQ(ops[1]["op"], "attr");
    EXPECT_EQ(ops[1]["value"], "color:red");
    EXPECT_EQ(ops[2]["op"], "call");

    // Only the latest batches are kept: a browser that fell far behind fetches
    // the state again; one a batch behind is sent that batch.
    auto poll = [&](std::uint64_t since) {
        return json::parse(client->Get(("/tok123/api/poll?since=" + std::to_string(since)).c_str())->body);
    };
    EXPECT_EQ(poll(before).value("reset", false), true);
    // Asking from one number below the current one leaves exactly the last batch to be sent, the
    // one of round 299.
    json recent = poll(st["seq"].get<std::uint64_t>() - 1);
    ASSERT_EQ(recent["batches"].size(), 1u);
    EXPECT_EQ(recent["batches"][0]["pages"][0]["ops"][0]["value"], "299");

    // A change of structure keeps what came before it in its place.
    input().setValue("after");
    view.document()->getElementsByTagName("body")[0].setInnerHTML("<input name=\"a\">");
    input().setValue("new");
    app.flush();
    ops = json::parse(client->Get("/tok123/api/state")->body)["pages"][std::to_string(view.id())]["ops"];
    // The value set to after took the place of 299, so three operations stand before the html one.
    // The box was then replaced, so the value new belongs to another element and must follow the
    // html operation instead of overwriting the first: three, one and one make five.
    ASSERT_EQ(ops.size(), 5u) << ops.dump();
    EXPECT_EQ(ops[0]["value"], "after");
    EXPECT_EQ(ops[3]["op"], "html");
    EXPECT_EQ(ops[4]["value"], "new");
}

// An attribute the program takes away goes to the browser as its removal,
// after the change that set it, and the reload log keeps the removal alone:
// a box disabled, then enabled again, is enabled in the window and after a reload.
TEST_F(KitBrowser, ARemovedAttributeReachesTheBrowserAndItsReloadLog) {
    kit::WebView view;
    loadIdPage(view);
    // The poll further down counts from here, so it returns the two changes of the attribute and
    // not the loading of the page.
    const std::uint64_t before = json::parse(client->Get("/tok123/api/state")->body)["seq"];
    auto input = [&] { return view.document()->getElementsByName("a")[0]; };
    input().setAttribute("disabled", "disabled");
    app.flush();
    input().removeAttribute("disabled");
    input().removeAttribute("disabled");  // no longer held: nothing more is sent
    app.flush();

    json batches = json::parse(client->Get(("/tok123/api/poll?since=" + std::to_string(before)).c_str())->body)["batches"];
    // Two flushes that had something to send make two batches, so a browser that is polling sees
    // the box disabled and then enabled. The second removal adds nothing.
    ASSERT_EQ(batches.size(), 2u) << batches.dump();
    const json expected[] = {
        {{"op", "attr"}, {"tag", "input"}, {"index", 0}, {"name", "disabled"}, {"value", "disabled"}},
        {{"op", "removeAttr"}, {"tag", "input"}, {"index", 0}, {"name", "disabled"}, {"value", ""}},
    };
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(batches[i]["pages"][0]["ops"], json::array({expected[i]})) << i;
    // Setting and removing concern the same attribute of the same element, so in the kept
    // operations the removal takes the place of the setting. In the batches, which record what
    // happened, both remain.
    json kept = json::parse(client->Get("/tok123/api/state")->body)["pages"][std::to_string(view.id())]["ops"];
    EXPECT_EQ(kept, json::array({expected[1]}));
}

// A 400 means that the event was refused on arrival, a 204 that it was accepted and its unusable
// inner fields had no effect later. In both cases the first item must stay selected and the
// application must keep running.
TEST_F(KitBrowser, MalformedEventsAreRefusedAndTheApplicationGoesOn) {
    kit::PopUpButton popup;
    popup.addItems({"One", "Two"});
    kit::WebView view;
    view.setRootFolder((base / "config").string());
    view.loadFile((base / "config/Forms/ID.htm").string());
    app.processPending();
    const std::uint64_t v = view.id(), p = popup.id();
    struct Case {
        const char* name;
        std::string body;
        int status;
    };
    // In the list with one malformed event the other one is a proper selection of index 1. That
    // the selection is still 0 afterwards shows that such a list is refused as a whole.
    const std::vector<Case> cases = {
        {"not JSON", "{\"type\":", 400},
        {"not an object", "[1,2]", 400},
        {"an empty list", "[]", 400},
        {"a list with one malformed event",
         json::array({json{{"type", "control"}, {"id", p}, {"event", {{"type", "select"}, {"index", 1}}}},
                      json{{"type", "control"}, {"id", "7"}}}).dump(), 400},
        {"type of another kind", R"({"type":5})", 400},
        {"unknown type", R"({"type":"format-disk"})", 400},
        {"control id as text", R"({"type":"control","id":"7","event":{"type":"click"}})", 400},
        {"control id below zero", R"({"type":"control","id":-1})", 400},
        {"control event as text", json{{"type", "control"}, {"id", p}, {"event", "click"}}.dump(), 400},
        {"page view as text", R"({"type":"page","view":"1"})", 400},
        {"modal id as text", R"({"type":"modal","id":"1","action":"answer"})", 400},
        {"modal action as number", R"({"type":"modal","id":1,"action":5})", 400},
        {"modal button as text", R"({"type":"modal","id":1,"action":"answer","button":"0"})", 400},
        {"sync without its number", R"({"type":"sync"})", 400},
        // Well-formed envelopes whose inner fields are of the wrong kind are read type-checked.
        {"focus tag as number", json{{"type", "page"}, {"view", v}, {"generation", 1}, {"event", "focus"},
                                     {"focus", {{"tag", 5}, {"index", 0}}}}.dump(), 204},
        {"event name as number", json{{"type", "page"}, {"view", v}, {"generation", 1}, {"event", 7}}.dump(), 204},
        {"value index out of range", json{{"type", "page"}, {"view", v}, {"generation", 1}, {"event", "input"},
                                          {"values", {{"input", 1e300, "x"}, {"input", -5, "y"}}}}.dump(), 204},
        {"call names as numbers", json{{"type", "page"}, {"view", v}, {"generation", 1}, {"event", "call"},
                                       {"object", 1}, {"method", 2}}.dump(), 204},
        {"index beyond any number", json{{"type", "control"}, {"id", p}, {"event", {{"type", "select"}, {"index", 1e300}}}}.dump(), 204},
        {"index as text", json{{"type", "control"}, {"id", p}, {"event", {{"type", "select"}, {"index", "1"}}}}.dump(), 204},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = client->Post("/tok123/api/event", c.body, "application/json");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status);
        app.processPending();
        EXPECT_FALSE(app.hasTerminated());
        EXPECT_EQ(popup.indexOfSelectedItem(), 0);
    }
    // The application still takes good events, a list of them in its order.
    auto select = [&](int index) { return json{{"type", "control"}, {"id", p}, {"event", {{"type", "select"}, {"index", index}}}}; };
    auto r = client->Post("/tok123/api/event", select(1).dump(), "application/json");
    ASSERT_TRUE(r);
    app.processPending();
    EXPECT_EQ(popup.indexOfSelectedItem(), 1);
    r = client->Post("/tok123/api/event", json::array({select(0), select(1), select(0)}).dump(), "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 204);
    app.processPending();
    EXPECT_EQ(popup.indexOfSelectedItem(), 0);
    // Both lists begin by selecting 0. The first ends at 0 and the second at 1, so running just
    // the first event of a list would show here.
    r = client->Post("/tok123/api/event", json::array({select(0), select(1)}).dump(), "application/json");
    app.processPending();
    EXPECT_EQ(popup.indexOfSelectedItem(), 1);
}

// A raw connection to the server, for requests no well-behaved client sends.
int connectTo(int port) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // The port and the address have to be in network byte order, whatever order the machine uses.
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(s);
        return -1;
    }
    // From here the socket belongs to the caller, who must close it; after a failed connection it
    // has been closed already and -1 is returned.
    return s;
}

// Sends what it can of a request and reads until the server answers or closes.
std::string exchange(int port, const std::string& request) {
    int s = connectTo(port);
    if (s < 0) return "<no connection>";
    // send may take just a part of the bytes, so the rest follows from where it stopped. If the
    // server closes during an oversized request the loop ends, and whatever answer it gave is
    // still read.
    for (std::size_t done = 0; done < request.size();) {
        // With MSG_NOSIGNAL a write to a closed connection returns an error; without it the
        // SIGPIPE signal would end the test process.
        ssize_t n = ::send(s, request.data() + done, request.size() - done, MSG_NOSIGNAL);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    std::string reply;
    char buf[4096];
    // Reads until the connection ends. A request after which the server keeps it open would hold
    // this loop until the server gives up waiting, so such requests ask for Connection: close.
    for (ssize_t n; (n = ::recv(s, buf, sizeof buf, 0)) > 0;) reply.append(buf, static_cast<std::size_t>(n));
    ::close(s);
    return reply;
}

// A browser's end of a web socket, on a raw connection.
class SocketClient {
public:
    explicit SocketClient(int port) : sock_(connectTo(port)) {
        // A frame that does not come within ten seconds makes recv fail, and next() then returns
        // nullopt instead of hanging the test.
        timeval tv{10, 0};
        ::setsockopt(sock_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }
    ~SocketClient() { ::close(sock_); }
    // Sends the handshake and returns the server's answer head.
    std::string open(const std::string& head) {
        sendAll(head);
        std::string answer;
        // Reading single bytes stops exactly at the blank line that ends the head; a larger read
        // could swallow the start of a frame that the server sent right behind it.
        char c;
        while (answer.find("\r\n\r\n") == std::string::npos && ::recv(sock_, &c, 1, 0) == 1) answer += c;
        return answer;
    }
    // A masked frame, as a browser sends it; `length` announces another size when given, and a
    // frame not `last` is followed by more of its message.
    void send(const std::string& payload, unsigned opcode = 0x1, std::int64_t length = -1, bool last = true) {
        const std::uint64_t n = length < 0 ? payload.size() : static_cast<std::uint64_t>(length);
        // The first byte joins the bit for the last frame, 0x80, with the opcode: a whole text
        // message starts with 0x81, one that will be continued with 0x01.
        std::string f(1, static_cast<char>((last ? 0x80 : 0) | opcode));
        // A size up to 125 fits into the second byte, whose high bit marks the frame as masked:
        // five bytes give 0x85. Larger sizes are sent here as 127 followed by eight bytes, the
        // highest first.
        if (n < 126) {
            f += static_cast<char>(0x80 | n);
        } else {
            f += static_cast<char>(0x80 | 127);
            for (int i = 7; i >= 0; --i) f += static_cast<char>((n >> (i * 8)) & 0xFF);
        }
        // The protocol requires frames from a client to be masked: each payload byte is combined
        // by XOR with one of four mask bytes in turn. The mask travels ahead of the payload so
        // that the server can undo it.
        const unsigned char mask[4] = {0x12, 0x34, 0x56, 0x78};
        f.append(reinterpret_cast<const char*>(mask), 4);
        for (std::size_t i = 0; i < payload.size(); ++i) f += static_cast<char>(payload[i] ^ mask[i % 4]);
        sendAll(f);
    }
    // The next frame's payload (its opcode in `opcode`); nullopt when the connection ends.
    std::optional<std::string> next(unsigned* opcode = nullptr) {
        unsigned char h[2];
        if (!readAll(h, 2)) return std::nullopt;
        // Frames from the server are not masked, so the payload can be taken as it comes. The low
        // seven bits are the size up to 125, while 126 announces two further bytes and 127 eight,
        // the highest first: 126 followed by 0x01 and 0x00 means 256 bytes.
        std::uint64_t n = h[1] & 0x7F;
        if (n >= 126) {
            unsigned char ext[8];
            const int size = n == 126 ? 2 : 8;
            if (!readAll(ext, static_cast<std::size_t>(size))) return std::nullopt;
            n = 0;
            for (int i = 0; i < size; ++i) n = (n << 8) | ext[i];
        }
        std::string payload(static_cast<std::size_t>(n), '\0');
        if (!readAll(reinterpret_cast<unsigned char*>(payload.data()), payload.size())) return std::nullopt;
        if (opcode) *opcode = h[0] & 0x0F;
        return payload;
    }

private:
    void sendAll(const std::string& bytes) { ::send(sock_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    bool readAll(unsigned char* p, std::size_t n) {
        // recv may deliver fewer bytes than asked for, so it is repeated until the count is
        // reached. A closed connection and a timeout both give false.
        while (n > 0) {
            ssize_t got = ::recv(sock_, p, n, 0);
            if (got <= 0) return false;
            p += got;
            n -= static_cast<std::size_t>(got);
        }
        return true;
    }
    int sock_;
};

TEST_F(KitBrowser, ASocketCarriesEventsAndBatchesBothWays) {
    kit::PopUpButton popup;
    popup.addItems({"One", "Two"});
    app.flush();
    // The socket is opened with this number, so what it pushes begins with the first batch made
    // after the state was read.
    const std::uint64_t seq = json::parse(client->Get("/tok123/api/state")->body)["seq"];
    const std::string host = "Host: 127.0.0.1:" + std::to_string(backend->port()) + "\r\n";
    // Text passed as extra needs its own line ending, because the empty line that closes the head
    // is added straight after it.
    auto handshake = [&](const std::string& path, const std::string& extra = "") {
        return "GET " + path + " HTTP/1.1\r\n" + host + "Upgrade: websocket\r\nConnection: Upgrade\r\n" +
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n" + extra + "\r\n";
    };
    // The socket is a request as any other: the token, the host and the origin are checked.
    struct Refusal {
        const char* name;
        std::string request;
        const char* answer;
    };
    const std::vector<Refusal> refusals = {
        {"no token", handshake("/api/socket"), "HTTP/1.1 403"},
        {"another token", handshake("/tok124/api/socket"), "HTTP/1.1 403"},
        {"another origin", handshake("/tok123/api/socket", "Origin: http://example.com\r\n"), "HTTP/1.1 403"},
        {"no key", "GET /tok123/api/socket HTTP/1.1\r\n" + host + "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Version: 13\r\n\r\n", "HTTP/1.1 400"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // A refusal comes as an ordinary HTTP answer, which open() reads up to its blank line. The
        // temporary client closes its connection at the end of the statement.
        EXPECT_EQ(SocketClient(backend->port()).open(r.request).rfind(r.answer, 0), 0u);
    }

    SocketClient ws(backend->port());
    const std::string origin = "Origin: http://127.0.0.1:" + std::to_string(backend->port()) + "\r\n";
    std::string answer = ws.open(handshake("/tok123/api/socket?since=" + std::to_string(seq), origin));
    ASSERT_EQ(answer.rfind("HTTP/1.1 101", 0), 0u) << answer;
    // The key's answer as the protocol's own example gives it.
    EXPECT_NE(answer.find("Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n"), std::string::npos) << answer;

    // A batch goes out as it is made, without being asked for.
    backend->pasteboardChanged("copied");
    auto message = ws.next();
    ASSERT_TRUE(message);
    json batches = json::parse(*message);
    // One batch was made since the state was read, so its number is the next one.
    EXPECT_EQ(batches["seq"], seq + 1);
    ASSERT_EQ(batches["batches"].size(), 1u);
    EXPECT_EQ(batches["batches"][0]["pasteboard"], "copied");

    // Events come in as messages, in order, each answered; a malformed one is
    // refused as a posted one is, and the socket goes on.
    auto select = [&](int index) {
        return json{{"type", "control"}, {"id", popup.id()}, {"event", {{"type", "select"}, {"index", index}}}}.dump();
    };
    // The first message has its id as text and earns a false. The single event and the list each
    // earn a true, one for the whole message and not one for each event in it.
    ws.send(R"({"type":"control","id":"1"})");
    ws.send(select(1));
    ws.send("[" + select(1) + "," + select(0) + "]");
    ws.send("", 0x9);  // a ping is answered, after the messages before it are taken
    unsigned opcode = 0;
    // An acknowledgement says that the message was queued, not that it has run; the selection is
    // read only after processPending. The selections 1, 1 and 0 then leave index 0.
    for (bool taken : {false, true, true}) {
        auto ack = ws.next(&opcode);
        ASSERT_TRUE(ack);
        EXPECT_EQ(opcode, 0x1u);
        EXPECT_EQ(json::parse(*ack), json({{"ack", taken}}));
    }
    // Opcode 0xA is a pong. It comes after the three acknowledgements, so frames are answered in
    // the order in which they were sent.
    ASSERT_TRUE(ws.next(&opcode));
    EXPECT_EQ(opcode, 0xAu);
    app.processPending();
    EXPECT_EQ(popup.indexOfSelectedItem(), 0);
    EXPECT_FALSE(app.hasTerminated());

    // A message larger than any request's body, in one frame or in several,
    // is read through and refused; the socket goes on and takes the next.
    const std::string part(600 << 10, 'x');
    ws.send(part + part + part);
    // The opcode for text without the last-frame bit opens a message that the later 0x0 frame
    // continues and ends. Control frames such as a ping may come in between.
    ws.send(part, 0x1, -1, false);
    ws.send("", 0x9);  // a ping between the frames of a message is answered
    ws.send(part, 0x0);
    ws.send(select(1));
    std::vector<std::pair<unsigned, std::string>> answers;  // the batches sent meanwhile left out
    while (answers.size() < 4) {
        auto frame = ws.next(&opcode);
        ASSERT_TRUE(frame) << "answer " << answers.size();
        if (frame->find("\"batches\"") == std::string::npos) answers.emplace_back(opcode, *frame);
    }
    // In order: the refusal of the single large frame, the pong, the refusal of the split message
    // and the acceptance of the selection. The pong comes before the second refusal because that
    // message is not complete until its last frame.
    const std::vector<std::pair<unsigned, std::string>> expected = {
        {0x1u, R"({"ack":false})"}, {0xAu, ""}, {0x1u, R"({"ack":false})"}, {0x1u, R"({"ack":true})"}};
    EXPECT_EQ(answers, expected);
    app.processPending();
    EXPECT_EQ(popup.indexOfSelectedItem(), 1);
    EXPECT_EQ(status("/tok123/"), 200);
}

TEST_F(KitBrowser, OversizedRequestsAreRefusedBeforeTheyTakeMemory) {
    const int port = backend->port();
    const std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    struct Case {
        const char* name;
        std::string request;
        const char* answer;  // the start of the reply; "" when the connection is just closed
    };
    // The 1.5 GB body is only announced, with one byte of it sent, so its 413 has to come from the
    // header alone. The chunk size 400000 is hexadecimal and equals 4 << 20, or 4,194,304 bytes.
    // The last row is of ordinary size, 12 characters and three blanks, and gets its 400 for the
    // unknown type.
    const std::vector<Case> cases = {
        {"request line of 4 MB, no token", "GET /" + std::string(4 << 20, 'a') + " HTTP/1.1\r\n" + host + "\r\n", ""},
        {"header of 4 MB", "GET /tok123/ HTTP/1.1\r\n" + host + "X: " + std::string(4 << 20, 'b') + "\r\n\r\n", ""},
        {"body announced at 1.5 GB", "POST /tok123/api/event HTTP/1.1\r\n" + host + "Content-Length: 1610612736\r\n\r\n{",
         "HTTP/1.1 413"},
        {"body of 4 MB sent chunked",
         "POST /tok123/api/event HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n400000\r\n" +
             std::string(4 << 20, 'c') + "\r\n0\r\n\r\n",
         ""},
        {"an event of the pages' size", "POST /tok123/api/event HTTP/1.1\r\n" + host +
             "Content-Type: application/json\r\nContent-Length: 15\r\nConnection: close\r\n\r\n{\"type\":\"x\"}   ",
         "HTTP/1.1 400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reply = exchange(port, c.request);
        // Where the expected answer is empty, the server may close without a word or send a 4xx
        // first. An answer can also be lost when a connection is closed while the client is still
        // sending, so both outcomes are accepted.
        if (*c.answer) {
            EXPECT_EQ(reply.rfind(c.answer, 0), 0u) << reply.substr(0, 40);
        } else {
            EXPECT_TRUE(reply.empty() || reply.rfind("HTTP/1.1 4", 0) == 0) << reply.substr(0, 40);
        }
    }
    // An ordinary request must still be answered after all of these.
    EXPECT_EQ(status("/tok123/"), 200);
}

TEST_F(KitBrowser, RequestsThatArriveTogetherAreEachAnsweredInTurn) {
    // Two requests in one packet: the second is read from what arrived with
    // the first, not waited for on the connection.
    const std::string host = "Host: 127.0.0.1:" + std::to_string(backend->port()) + "\r\n";
    // The first request leaves the connection open and the second asks for it to be closed, so
    // exchange returns once both answers are in.
    const std::string both = "GET /tok123/config/zoom.lst HTTP/1.1\r\n" + host + "\r\n" +
                             "GET /tok123/web/index.html HTTP/1.1\r\n" + host + "Connection: close\r\n\r\n";
    std::string reply = exchange(backend->port(), both);
    // The contents of the two files mark the two bodies: T1 0 0 comes from zoom.lst and shell from
    // index.html. The second status line is then searched for behind the first body.
    std::size_t first = reply.find("T1 0 0");
    std::size_t second = reply.find("shell");
    ASSERT_NE(first, std::string::npos) << reply;
    ASSERT_NE(second, std::string::npos) << reply;
    EXPECT_LT(first, second);
    EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_NE(reply.find("HTTP/1.1 200", first), std::string::npos);
}

TEST_F(KitBrowser, IdleAndTricklingClientsDoNotKeepThePageWaiting) {
    // Far more connections than the server has workers: a few idle, the rest
    // sending a request's head a line a second, as a slow client would.
    const std::string start = "GET /tok123/ HTTP/1.1\r\n";
    std::vector<int> idle, trickling;
    // Each 21st connection stays idle, that is 0, 21 and so on up to 399, which makes 20. The
    // other 400 send the request line and then trickle headers.
    for (int i = 0; i < 420; ++i) {
        int s = connectTo(backend->port());
        ASSERT_GE(s, 0) << i;
        if (i % 21 == 0) {
            idle.push_back(s);
        } else {
            ::send(s, start.data(), start.size(), MSG_NOSIGNAL);
            trickling.push_back(s);
        }
    }
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        // At most 20 header lines go out, one a second. The second is split into ten short sleeps
        // so that done ends the thread within about 100 ms.
        for (int line = 0; line < 20 && !done; ++line) {
            const std::string header = "X-Slow-" + std::to_string(line) + ": 1\r\n";
            // MSG_DONTWAIT keeps a connection whose send buffer is full from holding up the lines
            // for the others.
            for (int s : trickling) ::send(s, header.data(), header.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            for (int t = 0; t < 10 && !done; ++t) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    // The page is answered while every trickling connection is still held
    // open by the server (the guard is far beyond the time a request may take).
    client->set_read_timeout(std::chrono::seconds(4));
    // With four seconds for connecting and for reading, a page kept waiting behind the slow
    // connections fails the test instead of being answered late.
    client->set_connection_timeout(std::chrono::seconds(4));
    EXPECT_EQ(status("/tok123/"), 200);
    std::size_t stillOpen = 0;
    for (int s : trickling) {
        pollfd p{s, POLLIN, 0};
        // With a timeout of zero, poll returns 0 if nothing has arrived and the connection has not
        // been closed. That is the state of a request the server is still waiting to complete.
        if (::poll(&p, 1, 0) == 0) ++stillOpen;
    }
    EXPECT_EQ(stillOpen, trickling.size());
    // The trickling has to end before the closing is checked; otherwise new lines would go out on
    // sockets that the loop below reads from and closes.
    done = true;
    trickle.join();
    // The server closes every one of them in the end: a head that does not
    // arrive whole in time, or no request at all, ends the connection.
    for (const auto* list : {&idle, &trickling}) {
        for (int s : *list) {
            char buf[512];
            timeval tv{15, 0};
            ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            ssize_t n;
            // Reads past any answer up to the end of the connection. A return of 0 is an orderly
            // close and ECONNRESET an abrupt one; if neither comes within 15 seconds, recv fails
            // with another error and the check fails.
            while ((n = ::recv(s, buf, sizeof buf, 0)) > 0) {
            }
            EXPECT_TRUE(n == 0 || errno == ECONNRESET) << "still open";
            ::close(s);
        }
    }
}

TEST_F(KitBrowser, ARequestForManyRangesGetsTheWholePage) {
    // The page as served, with the bridge script written into it.
    auto whole = client->Get("/tok123/config/Forms/ID.htm");
    ASSERT_TRUE(whole);
    const std::string page = whole->body;
    // One range and 1,999 repetitions of it make 2,000, each asking for the same two bytes.
    std::string many = "bytes=0-1";
    for (int i = 1; i < 2000; ++i) many += ",0-1";
    struct Case {
        const char* name;
        std::string range;
        int status;
        std::string body;
    };
    // A range includes both its ends, so 0-5 is six bytes and matches substr(0, 6) with status
    // 206. From two ranges on the header is disregarded and the whole page is sent with 200, so
    // the answer does not grow with the number of ranges.
    const std::vector<Case> cases = {
        {"no range", "", 200, page},
        {"one range", "bytes=0-5", 206, page.substr(0, 6)},
        {"two ranges", "bytes=0-5,10-20", 200, page},
        {"2,000 ranges", many, 200, page},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        httplib::Headers headers;
        if (!c.range.empty()) headers.emplace("Range", c.range);
        auto r = client->Get("/tok123/config/Forms/ID.htm", headers);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status);
        EXPECT_EQ(r->body, c.body);
        // Several ranges would be answered with a multipart type, so the type must not begin with
        // that word.
        EXPECT_EQ(r->get_header_value("Content-Type").rfind("multipart", 0), std::string::npos);
    }
}

std::size_t threadsOfThisProcess() {
    // Linux lists each thread of the process as an entry in this folder. The count includes
    // threads the test did not start, so it is of use only against an earlier count.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

TEST_F(KitBrowser, OneBrowserKeepsUsingTheSameFewWorkers) {
    // A server of its own, so that its workers are counted from its start.
    const std::size_t before = threadsOfThisProcess();
    kit::BrowserBackend server({(base / "config").string(), (base / "web").string(), 0, "tok789"});
    ASSERT_TRUE(server.start());
    httplib::Client keptOpen("127.0.0.1", server.port());
    // Keeping the connection alive sends this client's requests over one connection, while each
    // temporary client in the loop opens a new one.
    keptOpen.set_keep_alive(true);
    const auto seq = json::parse(keptOpen.Get("/tok789/api/state")->body)["seq"].get<std::uint64_t>();
    // A long poll waits while the page's requests come and go, as a browser's do.
    std::thread poll([&] {
        // Nothing has changed since seq, so the poll has no batch to fetch and occupies a worker
        // throughout the loop.
        httplib::Client("127.0.0.1", server.port()).Get(("/tok789/api/poll?since=" + std::to_string(seq)).c_str());
    });
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        // Of the 60 rounds the 30 odd ones use the open connection and the 30 even ones make a
        // connection for one request. One worker for each connection would exceed the limit
        // checked below.
        auto r = i % 2 ? keptOpen.Get("/tok789/config/zoom.lst")
                       : httplib::Client("127.0.0.1", server.port()).Get("/tok789/web/index.html");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
    }
    // The listening thread, the poll's thread and worker, the open
    // connection's worker and a few more for a connection that came while
    // another was closing: not a worker for each connection there was.
    EXPECT_LE(threadsOfThisProcess(), before + 8);
    // The new batch answers the waiting poll, so its thread can be joined without waiting for the
    // server to end the poll itself.
    server.pasteboardChanged("answered");
    poll.join();
    // Closes the open connection first, so that no worker is still waiting on it for a further
    // request when the server stops.
    keptOpen.stop();
    server.stop();
}

TEST_F(KitBrowser, ThePortIsBoundForOneInstanceOnly) {
    // Asks for the very port that the fixture's server holds. start() has to fail and give its
    // reason through startError(), and the first server has to go on answering.
    kit::BrowserBackend second({(base / "config").string(), (base / "web").string(), backend->port(), "tok456"});
    EXPECT_FALSE(second.start());
    EXPECT_EQ(second.startError(), "port " + std::to_string(backend->port()) + " is in use (is Quillmark already running?)");
    EXPECT_EQ(status("/tok123/"), 200);

    // 0 stands for a refused text, so a port of 0 is refused too. The text must consist of decimal
    // digits, with no sign, blank or prefix, and lie between 1 and 65535.
    struct Case { const char* text; int port; } cases[] = {
        {"8080", 8080}, {"1", 1}, {"65535", 65535}, {"80abc", 0}, {"+80", 0}, {"-80", 0}, {" 80", 0},
        {"", 0}, {"0", 0}, {"65536", 0}, {"99999999999999999999", 0}, {"0x50", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(kit::parsePort(c.text), c.port) << c.text;
}

TEST(BrowserLaunch, TheAddressReachesTheBrowserThroughAPrivatePageOnly) {
    const std::string url = "http://127.0.0.1:4242/0123456789abcdef/";
    // writeForwardingPage returns the path of the page it wrote, or an empty string when it
    // refuses the address.
    const std::string page = kit::writeForwardingPage(url);
    ASSERT_FALSE(page.empty());
    struct stat folder {};
    ASSERT_EQ(::stat(fs::path(page).parent_path().c_str(), &folder), 0);
    // An address carries the token, so other users of the machine must not be able to read it: the
    // folder is open to its owner alone, and the page grants nothing to group or others.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    struct stat file {};
    ASSERT_EQ(::stat(page.c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 0077, 0u);
    std::ifstream in(page);
    std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A refresh after 0 seconds sends the browser on to the address as soon as the page is opened.
    EXPECT_NE(html.find("content=\"0;url=" + url + "\""), std::string::npos);
    kit::removeForwardingPage(page);
    // Removing the page takes its folder along, so the address does not stay behind on disk.
    EXPECT_FALSE(fs::exists(fs::path(page).parent_path()));
    // An address that could break out of the page is refused.
    EXPECT_EQ(kit::writeForwardingPage("http://127.0.0.1/\"><script>"), "");
}

}  // namespace
