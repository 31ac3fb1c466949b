#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "ui/kit/Alert.h"
#include "ui/kit/BrowserBackend.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HeadlessBackend.h"
#include "ui/kit/Http.h"
#include "ui/kit/WebView.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class KitBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        kit::HeadlessBackend::install();
        base = fs::temp_directory_path() / ("kit-browser-" + std::to_string(::getpid()));
        fs::create_directories(base / "config/Forms");
        fs::create_directories(base / "web");
        std::ofstream(base / "config/Forms/ID.htm") << "<html><head><title>ID</title></head><body><input name=\"a\"></body></html>";
        std::ofstream(base / "config/zoom.lst") << "T1 0 0\r\n";
        std::ofstream(base / "web/index.html") << "<html><body>shell</body></html>";
        std::ofstream(base / "secret.txt") << "secret";
        fs::create_symlink(base / "secret.txt", base / "config/link.txt");
        auto b = std::make_unique<kit::BrowserBackend>(
            kit::BrowserBackend::Options{(base / "config").string(), (base / "web").string(), 0, "tok123"});
        backend = b.get();
        ASSERT_TRUE(backend->start());
        kit::Application::shared().setBackend(std::move(b));
        client = std::make_unique<httplib::Client>("127.0.0.1", backend->port());
    }
    void TearDown() override {
        backend->stop();
        kit::HeadlessBackend::install();
        fs::remove_all(base);
    }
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
    app.processPending();
    EXPECT_FALSE(app.hasTerminated());
}

TEST_F(KitBrowser, ServesOnlyTheDataAndWebFolders) {
    for (const char* bad : {"/tok123/config/../secret.txt", "/tok123/config/%2e%2e/secret.txt",
                            "/tok123/config/Forms/../../secret.txt", "/tok123/config/link.txt",
                            "/tok123/config//etc/passwd", "/tok123/web/../config/zoom.lst", "/tok123/config/Forms",
                            "/tok123/config/Forms/", "/tok123/other/x", "/tok123/config/..%2fsecret.txt"}) {
        auto r = client->Get(bad);
        ASSERT_TRUE(r) << bad;
        EXPECT_NE(r->status, 200) << bad;
        EXPECT_EQ(r->body.find("secret"), std::string::npos) << bad;
    }
    EXPECT_EQ(backend->resolveServedPath((base / "config").string(), "../secret.txt"), "");
    EXPECT_EQ(backend->resolveServedPath((base / "config").string(), "zoom.lst"),
              fs::canonical(base / "config/zoom.lst").string());

    // Pages of the data folder get the bridge script; the token never leaks in a Referer.
    auto page = client->Get("/tok123/config/Forms/ID.htm");
    ASSERT_TRUE(page);
    EXPECT_NE(page->body.find("<head><script src=\"/tok123/web/bridge.js\"></script>"), std::string::npos);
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
    b.setAction([&](kit::Control&) {
        status.setStringValue("Calculating...");
        w.setTitle("newtaxfile.X09");
    });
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
    EXPECT_EQ(poll["batches"][0]["controls"].size(), 2u);
}

TEST_F(KitBrowser, ATimersChangesReachTheBrowserWhileItPolls) {
    kit::TextField status("", false);
    app.flush();
    std::uint64_t seq = json::parse(client->Get("/tok123/api/state")->body)["seq"];
    json poll;
    std::thread browser([&] {
        httplib::Client c("127.0.0.1", backend->port());
        if (auto r = c.Get(("/tok123/api/poll?since=" + std::to_string(seq)).c_str())) poll = json::parse(r->body);
    });
    app.useManualClock(false);
    app.scheduleTimer(0, [&] { status.setStringValue("Done"); });
    EXPECT_EQ(app.processPending(), 1);
    browser.join();
    ASSERT_EQ(poll["batches"].size(), 1u);
    EXPECT_EQ(poll["batches"][0]["controls"][0]["id"], status.id());
    EXPECT_EQ(poll["batches"][0]["controls"][0]["value"], "Done");
}

TEST_F(KitBrowser, ModalAlertWaitsForItsAnswerOnly) {
    kit::Button b("Go");
    int clicks = 0;
    b.setAction([&](kit::Control&) { ++clicks; });
    std::thread browser([&] {
        httplib::Client c("127.0.0.1", backend->port());
        // Wait until the alert is shown.
        std::uint64_t id = 0;
        for (int i = 0; i < 200 && id == 0; ++i) {
            auto s = json::parse(c.Get("/tok123/api/state")->body);
            if (s["modal"].is_object()) id = s["modal"]["id"];
            else std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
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

TEST_F(KitBrowser, PageEventsReachTheWebViewWithTheirGeneration) {
    kit::WebView view;
    view.setRootFolder((base / "config").string());
    kit::ScriptObjectTable obj;
    std::string got;
    obj.add("eventBlur", [&](kit::WebView& v, const std::vector<std::string>& a) {
        got = a.at(0) + "=" + v.document()->getElementsByName("a")[0].value();
    });
    view.setScriptObject("EditForward", &obj);
    view.loadFile((base / "config/Forms/ID.htm").string());
    app.processPending();
    auto st = json::parse(client->Get("/tok123/api/state")->body);
    EXPECT_EQ(st["controls"][std::to_string(view.id())]["src"], "config/Forms/ID.htm");

    json ev = {{"type", "page"}, {"view", view.id()}, {"generation", 1}, {"event", "call"}, {"object", "EditForward"},
               {"method", "eventBlur"}, {"args", {"a"}}, {"values", {{"input", 0, "42"}}}};
    client->Post("/tok123/api/event", ev.dump(), "application/json");
    ev["generation"] = 0;
    ev["values"] = {{"input", 0, "stale"}};
    client->Post("/tok123/api/event", ev.dump(), "application/json");
    app.processPending();
    EXPECT_EQ(got, "a=42");
}

TEST_F(KitBrowser, TheReloadLogKeepsTheLatestChangeOfEachTarget) {
    kit::WebView view;
    view.setRootFolder((base / "config").string());
    view.loadFile((base / "config/Forms/ID.htm").string());
    app.processPending();
    auto input = [&] { return view.document()->getElementsByName("a")[0]; };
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

    // A change of structure keeps what came before it in its place.
    input().setValue("after");
    view.document()->getElementsByTagName("body")[0].setInnerHTML("<input name=\"a\">");
    input().setValue("new");
    app.flush();
    ops = json::parse(client->Get("/tok123/api/state")->body)["pages"][std::to_string(view.id())]["ops"];
    ASSERT_EQ(ops.size(), 5u) << ops.dump();
    EXPECT_EQ(ops[0]["value"], "after");
    EXPECT_EQ(ops[3]["op"], "html");
    EXPECT_EQ(ops[4]["value"], "new");
}

}  // namespace
