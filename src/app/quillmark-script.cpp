// quillmark-script: runs the headless model from a script of commands, one a
// line, read from a file or standard input.
//
//   new                                   a new tax file
//   set FORM FIELD VALUE [copy=N] [return=N]   type a value into a field and leave it
//   get FORM FIELD [copy=N] [return=N]    print "FORM FIELD = display text"
//   expect FORM FIELD TEXT [copy=N] [return=N] compare the display text
//   add FORM [return=N]                   add a copy of a form, or put it in use
//   delete FORM [copy=N] [return=N]       delete a copy as the Delete Form command does (its
//                                         questions answered by "answer")
//   answer ok|yes|no|cancel               the answer of the next message box
//   messages                              print the message boxes shown since the last time
//   expect-message TEXT                   the last message box (a refused entry or an alert) shown
//                                         since the previous expect-message reads TEXT exactly; ""
//                                         that none was shown. "\n" in TEXT stands for a line break
//   open PATH                             open a tax file (the save question answered by "answer")
//   save PATH                             save the tax file under that name
//   carryforward PATH                     carry forward from last year's tax file
//   spouse                                add the spouse's return as the return selector does (its
//                                         question answered by "answer"); the spouse's return becomes current
//   interview next|back                   walk the interview forward or back from its current page
//   interview page [NAME]                 print the current interview page's name and title; with
//                                         NAME, expect that page
//   flag NAME yes|no                      answer a flag of the current return (a suffix "_1", "_2"
//                                         or "_3" chooses the return as the interview's pages do)
//   review                                review the current return: print each item of the list, in its
//                                         order, as "Error: TEXT" or "Review: TEXT" (a line break as "\n"),
//                                         then the counts
//   netfile PATH                          write the filing file of the current return to PATH, or print
//                                         the messages that tell why it cannot
//   planner RRSP|pension|medical|donation open [return=N]   shows return N (0 when not given) and
//                                         opens a planner on it as its command does (its questions
//                                         answered by "answer")
//   planner slider POSITION [second=POSITION]    moves the planner's slider to a position (the donation
//                                         planner's claim slider first, to the second position)
//   planner samples                       prints each sampled point and its value, one a line
//   planner evaluate|apply|best|close     the sheet's buttons; best prints the value chosen
//
// A relative PATH of open, save, carryforward and netfile is taken from the script's folder.
// "#" starts a comment; a value with blanks stands in double quotes. Copies and
// returns count from 0. Exit status: 0 when every expect held, 1 when one failed,
// 2 for a command that cannot run.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "forms/FormFactory.h"
#include "interview/LinkProtocol.h"
#include "model/Access.h"
#include "model/Entry.h"
#include "model/FormCommands.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/SpouseReturn.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "review/ReviewList.h"
#include "planner/PlannerSheets.h"

using namespace qm;

namespace {

struct ScriptError {
    std::string text;
};

// Splits a line into words; double quotes hold blanks; "#" outside quotes ends the line.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::string word;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char ch = line[i];
        if (quoted) {
            if (ch == '"')
                quoted = false;
            else
                word += ch;
            continue;
        }
        if (ch == '#') break;
        if (ch == '"') {
            quoted = inWord = true;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (inWord) out.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    if (quoted) throw ScriptError{"a quoted value is not closed"};
    if (inWord) out.push_back(word);
    return out;
}

struct Command {
    std::vector<std::string> args;  // the words that are not options
    int copy = 0;
    int ret = 0;
};

int optionNumber(const std::string& word, const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 6)
        throw ScriptError{"bad option " + word};
    return std::stoi(text);
}

Command parse(const std::vector<std::string>& w) {
    Command c;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (i > 0 && w[i].rfind("copy=", 0) == 0)
            c.copy = optionNumber(w[i], w[i].substr(5));
        else if (i > 0 && w[i].rfind("return=", 0) == 0)
            c.ret = optionNumber(w[i], w[i].substr(7));
        else
            c.args.push_back(w[i]);
    }
    return c;
}

class Runner {
public:
    explicit Runner(HeadlessServices& h) : headless_(h) {}

    bool failed = false;

    void run(const Command& c) {
        const std::string& name = c.args[0];
        if (name == "new") {
            arity(c, 1, "new");
            newFile();
        } else if (name == "set") {
            arity(c, 4, "set FORM FIELD VALUE");
            set(c);
        } else if (name == "get") {
            arity(c, 3, "get FORM FIELD");
            std::printf("%s %s = %s\n", c.args[1].c_str(), c.args[2].c_str(), display(c).c_str());
        } else if (name == "expect") {
            arity(c, 4, "expect FORM FIELD TEXT");
            std::string shown = display(c);
            if (shown != c.args[3]) {
                failed = true;
                std::printf("%s: expect %s %s%s: expected \"%s\", got \"%s\"\n", where_.c_str(), c.args[1].c_str(),
                            c.args[2].c_str(), suffix(c).c_str(), c.args[3].c_str(), shown.c_str());
            }
        } else if (name == "add") {
            arity(c, 2, "add FORM");
            Taxpayer* tp = taxpayer(c.ret);
            if (!tp->form(c.args[1])) throw ScriptError{"unknown form " + c.args[1]};
            tp->addForm(c.args[1]);
        } else if (name == "delete") {
            arity(c, 2, "delete FORM");
            formType(c);
            TaxpayerScope owner(c.ret);
            deleteFormCopy(c.args[1], c.copy);
        } else if (name == "answer") {
            arity(c, 2, "answer ok|yes|no|cancel");
            const std::string& a = c.args[1];
            if (a == "ok" || a == "yes")
                headless_.answers.push_back(0);
            else if (a == "no")
                headless_.answers.push_back(1);
            else if (a == "cancel")
                headless_.answers.push_back(2);
            else
                throw ScriptError{"unknown answer " + a + " (ok, yes, no or cancel)"};
        } else if (name == "open" || name == "save" || name == "carryforward") {
            arity(c, 2, "open|save|carryforward PATH");
            if (name == "save") {
                headless_.savePaths.push_back(scriptRelative(c.args[1]));
                thisWorkBook->saveAsTaxFile();
            } else {
                headless_.openPaths.push_back(scriptRelative(c.args[1]));
                if (name == "open") thisWorkBook->openTaxFile();
                else thisWorkBook->openCarryForward();
            }
            headless_.openPaths.clear();
            headless_.savePaths.clear();
        } else if (name == "spouse") {
            arity(c, 1, "spouse");
            if (taxpayerNumber != 1) throw ScriptError{"the spouse's return is in use already"};
            addSpouseReturn();
        } else if (name == "interview") {
            interview(c);
        } else if (name == "flag") {
            arity(c, 3, "flag NAME yes|no");
            flag(c.args[1], c.args[2]);
        } else if (name == "expect-message") {
            arity(c, 2, "expect-message TEXT");
            expectMessage(lineBreaks(c.args[1]));
        } else if (name == "review") {
            arity(c, 1, "review");
            review();
        } else if (name == "netfile") {
            arity(c, 2, "netfile PATH");
            netfile(scriptRelative(c.args[1]));
        } else if (name == "messages") {
            arity(c, 1, "messages");
            for (; shownMessages_ < headless_.alerts.size(); ++shownMessages_)
                std::printf("message: %s\n", headless_.alerts[shownMessages_].message.c_str());
        } else if (name == "planner") {
            planner(c);
        } else {
            throw ScriptError{"unknown command " + name};
        }
        std::fflush(stdout);
    }

    void at(const std::string& where) { where_ = where; }
    void setFolder(const std::string& folder) { folder_ = folder; }

private:
    HeadlessServices& headless_;
    std::size_t shownMessages_ = 0;
    std::size_t checkedMessages_ = 0;  // the message boxes an expect-message has looked at
    std::string where_;
    std::string folder_;  // the script's folder, ending in "/"; empty for standard input

    // A file the script names: a relative path is in the script's folder.
    std::string scriptRelative(const std::string& path) const {
        if (path.empty() || path[0] == '/' || folder_.empty()) return path;
        return folder_ + path;
    }

    static void arity(const Command& c, std::size_t n, const char* usage) {
        if (c.args.size() != n) throw ScriptError{std::string("usage: ") + usage};
    }

    static std::string suffix(const Command& c) {
        std::string s;
        if (c.copy) s += " copy=" + std::to_string(c.copy);
        if (c.ret) s += " return=" + std::to_string(c.ret);
        return s;
    }

    static Taxpayer* taxpayer(int ret) {
        Taxpayer* tp = taxpayerAt(ret);
        if (!tp) throw ScriptError{"no return " + std::to_string(ret)};
        return tp;
    }

    static FormBase* formType(const Command& c) {
        FormBase* type = taxpayer(c.ret)->form(c.args[1]);
        if (!type) throw ScriptError{"unknown form " + c.args[1]};
        return type;
    }

    static FormData* copyOf(const Command& c) {
        FormData* copy = formType(c)->copy(static_cast<std::size_t>(c.copy));
        if (!copy) throw ScriptError{"form " + c.args[1] + " has no copy " + std::to_string(c.copy)};
        return copy;
    }

    // Compares the last message box shown since the previous check ("" for none).
    void expectMessage(const std::string& expected) {
        std::string last;
        if (checkedMessages_ < headless_.alerts.size()) last = headless_.alerts.back().message;
        checkedMessages_ = headless_.alerts.size();
        if (last != expected) {
            failed = true;
            std::printf("%s: expect-message: expected \"%s\", got \"%s\"\n", where_.c_str(), expected.c_str(),
                        last.c_str());
        }
    }

    // The two characters "\n" of a script word as a line break.
    static std::string lineBreaks(const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
                out += '\n';
                ++i;
            } else {
                out += text[i];
            }
        }
        return out;
    }

    // The display text; a deferred form not yet set up reads as empty text.
    static std::string display(const Command& c) {
        FormBase* type = formType(c);
        FormData* copy = copyOf(c);
        FieldData* field = copy->field(c.args[2]);
        if (!field) {
            if (type->internalField) return "";
            throw ScriptError{"form " + c.args[1] + " has no field " + c.args[2]};
        }
        return field->dispValue;
    }

    // Types the value into the field as a person does on the form shown: a form
    // not yet in use is put in use first, as choosing it in the editor does.
    void set(const Command& c) {
        Taxpayer* tp = taxpayer(c.ret);
        FormBase* type = formType(c);
        TaxpayerScope owner(c.ret);
        int row = tp->formList.indexOf(c.args[1]);
        if (row >= 0 && tp->formList.getFormType(row) != "D" && tp->formList.getFormType(row) != "C" &&
            !tp->formList.getFormUsed(row)) {
            tp->switchFormOn(row);
        }
        FormData* copy = copyOf(c);
        FieldData* field = copy->field(c.args[2]);
        if (!field) throw ScriptError{"form " + c.args[1] + " has no field " + c.args[2]};
        currForm = type->formName;
        currFormIndex = c.copy;
        currPageIndex = field->pageNum > 0 ? field->pageNum : 1;
        enterValue(copy, field, c.args[3]);
    }

    // Writes the filing file with the save panel answered by the path; prints
    // the messages shown on the way when nothing was written.
    void netfile(const std::string& path) {
        const std::size_t shown = headless_.alerts.size();
        headless_.savePaths.push_back(path);
        thisWorkBook->output_netfile();
        headless_.savePaths.clear();
        if (!thisWorkBook->netfilePath.empty()) {
            std::printf("netfile: %s\n", path.c_str());
            return;
        }
        for (std::size_t i = shown; i < headless_.alerts.size(); ++i)
            std::printf("netfile not written: %s\n", headless_.alerts[i].message.c_str());
    }

    // The interview of the current return: a step of the walk, the page shown
    // marked as the interview panel marks it, or the current page.
    void interview(const Command& c) {
        const std::string usage = "interview next|back|page [NAME]";
        if (c.args.size() < 2) throw ScriptError{"usage: " + usage};
        const std::string& what = c.args[1];
        InterviewPages* root = currentTaxpayer()->interviewPages.get();
        if ((what == "next" || what == "back") && c.args.size() == 2) {
            const bool forward = what == "next";
            const std::string from = root->currPage;
            const WalkStep step = forward ? walkForward(from) : walkBack(from);
            if (step.page.empty())
                throw ScriptError{"no interview page " + std::string(forward ? "follows " : "precedes ") + from};
            services().loadInterviewPage(step.page);
        } else if (what == "page" && c.args.size() <= 3) {
            InterviewPages* page = root->currPageNode();
            const std::string title = page ? page->title : "";
            std::printf("interview page %s (return %d): %s\n", root->currPage.c_str(), currTaxpayer, title.c_str());
            if (c.args.size() == 3 && c.args[2] != root->currPage) {
                failed = true;
                std::printf("%s: interview page: expected %s, got %s\n", where_.c_str(), c.args[2].c_str(),
                            root->currPage.c_str());
            }
        } else {
            throw ScriptError{"usage: " + usage};
        }
    }

    // Sets or clears an answer flag by its name, as a page's box does.
    static void flag(const std::string& name, const std::string& answer) {
        if (answer != "yes" && answer != "no") throw ScriptError{"usage: flag NAME yes|no"};
        const bool suffix = name.size() > 2 && name[name.size() - 2] == '_';
        const std::string base = suffix ? name.substr(0, name.size() - 2) : name;
        if (!currentTaxpayer()->interviewFlags(base)) throw ScriptError{"unknown flag " + name};
        setFlag(name, answer == "yes");
    }

    // Runs the review and prints its list and counts.
    static void review() {
        thisWorkBook->review_return();
        const ReviewList& list = reviewList();
        const std::string request = reviewRequest;
        for (const ReviewList::Row& row : list.rows) {
            std::string text = row.text;
            if (row.kind == "Review" && text.size() >= request.size() &&
                text.compare(text.size() - request.size(), request.size(), request) == 0)
                text.erase(text.size() - request.size());
            std::string oneLine;
            for (char ch : text) oneLine += ch == '\n' ? std::string("\\n") : std::string(1, ch);
            std::printf("%s: %s\n", row.kind.c_str(), oneLine.c_str());
        }
        std::printf("Error:  %d      Review:  %d\n", thisWorkBook->errorNum, thisWorkBook->reviewNum);
    }

    // The planner commands.
    static void planner(const Command& c) {
        static const char* usage = "usage: planner NAME open | planner slider POSITION [second=POSITION] | planner "
                                   "samples|evaluate|apply|best|close";
        if (c.args.size() < 2) throw ScriptError{usage};
        PlannerSheets& sheets = plannerSheets();
        const std::string& what = c.args[1];
        if (c.args.size() == 3 && c.args[2] == "open") {
            std::optional<Planner> p = plannerNamed(what);
            if (!p) throw ScriptError{"unknown planner " + what + " (RRSP, pension, medical or donation)"};
            taxpayer(c.ret);
            if (!sheets.shown) currTaxpayer = c.ret;
            sheets.command(*p);
            return;
        }
        if (what == "slider") {
            if (c.args.size() < 3 || c.args.size() > 4) throw ScriptError{usage};
            if (!sheets.shown) throw ScriptError{"no planner is open"};
            if (c.args.size() == 4) {
                if (c.args[3].rfind("second=", 0) != 0) throw ScriptError{usage};
                sheets.slider2(doubleValue(c.args[3].substr(7)));
            }
            sheets.slider(doubleValue(c.args[2]));
            return;
        }
        if (c.args.size() != 2) throw ScriptError{usage};
        if (!sheets.shown) throw ScriptError{"no planner is open"};
        if (what == "samples") {
            if (*sheets.shown == Planner::Donation) {
                const Picture4& v = sheets.picture4;
                for (std::size_t i = 0; i < 21; ++i)
                    for (const PlannerSample& s : v.valueList[i])
                        std::printf("%.2f %.2f %.2f\n", v.levels[i], s.x, s.y);
            } else {
                for (const PlannerSample& s : sheets.shownView()->valueList) std::printf("%.2f %.2f\n", s.x, s.y);
            }
        } else if (what == "evaluate") {
            sheets.evaluate();
        } else if (what == "apply") {
            sheets.apply();
        } else if (what == "best") {
            if (*sheets.shown == Planner::RRSP) throw ScriptError{"the RRSP planner has no best value"};
            sheets.best();
            if (*sheets.shown == Planner::Donation)
                std::printf("best: %.2f %.2f\n", sheets.picture4.currValue, sheets.picture4.currMaxValue);
            else
                std::printf("best: %.2f\n", sheets.shownView()->currValue);
        } else if (what == "close") {
            sheets.close();
        } else {
            throw ScriptError{usage};
        }
    }

    // A new tax file: the returns cleared, one return in use, nothing unsaved.
    static void newFile() {
        BatchScope batch;
        clearForms();
        taxpayerNumber = 1;
        currTaxpayer = 0;
        currFormIndex = 0;
        currPageIndex = 1;
        currForm = "ID";
        if (thisWorkBook) {
            thisWorkBook->maritalStatus = 0;
            thisWorkBook->saved = true;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // A write beyond the file-size limit fails with "File too large", which
    // the command reports, instead of ending the program.
    ::signal(SIGXFSZ, SIG_IGN);
    if (argc > 2) {
        std::fprintf(stderr, "usage: quillmark-script [SCRIPT]\n");
        return 2;
    }
    std::ifstream file;
    std::string source = "<stdin>";
    if (argc == 2) {
        source = argv[1];
        file.open(source);
        if (!file) {
            std::fprintf(stderr, "quillmark-script: cannot read %s\n", source.c_str());
            return 2;
        }
    }
    std::istream& in = argc == 2 ? static_cast<std::istream&>(file) : std::cin;

    HeadlessServices headless;
    setServices(&headless);
    startModel(returnForms());
    // The forms the Delete Form command keeps, as the program's work book opens with them.
    if (thisWorkBook) thisWorkBook->initNonDeleteForms();
    // The windows are ready: the status line and the review flags follow changes.
    initDone = true;
    currForm = "ID";

    Runner runner(headless);
    if (argc == 2) {
        std::size_t slash = source.rfind('/');
        runner.setFolder(slash == std::string::npos ? std::string("./") : source.substr(0, slash + 1));
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::string where = source + ":" + std::to_string(lineNo);
        runner.at(where);
        try {
            std::vector<std::string> w = words(line);
            if (w.empty()) continue;
            runner.run(parse(w));
        } catch (const ScriptError& e) {
            std::fprintf(stderr, "%s: %s\n", where.c_str(), e.text.c_str());
            setServices(nullptr);
            return 2;
        }
    }
    for (const std::string& fault : modelFaults()) std::fprintf(stderr, "model fault: %s\n", fault.c_str());
    setServices(nullptr);
    return runner.failed ? 1 : 0;
}
