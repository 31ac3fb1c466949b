// pagegen: writes the form pages of the editor, and the print pages, from
// their compact descriptions.
//
//   pagegen --script <page script> <descriptions folder> <pages folder> [<print folder>]
//
// Every *.page file of the descriptions folder describes one page of one form
// (and its province variants); each becomes <file>.htm in the pages folder,
// with the page script (web/formpage.js) inlined. A table of a page that the
// editor's frame is too narrow for is laid out by rows there (see "Fitting the
// editor's frame"), so that every box of every page shows inside the frame
// of the main window at its sizes. The list of which file shows
// a page of a form in a province, "pages.lst", is written beside them, with
// the most characters each box takes ("lengths.lst"), the label each box
// has on its page ("labels.lst", which the review names a box by) and the
// choices of each selection list ("lists.lst", which a value read from a
// file is held to). A
// page is only written when its text changed, through a temporary file renamed
// over the old one, so a build never leaves a half-written page behind.
//
// With a print folder, every form also gets its print page <name>.htm there:
// for each paper page a header block, an IFRAME showing pages/<file>.htm (a
// page with a "break" line goes on several sheets: pages/<file>-sheet2.htm
// and so on) and a footer block. The IFRAME documents are the same descriptions laid out for
// paper (black on white, no scripts, rows of a fixed height the preview
// scales down). The print page of the T1 starts with the identification page.
// Print pages and IFRAME documents no description makes any more are removed;
// the hand-written template ALL.htm is left alone.
//
// Description lines (blank lines and lines starting with "#" are skipped):
//   form NAME                 the form whose fields the page shows
//   files NAME [NAME...]      the page files made from this description
//   title TEXT                the heading of the page
//   subtitle TEXT             the line under the heading
//   columns N                 amount columns of the rows that follow (default 2)
//   paper ZOOM                the sheet prints at this size (0.3 to 1): a sheet
//                             whose rows need more room than it has
//   break [TEXT]              on paper the rows that follow go on a sheet of
//                             their own, under the page's heading and the
//                             section heading TEXT when given (the editor page
//                             goes on); its size is 1 again, or the next
//                             "paper" line's
//   == TEXT                   a section heading
//   -- TEXT                   a note spanning the row
//   ^^ | A | B ...            column headings over the amount columns (every
//                             column that holds a box below them needs its own)
//   NUM | WORDING | CELL ...  a line: its number, its wording, its amount cells
// A row may start with "?A,B " (only in page files A and B), "?!A,B " (not in
// them) and then "@block " (the row is the named block "block"). A row also
// answers to the name of each box it holds, so a link to a box finds its row.
// A cell is empty, a field name (an input of 14 characters), "name:N" (N
// characters), "x:name" (a tick box), "select:name=A,B,..." (a selection
// list with an empty choice first) or "list:name:N=A,B,..." (a box of N
// characters that offers the words A, B, ... to pick from and takes any text). The wording may hold inputs and tick boxes
// in braces: "Date of birth {DOB_year:4}".
//
// Help pages: every *.help file of the descriptions folder's "help" folder
// holds help pages, written into the data folder (the pages folder's parent),
// or into <data folder> with "pagegen --help <help folder> <data folder>".
// Help description lines:
//   folder PATH               where the pages that follow go, in the data folder
//   page NAME | TITLE         a page NAME.htm with its heading
//   for TEXT                  what the line is for
//   from TEXT                 where its amount comes from
//   slip TEXT                 the slip box that holds it
//   q TEXT / a TEXT           a question and its answer
//   TEXT                      a paragraph
// In a text, "{name}" stands for the figure of the year of that name (the
// forms' own, from src/forms/year2009), written as a message quotes an
// amount: "{adoptionMaximum}" gives "$10,909". A name the table of help
// figures does not hold stops the build.
//
// Interview pages: every *.iv file of the descriptions folder's "interview"
// folder holds question pages, written into the data folder's "Interview/"
// (a page marked "template" into "Interview/templat/", with CR LF line ends,
// for the program to fill before each load), and their titles into
// "Interview/titles.lst" (a page name, a tab and the title on each line),
// which the list of visited pages shows. Every page gets the couple
// heading, its title and the back, forward and quick-jump icons; its script
// is the data folder's Interview/interview.js. Interview description lines:
//   page NAME | TITLE         a page NAME.htm with its heading
//   template                  the page is a template of a generated page
//   p TEXT                    a paragraph
//   q FLAG | TEXT             a question answered Yes or No (radio pair FLAGYes, FLAGNo)
//   x FLAG | TEXT             a question answered by a check box (id FLAG)
//   answer YES NO | TEXT      a question answered Yes or No in the page form's
//                             tick boxes YES and NO (radio pair field_YES, field_NO)
//   both FLAG | TEXT          a check box for each return (FLAG_1, and FLAG_2 on a
//                             row shown only when the file has two returns)
//   go KEY | TEXT             the go icon of the pages of form KEY (title go_KEY)
//   error ID | TEXT           a link to a block of a form (id FORM_BLOCK[_PAGE])
//   copies FORM | TEXT        the list of copies of FORM, its add icon and the bin
//   amount FIELD | TEXT       TEXT and the display text of FIELD of the page's form
//   value NAME | TEXT         TEXT and the text of the value callback NAME
//   button ID | TEXT          a button running the action ID
//   link URL | TEXT           a link opened in the web browser (http or https)
//   second TEXT               a row shown only when the file has two returns
//   second KIND ...           a line of kind p, q, x, both, go, error, amount,
//                             value, button or link, shown only when the file
//                             has two returns (what speaks of the two returns
//                             prepared together)
//   spouse KIND ...           a line of those kinds shown only when the current
//                             return's person is married or living common-law
//                             (what speaks of the person's spouse); a "both"
//                             line shows the spouse's box with two returns only
//   if field|function|pagefunction NAME ... end
//                             a block shown only when the field is not 0, or
//                             the callback answers yes ("pagefunction" only in
//                             templates)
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
#include <tuple>
#include <utility>
#include <vector>

#include "file/PrintAll.h"
#include "forms/year2009/Year2009.h"
#include "model/Provinces.h"
#include "platform/Html.h"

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

std::string escape(const std::string& s) { return qm::escapeHTML(s); }

bool validName(const std::string& s) {
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// One page being written: its fields, to refuse a field shown twice.
struct Page {
    std::string form;
    std::string file;
    bool print = false;  // laid out for paper
    int rows = 0;
    std::string section;  // the heading of the section the rows below stand in
    std::set<std::string> fields;
    std::vector<std::string> rowBoxes;  // the boxes of the row being written
    int widestPiece = 0;  // the widest part of a wording that does not wrap, in the table being written
    std::ostringstream html;
};

// ---- Fitting the editor's frame
//
// A table of a screen page that needs more room than the editor's frame has
// is laid out by rows there instead: a line's number and wording, then its
// boxes below, each just after its column's heading, two to a line (one, in a
// frame too narrow for two), every column in its own place on the line so
// that its boxes stand aligned from row to row.
// What a table needs is reckoned from what its rows hold, at the page's 13px
// Arial: a character of text, and a box as wide as the editor makes a box of
// its size, with its padding and border.
constexpr int kCharWidth = 7;
constexpr int kBoxEdges = 6;  // a box's padding and border, left and right
int boxWidth(int chars) { return static_cast<int>(chars * 4.95 + 28) + kBoxEdges; }
int textWidth(const std::string& text) { return static_cast<int>(text.size()) * kCharWidth; }

// Boxes parted by one word stay on one line while it is this wide at most.
constexpr int kPieceWidth = 260;
// A wording is given at least this much room beside the boxes of its row (a
// row whose boxes leave it less is laid out by rows, the wording on a line of
// its own), so that no wording stands squeezed beside the blank of an empty cell.
constexpr int kWordingWidth = 120;
// The page's margins, the number's cell and a scroll bar the frame may show.
constexpr int kPageMargins = 16, kNumberCell = 52, kScrollBar = 16, kCellPadding = 8;
// An amount cell of a table is at least this wide, empty or not, so that the
// columns of the tables of a page stand aligned.
constexpr int kAmountCell = 120;
// Laid out by rows, a heading keeps this far from the box before it on its
// line, so that it is read with its own box, the one just after it.
constexpr int kHeadingSpace = 24;

// The narrowest frame that takes a line of `need` pixels, a multiple of 20.
int frameFor(int need) { return (need + kPageMargins + kScrollBar + 19) / 20 * 20; }

// The widths a table's rows need: the wording's widest piece, each amount
// column's widest box, and the longest word of the column headings.
struct TableWidths {
    int wording = 0;
    int headingWord = 0;
    std::vector<int> columns;

    // The narrowest frame the table fits as a table: every amount column as
    // wide as its cells are drawn, also one no row of the table fills.
    int frame() const {
        int need = kNumberCell + std::max(wording, kWordingWidth) + kCellPadding;
        for (int c : columns) need += std::max(c, kAmountCell) + kCellPadding;
        return frameFor(need);
    }
    // The widest box of the table.
    int box() const { return columns.empty() ? 0 : *std::max_element(columns.begin(), columns.end()); }
    // The narrowest frame that takes two boxes to a line, each after its heading.
    int twoToALine() const { return frameFor(kNumberCell + 2 * (kHeadingSpace + headingWord + box() + 2 * kCellPadding)); }
    // The least room a heading before its box takes laid out by rows: its
    // longest word, with the space that parts it from the box before it.
    int heading() const { return headingWord ? kHeadingSpace + headingWord + kCellPadding : 0; }
};

// The rules of a table laid out by rows in frames up to `frame` pixels wide
// (its class "fit-<frame>"): a row's number and wording take a line, and its
// boxes go two to a line below, each after its column's heading (a cell
// "head" before its box), the first, third and fifth columns on the left, the
// others (class "even") on the right; the headings' own row goes. The rows'
// tracks are the same in every row of the table: the boxes' as wide as its
// widest box and its cell's padding ("--box", set on the table). A box never
// reaches past its cell: in a frame too narrow for it, it is narrower (and
// shows less of its text at a time), and a box within a wording goes under the
// word before it when the two cannot share a line.
std::string byRows(int frame) {
    const std::string t = "table.fit-" + std::to_string(frame);
    return "@media (max-width: " + std::to_string(frame) + "px) {\n" +
           t + ", " + t + " > tbody { display: block; }\n" +
           t + " tr { display: grid; grid-template-columns: " + std::to_string(kNumberCell) +
           "px minmax(0, 1fr) minmax(var(--box), max-content) minmax(0, 1fr) minmax(var(--box), max-content); "
           "align-items: center; border-bottom: 1px solid #E4E8EE; }\n" +
           t + " td { box-sizing: border-box; border-bottom: none; }\n" +
           t + " td.num { grid-column: 1; }\n" +
           t + " td.text { grid-column: 2 / -1; }\n" +
           t + " td.section, " + t + " td.note { grid-column: 1 / -1; }\n" +
           t + " td.head { display: block; grid-column: 2; text-align: right; color: #333333; padding-left: " +
           std::to_string(kHeadingSpace) + "px; }\n" +
           t + " td.amount { grid-column: 3; width: auto; text-align: left; }\n" +
           t + " td.head.even { grid-column: 4; }\n" +
           t + " td.amount.even { grid-column: 5; }\n" +
           t + " td.amount:empty, " + t + " td.colhead { display: none; }\n" +
           t + " tr:has(> td.colhead):not(:has(> td.text:not(:empty))) { display: none; }\n" +
           t + " span.keep { display: inline-block; white-space: normal; }\n" +
           t + " input { max-width: calc(100% - " + std::to_string(kBoxEdges) + "px); }\n" +
           t + " select { max-width: 100%; }\n"
           "}\n";
}

// The rules of a table laid out by rows one box to a line in frames up to
// `frame` pixels wide (its class "one-<frame>"): every box in the left place.
// Where the frame cannot take the widest box beside the headings' longest
// word ("--head", set on the table), the boxes' track takes what the heading
// leaves, the same in every row. They follow every "fit-" rule of the page,
// which they override.
std::string oneToALine(int frame) {
    const std::string t = "table.one-" + std::to_string(frame);
    const std::string number = std::to_string(kNumberCell) + "px";
    return "@media (max-width: " + std::to_string(frame) + "px) {\n" +
           t + " tr { grid-template-columns: " + number + " minmax(0, 1fr) min(var(--box), calc(100% - " + number +
           " - var(--head))); }\n" +
           t + " td.head.even { grid-column: 2; }\n" +
           t + " td.amount.even { grid-column: 3; }\n"
           "}\n";
}

// Paper rows: the TR height in pixels and its first cell's height in points.
const int kPrintRowHeight = 30;
const char* kPrintCellHeight = "height:22.5pt";

// The most characters the boxes of each field of each form take (a box its
// size, a selection list its longest choice), for "lengths.lst".
std::map<std::pair<std::string, std::string>, std::size_t> boxLengths;

void noteLength(const Page& page, const std::string& name, std::size_t length) {
    std::size_t& most = boxLengths[{page.form, name}];
    most = std::max(most, length);
}

// The choices of each selection list of each form, for "lists.lst": what a
// value of the field can be besides blank. A field shown in several lists
// offers the same choices in each.
std::map<std::pair<std::string, std::string>, std::string> boxChoices;

void noteChoices(const Page& page, const std::string& name, const std::string& choices) {
    auto [it, added] = boxChoices.emplace(std::pair{page.form, name}, choices);
    if (!added && it->second != choices)
        throw Error{"the list of " + page.form + " " + name + " offers other choices elsewhere: \"" + it->second + "\""};
}

// The label of each field of each form as its page shows it, for "labels.lst":
// the wording of its line (and the number of the line), or for a box within
// the wording the words before it ("Enter your date of birth: Day").
std::map<std::pair<std::string, std::string>, std::string> boxLabels;
// The section heading each labelled box stands under ("" for none).
std::map<std::pair<std::string, std::string>, std::string> boxSections;

// A field's name without its row number: the boxes of one column of a chart
// (areaA_class_number1, areaA_class_number2) share it.
std::string columnName(const std::string& field) {
    std::size_t end = field.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(field[end - 1]))) --end;
    return field.substr(0, end);
}

// A label of one word ("Class", "Address") names its box only where no box
// of another line of the form has it too; there, each takes its section's
// heading before it ("Area A - Calculation of capital cost allowance, Class").
void qualifySharedWords() {
    std::map<std::pair<std::string, std::string>, std::set<std::string>> columns;  // (form, word) -> column names
    for (const auto& [key, label] : boxLabels)
        if (label.find(' ') == std::string::npos) columns[{key.first, label}].insert(columnName(key.second));
    for (auto& [key, label] : boxLabels) {
        const auto shared = columns.find({key.first, label});
        const std::string& section = boxSections[key];
        if (shared != columns.end() && shared->second.size() > 1 && !section.empty()) label = section + ", " + label;
    }
}

// A cell's or an inline box's field name.
std::string boxName(const std::string& desc) {
    std::string d = trim(desc);
    for (const std::string kind : {"x:", "select:", "list:"})
        if (d.rfind(kind, 0) == 0) {
            d = d.substr(kind.size());
            break;
        }
    return d.substr(0, d.find_first_of(":="));
}

// Blanks run together, and none at the ends.
std::string oneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    return trim(out);
}

// Notes the labels of a row's boxes: those within its wording, then its
// amount cells (with their column heading where the row has several).
void noteLabels(const Page& page, const std::string& num, const std::string& text,
                const std::vector<std::string>& cells = {}, const std::vector<std::string>& heads = {}) {
    const std::string line = trim(num).empty() ? "" : " (line " + trim(num) + ")";
    auto note = [&](const std::string& desc, const std::string& label) {
        const std::string name = boxName(desc);
        if (name.empty()) return;
        const std::pair key{page.form, name};
        if (!oneLine(label).empty())
            boxLabels.emplace(key, oneLine(label) + line);
        else if (!line.empty())
            boxLabels.emplace(key, "Line " + trim(num));
        boxSections.emplace(key, page.section);
    };
    std::string plain, lead, group, own;
    std::size_t pos = 0, inBoxes = 0;
    bool names = true;  // every box so far is named by words of its own, in capitals
    for (std::size_t open; (open = text.find('{', pos)) != std::string::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        std::string before = oneLine(text.substr(pos, open - pos));
        plain += text.substr(pos, open - pos);
        names = names && !before.empty() && std::isupper(static_cast<unsigned char>(before[0]));
        if (pos == 0) {
            // The first words up to a colon (or the question a Yes and a No
            // box answer) say what the row's boxes are for.
            std::size_t end = before.rfind(':');
            if (end == std::string::npos && text.find('{', close) != std::string::npos) end = before.rfind('?');
            if (end != std::string::npos) {
                lead = before.substr(0, end + 1);
                before = trim(before.substr(end + 1));
            }
        }
        // The word before a box names it; words before that word name the
        // boxes that follow too ("from year [] month [] day []").
        if (!before.empty()) {
            const std::size_t last = before.rfind(' ');
            own = last == std::string::npos ? before : before.substr(last + 1);
            if (last != std::string::npos) group = before.substr(0, last);
        }
        // A box that starts the wording is named by the words after it.
        if (own.empty()) own = oneLine(text.substr(close + 1, text.find('{', close) - close - 1));
        note(text.substr(open + 1, close - open - 1), lead + " " + group + " " + own);
        pos = close + 1;
        ++inBoxes;
    }
    const std::string after = text.substr(std::min(pos, text.size()));
    plain = oneLine(plain + after);
    // A wording that is only the names of its boxes ("Number [] Name of fund
    // []") says nothing of the amounts beside it: they are named by their
    // section and their column.
    const bool onlyNames = names && inBoxes > 1 && lead.empty() && trim(after).empty();
    std::size_t boxes = 0;
    for (const std::string& c : cells) boxes += !trim(c).empty();
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (trim(cells[c]).empty()) continue;
        const std::string head = (boxes > 1 || onlyNames) && c < heads.size() ? oneLine(heads[c]) : "";
        const std::string row = onlyNames ? page.section : plain;
        note(cells[c], row.empty() ? head : head.empty() ? row : row + ", " + head);
    }
}

void addField(Page& page, const std::string& name) {
    if (!validName(name)) throw Error{"bad field name \"" + name + "\""};
    if (!page.fields.insert(name).second) throw Error{"field " + name + " shown twice on " + page.file};
    page.rowBoxes.push_back(name);
}

// The names a row answers to: its block, then each of its boxes, so that a
// link naming either lands on the row. The boxes are taken for the next row.
std::string anchors(Page& page, const std::string& block) {
    std::string id = block;
    for (const std::string& box : page.rowBoxes) id += (id.empty() ? "" : " ") + box;
    page.rowBoxes.clear();
    return id;
}

// A box's field name and its size in characters, of "name" (an amount box
// takes 14, a text box 20) or "name:N".
std::pair<std::string, std::string> sizedBox(const std::string& desc, bool amount) {
    const size_t colon = desc.find(':');
    if (colon == std::string::npos) return {desc, amount ? "14" : "20"};
    std::string size = desc.substr(colon + 1);
    if (size.empty() || !std::all_of(size.begin(), size.end(), ::isdigit)) throw Error{"bad size in \"" + desc + "\""};
    return {desc.substr(0, colon), size};
}

// How wide a box is on screen, of a cell's or a wording's description: a
// tick box, a selection list as wide as its longest choice, a box of its size.
int boxWidth(const std::string& desc, bool amount) {
    if (desc.empty()) return 0;
    if (desc.rfind("x:", 0) == 0) return boxWidth(1);
    const size_t eq = desc.find('=');
    if (desc.rfind("select:", 0) == 0) {
        size_t longest = 0;
        for (const std::string& o : split(desc.substr(eq + 1), ',')) longest = std::max(longest, o.size());
        return static_cast<int>(longest) * kCharWidth + 30;
    }
    if (desc.rfind("list:", 0) == 0) return boxWidth(std::stoi(sizedBox(desc.substr(5, eq - 5), false).second));
    return boxWidth(std::stoi(sizedBox(desc, amount).second));
}

// An input box of a field; "amount" boxes align their figures to the right.
std::string input(Page& page, const std::string& desc, bool amount) {
    if (desc.rfind("x:", 0) == 0) {
        std::string name = desc.substr(2);
        addField(page, name);
        noteLength(page, name, 1);
        // A tick box holds its mark, which a click sets or clears: a second
        // character would only be refused, so the box takes just one.
        return "<input type=\"text\" class=\"tick\" name=\"" + name + "\" size=\"1\" maxlength=\"1\" style=\"font-family:Arial\" />";
    }
    const auto [name, size] = sizedBox(desc, amount);
    addField(page, name);
    noteLength(page, name, std::stoul(size));
    // A box holds what its paper box holds, but the page sets it no maxlength:
    // the browser would stop the typing and cut a paste without a word. The
    // program refuses a longer text (or too large an amount) when the box is
    // left, and says why, and the box keeps what was typed to be corrected.
    return std::string("<input type=\"text\" class=\"") + (amount ? "amt" : "txt") + "\" name=\"" + name + "\" size=\"" +
           size + "\" style=\"font-family:Arial\" />";
}

std::string select(Page& page, const std::string& desc) {
    size_t eq = desc.find('=');
    if (eq == std::string::npos) throw Error{"selection list without choices: \"" + desc + "\""};
    std::string name = desc.substr(7, eq - 7);
    addField(page, name);
    std::vector<std::string> options = split(desc.substr(eq + 1), ',');
    for (const std::string& o : options) noteLength(page, name, o.size());
    noteChoices(page, name, desc.substr(eq + 1));
    std::string style = "font-family:Arial";
    if (page.print) {
        // On paper a list prints its value in a box of a fixed width; a
        // province list is wide enough for the province's full name.
        size_t longest = 0;
        for (const std::string& o : options) longest = std::max(longest, o.size());
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        size_t width = lower.find("province") != std::string::npos ? 200 : std::max<size_t>(60, 40 + 8 * longest);
        style += "; width:" + std::to_string(width) + "px";
    }
    // On paper the list's value is a text, read from the left like every text.
    std::string cls = page.print ? " class=\"txt\"" : "";
    std::string out = "<select name=\"" + name + "\"" + cls + " style=\"" + style + "\"><option value=\"\"></option>";
    for (const std::string& o : options)
        out += "<option value=\"" + escape(o) + "\">" + escape(o) + "</option>";
    return out + "</select>";
}

// The wording of a row, with its inline inputs. The widest part of it that
// does not wrap is noted for the page's table.
std::string wording(Page& page, const std::string& text) {
    std::string out;
    size_t pos = 0;
    int piece = 0;  // the width of the part that does not wrap, up to the box last written
    auto widest = [&](int width) { page.widestPiece = std::max(page.widestPiece, width); };
    while (true) {
        size_t open = text.find('{', pos);
        if (open == std::string::npos) break;
        size_t close = text.find('}', open);
        if (close == std::string::npos) throw Error{"unclosed brace"};
        // A box stays on the line of the word before it ("Year"), and boxes
        // parted by one word ("Year [] Month [] Day []") stay on one line,
        // while it fits a narrow frame beside the row's boxes.
        std::string before = text.substr(pos, open - pos);
        std::string desc = trim(text.substr(open + 1, close - open - 1));
        if (desc.rfind("select:", 0) == 0) throw Error{"a selection list stands alone in an amount cell"};
        const std::string end = "</span>";
        const bool oneWord = !trim(before).empty() && trim(before).find(' ') == std::string::npos;
        const int box = boxWidth(desc, false);
        const bool fits = page.print || piece + textWidth(before) + box <= kPieceWidth;
        if (pos > 0 && oneWord && fits && out.size() >= end.size() && out.compare(out.size() - end.size(), end.size(), end) == 0) {
            out.resize(out.size() - end.size());
            out += escape(before) + input(page, desc, false) + end;
            piece += textWidth(before) + box;
        } else {
            size_t cut = before.find_last_of(' ', before.empty() ? 0 : before.size() - 2);
            cut = cut == std::string::npos ? 0 : cut + 1;
            out += escape(before.substr(0, cut));
            out += "<span class=\"keep\">" + escape(before.substr(cut)) + input(page, desc, false) + end;
            piece = textWidth(before.substr(cut)) + box;
        }
        widest(piece);
        pos = close + 1;
    }
    std::istringstream words(text);
    for (std::string word; words >> word;) widest(textWidth(word));
    return out + escape(text.substr(pos));
}

// A text box with words to pick from (a combo box): on screen its choices
// follow it in a DATALIST; on paper it is the box alone.
std::string offered(Page& page, const std::string& desc) {
    size_t eq = desc.find('=');
    if (eq == std::string::npos) throw Error{"a box with words to pick from has none: \"" + desc + "\""};
    std::string box = input(page, desc.substr(5, eq - 5), false);
    if (page.print) return box;
    std::string name = desc.substr(5, desc.find(':', 5) - 5);
    box.insert(box.find(" />"), " list=\"choices_" + name + "\"");
    std::string out = box + "<datalist id=\"choices_" + name + "\">";
    for (const std::string& o : split(desc.substr(eq + 1), ','))
        out += "<option value=\"" + escape(o) + "\"></option>";
    return out + "</datalist>";
}

std::string cell(Page& page, const std::string& desc) {
    if (desc.empty()) return "";
    if (desc.rfind("select:", 0) == 0) return select(page, desc);
    if (desc.rfind("list:", 0) == 0) return offered(page, desc);
    return input(page, desc, desc.rfind("x:", 0) != 0);
}

// A table row; on paper every row has its height, which the preview scales.
std::string openRow(Page& page) {
    ++page.rows;
    return page.print ? "<tr height=\"" + std::to_string(kPrintRowHeight) + "\">" : "<tr>";
}
std::string firstCellStyle(const Page& page) {
    return page.print ? std::string(" style=\"") + kPrintCellHeight + "\"" : std::string();
}

// A cell of a row: its class, its content and, for an amount on screen, the
// heading of its column and whether the column is an even one (the second,
// fourth, sixth), which goes on the right laid out by rows.
struct Cell {
    std::string cls, html, head;
    bool even = false;
};

// The row's cells with the names it answers to: the first cell opens the
// block, the last one closes it. A box under a column heading has the
// heading in a cell of its own before it, which shows where the table is laid
// out by rows.
void row(Page& page, const std::vector<Cell>& cells, const std::string& block) {
    page.html << openRow(page);
    const std::string names = anchors(page, block);
    for (size_t i = 0; i < cells.size(); ++i) {
        std::string id;
        if (!names.empty()) {
            if (i == 0) id = names;
            if (i + 1 == cells.size()) id += (id.empty() ? "" : " ") + std::string("END");
        }
        const std::string side = cells[i].even ? " even" : "";
        if (!cells[i].head.empty() && !cells[i].html.empty())
            page.html << "<td class=\"head" << side << "\">" << escape(cells[i].head) << "</td>";
        page.html << "<td class=\"" << cells[i].cls << side << "\"";
        if (!id.empty()) page.html << " id=\"" << id << "\"";
        if (i == 0) page.html << firstCellStyle(page);
        page.html << ">" << cells[i].html << "</td>";
    }
    page.html << "</tr>\n";
}

const std::string kStyle =
    "body { font-family: Arial, Helvetica, sans-serif; font-size: 13px; margin: 8px; background: #FFFFFF; color: #000000; }\n"
    "table.head { width: 100%; border-collapse: collapse; border-bottom: 2px solid #336699; margin-bottom: 6px; }\n"
    "td.form { font-size: 20px; font-weight: bold; color: #336699; width: 90px; }\n"
    "td.title { font-size: 15px; font-weight: bold; }\n"
    "td.subtitle { font-size: 13px; color: #333333; }\n"
    "table.lines { width: 100%; border-collapse: collapse; margin-bottom: 8px; }\n"
    // A row's boxes stand on the last line of its wording, so that the boxes
    // within the wording come before them in reading order.
    "table.lines td { padding: 2px 4px; border-bottom: 1px solid #E4E8EE; vertical-align: bottom; }\n"
    "td.section { background: #DDE6F0; font-weight: bold; padding-top: 5px; }\n"
    "td.note { color: #333333; font-style: italic; }\n"
    "td.num { width: 44px; font-weight: bold; color: #336699; text-align: right; }\n"
    "td.text { }\n"
    "td.amount { width: " + std::to_string(kAmountCell) + "px; text-align: right; white-space: nowrap; }\n"
    "td.colhead { width: " + std::to_string(kAmountCell) + "px; text-align: center; font-weight: bold; }\n"
    "td.head { display: none; }\n"
    // A box within a wording stays on the line of the word before it.
    "span.keep { white-space: nowrap; }\n"
    "input { border: 1px solid #99A8BB; padding: 1px 2px; }\n"
    "input.amt { text-align: right; }\n"
    "input.txt { text-align: left; }\n"
    "input.tick { text-align: center; font-weight: bold; cursor: pointer; }\n"
    "input[readonly] { background: #EEF1F5; color: #1F3550; border-color: #D3DAE3; caret-color: transparent; }\n"
    "input[readonly]:focus { outline: none; }\n";

// A page on paper: black on white. An INPUT or SELECT becomes a DIV holding
// its value when the page is printed; the DIV keeps the element's class.
const char* kPrintStyle =
    "body { font-family: Arial, Helvetica, sans-serif; font-size: 10pt; margin: 4px 8px; background: #FFFFFF; color: #000000; }\n"
    "table.head { width: 100%; border-collapse: collapse; border-bottom: 2px solid #000000; margin-bottom: 4px; }\n"
    "td.form { font-size: 16pt; font-weight: bold; width: 80px; }\n"
    "td.title { font-size: 12pt; font-weight: bold; }\n"
    "td.subtitle { font-size: 10pt; }\n"
    "table.lines { width: 100%; border-collapse: collapse; margin-bottom: 4px; }\n"
    "table.lines td { padding: 0 4px; border-bottom: 1px solid #000000; vertical-align: middle; }\n"
    "td.section { font-weight: bold; border-top: 1px solid #000000; }\n"
    "td.note { font-style: italic; }\n"
    "td.num { width: 44px; font-weight: bold; text-align: right; }\n"
    "td.amount { width: 120px; text-align: right; white-space: nowrap; }\n"
    "td.colhead { width: 120px; text-align: center; font-weight: bold; }\n"
    "span.keep { white-space: nowrap; }\n"
    "input, select { border: 1px solid #000000; background: #FFFFFF; color: #000000; font-size: 10pt; padding: 0 2px; }\n"
    "td div { display: inline-block; vertical-align: middle; overflow: hidden; white-space: nowrap; padding: 0 2px; }\n"
    ".amt { text-align: right; }\n"
    ".txt { text-align: left; }\n"
    ".tick { text-align: center; font-weight: bold; }\n";

// The page script inlined into every form page (--script).
std::string pageScript;

// The opening of every page written: the document type, the title and the
// style sheet.
std::string pageHead(const std::string& title, const char* style) {
    return "<!DOCTYPE html>\n<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\n"
           "<title>" + escape(title) + "</title>\n<style type=\"text/css\">\n" + style + "</style>\n";
}

struct Description {
    std::string path;
    std::string form;
    std::vector<std::string> files;
    std::vector<std::pair<int, std::string>> lines;  // line number, text
};

// The lines of a description file that say something, trimmed, with their
// line numbers (blank lines and "#" comments are skipped).
std::vector<std::pair<int, std::string>> descriptionLines(const fs::path& path) {
    std::vector<std::pair<int, std::string>> out;
    std::ifstream in(path);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::string t = trim(line);
        if (!t.empty() && t[0] != '#') out.emplace_back(n, t);
    }
    return out;
}

Description read(const fs::path& path) {
    Description d;
    d.path = path.string();
    for (const auto& [n, t] : descriptionLines(path)) {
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

// One sheet of a page on paper (the editor page is one sheet): its document
// and its rows.
struct Sheet {
    std::string html;
    int rows = 0;
};

std::vector<Sheet> generate(const Description& d, const std::string& file, bool print) {
    Page page;
    page.form = d.form;
    page.file = file;
    page.print = print;
    std::string title, subtitle;
    int columns = 2;
    std::vector<std::string> columnHeads;  // the headings over the amount columns of the rows below
    double zoom = 1;
    bool tableOpen = false;
    std::ostringstream& h = page.html;
    // The rows under one set of column headings, the headings' own and their
    // sections' among them, make one table, so that its columns line up with
    // the headings whatever the frame; without headings, each section is a
    // table of its own. A screen page's table that a narrow frame cannot take
    // whole gets the class of the widest frame it is laid out by rows in (and
    // of the widest it takes one box to a line in), and the page the rules of
    // those classes. The tables under one set of columns take the classes of
    // the widest of them, so that they are laid out by rows together.
    TableWidths widths;
    size_t tableAt = 0;  // where the table being written starts in the page
    std::vector<size_t> columnsTables;  // where each table under the columns starts
    int columnsFrame = 0, columnsBox = 0, columnsHeadingWord = 0;  // the most one of them needs
    std::set<int> byRowsUpTo, oneToALineUpTo;
    auto openTable = [&] {
        if (tableOpen) return;
        widths = {};
        page.widestPiece = 0;
        tableAt = h.str().size();
        h << "<table class=\"lines\">\n";
        tableOpen = true;
    };
    auto closeTable = [&] {
        if (!tableOpen) return;
        h << "</table>\n";
        tableOpen = false;
        if (print) return;
        widths.wording = page.widestPiece;
        columnsTables.push_back(tableAt);
        columnsFrame = std::max(columnsFrame, widths.frame());
        columnsBox = std::max(columnsBox, widths.box());
        columnsHeadingWord = std::max(columnsHeadingWord, widths.headingWord);
    };
    // The columns end (new columns, or the page): their tables take their classes.
    auto fitColumns = [&] {
        // Laid out by rows together, the tables share their tracks: the widest
        // box of any of them beside the longest heading word of any.
        TableWidths most;
        most.headingWord = std::exchange(columnsHeadingWord, 0);
        most.columns = {std::exchange(columnsBox, 0)};
        const int frame = std::exchange(columnsFrame, 0), one = std::min(frame, most.twoToALine());
        const int box = most.box(), heading = most.heading();
        const std::vector<size_t> tables = std::exchange(columnsTables, {});
        if (tables.empty()) return;
        // However narrow the window makes the frame: below the width a table
        // needs, its rows fall to the lines of their own.
        std::string fit = " fit-" + std::to_string(frame) + " one-" + std::to_string(one);
        byRowsUpTo.insert(frame);
        oneToALineUpTo.insert(one);
        fit += "\" style=\"--box:" + std::to_string(box + kCellPadding) + "px; --head:" + std::to_string(heading) + "px";
        std::string text = h.str();
        for (auto at = tables.rbegin(); at != tables.rend(); ++at)
            text.insert(*at + std::string("<table class=\"lines").size(), fit);
        h.str(text);
        h.seekp(0, std::ios_base::end);
    };
    auto section = [&](const std::string& heading) {
        openTable();
        h << openRow(page) << "<td class=\"section\" colspan=\"" << columns + 2 << "\"" << firstCellStyle(page) << ">"
          << escape(heading) << "</td></tr>\n";
    };
    std::vector<Sheet> sheets;
    auto endSheet = [&] {
        fitColumns();
        std::ostringstream out;
        std::string style = print ? kPrintStyle : kStyle;
        for (int frame : byRowsUpTo) style += byRows(frame);
        for (int frame : oneToALineUpTo) style += oneToALine(frame);
        byRowsUpTo.clear();
        oneToALineUpTo.clear();
        if (print && zoom < 1) {
            char z[48];
            std::snprintf(z, sizeof z, "body { zoom: %.2f; }\n", zoom);
            style += z;
        }
        // The blank page is no form: its heading has no form name (no code word).
        const std::string formName = d.form == "BLANK" ? "" : d.form;
        out << pageHead(formName.empty() ? title : formName + " - " + title, style.c_str());
        if (!print) out << "<script type=\"text/javascript\">\n" << pageScript << "</script>\n";
        out << "</head>\n<body>\n"
            << "<table class=\"head\"><tr><td class=\"form\" rowspan=\"2\">" << escape(formName) << "</td><td class=\"title\">"
            << escape(title) << "</td></tr><tr><td class=\"subtitle\">" << escape(subtitle) << "</td></tr></table>\n"
            << h.str() << "</body>\n</html>\n";
        sheets.push_back({out.str(), page.rows});
        h.str("");
        page.rows = 0;
        zoom = 1;
    };
    for (const auto& [n, text] : d.lines) {
        try {
            std::string t = text;
            if (!wanted(t, file) || t.empty()) continue;
            if (t == "break" || t.rfind("break ", 0) == 0) {
                if (!print) continue;
                closeTable();
                endSheet();
                if (t != "break") section(trim(t.substr(6)));
            } else if (t.rfind("title ", 0) == 0) title = trim(t.substr(6));
            else if (t.rfind("subtitle ", 0) == 0) subtitle = trim(t.substr(9));
            else if (t.rfind("paper ", 0) == 0) {
                zoom = std::stod(t.substr(6));
                if (!(zoom >= 0.3 && zoom <= 1)) throw Error{"paper zoom must be 0.3 to 1"};
            } else if (t.rfind("columns ", 0) == 0) {
                columnHeads.clear();
                columns = std::stoi(t.substr(8));
                if (columns < 1 || columns > 6) throw Error{"columns must be 1 to 6"};
                closeTable();
                fitColumns();
            } else if (t.rfind("==", 0) == 0) {
                if (columnHeads.empty()) closeTable();
                page.section = trim(t.substr(2));
                section(page.section);
            } else {
                std::string block;
                if (t[0] == '@') {
                    size_t sp = t.find(' ');
                    block = t.substr(1, sp == std::string::npos ? std::string::npos : sp - 1);
                    if (!validName(block) || block == "END") throw Error{"bad block name"};
                    t = sp == std::string::npos ? "" : trim(t.substr(sp + 1));
                }
                openTable();
                std::vector<Cell> cells;
                if (t.rfind("--", 0) == 0) {
                    noteLabels(page, "", trim(t.substr(2)));
                    const std::string text = wording(page, trim(t.substr(2)));
                    const std::string names = anchors(page, block);
                    h << openRow(page) << "<td class=\"note\" colspan=\"" << columns + 2 << "\""
                      << (names.empty() ? "" : " id=\"" + names + " END\"") << firstCellStyle(page) << ">" << text
                      << "</td></tr>\n";
                    continue;
                }
                bool heads = t.rfind("^^", 0) == 0;
                auto parts = split(heads ? t.substr(2) : t, '|');
                if (parts.size() < 2) throw Error{"a line needs a number and a wording: \"" + t + "\""};
                if (static_cast<int>(parts.size()) > columns + 2) throw Error{"more amount cells than columns"};
                if (heads) {
                    columnHeads.assign(parts.begin() + 2, parts.end());
                    for (const std::string& head : columnHeads) {
                        std::istringstream words(head);
                        for (std::string word; words >> word;) widths.headingWord = std::max(widths.headingWord, textWidth(word));
                    }
                } else {
                    noteLabels(page, parts[0], parts[1], std::vector<std::string>(parts.begin() + 2, parts.end()),
                               columnHeads);
                }
                cells.push_back({"num", escape(parts[0]), ""});
                cells.push_back({"text", heads ? escape(parts[1]) : wording(page, parts[1]), ""});
                widths.columns.resize(static_cast<size_t>(columns));
                for (int c = 0; c < columns; ++c) {
                    std::string desc = static_cast<size_t>(c + 2) < parts.size() ? parts[static_cast<size_t>(c + 2)] : "";
                    if (heads) {
                        cells.push_back({"colhead", escape(desc), ""});
                        continue;
                    }
                    const size_t column = static_cast<size_t>(c);
                    // Under column headings, every column of boxes has its own.
                    const std::string head = column < columnHeads.size() ? oneLine(columnHeads[column]) : "";
                    if (!columnHeads.empty() && head.empty() && !trim(desc).empty())
                        throw Error{"column " + std::to_string(c + 1) + " has boxes but no heading"};
                    cells.push_back({"amount", cell(page, desc), page.print ? "" : head, !page.print && c % 2 == 1});
                    widths.columns[column] = std::max(widths.columns[column], boxWidth(desc, true));
                }
                row(page, cells, block);
            }
        } catch (const Error& e) {
            throw Error{d.path + ":" + std::to_string(n) + ": " + e.text};
        }
    }
    closeTable();
    endSheet();
    return sheets;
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

// ---- Print pages

const std::vector<std::string> kProvinces = [] {
    std::vector<std::string> codes;
    for (const qm::Province& p : qm::provinces) codes.emplace_back(p.code);
    return codes;
}();

bool isProvince(const std::string& code) { return qm::isProvinceCode(code); }

// One page of a form: the page file of every province and the one for the others.
struct FormPage {
    int number = 1;
    std::string base;                    // the page file for any province without its own
    std::map<std::string, std::string> byProvince;

    const std::string& file(const std::string& province) const {
        auto it = byProvince.find(province);
        return it == byProvince.end() ? base : it->second;
    }
};

// The page of the form a file shows: "T1-3-ON" is page 3 of T1, "ID-ON" and
// "RL-1" (the form RL-1) page 1, "DONATE-2" page 2.
int pageNumber(const std::string& form, const std::string& file) {
    auto digitsAt = [&](size_t pos) {
        size_t end = pos;
        while (end < file.size() && std::isdigit(static_cast<unsigned char>(file[end]))) ++end;
        return end > pos && (end == file.size() || file[end] == '-') ? std::stoi(file.substr(pos, end - pos)) : 0;
    };
    if (file == form) return 1;
    if (file.rfind(form + "-", 0) == 0) {
        int n = digitsAt(form.size() + 1);
        return n > 0 ? n : 1;
    }
    size_t dash = file.rfind('-');
    int n = dash == std::string::npos ? 0 : digitsAt(dash + 1);
    return n > 0 ? n : 1;
}

// A description's page: its first file that is not another one's province
// edition is the base, "<base>-<code>" the edition of a province.
FormPage formPage(const Description& d) {
    FormPage p;
    std::set<std::string> files(d.files.begin(), d.files.end());
    for (const std::string& f : d.files) {
        size_t dash = f.rfind('-');
        bool edition = dash != std::string::npos && isProvince(f.substr(dash + 1)) && files.count(f.substr(0, dash));
        if (edition) p.byProvince[f.substr(dash + 1)] = f;
        else if (p.base.empty()) p.base = f;
    }
    if (p.base.empty()) p.base = d.files.front();
    p.number = pageNumber(d.form, p.base);
    return p;
}

// The IFRAME class by the rows of the page: the preview scales the rows of a
// "small" page to 0.8, "medium" to 0.6 and "large" to 0.4 of their height, and
// leaves a "full" page as it is, so that every page fits on one sheet.
std::string printClass(int rows) {
    if (rows <= 26) return "full";
    if (rows <= 33) return "small";
    if (rows <= 45) return "medium";
    return "large";
}

const char* kPrintPageStyle =
    "body { margin: 0; background: #FFFFFF; color: #000000; font-family: Arial, Helvetica, sans-serif; }\n"
    "#header, #footer { font-size: 9pt; white-space: nowrap; overflow: hidden; height: 14pt; }\n"
    "#header { page-break-before: always; }\n"
    "#header:first-child { page-break-before: auto; }\n"
    "iframe { display: block; width: 100%; height: 960px; border: 0; }\n";

// A print page: header, IFRAME and footer for each paper page.
std::string printPage(const std::string& name, const std::vector<std::pair<std::string, std::string>>& frames) {
    std::ostringstream out;
    out << pageHead(name, kPrintPageStyle) << "</head>\n<body>\n";
    for (const auto& [file, cls] : frames)
        out << "<div id=\"header\"><span></span></div>\n"
            << "<iframe class=\"" << cls << "\" src=\"pages/" << escape(file) << ".htm\" width=\"100%\" height=\"960\" frameborder=\"0\" scrolling=\"no\"></iframe>\n"
            << "<div id=\"footer\"><span></span></div>\n";
    out << "</body>\n</html>\n";
    return out.str();
}

// Removes the .htm files of a folder that this run did not write.
void removeStale(const fs::path& folder, const std::set<std::string>& keep) {
    for (const auto& e : fs::directory_iterator(folder)) {
        if (!e.is_regular_file() || e.path().extension() != ".htm") continue;
        if (!keep.count(e.path().filename().string())) {
            std::error_code ec;
            fs::remove(e.path(), ec);
        }
    }
}

// The list of page files beside the pages, read by the editor, printing and
// the tests: a line per page of a form, "form<TAB>page<TAB>file" and then
// "<TAB>CODE=file" for each province with its own edition of the page.
std::string pageList(const std::vector<Description>& descriptions) {
    std::map<std::pair<std::string, int>, FormPage> pages;
    for (const Description& d : descriptions) {
        FormPage p = formPage(d);
        if (!pages.emplace(std::make_pair(d.form, p.number), p).second)
            throw Error{d.path + ": page " + std::to_string(p.number) + " of " + d.form + " is also described elsewhere"};
    }
    std::ostringstream out;
    out << "# Written by pagegen: form, page, page file, then CODE=file for each province's own edition.\n";
    for (const auto& [key, page] : pages) {
        out << key.first << '\t' << key.second << '\t' << page.base;
        for (const auto& [province, file] : page.byProvince) out << '\t' << province << '=' << file;
        out << '\n';
    }
    return out.str();
}

void writePrintPages(const std::vector<Description>& descriptions, const fs::path& dst) {
    std::map<std::string, std::vector<std::pair<FormPage, const Description*>>> forms;
    for (const Description& d : descriptions) forms[d.form].emplace_back(formPage(d), &d);
    for (auto& [form, pages] : forms)
        std::sort(pages.begin(), pages.end(),
                  [](const auto& a, const auto& b) { return std::tie(a.first.number, a.first.base) < std::tie(b.first.number, b.first.base); });

    fs::create_directories(dst / "pages");
    // page file -> the file and IFRAME class of each of its sheets; a sheet
    // after the first is "<page file>-sheet<N>".
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> frames;
    auto sheets = [&](const Description* d, const std::string& file) {
        auto it = frames.find(file);
        if (it == frames.end()) {
            std::vector<std::pair<std::string, std::string>> made;
            for (const Sheet& sheet : generate(*d, file, true)) {
                std::string name = made.empty() ? file : file + "-sheet" + std::to_string(made.size() + 1);
                write(dst / "pages" / (name + ".htm"), sheet.html);
                made.emplace_back(name, printClass(sheet.rows));
            }
            it = frames.emplace(file, std::move(made)).first;
        }
        return it->second;
    };

    std::set<std::string> written = {"ALL.htm", "ALLPRT.htm"};
    for (const auto& [form, pages] : forms) {
        if (form == "ID" || form == "BLANK") continue;
        // The print pages the Print command names for this form: the one for
        // no province, and each province's own, showing its page files.
        std::vector<std::string> provinces = kProvinces;
        provinces.insert(provinces.begin(), "");
        std::set<std::string> names;
        for (const std::string& province : provinces) {
            std::string name = qm::printPageName(form, province);
            if (!names.insert(name).second) continue;  // the page of an earlier province
            std::vector<std::pair<std::string, std::string>> list;
            // The first page of the T1 carries the identification.
            auto add = [&](const std::vector<std::pair<std::string, std::string>>& more) {
                list.insert(list.end(), more.begin(), more.end());
            };
            if (form == "T1" && forms.count("ID")) {
                const auto& id = forms.at("ID").front();
                add(sheets(id.second, id.first.file(province)));
            }
            for (const auto& [page, d] : pages) add(sheets(d, page.file(province)));
            if (!written.insert(name + ".htm").second) throw Error{"print page " + name + " made twice"};
            write(dst / (name + ".htm"), printPage(name, list));
        }
    }
    std::set<std::string> pageFiles;
    for (const auto& [file, made] : frames)
        for (const auto& [name, cls] : made) pageFiles.insert(name + ".htm");
    removeStale(dst, written);
    removeStale(dst / "pages", pageFiles);
}

// ---- Help pages

const char* kHelpStyle =
    "body { font-family: Arial, Helvetica, sans-serif; font-size: 13px; margin: 12px 16px; color: #000000; background: #FFFFFF; }\n"
    "h1 { font-size: 17px; color: #336699; border-bottom: 2px solid #336699; padding-bottom: 4px; }\n"
    "h2 { font-size: 14px; margin: 14px 0 4px; }\n"
    "p { margin: 4px 0 8px; line-height: 1.4; }\n"
    "p.q { font-weight: bold; margin-top: 12px; }\n";

// The figures of the year a help text may quote by name.
const std::map<std::string, double, std::less<>> kHelpFigures = {
    {"basicAmount", qm::year::basicAmount},
    {"pensionAmount", qm::year::pensionAmount},
    {"adoptionMaximum", qm::year::adoptionMaximum},
    {"employmentAmount", qm::year::employmentAmount},
    {"sppMaximum", qm::year::t1Line209Cap},
    {"tuitionTransferMaximum", qm::year::s11MaxTransfer},
    {"politicalCreditMaximum", qm::year::politicalCreditMaximum},
    {"labourFundsMaximum", qm::year::labourFundsMaximum},
    {"fitnessLimit", qm::year::s5FitnessLimit},
    {"renovationThreshold", qm::year::s12Line4},
    {"renovationLimit", qm::year::s12Limit},
    {"homeBuyersAmount", qm::year::s1Line369Cap},
    {"rrspOverContributionAllowance", qm::year::rrspOverContributionAllowance},
};

// A help text with each "{name}" replaced by the year's figure of that name.
std::string withFigures(const std::string& text) {
    std::string out;
    size_t at = 0;
    for (size_t open; (open = text.find('{', at)) != std::string::npos;) {
        size_t close = text.find('}', open);
        if (close == std::string::npos) throw Error{"\"{\" without \"}\""};
        const std::string name = text.substr(open + 1, close - open - 1);
        auto figure = kHelpFigures.find(name);
        if (figure == kHelpFigures.end()) throw Error{"no figure of the year named \"" + name + "\""};
        out += text.substr(at, open - at) + qm::year::dollarText(figure->second);
        at = close + 1;
    }
    return out + text.substr(at);
}

// Writes the help pages of one description file; returns the files written
// (relative to the data folder).
std::vector<std::string> writeHelp(const fs::path& path, const fs::path& dataFolder) {
    std::vector<std::string> written;
    std::string folder, name, title;
    std::ostringstream body;
    auto flush = [&] {
        if (name.empty()) return;
        if (body.str().empty()) throw Error{"help page " + name + " is empty"};
        std::string rel = folder.empty() ? name + ".htm" : folder + "/" + name + ".htm";
        fs::create_directories(dataFolder / fs::path(rel).parent_path());
        write(dataFolder / rel, pageHead(title, kHelpStyle) + "</head>\n<body>\n<h1>" + escape(title) + "</h1>\n" +
                                    body.str() + "</body>\n</html>\n");
        written.push_back(rel);
        body.str("");
        name.clear();
    };
    auto section = [&](const char* heading, const std::string& text) {
        body << "<h2>" << heading << "</h2>\n<p>" << escape(withFigures(text)) << "</p>\n";
    };
    for (const auto& [n, t] : descriptionLines(path)) {
        try {
            size_t sp = t.find(' ');
            std::string key = t.substr(0, sp);
            std::string rest = sp == std::string::npos ? "" : trim(t.substr(sp + 1));
            if (key == "folder") {
                flush();
                for (const auto& part : fs::path(rest))
                    if (part == ".." || part.is_absolute() || part.has_root_name()) throw Error{"folder outside the data folder"};
                folder = rest;
            } else if (key == "page") {
                flush();
                auto parts = split(rest, '|');
                if (parts.size() != 2 || parts[1].empty()) throw Error{"page NAME | TITLE"};
                name = parts[0];
                title = parts[1];
                if (!std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }) || name.empty())
                    throw Error{"bad page name \"" + name + "\""};
            } else if (name.empty()) {
                throw Error{"text before the first page"};
            } else if (key == "for") {
                section("What the line is for", rest);
            } else if (key == "from") {
                section("Where the amount comes from", rest);
            } else if (key == "slip") {
                section("Which slip box", rest);
            } else if (key == "q") {
                body << "<p class=\"q\">" << escape(withFigures(rest)) << "</p>\n";
            } else if (key == "a") {
                body << "<p>" << escape(withFigures(rest)) << "</p>\n";
            } else {
                body << "<p>" << escape(withFigures(t)) << "</p>\n";
            }
        } catch (const Error& e) {
            throw Error{path.string() + ":" + std::to_string(n) + ": " + e.text};
        }
    }
    flush();
    return written;
}

// Writes the help pages of every *.help file of a folder.
void writeHelpPages(const fs::path& src, const fs::path& dataFolder) {
    std::vector<fs::path> paths;
    for (const auto& e : fs::directory_iterator(src))
        if (e.path().extension() == ".help") paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    std::map<std::string, std::string> made;  // page -> description
    for (const fs::path& p : paths)
        for (const std::string& rel : writeHelp(p, dataFolder))
            if (!made.emplace(rel, p.string()).second) throw Error{p.string() + ": help page " + rel + " is also made by " + made[rel]};
}

// ---- Interview pages

const char* kInterviewStyle =
    "body { font-family: Arial, sans-serif; font-size: 13px; margin: 12px; }\n"
    "h1 { font-size: 17px; margin: 4px 0 10px; }\n"
    "p { margin: 6px 0; line-height: 1.4; }\n"
    "p.who { color: #555; margin: 0; }\n"
    "p.q label { margin-right: 14px; }\n"
    "p.nav { margin-top: 18px; }\n"
    "p.nav img, li img { cursor: pointer; }\n"
    "a:focus, input:focus, button:focus { outline: 2px solid #3b73d8; outline-offset: 1px; }\n"
    "#bin { border: 1px dashed #999; padding: 6px; margin: 6px 0; color: #555; }\n";

// Flag, form and callback names: letters, digits and "_-()" ("T4A(OAS)").
bool validId(const std::string& s) {
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '(' || c == ')';
    });
}

// The lines that "second" and "spouse" put in a row of their own, shown only
// with two returns or only to a person with a spouse; the row's id is the marker.
const std::set<std::string> kRowMarkers = {"second", "spouse"};
const std::set<std::string> kRowKinds = {"p", "q", "x", "both", "go", "error", "amount", "value", "button", "link"};

// "KEY | TEXT" of an interview line, the key checked.
std::pair<std::string, std::string> keyed(const std::string& rest, const char* what) {
    auto parts = split(rest, '|');
    if (parts.size() != 2 || !validId(parts[0])) throw Error{std::string(what) + " | TEXT"};
    return {parts[0], parts[1]};
}

// Writes the interview pages of one description file; returns the files
// written (relative to the data folder). Each page's title goes into `titles`.
std::vector<std::string> writeInterview(const fs::path& path, const fs::path& dataFolder,
                                        std::map<std::string, std::string>& titles) {
    std::vector<std::string> written;
    std::string name, title, block;  // block: the id of the open "if" span
    bool isTemplate = false;
    std::vector<std::string> body;   // the lines of the page
    auto flush = [&] {
        if (name.empty()) return;
        if (!block.empty()) throw Error{"page " + name + ": block " + block + " has no end"};
        std::string rel = std::string("Interview/") + (isTemplate ? "templat/" : "") + name + ".htm";
        std::vector<std::string> lines;
        std::istringstream head(pageHead(title, kInterviewStyle) +
                                "<script type=\"text/javascript\" src=\"interview.js\"></script>\n</head>\n<body>\n"
                                "<p class=\"who\"><span id=\"couple\"></span></p>\n<h1>" + escape(title) + "</h1>\n");
        for (std::string l; std::getline(head, l);) lines.push_back(l);
        lines.insert(lines.end(), body.begin(), body.end());
        lines.push_back("<p class=\"nav\"><a href=\"#\"><img src=\"images/back.bmp\" title=\"BACK\" alt=\"Back\"></a>&nbsp;"
                        "<a href=\"#\" rel=\"next\"><img src=\"images/forward.bmp\" title=\"FORWARD\" alt=\"Next\"></a>&nbsp;"
                        "<a href=\"#\"><img src=\"images/jump.bmp\" title=\"QUICK JUMP\" alt=\"Pages visited\"></a></p>");
        lines.push_back("</body>");
        lines.push_back("</html>");
        std::string text;
        for (const std::string& l : lines) text += l + (isTemplate ? "\r\n" : "\n");
        fs::create_directories(dataFolder / fs::path(rel).parent_path());
        write(dataFolder / rel, text);
        written.push_back(rel);
        titles[name] = title;
        body.clear();
        name.clear();
        isTemplate = false;
    };
    for (const auto& [n, t] : descriptionLines(path)) {
        try {
            size_t sp = t.find(' ');
            std::string key = t.substr(0, sp);
            std::string rest = sp == std::string::npos ? "" : trim(t.substr(sp + 1));
            // "second KIND ..." and "spouse KIND ...": the line's content goes
            // in a row of that id, which the interview hides when it does not apply.
            const size_t rowFrom = body.size();
            std::string rowId;
            if (kRowMarkers.count(key)) {
                const size_t kindEnd = rest.find(' ');
                const std::string kind = rest.substr(0, kindEnd);
                if (kRowKinds.count(kind)) {
                    rowId = key;
                    key = kind;
                    rest = kindEnd == std::string::npos ? "" : trim(rest.substr(kindEnd + 1));
                } else if (key == "spouse") {
                    throw Error{"spouse KIND ..."};
                }
            }
            if (key == "page") {
                flush();
                auto parts = split(rest, '|');
                if (parts.size() != 2 || parts[1].empty() || !validName(parts[0])) throw Error{"page NAME | TITLE"};
                name = parts[0];
                title = parts[1];
                continue;
            }
            if (name.empty()) throw Error{"text before the first page"};
            if (key == "template") {
                isTemplate = true;
            } else if (key == "p") {
                body.push_back("<p>" + escape(rest) + "</p>");
            } else if (key == "q") {
                auto [flag, text] = keyed(rest, "q FLAG");
                body.push_back("<p class=\"q\">" + escape(text) + "<br>");
                body.push_back("<label><input type=\"radio\" name=\"" + flag + "\" id=\"" + flag + "Yes\"> Yes</label>"
                               "<label><input type=\"radio\" name=\"" + flag + "\" id=\"" + flag + "No\"> No</label></p>");
            } else if (key == "answer") {
                auto parts = split(rest, '|');
                std::istringstream ss(parts.empty() ? std::string() : parts[0]);
                std::string yes, no, extra;
                ss >> yes >> no >> extra;
                if (parts.size() != 2 || !validId(yes) || !validId(no) || !extra.empty()) throw Error{"answer YES NO | TEXT"};
                const std::string group = "field_" + yes;
                body.push_back("<p class=\"q\">" + escape(parts[1]) + "<br>");
                body.push_back("<label><input type=\"radio\" name=\"" + group + "\" id=\"field_" + yes + "\"> Yes</label>"
                               "<label><input type=\"radio\" name=\"" + group + "\" id=\"field_" + no + "\"> No</label></p>");
            } else if (key == "x") {
                auto [flag, text] = keyed(rest, "x FLAG");
                body.push_back("<p><label><input type=\"checkbox\" id=\"" + flag + "\"> " + escape(text) + "</label></p>");
            } else if (key == "both") {
                auto [flag, text] = keyed(rest, "both FLAG");
                // Each box is named by the words beside it and whose return it answers for.
                body.push_back("<table><tr><td><input type=\"checkbox\" id=\"" + flag + "_1\"></td><td><label for=\"" + flag +
                               "_1\">" + escape(text) + " (<span id=\"couple1\">you</span>)</label></td></tr>");
                body.push_back("<tr id=\"second\"><td><input type=\"checkbox\" id=\"" + flag + "_2\"></td><td><label for=\"" + flag +
                               "_2\">" + escape(text) + " (<span id=\"couple2\">your spouse</span>)</label></td></tr></table>");
            } else if (key == "go") {
                auto [form, text] = keyed(rest, "go KEY");
                body.push_back("<p><a href=\"#\"><img border=\"0\" src=\"images/circle3.bmp\" title=\"go_" + form +
                               "\" alt=\"Go\" align=\"absmiddle\"></a>&nbsp;" + escape(text) + "</p>");
            } else if (key == "error") {
                auto [id, text] = keyed(rest, "error ID");
                if (split(id, '_').size() < 2 || split(id, '_').size() > 3) throw Error{"error id FORM_BLOCK[_PAGE]"};
                body.push_back("<p><a href=\"error.htm\" id=\"" + id + "\">" + escape(text) + "</a></p>");
            } else if (key == "copies") {
                auto [form, text] = keyed(rest, "copies FORM");
                // The add icon names what it adds: a page may have several.
                const std::string adds = escape("Add a copy: " + text);
                body.push_back("<p>" + escape(text) + "&nbsp;<a href=\"#\"><img border=\"0\" src=\"images/add.bmp\" id=\"frm_" + form +
                               "\" title=\"" + adds + "\" alt=\"" + adds + "\" align=\"absmiddle\"></a></p>");
                body.push_back("<ul id=\"form_" + form + "\"></ul>");
                body.push_back("<div id=\"bin\">To delete a copy, drag it here.</div>");
            } else if (key == "amount" || key == "value") {
                auto [id, text] = keyed(rest, key == "amount" ? "amount FIELD" : "value NAME");
                body.push_back("<p>" + escape(text) + " <b><span id=\"" + (key == "amount" ? "fieldvalue_" : "functionvalue_") + id +
                               "\"></span></b></p>");
            } else if (key == "button") {
                auto [id, text] = keyed(rest, "button ID");
                body.push_back("<p><button id=\"" + id + "\">" + escape(text) + "</button></p>");
            } else if (key == "link") {
                auto parts = split(rest, '|');
                if (parts.size() != 2 || !(parts[0].rfind("https://", 0) == 0 || parts[0].rfind("http://", 0) == 0) ||
                    parts[0].find_first_of("\"<> ") != std::string::npos)
                    throw Error{"link http(s)://ADDRESS | TEXT"};
                body.push_back("<p><a href=\"" + parts[0] + "\" target=\"_blank\">" + escape(parts[1]) + "</a></p>");
            } else if (key == "second") {
                body.push_back("<table><tr id=\"second\"><td>" + escape(rest) + "</td></tr></table>");
            } else if (key == "if") {
                std::istringstream ss(rest);
                std::string kind, callback;
                ss >> kind >> callback;
                if (!validId(callback) || (kind != "field" && kind != "function" && kind != "pagefunction"))
                    throw Error{"if field|function|pagefunction NAME"};
                if (kind == "pagefunction" && !isTemplate) throw Error{"pagefunction blocks are only in templates"};
                if (!block.empty()) throw Error{"blocks do not nest"};
                block = "show" + kind + "_" + callback;
                // A template's marker line is the span alone; a page's span hides its children.
                body.push_back("<span id=\"" + block + "\">");
                if (!isTemplate) body.push_back("<div>");
            } else if (key == "end") {
                if (block.empty()) throw Error{"end without if"};
                if (!isTemplate) body.push_back("</div>");
                body.push_back("</span>");
                block.clear();
            } else {
                throw Error{"unknown line \"" + key + "\""};
            }
            if (!rowId.empty()) {
                body.insert(body.begin() + static_cast<std::ptrdiff_t>(rowFrom), "<table><tr id=\"" + rowId + "\"><td>");
                body.push_back("</td></tr></table>");
            }
        } catch (const Error& e) {
            throw Error{path.string() + ":" + std::to_string(n) + ": " + e.text};
        }
    }
    flush();
    return written;
}

// Writes the interview pages of every *.iv file of a folder.
void writeInterviewPages(const fs::path& src, const fs::path& dataFolder) {
    std::vector<fs::path> paths;
    for (const auto& e : fs::directory_iterator(src))
        if (e.path().extension() == ".iv") paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    std::map<std::string, std::string> made;  // page -> description
    std::map<std::string, std::string> titles;  // page name -> title
    for (const fs::path& p : paths)
        for (const std::string& rel : writeInterview(p, dataFolder, titles))
            if (!made.emplace(rel, p.string()).second) throw Error{p.string() + ": interview page " + rel + " is also made by " + made[rel]};
    std::string list;
    for (const auto& [name, title] : titles) list += name + "\t" + title + "\n";
    write(dataFolder / "Interview/titles.lst", list);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string script;
    if (args.size() >= 2 && args[0] == "--script") {
        script = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    const bool helpOnly = args.size() == 3 && args[0] == "--help";
    if (!helpOnly && (script.empty() || (args.size() != 2 && args.size() != 3))) {
        std::cerr << "usage: pagegen --script <page script> <descriptions folder> <pages folder> [<print folder>]\n"
                     "       pagegen --help <help descriptions folder> <data folder>\n";
        return 2;
    }
    try {
        if (helpOnly) {
            writeHelpPages(args[1], args[2]);
            return 0;
        }
        {
            std::ifstream in(script, std::ios::binary);
            if (!in) throw Error{"cannot read " + script};
            pageScript.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        fs::path src = args[0], dst = args[1];
        fs::create_directories(dst);
        std::vector<fs::path> paths;
        for (const auto& e : fs::directory_iterator(src))
            if (e.path().extension() == ".page") paths.push_back(e.path());
        std::sort(paths.begin(), paths.end());
        std::map<std::string, std::string> made;  // page file -> description
        std::vector<Description> descriptions;
        for (const fs::path& p : paths) {
            Description d = read(p);
            for (const std::string& f : d.files) {
                if (!made.emplace(f, d.path).second) throw Error{d.path + ": page file " + f + " is also made by " + made[f]};
                write(dst / (f + ".htm"), generate(d, f, false).front().html);
            }
            descriptions.push_back(std::move(d));
        }
        write(dst / "pages.lst", pageList(descriptions));
        {
            std::ostringstream lengths;
            lengths << "# Written by pagegen: form, field, the most characters its boxes take.\n";
            for (const auto& [key, length] : boxLengths) lengths << key.first << '\t' << key.second << '\t' << length << '\n';
            write(dst / "lengths.lst", lengths.str());
            qualifySharedWords();
            std::ostringstream labels;
            labels << "# Written by pagegen: form, field, the box's label as its page shows it.\n";
            for (const auto& [key, label] : boxLabels) labels << key.first << '\t' << key.second << '\t' << label << '\n';
            write(dst / "labels.lst", labels.str());
            std::ostringstream lists;
            lists << "# Written by pagegen: form, field, the choices of its selection list, parted by commas.\n";
            for (const auto& [key, choices] : boxChoices) lists << key.first << '\t' << key.second << '\t' << choices << '\n';
            write(dst / "lists.lst", lists.str());
        }
        if (args.size() == 3) writePrintPages(descriptions, args[2]);
        if (fs::is_directory(src / "help")) {
            fs::path pagesFolder = fs::absolute(dst).lexically_normal();
            if (!pagesFolder.has_filename()) pagesFolder = pagesFolder.parent_path();
            writeHelpPages(src / "help", pagesFolder.parent_path());
        }
        if (fs::is_directory(src / "interview")) {
            fs::path pagesFolder = fs::absolute(dst).lexically_normal();
            if (!pagesFolder.has_filename()) pagesFolder = pagesFolder.parent_path();
            writeInterviewPages(src / "interview", pagesFolder.parent_path());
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
