// pagegen: writes the form pages of the editor from their compact descriptions.
//
//   pagegen <descriptions folder> <pages folder>
//
// Every *.page file of the descriptions folder describes one page of one form
// (and its province variants); each becomes <file>.htm in the pages folder. A
// page is only written when its text changed, through a temporary file renamed
// over the old one, so a build never leaves a half-written page behind.
//
// Description lines (blank lines and lines starting with "#" are skipped):
//   form NAME                 the form whose fields the page shows
//   files NAME [NAME...]      the page files made from this description
//   title TEXT                the heading of the page
//   subtitle TEXT             the line under the heading
//   columns N                 amount columns of the rows that follow (default 2)
//   == TEXT                   a section heading
//   -- TEXT                   a note spanning the row
//   ^^ | A | B ...            column headings over the amount columns
//   NUM | WORDING | CELL ...  a line: its number, its wording, its amount cells
// A row may start with "?A,B " (only in page files A and B), "?!A,B " (not in
// them) and then "@block " (the row is the named block "block").
// A cell is empty, a field name (an input of 14 characters), "name:N" (N
// characters), "x:name" (a tick box) or "select:name=A,B,..." (a selection
// list with an empty choice first). The wording may hold inputs and tick boxes
// in braces: "Date of birth {DOB_year:4}".
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Error {
    std::string text;
};

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(trim(cur));
    return out;
}

std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

bool validName(const std::string& s) {
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// One page being written: its fields, to refuse a field shown twice.
struct Page {
    std::string file;
    std::set<std::string> fields;
    std::ostringstream html;
};

void addField(Page& page, const std::string& name) {
    if (!validName(name)) throw Error{"bad field name \"" + name + "\""};
    if (!page.fields.insert(name).second) throw Error{"field " + name + " shown twice on " + page.file};
}

// An input box of a field; "amount" boxes align their figures to the right.
std::string input(Page& page, const std::string& spec, bool amount) {
    if (spec.rfind("x:", 0) == 0) {
        std::string name = spec.substr(2);
        addField(page, name);
        return "<input type=\"text\" class=\"tick\" name=\"" + name + "\" size=\"1\" maxlength=\"1\" style=\"font-family:Arial\" />";
    }
    std::string name = spec;
    std::string size = amount ? "14" : "20";
    if (size_t colon = spec.find(':'); colon != std::string::npos) {
        name = spec.substr(0, colon);
        size = spec.substr(colon + 1);
        if (size.empty() || !std::all_of(size.begin(), size.end(), ::isdigit)) throw Error{"bad size in \"" + spec + "\""};
    }
    addField(page, name);
    return std::string("<input type=\"text\" class=\"") + (amount ? "amt" : "txt") + "\" name=\"" + name + "\" size=\"" +
           size + "\" style=\"font-family:Arial\" />";
}

std::string select(Page& page, const std::string& spec) {
    size_t eq = spec.find('=');
    if (eq == std::string::npos) throw Error{"selection list without choices: \"" + spec + "\""};
    std::string name = spec.substr(7, eq - 7);
    addField(page, name);
    std::string out = "<select name=\"" + name + "\" style=\"font-family:Arial\"><option value=\"\"></option>";
    for (const std::string& o : split(spec.substr(eq + 1), ','))
        out += "<option value=\"" + escape(o) + "\">" + escape(o) + "</option>";
    return out + "</select>";
}

// The wording of a row, with its inline inputs.
std::string wording(Page& page, const std::string& text) {
    std::string out;
    size_t pos = 0;
    while (true) {
        size_t open = text.find('{', pos);
        if (open == std::string::npos) break;
        size_t close = text.find('}', open);
        if (close == std::string::npos) throw Error{"unclosed brace"};
        out += escape(text.substr(pos, open - pos));
        std::string spec = trim(text.substr(open + 1, close - open - 1));
        if (spec.rfind("select:", 0) == 0) throw Error{"a selection list stands alone in an amount cell"};
        out += input(page, spec, false);
        pos = close + 1;
    }
    return out + escape(text.substr(pos));
}

std::string cell(Page& page, const std::string& spec) {
    if (spec.empty()) return "";
    if (spec.rfind("select:", 0) == 0) return select(page, spec);
    return input(page, spec, spec.rfind("x:", 0) != 0);
}

// The row's cells with the block names: the first cell opens the block, the
// last one closes it.
void row(Page& page, const std::vector<std::pair<std::string, std::string>>& cells, const std::string& block) {
    page.html << "<tr>";
    for (size_t i = 0; i < cells.size(); ++i) {
        std::string id;
        if (!block.empty()) {
            if (i == 0) id = block;
            if (i + 1 == cells.size()) id += (id.empty() ? "" : " ") + std::string("END");
        }
        page.html << "<td class=\"" << cells[i].first << "\"";
        if (!id.empty()) page.html << " id=\"" << id << "\"";
        page.html << ">" << cells[i].second << "</td>";
    }
    page.html << "</tr>\n";
}

const char* kStyle =
    "body { font-family: Arial, Helvetica, sans-serif; font-size: 13px; margin: 8px; background: #FFFFFF; color: #000000; }\n"
    "table.head { width: 100%; border-collapse: collapse; border-bottom: 2px solid #336699; margin-bottom: 6px; }\n"
    "td.form { font-size: 20px; font-weight: bold; color: #336699; width: 90px; }\n"
    "td.title { font-size: 15px; font-weight: bold; }\n"
    "td.subtitle { font-size: 13px; color: #333333; }\n"
    "table.lines { width: 100%; border-collapse: collapse; margin-bottom: 8px; }\n"
    "table.lines td { padding: 2px 4px; border-bottom: 1px solid #E4E8EE; vertical-align: middle; }\n"
    "td.section { background: #DDE6F0; font-weight: bold; padding-top: 5px; }\n"
    "td.note { color: #333333; font-style: italic; }\n"
    "td.num { width: 44px; font-weight: bold; color: #336699; text-align: right; }\n"
    "td.text { }\n"
    "td.amount { width: 120px; text-align: right; white-space: nowrap; }\n"
    "td.colhead { width: 120px; text-align: center; font-weight: bold; }\n"
    "input { border: 1px solid #99A8BB; padding: 1px 2px; }\n"
    "input.amt { text-align: right; }\n"
    "input.tick { text-align: center; font-weight: bold; cursor: pointer; }\n";

// The page functions the program calls, and the three calls the page makes to
// "EditForward". A tick box takes or loses its "X" when clicked, as typed.
const char* kScript =
    "function qmFields(tag) { return document.getElementsByTagName(tag); }\n"
    "function qmCall(method, name) { if (window.EditForward) window.EditForward[method](name); }\n"
    "function qmNamed(name) {\n"
    "  var list = qmFields('input');\n"
    "  for (var i = 0; i < list.length; i++) if (list[i].name === name) return list[i];\n"
    "  list = qmFields('select');\n"
    "  for (var j = 0; j < list.length; j++) if (list[j].name === name) return list[j];\n"
    "  return null;\n"
    "}\n"
    "function registerEventHandler() {\n"
    "  var inputs = qmFields('input');\n"
    "  for (var i = 0; i < inputs.length; i++) {\n"
    "    var el = inputs[i];\n"
    "    if (!el.name) continue;\n"
    "    el.onblur = function () { qmCall('eventBlur', this.name); };\n"
    "    el.ondblclick = function () { qmCall('eventDblclick', this.name); };\n"
    "    if (el.className === 'tick') el.onclick = function () {\n"
    "      if (this.readOnly) return;\n"
    "      this.value = this.value === '' ? 'X' : '';\n"
    "      qmCall('eventBlur', this.name);\n"
    "    };\n"
    "  }\n"
    "  var selects = qmFields('select');\n"
    "  for (var j = 0; j < selects.length; j++) {\n"
    "    if (!selects[j].name) continue;\n"
    "    selects[j].onchange = function () { qmCall('eventSelect', this.name); };\n"
    "  }\n"
    "}\n"
    "function setInputElementFocus(name) {\n"
    "  var list = qmFields('input');\n"
    "  for (var i = 0; i < list.length; i++) if (list[i].name === name) { list[i].focus(); list[i].select(); return; }\n"
    "}\n"
    "function forceBlur() {\n"
    "  var el = document.activeElement;\n"
    "  if (el && (el.tagName === 'INPUT' || el.tagName === 'SELECT')) el.blur();\n"
    "}\n"
    "function scrollToField(name) {\n"
    "  var el = qmNamed(name);\n"
    "  if (el && el.scrollIntoView) el.scrollIntoView({ block: 'nearest' });\n"
    "}\n"
    "function scrollToElement(block) {\n"
    "  var cells = qmFields('td');\n"
    "  for (var i = 0; i < cells.length; i++) {\n"
    "    if (cells[i].id && cells[i].id.split(' ').indexOf(block) >= 0) {\n"
    "      if (cells[i].scrollIntoView) cells[i].scrollIntoView({ block: 'nearest' });\n"
    "      return;\n"
    "    }\n"
    "  }\n"
    "}\n";

struct Description {
    std::string path;
    std::string form;
    std::vector<std::string> files;
    std::vector<std::pair<int, std::string>> lines;  // line number, text
};

Description read(const fs::path& path) {
    Description d;
    d.path = path.string();
    std::ifstream in(path);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        if (t.rfind("form ", 0) == 0) d.form = trim(t.substr(5));
        else if (t.rfind("files ", 0) == 0) {
            std::istringstream ss(t.substr(6));
            std::string f;
            while (ss >> f) d.files.push_back(f);
        } else d.lines.emplace_back(n, t);
    }
    if (d.form.empty()) throw Error{d.path + ": no form line"};
    if (d.files.empty()) throw Error{d.path + ": no files line"};
    return d;
}

// Whether a row marked "?A,B" or "?!A,B" belongs on this page file.
bool wanted(std::string& t, const std::string& file) {
    if (t.empty() || t[0] != '?') return true;
    size_t sp = t.find(' ');
    std::string cond = t.substr(1, sp == std::string::npos ? std::string::npos : sp - 1);
    t = sp == std::string::npos ? "" : trim(t.substr(sp + 1));
    bool negate = !cond.empty() && cond[0] == '!';
    if (negate) cond = cond.substr(1);
    auto names = split(cond, ',');
    bool listed = std::find(names.begin(), names.end(), file) != names.end();
    return negate ? !listed : listed;
}

std::string generate(const Description& d, const std::string& file) {
    Page page;
    page.file = file;
    std::string title, subtitle;
    int columns = 2;
    bool tableOpen = false;
    std::ostringstream& h = page.html;
    auto openTable = [&] {
        if (!tableOpen) h << "<table class=\"lines\">\n";
        tableOpen = true;
    };
    auto closeTable = [&] {
        if (tableOpen) h << "</table>\n";
        tableOpen = false;
    };
    for (const auto& [n, text] : d.lines) {
        try {
            std::string t = text;
            if (!wanted(t, file) || t.empty()) continue;
            if (t.rfind("title ", 0) == 0) title = trim(t.substr(6));
            else if (t.rfind("subtitle ", 0) == 0) subtitle = trim(t.substr(9));
            else if (t.rfind("columns ", 0) == 0) {
                columns = std::stoi(t.substr(8));
                if (columns < 1 || columns > 6) throw Error{"columns must be 1 to 6"};
                closeTable();
            } else if (t.rfind("==", 0) == 0) {
                closeTable();
                openTable();
                h << "<tr><td class=\"section\" colspan=\"" << columns + 2 << "\">" << escape(trim(t.substr(2))) << "</td></tr>\n";
            } else {
                std::string block;
                if (t[0] == '@') {
                    size_t sp = t.find(' ');
                    block = t.substr(1, sp == std::string::npos ? std::string::npos : sp - 1);
                    if (!validName(block) || block == "END") throw Error{"bad block name"};
                    t = sp == std::string::npos ? "" : trim(t.substr(sp + 1));
                }
                openTable();
                std::vector<std::pair<std::string, std::string>> cells;
                if (t.rfind("--", 0) == 0) {
                    h << "<tr><td class=\"note\" colspan=\"" << columns + 2 << "\"" << (block.empty() ? "" : " id=\"" + block + " END\"")
                      << ">" << wording(page, trim(t.substr(2))) << "</td></tr>\n";
                    continue;
                }
                bool heads = t.rfind("^^", 0) == 0;
                auto parts = split(heads ? t.substr(2) : t, '|');
                if (parts.size() < 2) throw Error{"a line needs a number and a wording: \"" + t + "\""};
                if (static_cast<int>(parts.size()) > columns + 2) throw Error{"more amount cells than columns"};
                cells.emplace_back("num", escape(parts[0]));
                cells.emplace_back("text", heads ? escape(parts[1]) : wording(page, parts[1]));
                for (int c = 0; c < columns; ++c) {
                    std::string spec = static_cast<size_t>(c + 2) < parts.size() ? parts[static_cast<size_t>(c + 2)] : "";
                    cells.emplace_back(heads ? "colhead" : "amount", heads ? escape(spec) : cell(page, spec));
                }
                row(page, cells, block);
            }
        } catch (const Error& e) {
            throw Error{d.path + ":" + std::to_string(n) + ": " + e.text};
        }
    }
    closeTable();
    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\n"
        << "<title>" << escape(d.form) << " - " << escape(title) << "</title>\n"
        << "<style type=\"text/css\">\n" << kStyle << "</style>\n"
        << "<script type=\"text/javascript\">\n" << kScript << "</script>\n"
        << "</head>\n<body>\n"
        << "<table class=\"head\"><tr><td class=\"form\" rowspan=\"2\">" << escape(d.form) << "</td><td class=\"title\">"
        << escape(title) << "</td></tr><tr><td class=\"subtitle\">" << escape(subtitle) << "</td></tr></table>\n"
        << h.str() << "</body>\n</html>\n";
    return out.str();
}

// Writes the page when its text changed.
void write(const fs::path& path, const std::string& text) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == text) return;
        }
    }
    fs::path tmp = path;
    tmp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw Error{"cannot write " + tmp.string()};
    }
    fs::rename(tmp, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pagegen <descriptions folder> <pages folder>\n";
        return 2;
    }
    try {
        fs::path src = argv[1], dst = argv[2];
        fs::create_directories(dst);
        std::vector<fs::path> paths;
        for (const auto& e : fs::directory_iterator(src))
            if (e.path().extension() == ".page") paths.push_back(e.path());
        std::sort(paths.begin(), paths.end());
        std::map<std::string, std::string> made;  // page file -> description
        for (const fs::path& p : paths) {
            Description d = read(p);
            for (const std::string& f : d.files) {
                if (!made.emplace(f, d.path).second) throw Error{d.path + ": page file " + f + " is also made by " + made[f]};
                write(dst / (f + ".htm"), generate(d, f));
            }
        }
    } catch (const Error& e) {
        std::cerr << "pagegen: " << e.text << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "pagegen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
