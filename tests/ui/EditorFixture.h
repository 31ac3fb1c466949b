// A whole main window on the headless kit, started from a small data folder:
// the real form list and a few hand-written form pages.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "forms/FormFactory.h"
#include "model/Entry.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "support/KeptGlobal.h"
#include "support/Scratch.h"
#include "support/WorkBookJobs.h"
#include "ui/MainWindow.h"
#include "ui/kit/Application.h"
#include "ui/kit/HeadlessBackend.h"

namespace qmtest {

namespace fs = std::filesystem;

// A form page as the editor expects it: every row a label and one field.
// Row text "name" makes an input of size 10; "select:name=A,B" a selection list
// with those choices after an empty one; a row starting "<tr" is taken as it stands.
inline std::string formPage(const std::vector<std::string>& rows, const std::string& font = "Verdana") {
    std::string html =
        "<html><head><title>page</title><script>function registerEventHandler(){}"
        "function setInputElementFocus(n){}function forceBlur(){}function scrollToField(n){}"
        "function scrollToElement(n){}</script></head><body style=\"font-family: " +
        font + "\"><table>";
    for (std::string r : rows) {
        if (r.rfind("<tr", 0) == 0) {
            html += r;
            continue;
        }
        html += "<tr><td>" + r + "</td><td>";
        if (r.rfind("select:", 0) == 0) {
            std::string name = r.substr(7, r.find('=') - 7);
            html += "<select name=\"" + name + "\"><option value=\"\"></option>";
            std::string list = r.substr(r.find('=') + 1) + ",";
            for (size_t p = 0, q; (q = list.find(',', p)) != std::string::npos; p = q + 1)
                html += "<option value=\"" + list.substr(p, q - p) + "\">" + list.substr(p, q - p) + "</option>";
            html += "</select>";
        } else {
            html += "<input name=\"" + r + "\" size=\"10\"/>";
        }
        html += "</td><td>end</td></tr>";
    }
    return html + "</table><input type=\"button\" value=\"Go\"/></body></html>";
}

class EditorTest : public ::testing::Test {
protected:
    // Pages of the fixture data folder, file name (without .htm) to HTML.
    virtual std::map<std::string, std::string> pages() {
        return {
            {"ID", formPage({"first_name", "select:DOB_month=1,2,12,13", "DOB_year"})},
            {"ID-ON", formPage({"first_name", "select:DOB_month=1,2,12,13", "DOB_year"})},
            {"T1", formPage({"line128", "line156", "line150", "line116", "line101"})},
            {"T1-2", formPage({"line206", "line207"})},
            {"T1-3", formPage({"line300"})},
            {"S1", formPage({"col1_line4", "line305"})},
            {"BLANK", formPage({})},
            {"BLANK-2", formPage({})},
        };
    }
    virtual std::string zoomList() { return ""; }
    // The characters each text box holds, as the page generator lists them
    // ("FORM<TAB>field<TAB>count" a line); none: texts of any length.
    virtual std::string lengthsList() { return ""; }

    void SetUp() override {
        qm::currProvince.clear();
        hb = &kit::HeadlessBackend::install();
        // A folder of its own, never one left behind by an earlier run that had the same process id.
        std::string pattern = (fs::temp_directory_path() / "qm-ui-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << pattern;
        dir = pattern;
        userFolders.emplace(dir);
        fs::create_directories(dir / "config/Forms");
        // The list of which file shows which page, as the page generator wrote it for the real pages.
        fs::copy_file(fs::path(qm::dataFolder()) / "Forms/pages.lst", dir / "config/Forms/pages.lst");
        fs::copy_file(fs::path(QUILLMARK_SOURCE_DIR) / "config/form.lst", dir / "config/form.lst");
        fs::copy(fs::path(QUILLMARK_SOURCE_DIR) / "config/HelpFiles", dir / "config/HelpFiles",
                 fs::copy_options::recursive);
        for (const auto& [name, html] : pages()) std::ofstream(dir / "config/Forms" / (name + ".htm")) << html;
        if (!zoomList().empty()) std::ofstream(dir / "config/zoom.lst", std::ios::binary) << zoomList();
        if (!lengthsList().empty()) std::ofstream(dir / "config/Forms/lengths.lst", std::ios::binary) << lengthsList();
        savedAppDirectory = qm::myAppDirectory;
        savedDataFolder = qm::dataFolder();
        qm::myAppDirectory = dir.string();
        installWorkBookJobs();
        main = std::make_unique<qm::MainWindow>(qm::returnForms());
        main->awake();
        settle();
    }

    void TearDown() override {
        main.reset();
        qm::taxpayerNumber = 1;
        qm::currTaxpayer = 0;
        qm::currProvince.clear();
        qm::myAppDirectory = savedAppDirectory;
        qm::setDataFolder(savedDataFolder);
        kit::Application::shared().reset();
        userFolders.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    void settle() { kit::Application::shared().processPending(); }
    qm::ViewEdit& edit() { return *main->edit; }
    kit::WebView& web() { return edit().viewEdit; }
    kit::dom::Element el(const std::string& name) {
        auto list = web().document()->getElementsByName(name);
        return list.empty() ? kit::dom::Element() : list[0];
    }
    std::string shownFile() { return fs::path(web().url()).filename().string(); }

    // The person types a text into an input box and leaves it.
    void type(const std::string& name, const std::string& text) {
        kit::dom::Element e = el(name);
        ASSERT_TRUE(e) << name;
        web().simulateFocus(e);
        web().simulateInput(e, text);
        web().simulateFocus({});
        web().simulateCall("EditForward", "eventBlur", {name});
        settle();
    }
    // The person chooses an entry of a selection list.
    void choose(const std::string& name, const std::string& value) {
        kit::dom::Element e = el(name);
        ASSERT_TRUE(e) << name;
        web().simulateInput(e, value);
        web().simulateCall("EditForward", "eventSelect", {name});
        settle();
    }
    // A value entered into the model as a person enters it (validation, change
    // handler), whichever form the editor shows.
    void enter(const std::string& form, const std::string& name, const std::string& text, int copy = 0, int ret = 0) {
        {
            qm::TaxpayerScope owner(ret);
            qm::FormBase* type = qm::taxpayerAt(ret)->form(form);
            ASSERT_NE(type, nullptr) << form;
            qm::FormData* c = type->copy(static_cast<std::size_t>(copy));
            ASSERT_NE(c, nullptr) << form << " copy " << copy;
            qm::FieldData* f = c->field(name);
            ASSERT_NE(f, nullptr) << form << " " << name;
            qm::enterValue(c, f, text);
        }
        settle();
    }
    // The identification form complete enough for the commands that need it.
    void completeID(const std::string& province = "ON") {
        enter("ID", "married", "X");
        enter("ID", "DOB_year", "1960");
        enter("ID", "dec31_province", province);
        qm::currProvince = province;
        settle();
    }
    void show(const std::string& form, int copy = 0, int page = 0) {
        edit().loadForm(form, copy, page);
        settle();
    }
    int callsOf(const std::string& function, const std::string& arg) const {
        int count = 0;
        for (const auto& c : hb->scriptCalls())
            if (c.function == function && (c.args.empty() ? arg.empty() : c.args[0] == arg)) ++count;
        return count;
    }

    kit::HeadlessBackend* hb = nullptr;
    fs::path dir;
    // The application and data folders before the test, put back after it.
    std::string savedAppDirectory, savedDataFolder;
    // An entry refused in one test is not held against the next.
    KeptGlobal<bool> keptError{qm::validationError, false};
    std::unique_ptr<qm::MainWindow> main;
    std::optional<UserFoldersIn> userFolders;
};

}  // namespace qmtest
