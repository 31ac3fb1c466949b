// A small program on the kit for the browser tests (tests/e2e): a main window
// with a menu, a status line, a navigation list and a form page whose
// "EditForward" calls reach C++. Not run by the unit tests; the browser test
// starts it with --gtest_also_run_disabled_tests --gtest_filter=DISABLED_KitDemo.Serve
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "ui/kit/Alert.h"
#include "ui/kit/BrowserBackend.h"
#include "ui/kit/Controls.h"
#include "ui/kit/WebView.h"

namespace fs = std::filesystem;

namespace {

struct Names : kit::TableDataSource {
    std::vector<std::string> rows{"ID", "T1", "T4"};
    int numberOfRowsInTableView(kit::TableView&) override { return static_cast<int>(rows.size()); }
    std::string objectValue(kit::TableView&, const kit::TableColumn&, int r) override { return rows[static_cast<size_t>(r)]; }
};

TEST(DISABLED_KitDemo, Serve) {
    fs::path data = fs::temp_directory_path() / ("kit-demo-" + std::to_string(::getpid()));
    fs::create_directories(data / "Forms");
    // ID and T1 carry the same script, so the editor's frame shows one in the
    // place of the other; T4's differs and is loaded as a document of its own.
    const std::string script =
        "<script>"
        "function registerEventHandler(){var l=document.getElementsByTagName('input');"
        "for(var i=0;i<l.length;i++){l[i].onblur=function(){EditForward.eventBlur(this.name);};}}"
        "function forceBlur(){if(document.activeElement)document.activeElement.blur();}"
        "function setInputElementFocus(n){document.getElementsByName(n)[0].focus();}"
        "</script>";
    std::ofstream(data / "Forms/ID.htm")
        << "<html><head><title>ID</title>" + script +
               "</head><body style=\"font-family: Arial\"><h3>Identification</h3><table><tr>"
               "<td>First name</td><td><input name=\"firstName\" size=\"20\"></td></tr><tr>"
               "<td>Last name</td><td><input name=\"lastName\" size=\"20\"></td></tr></table></body></html>";
    std::ofstream(data / "Forms/T1.htm")
        << "<html><head><title>T1</title>" + script +
               "</head><body style=\"font-family: Arial\"><h3>Total income</h3><table><tr>"
               "<td>Line 101</td><td><input name=\"line101\" size=\"14\"></td></tr><tr>"
               "<td>Last name</td><td><input name=\"lastName\" size=\"20\"></td></tr></table></body></html>";
    std::ofstream(data / "Forms/T4.htm")
        << "<html><head><title>T4</title>" + script +
               "<script>var t4 = 1;</script></head><body style=\"font-family: Arial\"><h3>T4 slip</h3>"
               "<table><tr><td>Box 14</td><td><input name=\"box14\" size=\"14\"></td></tr></table></body></html>";

    kit::Application& app = kit::Application::shared();
    kit::BrowserBackend::Options opt{data.string(), fs::path(QUILLMARK_SOURCE_DIR "/web").string(), 0, ""};
    auto backend = std::make_unique<kit::BrowserBackend>(opt);
    ASSERT_TRUE(backend->start());
    kit::BrowserBackend* be = backend.get();
    app.useManualClock(false);
    app.setBackend(std::move(backend));

    kit::Window main("newtaxfile.X09", true);
    kit::TextField status("", false);
    kit::TextField label("ID", false);
    kit::SegmentedControl tabs;
    kit::TableView nav;
    Names names;
    kit::WebView page;
    kit::MenuItem hello("File", "Say Hello");
    kit::MenuItem split("Form", "Split T3/T5 between Spouses");
    kit::MenuItem count("File", "Count Aloud");
    main.add(status, "status");
    main.add(label, "editor.label");
    main.add(tabs, "editor.tabs");
    main.add(nav, "navigation");
    main.add(page, "editor.page");
    main.add(hello);
    main.add(split);
    main.add(count);
    tabs.setSegmentCount(2);
    tabs.setLabel("Page1", 0);
    tabs.setLabel("Page2", 1);
    tabs.setSelectedSegment(0);
    nav.addTableColumn({"name", ""});
    nav.setDataSource(&names);
    nav.reloadData();
    split.setValidator([](const kit::MenuItem&) { return false; });

    kit::ScriptObjectTable editForward;
    editForward.add("eventBlur", [&](kit::WebView& v, const std::vector<std::string>& a) {
        auto el = v.document()->getElementsByName(a.at(0));
        if (!el.empty()) status.setStringValue(a[0] + "=" + el[0].value());
    });
    struct Setup : kit::WebViewDelegate {
        kit::ScriptObjectTable* obj;
        void didFinishLoad(kit::WebView& v) override {
            v.setScriptObject("EditForward", obj);
            for (auto& in : v.document()->getElementsByTagName("input"))
                in.setStyle(in.style() + "; width:" + std::to_string(static_cast<int>(in.size() * 4.95 + 28)) + "px");
            v.callScript("registerEventHandler");
            for (auto& last : v.document()->getElementsByName("lastName")) last.setValue("Tremblay");
        }
    } setup;
    setup.obj = &editForward;
    page.setDelegate(&setup);
    page.setRootFolder(data.string());
    page.setReusesDocument(true);
    page.loadFile((data / "Forms/ID.htm").string());
    nav.setDoubleAction([&](kit::Control&) {
        label.setStringValue(names.rows.at(static_cast<size_t>(nav.clickedRow())));
        page.loadFile((data / "Forms" / (label.stringValue() + ".htm")).string());
    });

    hello.setAction([&](kit::Control&) {
        int b = kit::Alert(" ", "Hello from Quillmark.", {"Yes", "No"}).runModal();
        status.setStringValue(b == 0 ? "Answered Yes" : "Answered No");
    });
    // A long command that shows each step at once: far more batches than the
    // program keeps for a browser that falls behind.
    count.setAction([&](kit::Control&) {
        for (int i = 1; i <= 2000; ++i) {
            status.setStringValue("Counted " + std::to_string(i));
            app.displayNow();
        }
    });
    // The second tab disables the page's first box, the first enables it again.
    tabs.setAction([&](kit::Control&) {
        status.setStringValue("Tab " + std::to_string(tabs.selectedSegment() + 1));
        auto inputs = page.document() ? page.document()->getElementsByTagName("input") : std::vector<kit::dom::Element>{};
        if (inputs.empty()) return;
        if (tabs.selectedSegment() == 1) inputs[0].setAttribute("disabled", "disabled");
        else inputs[0].removeAttribute("disabled");
    });
    main.makeKeyAndOrderFront();

    std::cout << "Quillmark is running at " << be->address() << std::endl;
    app.run();
    // Let the browser take the last batch before the server stops.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    be->stop();
    fs::remove_all(data);
}

}  // namespace
