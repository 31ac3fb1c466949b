// The filing interpreter: loads the rule tables, walks the structure table of
// "X12" and builds each group of the filing file from the rule table of the
// sheet being filed.
#include <fstream>
#include <sstream>

#include "filing/Filing.h"
#include "filing/Interpreter.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"
#include "review/Review.h"

namespace qm {

namespace {

// The rows of a table file, cut at each CR LF; a file that cannot be read has none.
std::vector<std::string> tableRows(const std::string& path) {
    std::vector<std::string> rows;
    std::ifstream in(path, std::ios::binary);
    if (!in) return rows;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    std::size_t start = 0;
    for (;;) {
        std::size_t end = s.find("\r\n", start);
        if (end == std::string::npos) {
            // What follows the last CR LF is a row too: "a\r\n" gives "a" and an empty row, and an
            // empty file gives one empty row. loadTable counts such rows but keeps none.
            rows.push_back(s.substr(start));
            break;
        }
        rows.push_back(s.substr(start, end - start));
        start = end + 2;
    }
    return rows;
}

// The columns of a row, cut at each tab.
std::vector<std::string> columns(const std::string& row) {
    std::vector<std::string> cols;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = row.find('\t', start);
        // A row with n tabs gives n + 1 columns, empty ones included, so a cell keeps its position
        // and cols[0] exists even for an empty row.
        cols.push_back(row.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return cols;
}

// Blanks and tabs removed at both ends.
std::string trimBlanks(std::string_view s) {
    // Both searches fail together on a text of blanks, so testing b alone covers e.
    std::size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b, e - b + 1));
}

// Upper case, also for the accented letters of Latin-1 (the letters the filing file can hold).
std::string upperCaseLatin(std::string_view s) {
    std::string out = upperCase(s);
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        // The text is UTF-8, where these letters are pairs led by 0xC3: é is C3 A9 and becomes C3
        // 89, É. ÿ (C3 BF) stays as it is, because its capital U+0178 lies outside Latin-1.
        const unsigned char lead = static_cast<unsigned char>(out[i]), next = static_cast<unsigned char>(out[i + 1]);
        // U+00E0 to U+00FE, without U+00F7 (the division sign), become U+00C0 to U+00DE.
        if (lead == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
    }
    return out;
}

bool onlyWhiteSpace(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The trace entry of a row: its first `n` columns separated by blanks.
std::string rowText(const Interpreter::Row8& r, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        if (i) out += ' ';
        out += r[static_cast<std::size_t>(i)];
    }
    return out;
}

// A table read into rows of 8 cells. Returns the number of lines read up to
// and including the "EOF" row (all of them when there is none).
int loadTable(Interpreter& wb, const std::string& path, std::vector<Interpreter::Row8>& into, int& count, bool structure,
              int skip) {
    const std::vector<std::string> rows = tableRows(path);
    int read = 0;
    for (std::size_t i = static_cast<std::size_t>(skip); i < rows.size(); ++i) {
        // Counted before any row is passed over, so the result is a line position in the file and
        // not a number of rules: with EOF on the 40th line it is 40, and a later load with skip =
        // 40 begins at the 41st.
        ++read;
        if (rows[i].empty()) continue;
        std::vector<std::string> cols = columns(rows[i]);
        // Compared before any trimming, so the marker has to fill the first column exactly.
        if (cols[0] == "EOF") break;
        if (!cols[0].empty() && cols[0][0] == '#') continue;
        if (cols.size() > 8) {
            // This shows a message but leaves errorno alone: the load goes on with the first 8
            // columns.
            wb.errorMsg("Too many column");
            cols.resize(8);
        }
        Interpreter::Row8 row;
        // Structure cells lose their outer blanks. Rule cells keep them, because a rule cell can
        // be literal text for the filing file, where blanks may count as a value.
        for (std::size_t c = 0; c < cols.size(); ++c) row[c] = structure ? trimBlanks(cols[c]) : cols[c];
        if (structure && row[0].empty() && row[1].empty()) continue;
        // Rows blanked by an earlier clear are reused in place, so the vector can be longer than
        // the table now loaded. Loops over a table must therefore stop at its count, not at
        // size(). The whole row is replaced, so no cell of an earlier table survives in it.
        if (static_cast<std::size_t>(count) < into.size())
            into[static_cast<std::size_t>(count)] = std::move(row);
        else
            into.push_back(std::move(row));
        wb.inputDebug(std::string(structure ? "rulesStruct[" : "rules[") + std::to_string(count) +
                      "]=" + rowText(into[static_cast<std::size_t>(count)], 7));
        ++count;
    }
    return read;
}

}  // namespace

// The folder name is appended directly, so dataFolder() has to end with a separator.
std::string filingRulesDir() { return dataFolder() + "HelpFiles/"; }
std::string filingTracePath() { return dataFolder() + "X12.debug"; }

// ---------------------------------------------------------------- tables

void Interpreter::parseRulesStruct() {
    rulesStructCount = 0;
    X12ReadLine = 0;
    services().info("Loading rules structure table X12");
    // The file X12 holds two tables: the structure up to its EOF row, then the rules of the X12
    // sheet. The line count kept here is what parseRules skips to reach the second, so this load
    // has to come first.
    X12ReadLine = loadTable(*this, filingRulesDir() + "X12", rulesStruct, rulesStructCount, true, 0);
}

// The table is named after the form of the current sheet, except that list entries whose third
// cell is "1" share the table CAIS. Both currx12arraynum and currRulesSheet are read here, so
// callers run setCurr first and move the index on only afterwards.
void Interpreter::parseRules() {
    rulesCount = 0;
    const bool cais = currx12arraynum >= 0 && currx12arraynum < static_cast<int>(x12Array.size()) &&
                      x12Array[static_cast<std::size_t>(currx12arraynum)][2] == "1";
    const std::string name = cais ? std::string("CAIS") : (currRulesSheet ? currRulesSheet->formName() : std::string());
    services().info("Loading rules table " + name);
    // Without a sheet there is no table to name; rulesCount stays 0 and find_Group then finds no
    // group at all.
    if (name.empty()) return;
    loadTable(*this, filingRulesDir() + name, rules, rulesCount, false, name == "X12" ? X12ReadLine : 0);
}

void Interpreter::clearRulesStructArray() {
    // The rows are blanked but stay in the vector for loadTable to refill; the count is reset by
    // the parse method, not here.
    for (Row8& r : rulesStruct) r.fill("");
}
void Interpreter::clearRulesArray() {
    for (Row8& r : rules) r.fill("");
}
void Interpreter::clearX12Array() { x12Array.clear(); }

// Makes an entry of the list the current sheet and tells its kind through currRuleRow: 1 for a
// form's entry, 0 for a group mark or an index outside the list. parse_Rules ends a sheet loop on
// 0.
void Interpreter::setCurr(int sheet) {
    if (sheet < 0 || sheet >= static_cast<int>(x12Array.size())) {
        // Past the end of the list: as a group mark, the sheet stays.
        currRuleRow = 0;
        return;
    }
    const Row8& entry = x12Array[static_cast<std::size_t>(sheet)];
    if (entry[0] == "X12GROUPMARK") {
        currRuleRow = 0;
        return;
    }
    if (Taxpayer* t = currentTaxpayer())
        if (FormBase* type = t->form(entry[0]))
            if (FormData* copy = type->copy(static_cast<std::size_t>(std::max(0, intValue(entry[1]))))) {
                currRulesSheet = copy;
                currVarSheet = copy;
            }
    currRuleRow = 1;
}

// ---------------------------------------------------------------- variables

void Interpreter::initVarArray() { varArray = {{"SENUM", "0"}, {"SEQNO", "0"}}; }

// Changes a variable that initVarArray has created; another name is ignored, not added.
void Interpreter::setVar(std::string_view name, int value) {
    for (auto& v : varArray)
        if (v.first == name) v.second = std::to_string(value);
}

// An unknown name gives 0, the same as a variable that stands at 0, so a caller cannot tell the
// two apart.
int Interpreter::getVar(std::string_view name) const {
    for (const auto& v : varArray)
        if (v.first == name) return intValue(v.second);
    return 0;
}

void Interpreter::setGV(int index, std::string_view text) {
    if (index >= 0 && index < static_cast<int>(GV.size())) GV[static_cast<std::size_t>(index)] = std::string(text);
}

// ---------------------------------------------------------------- messages and trace

void Interpreter::errorMsg(const std::string& text) { MsgBox(text); }

bool Interpreter::inReview() const { return review_.inReview; }

// Marks the run as failed without showing anything. The first reason is kept, and output_netfile
// shows it at the end; later calls cannot replace it. The walk stops because callers test errorno
// after each nested step, so a new call to fail needs a return after it.
void Interpreter::fail(const std::string& why) {
    errorno = 1;
    if (netfileFailure.empty()) netfileFailure = why;
}

// Closes the trace and does nothing else: the caller still has to return. Entries sent after this
// are dropped, since writeTrace ignores a null file.
void Interpreter::errorexit() {
    file10.reset();
}

namespace {
// One trace entry, in UTF-16 with its own byte-order mark.
void writeTrace(std::FILE* file, const std::string& entry) {
    if (!file) return;
    std::string out = "\xFF\xFE";
    auto unit = [&](char32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>((u >> 8) & 0xFF);
    };
    for (std::size_t i = 0; i < entry.size();) {
        const unsigned char c = static_cast<unsigned char>(entry[i]);
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // The shifted mask removes the length bits of the lead byte: 0x3F >> 1 keeps 0x1F for a
        // two-byte sequence, 0x3F >> 3 keeps 0x07 for a four-byte one.
        char32_t cp = extra ? (c & (0x3F >> extra)) : c;
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < entry.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(entry[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(extra) + 1;
        if (cp >= 0x10000) {
            // Above U+FFFF a code point takes two units. U+1F600 leaves 0xF600 here; its upper
            // part 0x3D gives D83D and its lower ten bits 0x200 give DE00.
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    std::fwrite(out.data(), 1, out.size(), file);
}
}  // namespace

void Interpreter::inputDebug(const std::string& text) { writeTrace(file10.get(), "INPUT: " + text); }
void Interpreter::parseDebug(const std::string& text) { writeTrace(file10.get(), "Parse: " + text); }

void Interpreter::disp_rule(int row) {
    // The file is tested before the text is built, so a run without a trace does no string work
    // for each row.
    if (file10 && row >= 0 && row < rulesCount)
        parseDebug("level=" + std::to_string(level) + " rules[" + std::to_string(row) + "]=" +
                   rowText(rules[static_cast<std::size_t>(row)], 6));
}

void Interpreter::disp_ruleStruct(int row) {
    if (file10 && row >= 0 && row < rulesStructCount)
        parseDebug("level=" + std::to_string(level) + " rulesStruct[" + std::to_string(row) + "]=" +
                   rowText(rulesStruct[static_cast<std::size_t>(row)], 6));
}

// ---------------------------------------------------------------- the interchange

int Interpreter::find_interchange() const {
    for (int i = 0; i < rulesStructCount; ++i)
        if (rulesStruct[static_cast<std::size_t>(i)][0] == "INTERCHANGE") return i;
    return -1;
}

void Interpreter::extract_X12() {
    const int start = find_interchange();
    if (start < 0) {
        errorMsg("No INTERCHANGE start point");
        fail("No INTERCHANGE start point");
    } else {
        parseDebug("Found INTERCHANGE");
        // Both counters start one below zero because they are raised before first use or after
        // each group: parse_Rules raises SEQNO ahead of a sheet, so the first sheet has 0, while
        // extract_Group raises SENUM after a finished group, so the first group is built at -1 and
        // the second at 0.
        setVar("SENUM", -1);
        setVar("SEQNO", -1);
        level = 0;
        disp_ruleStruct(start);
        // Level 1 is the inside of the interchange. Each loop adds one and takes it off again, so
        // parse_Rules accepts ENDINTERCHANGE at level 1 and fails the run at another level.
        level = 1;
        parse_Rules(start + 1, 0, 1, "");
        if (errorno == 0) {
            --level;
            parseDebug("END OF X12 PARSING: level = " + std::to_string(level));
        }
    }
    // Closing the memory stream brings its buffer and size up to date; output_netfile reads them
    // after this call to write the file.
    file2.reset();
}

// Walks the structure rows from `row` and calls itself for the body of each loop, up to the
// matching end row. The result tells the calling loop whether to repeat: 0 goes on, another value
// ends it. Failures travel through errorno instead, which has to be tested before the result.
int Interpreter::parse_Rules(int row, int passThrough, int occurrence, const std::string& loopName) {
    int result = 0;
    while (row < rulesStructCount) {
        disp_ruleStruct(row);
        const Row8 rule = rulesStruct[static_cast<std::size_t>(row)];
        const std::string& kind = rule[0];
        // SE moves on to the next entry of the list and its table. There is no `continue`: the row
        // then falls through to the group rule below, so the SE group itself is built from the
        // table just loaded.
        if (kind == "SE") {
            clearRulesArray();
            setCurr(currx12arraynum);
            parseRules();
            if (errorno != 0) {
                errorMsg("Error number:" + std::to_string(errorno));
                errorexit();
                return result;
            }
            inputDebug(std::to_string(rulesCount) + " rules read");
            // Moved on only after parseRules, which looks at the entry under this index to choose
            // between CAIS and the form's own table.
            ++currx12arraynum;
            fieldCurr = 0;
            parseDebug("curr = " + std::to_string(row) + "\n");
        }
        if (kind == "INTERCHANGE") {
            errorMsg("INTERCHANGE in INTERCHANGE");
            fail("INTERCHANGE in INTERCHANGE");
            return result;
        }
        if (kind == "ENDINTERCHANGE") {
            if (level == 1) return result;
            const std::string text = "End of INTERCHANGE at level " + std::to_string(level);
            errorMsg(text);
            fail(text);
            return result;
        }
        if (kind == "ENDLOOP") return result;
        if (kind == "LOOP") {
            const std::string& name = rule[1];
            // The most passes the loop may make; a pass that returns other than 0 ends it sooner,
            // and 0 skips the body.
            const int m = intValue(rule[4]);
            const bool sheetLoop = name.compare(0, 8, "LOOP_TFS") == 0;
            ++level;
            subFieldCurr = 0;
            for (int i = 1; i <= m; ++i) {
                // Numbers the passes through all rounds of the enclosing loop, so that inner
                // groups are not found twice: with m = 3, the second outer round gives 4, 5 and 6.
                int loopOccurrence = i + (occurrence - 1) * m;
                if (sheetLoop) {
                    // At index 0 the X12 table is already loaded by output_netfile, so it is used
                    // as it stands. With the entries X12, T2125 and a mark, and nothing in the
                    // body moving the index, pass 1 uses X12, pass 2 loads T2125, and pass 3 meets
                    // the mark and ends the loop.
                    if (currx12arraynum > 0) {
                        clearRulesArray();
                        setCurr(currx12arraynum);
                        if (currRuleRow == 0) {
                            // Steps over the mark, so that the next sheet loop or SE row begins
                            // with the entry behind it.
                            ++currx12arraynum;
                            break;
                        }
                        parseRules();
                    }
                    setVar("SEQNO", getVar("SEQNO") + 1);
                    if (errorno != 0) {
                        errorMsg("Error number:" + std::to_string(errorno));
                        errorexit();
                        return result;
                    }
                    errorno = 0;
                    ++currx12arraynum;
                    fieldCurr = 0;
                    // Each sheet has its own table, so the numbering of its groups starts again
                    // with every pass instead of growing with i.
                    loopOccurrence = 1 + (occurrence - 1) * m;
                }
                parseDebug("curr = " + std::to_string(row + 1) + "\n");
                const int d = parse_Rules(row + 1, passThrough, loopOccurrence, name);
                parseDebug("curr = " + std::to_string(row + 1) + "\n");
                if (errorno != 0) return result;
                if (d != 0) break;
            }
            // The recursive calls worked on their own copy of the row number, so the loop's end is
            // searched for here. The first ENDLOOP of that name is taken, so a loop nested in this
            // one needs a different name.
            int end = row + 1;
            for (; end < rulesStructCount; ++end) {
                const Row8& r = rulesStruct[static_cast<std::size_t>(end)];
                if (r[0] == "ENDLOOP" && r[1] == name) break;
                if (r[0] == "ENDINTERCHANGE") {
                    end = rulesStructCount;
                    break;
                }
            }
            if (end >= rulesStructCount) {
                const std::string text = "End of INTERCHANGE when searching for ENDLOOP" + name;
                errorMsg(text);
                fail(text);
                --level;
                return result;
            }
            --level;
            row = end + 1;
            continue;
        }
        // A group rule.
        const std::string& start = rule[0];
        const std::string& group = rule[1];
        const std::string& repeat = rule[2];
        const int n = intValue(rule[4]);
        // "0" asks for a new GROUP row of the table at each repetition; "1" builds the first
        // matching GROUP row again and again until it has no more data.
        if (repeat != "0" && repeat != "1") {
            disp_ruleStruct(row);
            const std::string text = "Unexpected type found:" + repeat;
            errorMsg(text);
            fail(text);
            return result;
        }
        // Reset for each group rule, so at ENDLOOP it is the last group rule of the pass that
        // decides whether the loop runs again.
        result = 0;
        if (n >= 1) {
            ++level;
            for (int j = 1; j <= n; ++j) {
                const int d = extract_Group(start, group, rule[3], repeat == "0" ? j + (occurrence - 1) * n : 1);
                if (errorno != 0) return result;
                if (d == 0) continue;
                // A loop depends on the group it is named after: in LOOP_X that is X. When X is
                // absent the rest of the pass is left out, and the 2 returned makes the calling
                // loop stop repeating.
                if (repeat == "0" && d == 2 && group == (loopName.size() > 5 ? loopName.substr(5) : std::string())) {
                    parseDebug("Group name equals Loop name, Loop skipped:" + loopName);
                    --level;
                    return 2;
                }
                result = d;
                break;
            }
            --level;
        }
        ++row;
    }
    return result;
}

// ---------------------------------------------------------------- groups

int Interpreter::find_Group(const std::string& name, const std::string& mark, int occurrence) {
    // Counts the groups of this name whose condition holds; `occurrence` starts at 1 and numbers
    // those alone. If the first of three fails its condition, occurrence 1 is the second.
    int held = 0;
    for (int r = 0; r < rulesCount; ++r) {
        const Row8& row = rules[static_cast<std::size_t>(r)];
        if (row[0] != "GROUP" || row[1] != name) continue;
        bool holds = row[2].empty();
        if (!holds) {
            std::optional<bool> answer = currRulesSheet ? callBoolAccessor(*currRulesSheet, row[2]) : std::nullopt;
            if (!answer) {
                const std::string text = "Un-defined rule accessor: " + row[2] + " in form " +
                                         (currRulesSheet ? currRulesSheet->formName() : std::string());
                errorMsg(text);
                fail(text);
                return -1;
            }
            holds = *answer;
        }
        if (holds && ++held == occurrence) return r;
    }
    // Only a mandatory group with no match at all is an error. With two matches, asking for the
    // third gives 0, which is how a repetition ends normally.
    if (mark == "M" && held == 0) {
        errorMsg("No GROUP FOUND:" + name);
        fail("No GROUP FOUND:" + name);
        return -1;
    }
    // 0 stands for an absent group, which is why row 0 of a rule table cannot serve as a GROUP
    // row.
    return 0;
}

int Interpreter::extract_Group(const std::string& start, const std::string& name, const std::string& mark,
                            int occurrence) {
    // The results are 0 for a group built, 1 for no more data or a failure (errorno tells them
    // apart), and 2 for an optional group that is absent.
    const int r = find_Group(name, mark, occurrence);
    parseDebug("find Group:" + name + ", " + mark + ", " + std::to_string(occurrence));
    if (r < 0) return 1;
    if (r == 0) {
        parseDebug("Cannot found optional Group:" + name);
        return 2;
    }
    parseDebug("Found Group:" + name + " " + std::to_string(r));
    output_buff = start;
    int row = r + 1;
    // A group given up halfway leaves nothing in the file: writing comes after this point, and the
    // next call starts output_buff afresh. SENUM does not count it either.
    if (parse_Group(row) == 1) return 1;
    output_buff += "!";
    std::string bad;
    std::optional<std::string> encoded = toWindows1252(output_buff, &bad);
    if (!encoded) {
        // Values were checked as they were added: only a table's own text gets here.
        const std::string text = "The filing file cannot hold the character \"" + bad + "\" of group " + name;
        errorMsg(text);
        fail(text);
        return 1;
    }
    // A review run goes through the same building and conversion, so it meets the same problems,
    // but writes nothing.
    if (!inReview() && file2) std::fwrite(encoded->data(), 1, encoded->size(), file2.get());
    output_buff.clear();
    setVar("SENUM", getVar("SENUM") + 1);
    return 0;
}

int Interpreter::parse_Group(int& row) {
    tmpBuff.clear();
    int position = 0;
    for (; row < rulesCount; ++row) {
        disp_rule(row);
        // Separators wait in tmpBuff until a value follows, so empty elements keep their place
        // inside a group and vanish at its end: the values A, empty, B, empty give "*A**B".
        tmpBuff += "*";
        // A reference on purpose: the evaluated value and the names used in messages are stored
        // back into the row.
        Row8& r = rules[static_cast<std::size_t>(row)];
        if (r[0] == "ENDGROUP") return 0;
        const std::string& kind = r[2];
        if (kind == "10") {
            ++level;
            const std::string name = r[1];
            const int d = extract_Subgroup(name);
            if (errorno != 0) return 1;
            if (d != 0) {
                // Only the first element can say that the data has run out, which ends the
                // repetition quietly. Once something has been gathered, the same answer means a
                // broken group and fails the run.
                if (position == 0) {
                    parseDebug("No more group data found");
                    return 1;
                }
                parseDebug("Cannot parse subgroup " + name);
                fail("Cannot parse subgroup " + name);
                return 1;
            }
            --level;
        } else if (kind == "1") {
            // Evaluate the value source in place.
            std::string value;
            const std::string source = r[1];
            if (!source.empty() && source[0] == '$') {
                std::optional<std::string> answer =
                    currRulesSheet ? callTextAccessor(*currRulesSheet, source) : std::nullopt;
                if (!answer) {
                    const std::string text = "Un-defined rule accessor: " + source + " in form " +
                                             (currRulesSheet ? currRulesSheet->formName() : std::string());
                    errorMsg(text);
                    fail(text);
                    return 1;
                }
                value = *answer;
                // The value replaces its source, so building this row again takes it as literal
                // text. Another sheet gets its own values because its table is loaded anew first.
                r[1] = value;
            } else if (!source.empty() && source[0] == '(') {
                const std::string inner = source.size() >= 2 ? source.substr(1, source.size() - 2) : std::string();
                // Cell 7 keeps the source as "field" or "field,form" for the review item, and cell
                // 6 its readable form for messages, since cell 1 is about to be overwritten.
                r[7] = inner;
                const FieldSource fs = resolveFieldSource(inner, currRulesSheet);
                const std::string form = fs.form.empty() && currRulesSheet ? currRulesSheet->formName() : fs.form;
                const std::size_t comma = inner.find(',');
                r[6] = (comma == std::string::npos ? inner : inner.substr(0, comma)) + " in form " +
                       (comma == std::string::npos ? form : inner.substr(comma + 1));
                if (!fs.known) {
                    const std::string text = "Un-defined field in rule file: " + r[6];
                    errorMsg(text);
                    fail(text);
                    return 1;
                }
                // A known source may still have no data, as with a form that has no copy; the
                // value then stays empty and the checks below decide whether that is allowed.
                if (fs.data) {
                    const Value v = fs.data->fieldValue();
                    value = v.isNumber() ? formatF0(v.doubleValue()) : v.text();
                }
                r[1] = value;
            } else {
                value = source;
            }
            const std::string& mark = r[3];
            const int minimum = intValue(r[4]), maximum = intValue(r[5]);
            // Where an item about this value points.
            auto report = [&](const std::string& text) {
                const std::size_t comma = r[7].find(',');
                if (comma != std::string::npos)
                    review_.add_review_list1(text, 1, trim(r[7].substr(0, comma)), trim(r[7].substr(comma + 1)));
                else
                    review_.add_review_list2(text, 1, r[7], currRulesSheet);
            };
            // Blanks alone count as missing only where the length may vary: two blanks fail a
            // mandatory field of 1 to 30 characters but fill one of exactly 2.
            const bool missing = (mark == "M" && value.empty()) ||
                                 (mark == "M" && minimum < maximum && onlyWhiteSpace(value)) ||
                                 (mark == "S" && value.empty());
            if (missing) {
                const std::string text = "Mandatory field is missing: " + r[6];
                report(text);
                parseDebug("Mandatory field is missing :" + r[0]);
                // A review notes the item and goes on, so one run gathers many of them; a filing
                // run stops at the first.
                if (!inReview()) {
                    fail(text);
                    return 1;
                }
            }
            const int length = static_cast<int>(charCount(value));
            // An empty value is not too short, so optional fields may stay empty and a missing one
            // is not reported twice. The length is taken before the trimming further down.
            if ((length > 0 && length < minimum) || length > maximum) {
                const std::string text = "Invalid field length " + std::to_string(length) + ":" + r[6] + "." +
                                         "\nThe valid length is between " + std::to_string(minimum) + " and " +
                                         std::to_string(maximum) + ".";
                // With no field to point at, no review item can be made, so this ends a review run
                // as well.
                if (r[7].empty()) {
                    errorMsg("Un-defined field in rule file: " + r[6]);
                    fail("Un-defined field in rule file: " + r[6]);
                    return 1;
                }
                report(text);
                parseDebug("Invalid field length " + std::to_string(length) + ":" + r[0]);
                if (!inReview()) {
                    fail(text);
                    return 1;
                }
            }
            // A person's text that the file cannot carry: a separator would end
            // the element or the group, and some characters have no code.
            const std::string bad = unfilableCharacter(value);
            if (!bad.empty()) {
                const std::string text = "The character \"" + bad + "\" cannot be filed: " +
                                         (r[6].empty() ? r[0] : r[6]);
                if (r[7].empty())
                    errorMsg(text);
                else
                    report(text);
                if (!inReview() || r[7].empty()) {
                    fail(text);
                    return 1;
                }
                // Only a review gets here. Left in place, a character without a code would make
                // the conversion in extract_Group fail and end the review early.
                value.clear();
            }
            if (!value.empty()) {
                value = upperCaseLatin(value);
                // Fixed-length values keep their blanks, since trimming would break the length
                // just checked. Mark "D" keeps them too, and so does "S" when the value is nothing
                // but blanks.
                if (minimum < maximum && mark != "D" && !(mark == "S" && onlyWhiteSpace(value))) value = trim(value);
                output_buff += tmpBuff + value;
                tmpBuff.clear();
            }
        } else if (kind == "2") {
            std::string value;
            const std::string name = r[1];
            const int d = find_Variable(name, value);
            if (d == -1) {
                if (position == 0 && errorno == 0) {
                    parseDebug("No more group data found");
                    return 1;
                }
                parseDebug("Cannot parse variable " + name);
                fail("Cannot parse variable " + name);
                return 1;
            }
            if (d == -2) {
                parseDebug("Mandatory field is missing: " + name);
                fail(netfileFailure.empty() ? "Mandatory field is missing: " + name : netfileFailure);
                return 1;
            }
            // Unlike a value of kind "1", this one releases the waiting separators even when it is
            // empty.
            output_buff += tmpBuff + value;
            tmpBuff.clear();
        } else if (kind == "3") {
            const int value = getVar(r[1]);
            // Only traced: the 0 is still written, and it may be the true value of the variable.
            if (value == 0) parseDebug("Variable not found:" + r[1]);
            output_buff += tmpBuff + std::to_string(value);
            tmpBuff.clear();
        }
        // Counts every row, even one that added no text, so "no more data" is accepted from the
        // first row alone.
        ++position;
    }
    return 0;
}

// ---------------------------------------------------------------- subgroups

int Interpreter::find_Subgroup(const std::string& name) const {
    for (int r = 0; r < rulesCount; ++r) {
        const Row8& row = rules[static_cast<std::size_t>(r)];
        if (row[0] == "SUBGROUP" && row[1] == name) return r;
    }
    // Here row 0 is a valid find, so absence is -1, unlike in find_Group.
    return -1;
}

int Interpreter::extract_Subgroup(const std::string& name) {
    const int r = find_Subgroup(name);
    if (r < 0) {
        errorMsg("No SUBGROUP FOUND:" + name);
        fail("No SUBGROUP FOUND:" + name);
        return 1;
    }
    disp_rule(r);
    // The subgroup has its own row number; parse_Group goes on from the row that named it.
    int row = r + 1;
    return parse_Subgroup(row);
}

int Interpreter::parse_Subgroup(int& row) {
    // The subgroup's text is gathered apart from the group's and written nowhere.
    std::string text;
    int position = 0;
    for (; row < rulesCount; ++row) {
        disp_rule(row);
        // tmpBuff is shared with the group. A value here clears it and the ENDSUBGROUP row leaves
        // one "*" behind, so a subgroup ending in a value counts as one empty element: A,
        // subgroup, B gives "*A**B".
        tmpBuff += "*";
        const Row8& r = rules[static_cast<std::size_t>(row)];
        if (r[0] == "ENDSUBGROUP") return 0;
        if (r[2] == "1") {
            // The cell is taken as literal text: sources starting with "$" or "(" are not
            // evaluated in a subgroup.
            text += tmpBuff + r[1];
            tmpBuff.clear();
        } else if (r[2] == "2") {
            std::string value;
            const int d = find_Variable(r[1], value);
            if (d == -1) {
                if (position == 0 && errorno == 0) {
                    parseDebug("No more Subgroup data found");
                    return 1;
                }
                parseDebug("Cannot parse variable " + r[1]);
                fail("Cannot parse variable " + r[1]);
                return 1;
            }
            if (d == -2) {
                parseDebug("Mandatory field is missing: " + r[1]);
                fail("Mandatory field is missing: " + r[1]);
                return 1;
            }
            text += tmpBuff + value;
            tmpBuff.clear();
        }
        ++position;
    }
    return 0;
}

}  // namespace qm
