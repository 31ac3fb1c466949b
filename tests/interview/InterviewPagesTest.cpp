// The interview pages of the data folder against the page tree, the answer
// flags, the GO table, the callbacks and the form pages: every id a page holds
// must name something the program finds when it decorates the page or
// follows one of its links.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/PageDescriptions.h"
#include "interview/InterviewCallbacks.h"
#include "interview/InterviewTestModel.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/FormList.h"
#include "model/PageFiles.h"
#include "model/Provinces.h"
#include "model/Startup.h"

using namespace qm;
using namespace qmtest;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string interviewFile(const InterviewPages& p) {
    return dataFolder() + "Interview/" + (p.dynamic ? "templat/" : "") + p.pageName + ".htm";
}

// Every value of an attribute in the page text, with the tag it stands in.
struct Attr {
    std::string tag, type, id, title, href, src;
};

std::vector<Attr> elements(const std::string& html) {
    std::vector<Attr> out;
    static const std::regex tagRe(R"(<([A-Za-z]+)([^>]*)>)");
    static const std::regex attrRe(R"re(([A-Za-z-]+)="([^"]*)")re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tagRe); it != std::sregex_iterator(); ++it) {
        Attr a;
        a.tag = (*it)[1];
        std::string attrs = (*it)[2];
        for (auto at = std::sregex_iterator(attrs.begin(), attrs.end(), attrRe); at != std::sregex_iterator(); ++at) {
            std::string k = (*at)[1], v = (*at)[2];
            if (k == "type") a.type = v;
            if (k == "id") a.id = v;
            if (k == "title") a.title = v;
            if (k == "href") a.href = v;
            if (k == "src") a.src = v;
        }
        out.push_back(a);
    }
    return out;
}

std::string afterPrefix(const std::string& id, const std::string& prefix) {
    return id.size() > prefix.size() + 1 && id.rfind(prefix, 0) == 0 ? id.substr(prefix.size() + 1) : std::string();
}

class InterviewPagesCheck : public InterviewTestModel {
protected:
    std::vector<std::string> faults;

    void fault(const InterviewPages& p, const std::string& what) { faults.push_back(p.pageName + ": " + what); }

    // Every page of return 0's tree and of the thirteen province sets.
    std::vector<InterviewPages*> allPages() {
        std::vector<InterviewPages*> out;
        std::function<void(InterviewPages&)> walk = [&](InterviewPages& node) {
            for (InterviewPages* c : node.children) {
                out.push_back(c);
                walk(*c);
            }
        };
        walk(pages(0));
        for (const Province& p : provinces) {
            InterviewPages* topics = pages(0).provincePages(p.code)->objectAtIndex(0);
            out.push_back(topics);
            walk(*topics);
        }
        return out;
    }

    // The forms a page works on: its own, or for a page below a multi-copy
    // page that a go-link sets, every form whose go target is among its siblings.
    std::set<std::string> formsOf(const InterviewPages& p) {
        if (!p.formName.empty()) return {p.formName};
        std::set<std::string> out;
        if (!p.parent || !p.parent->multiCopy) return out;
        for (const auto& [form, target] : pages(0).goPageName)
            for (InterviewPages* sibling : p.parent->children)
                if (sibling->pageName == target) out.insert(form);
        return out;
    }

    bool hasField(const std::string& form, const std::string& field) {
        FormBase* type = tp(0)->form(form);
        return type && type->copy(0) && type->copy(0)->field(field);
    }

    bool isForm(const std::string& form) { return tp(0)->formList.indexOf(form) >= 0; }

    // A file the page names (an image, its script) beside it in the interview
    // folder; an image is a bitmap.
    static bool isImage(const std::string& src) {
        std::string data = readFile(dataFolder() + "Interview/" + src);
        return !data.empty() && (!src.ends_with(".bmp") || data.rfind("BM", 0) == 0);
    }

    // Whether a cell of the page answers to the name, as the editor finds the
    // block it highlights and scrolls to: one of the words of a TD's id.
    static bool hasBlock(const std::string& html, const std::string& name) {
        static const std::regex cellId(R"re(<td[^>]* id="([^"]*)")re");
        for (auto it = std::sregex_iterator(html.begin(), html.end(), cellId); it != std::sregex_iterator(); ++it) {
            std::istringstream words((*it)[1].str());
            for (std::string w; words >> w;)
                if (w == name) return true;
        }
        return false;
    }

    // An error link FORM_BLOCK[_PAGE] (the program splits the id at every
    // "_"): the form's page has a block of that name for the editor to show.
    void checkErrorLink(const InterviewPages& p, const std::string& id) {
        std::vector<std::string> parts;
        std::stringstream ss(id);
        for (std::string s; std::getline(ss, s, '_');) parts.push_back(s);
        if (parts.size() < 2 || parts.size() > 3 || parts[1].empty() ||
            (parts.size() == 3 && (parts[2].empty() || !std::all_of(parts[2].begin(), parts[2].end(), ::isdigit))))
            return fault(p, "error link " + id + " is not FORM_BLOCK[_PAGE]");
        int page = parts.size() == 3 ? std::stoi(parts[2]) : 1;
        std::string form = parts[0], block = parts[1];
        if (form.rfind("prov", 0) == 0) form = "ON(" + form.substr(4) + ")";
        if (!isForm(form)) return fault(p, "error link " + id + " names no form");
        std::string province = isProvinceCode(form.substr(0, 2)) ? form.substr(0, 2) : "ON";
        std::string html = readFile(dataFolder() + "Forms/" + pageFileName(form, page, province) + ".htm");
        if (html.empty()) return fault(p, "error link " + id + ": no page " + std::to_string(page) + " of " + form);
        if (!hasBlock(html, block))
            fault(p, "error link " + id + ": page " + std::to_string(page) + " of " + form + " has no " + block);
    }

    // Every tick box is named by a label tied to it (around it or naming its
    // id), and every add icon by what it adds, apart from the other icons.
    void checkNames(const InterviewPages& p, const std::string& html) {
        static const std::regex box(R"re(<input type="checkbox" id="([^"]*)")re");
        for (auto it = std::sregex_iterator(html.begin(), html.end(), box); it != std::sregex_iterator(); ++it) {
            const std::string id = (*it)[1];
            const std::size_t at = static_cast<std::size_t>(it->position()), open = html.rfind("<label>", at),
                              close = html.rfind("</label>", at);
            const bool inLabel = open != std::string::npos && (close == std::string::npos || open > close);
            if (!inLabel && html.find("<label for=\"" + id + "\">") == std::string::npos)
                fault(p, "tick box " + id + " has no label");
        }
        static const std::regex add(R"re(<img [^>]*id="frm_([^"]*)"[^>]*alt="([^"]*)")re");
        std::set<std::string> names;
        for (auto it = std::sregex_iterator(html.begin(), html.end(), add); it != std::sregex_iterator(); ++it)
            if ((*it)[2] == "Add" || (*it)[2] == "Add a copy" || !names.insert((*it)[2]).second)
                fault(p, "add icon of " + (*it)[1].str() + " is named \"" + (*it)[2].str() + "\", not for what it adds");
    }

    void checkPage(const InterviewPages& p, const std::string& html) {
        checkNames(p, html);
        if (!p.title.empty() && html.find("<title>" + p.title + "</title>") == std::string::npos)
            fault(p, "title is not \"" + p.title + "\"");
        std::set<std::string> forms = formsOf(p);
        for (const Attr& e : elements(html)) {
            std::string name;
            if (!e.src.empty() && !isImage(e.src)) fault(p, e.tag + " " + e.src + " is not in the interview folder");
            if (e.tag == "input" && e.type == "checkbox") {
                std::string flagName = e.id.size() > 2 && e.id[e.id.size() - 2] == '_' ? e.id.substr(0, e.id.size() - 2) : e.id;
                if (!flag(flagName.c_str())) fault(p, "check box " + e.id + " is no flag");
            } else if (e.tag == "input" && e.type == "radio" && e.id.starts_with("field_")) {
                // An answer in a tick box of the page's own form.
                const std::string box = e.id.substr(6);
                bool found = false;
                for (const std::string& form : forms) found = found || hasField(form, box);
                if (!found) fault(p, "radio " + e.id + " answers in no box of the page's form");
            } else if (e.tag == "input" && e.type == "radio") {
                std::string base = e.id.ends_with("Yes") ? e.id.substr(0, e.id.size() - 3)
                                   : e.id.ends_with("No") ? e.id.substr(0, e.id.size() - 2) : std::string();
                if (base.empty() || !flag(base.c_str())) fault(p, "radio " + e.id + " is no flag's Yes or No");
            } else if (e.tag == "span") {
                if (!(name = afterPrefix(e.id, "showfunction")).empty()) {
                    if (!Interview_callbacks::findBlockCondition(name)) fault(p, "no block condition " + name);
                } else if (!(name = afterPrefix(e.id, "showpagefunction")).empty()) {
                    if (!Interview_callbacks::findPageBlockCondition(name)) fault(p, "no page block condition " + name);
                } else if (!(name = afterPrefix(e.id, "functionvalue")).empty()) {
                    if (!Interview_callbacks::findValue(name)) fault(p, "no value callback " + name);
                } else if (!(name = afterPrefix(e.id, "fieldvalue")).empty() || !(name = afterPrefix(e.id, "showfield")).empty()) {
                    if (forms.empty()) fault(p, "field " + name + " on a page without a form");
                    for (const std::string& f : forms)
                        if (!hasField(f, name)) fault(p, "form " + f + " has no field " + name);
                }
                if ((e.id.rfind("functionvalue", 0) == 0 || e.id.rfind("showfunction", 0) == 0) && forms.empty() && !p.dynamic)
                    fault(p, "value span " + e.id + " on a page without a form");
            } else if (e.tag == "button") {
                if (!Interview_callbacks::findButton(e.id)) fault(p, "no button action " + e.id);
            } else if (e.tag == "img" && e.title.rfind("go_", 0) == 0) {
                if (!pages(0).goPageName.count(e.title.substr(3))) fault(p, "go key " + e.title.substr(3) + " is not in the GO table");
            } else if (e.tag == "img" && e.id.rfind("frm_", 0) == 0) {
                if (!isForm(e.id.substr(4))) fault(p, "add icon for " + e.id.substr(4) + ", no form");
            } else if (e.tag == "ul" && e.id.rfind("form_", 0) == 0) {
                if (!isForm(e.id.substr(5))) fault(p, "copy list of " + e.id.substr(5) + ", no form");
            } else if (e.tag == "a" && e.href == "error.htm") {
                checkErrorLink(p, e.id);
            } else if (e.tag == "a" && !e.href.empty() && e.href != "#" && e.href != "error.htm" &&
                       e.href.rfind("https://", 0) != 0 && e.href.rfind("http://", 0) != 0) {
                fault(p, "link " + e.href + " goes nowhere");
            }
        }
    }
};

// Every page of the tree has its page file, or its template when it is
// generated, and checks against the model; a page file with no node, or on
// the wrong side of the template folder, is a stale one.
TEST_F(InterviewPagesCheck, PagesNameOnlyWhatTheProgramFinds) {
    useDescribedForms(tp(0), describedPages());
    std::set<std::string> known;
    int checked = 0;
    for (InterviewPages* p : allPages()) {
        if (p->pageName.empty()) continue;
        known.insert(std::string(p->dynamic ? "templat/" : "") + p->pageName + ".htm");
        std::string html = readFile(interviewFile(*p));
        if (html.empty()) {
            fault(*p, p->dynamic ? "no template" : "no page file");
            continue;
        }
        ++checked;
        checkPage(*p, html);
        // A page of a province or of the programme statements that works on a
        // form asks a question or leads into the form (a link to its lines or
        // an amount it works out), not only words.
        const std::string parent = p->parent ? p->parent->pageName : "";
        const bool provincial = parent.rfind("I4mn40", 0) == 0 && parent.size() == 8;
        const bool programme = parent == "I3mn042" || parent == "I3mn044";
        auto holds = [&](const char* text) { return html.find(text) != std::string::npos; };
        if ((provincial || programme) && !formsOf(*p).empty() && !holds("href=\"error.htm\"") &&
            !holds("id=\"fieldvalue_") && !holds("id=\"functionvalue_") && !holds("<input type=\""))
            fault(*p, "no question, no link into its form and no amount of it");
        if (p->dynamic && html.find("\r\n") == std::string::npos) fault(*p, "template without CR LF line ends");
    }
    namespace fs = std::filesystem;
    for (const char* folder : {"", "templat/"})
        for (const auto& e : fs::directory_iterator(dataFolder() + "Interview/" + folder))
            if (e.path().extension() == ".htm" && !known.count(std::string(folder) + e.path().filename().string()))
                faults.push_back(std::string(folder) + e.path().filename().string() + ": no page of the tree");
    EXPECT_GT(checked, 0);
    // The icons the program writes into the copy lists.
    for (const char* icon : {"images/circle3.bmp", "images/couple6.bmp"})
        if (!isImage(icon)) faults.push_back(std::string(icon) + ": missing");
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
