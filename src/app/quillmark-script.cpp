// quillmark-script: runs the headless model from a script of commands, one a
// line, read from a file or standard input. The commands and their arguments
// are the table `commands` below; `quillmark-script --help` prints it.
//
// A relative PATH of open, save, carryforward and netfile is taken from the
// script's folder; one starting with $SCRATCH/ from the run's scratch folder.
// "#" starts a comment; a value with blanks stands in double quotes. Copies and
// returns count from 0; return 1 is the spouse's, once the spouse command added
// it. Exit status: 0 when every expect held, 1 when one failed, 2 for a command
// that cannot run (a person could not do it in the window either: type into a
// field shown read-only, reach a spouse's return that is not there, give a
// second copy to a form that has one, add a form the form choosers refuse or
// do not offer, choose what a selection list does not
// offer, press a button a message box does not have, open or carry forward a
// file that does not exist, open a file the program refuses,
// carry forward from a file the program refuses, save under no name or where
// the save is refused, write a filing file the program does not write, answer
// a flag by a name it refuses, move a slider to what is no number), with the
// reason.
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file/CarryForward.h"
#include "file/PrintAll.h"
#include "filing/Interpreter.h"
#include "forms/FormFactory.h"
#include "interview/LinkProtocol.h"
#include "interview/QuickJump.h"
#include "model/Access.h"
#include "model/Entry.h"
#include "model/FormCommands.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/LifeCycle.h"
#include "model/Provinces.h"
#include "model/Services.h"
#include "model/SpouseReturn.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "model/WorkBook.h"
#include "file/FileCommands.h"
#include "review/Review.h"
#include "review/ReviewList.h"
#include "planner/PlannerSheets.h"
#include "platform/Foundation.h"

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

// How a script names a file in the run's scratch folder.
const std::string kScratch = "$SCRATCH/";

// The folder of a run's own for the files a script writes and reads back:
// made empty on first use and removed at the end, unless the run named it.
class ScratchFolder {
public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ec;
        if (made_) std::filesystem::remove_all(folder_, ec);
    }

    // The folder, ending in "/".
    const std::string& folder() {
        if (!folder_.empty()) return folder_;
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/quillmark-script-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw ScriptError{"no scratch folder can be made in " + pattern};
        made_ = true;
        return folder_ = pattern + "/";
    }
    // A folder the run names (made when missing) and keeps.
    void keepIn(const std::string& folder) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::string full = std::filesystem::absolute(folder, ec).string();
        if (ec || !std::filesystem::is_directory(full, ec))
            throw ScriptError{"the scratch folder " + folder + " cannot be made"};
        folder_ = full.back() == '/' ? full : full + "/";
    }

private:
    std::string folder_;
    bool made_ = false;
};

// The headless window with the answers a script gives: each `answer` word is
// matched to the buttons of the message box it answers when that box shows.
class ScriptServices : public HeadlessServices {
public:
    std::deque<std::string> answerWords;  // the answers to come, as the script gives them
    std::string unanswered;               // why the last answer chose no button; "" when it did

    int alert(const std::string& message, const std::vector<std::string>& buttons) override {
        if (!answerWords.empty()) {
            const std::string word = answerWords.front();
            answerWords.pop_front();
            int chosen = buttonOf(word, buttons);
            if (chosen < 0) {
                unanswered = "answer " + word + ": the message box has no such button (its buttons:";
                for (const std::string& b : buttons) unanswered += " \"" + b + "\"";
                unanswered += ")";
                chosen = 0;  // as the box answers with no answer given
            }
            answers.push_front(chosen);
        }
        return HeadlessServices::alert(message, buttons);
    }

private:
    // The button of that title, case aside; else ok and yes the first button,
    // no the second and cancel the third, as the message boxes of two and
    // three buttons order them; -1 when there is no such button.
    static int buttonOf(const std::string& word, const std::vector<std::string>& buttons) {
        for (std::size_t k = 0; k < buttons.size(); ++k)
            if (equalsIgnoreCase(buttons[k], word)) return static_cast<int>(k);
        auto is = [&](const char* name) { return equalsIgnoreCase(word, name); };
        const int position = is("ok") || is("yes") ? 0 : is("no") ? 1 : is("cancel") ? 2 : -1;
        return position < static_cast<int>(buttons.size()) ? position : -1;
    }
};

class Runner;

// One form of a command as the usage shows it: the words with their arguments, and what it does.
struct Usage {
    const char* form;
    const char* what;
};

// A command of the driver: its name, its forms, and the member that runs it.
struct CommandEntry {
    const char* name;
    void (Runner::*run)(const Command&);
    std::vector<Usage> usage;
};

const std::vector<CommandEntry>& commands();

class Runner {
public:
    explicit Runner(ScriptServices& h) : headless_(h) {}

    bool failed = false;

    void run(const Command& c) {
        for (const CommandEntry& entry : commands()) {
            if (c.args[0] != entry.name) continue;
            current_ = &entry;
            // An answer that matched no button of its message box ends the
            // script, before what the command then did or refused.
            try {
                (this->*entry.run)(c);
            } catch (const ScriptError&) {
                if (headless_.unanswered.empty()) throw;
            }
            std::fflush(stdout);
            if (!headless_.unanswered.empty()) throw ScriptError{std::exchange(headless_.unanswered, {})};
            return;
        }
        throw ScriptError{"unknown command " + c.args[0]};
    }

    // File > New with its question about unsaved changes answered No: the
    // script starts again on an untitled return, and what was not saved is
    // given up, never saved over a file.
    void newCommand(const Command& c) {
        arity(c, 1);
        thisWorkBook->saved = true;
        fileCommands().newTaxFile();
    }

    void setCommand(const Command& c) {
        arity(c, 4);
        set(c);
    }

    void getCommand(const Command& c) {
        arity(c, 3);
        std::printf("%s %s = %s\n", c.args[1].c_str(), c.args[2].c_str(), display(c).c_str());
    }

    void expectCommand(const Command& c) {
        arity(c, 4);
        std::string shown = display(c);
        if (shown != c.args[3]) {
            failed = true;
            std::printf("%s: expect %s %s%s: expected \"%s\", got \"%s\"\n", where_.c_str(), c.args[1].c_str(),
                        c.args[2].c_str(), suffix(c).c_str(), c.args[3].c_str(), shown.c_str());
        }
    }

    void expectMessageCommand(const Command& c) {
        arity(c, 2);
        expectMessage(lineBreaks(c.args[1]));
    }

    void addCommand(const Command& c) {
        arity(c, 2);
        Taxpayer* tp = taxpayer(c.ret);
        if (!tp->form(c.args[1])) throw ScriptError{"unknown form " + c.args[1]};
        // What the window's form choosers refuse or never offer (a child form, another province's form, a
        // second copy of a one-copy form), and what adding the form refuses with a message, is not added.
        if (const std::string refusal = addFormRefusal(*tp, c.args[1]); !refusal.empty()) throw ScriptError{refusal};
        const std::size_t shown = headless_.alerts.size();
        tp->addForm(c.args[1]);
        if (headless_.alerts.size() > shown) throw refused(c.args[1] + " was not added", shown);
    }

    void deleteCommand(const Command& c) {
        arity(c, 2);
        formType(c);
        TaxpayerScope owner(c.ret);
        deleteFormCopy(c.args[1], c.copy);
    }

    void answerCommand(const Command& c) {
        arity(c, 2);
        if (c.args[1].empty()) throw usageError();
        headless_.answerWords.push_back(c.args[1]);
    }

    // A file refused on opening ends the script, with the window's message.
    void openCommand(const Command& c) {
        arity(c, 2);
        const std::string path = existingFile(c.args[1]);
        const std::size_t shown = headless_.alerts.size();
        headless_.openPaths.push_back(path);
        const bool opened = fileCommands().openTaxFile();
        headless_.openPaths.clear();
        headless_.savePaths.clear();
        // The file open already, its question cancelled, is not opened either.
        if (!opened) throw refused("the file was not opened", shown);
    }

    void saveCommand(const Command& c) {
        arity(c, 2);
        // The save panel takes no empty name.
        if (c.args[1].empty()) throw ScriptError{"save: the file name is empty"};
        const std::size_t shown = headless_.alerts.size();
        headless_.savePaths.push_back(scriptRelative(c.args[1]));
        const bool written = fileCommands().saveXMLFile();
        headless_.openPaths.clear();
        headless_.savePaths.clear();
        if (!written) throw refused("the file was not saved", shown);
    }

    // A carry-forward the window refused (a file that is not last year's tax
    // file, another person's) ends the script, with the window's message.
    void carryforwardCommand(const Command& c) {
        arity(c, 2);
        const std::size_t shown = headless_.alerts.size();
        headless_.openPaths.push_back(existingFile(c.args[1]));
        LastYearFile lastYear;
        lastYear.openCarryForward();
        headless_.openPaths.clear();
        headless_.savePaths.clear();
        if (!lastYear.carriedForward()) throw refused("nothing was carried forward", shown);
    }

    void spouseCommand(const Command& c) {
        arity(c, 1);
        if (taxpayerNumber != 1) throw ScriptError{"the spouse's return is in use already"};
        const std::size_t shown = headless_.alerts.size();
        const SpouseReturnResult result = addSpouseReturn();
        if (result != SpouseReturnResult::NotMarried && result != SpouseReturnResult::NoProvince) return;
        throw refused("the spouse's return was refused", shown);
    }

    void messagesCommand(const Command& c) {
        arity(c, 1);
        for (; shownMessages_ < headless_.alerts.size(); ++shownMessages_)
            std::printf("message: %s\n", headless_.alerts[shownMessages_].message.c_str());
    }

    void flagCommand(const Command& c) {
        arity(c, 3);
        const std::size_t shown = headless_.alerts.size();
        flag(c.args[1], c.args[2]);
        if (headless_.alerts.size() > shown) throw refused("the flag was not set", shown);
    }

    void netfileCommand(const Command& c) {
        arity(c, 2);
        netfile(scriptRelative(c.args[1]));
    }

    void at(const std::string& where) { where_ = where; }
    void setFolder(const std::string& folder) { folder_ = folder; }
    void setScratch(const std::string& folder) { scratch_.keepIn(folder); }
    // What the program keeps for the person (the folder last saved in) is
    // kept in the scratch folder: a script never changes the person's own.
    void keepUserFoldersInScratch() {
        ::setenv("XDG_CONFIG_HOME", (scratch_.folder() + "config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (scratch_.folder() + "cache").c_str(), 1);
    }

private:
    ScriptServices& headless_;
    std::size_t shownMessages_ = 0;
    std::size_t checkedMessages_ = 0;  // the message boxes an expect-message has looked at
    std::string where_;
    std::string folder_;  // the script's folder, ending in "/"; empty for standard input
    ScratchFolder scratch_;

    // A file the script names: one under $SCRATCH/ is in the run's scratch
    // folder, a relative path in the script's folder.
    std::string scriptRelative(const std::string& path) {
        if (path.rfind(kScratch, 0) == 0) return scratch_.folder() + path.substr(kScratch.size());
        if (path.empty() || path[0] == '/' || folder_.empty()) return path;
        return folder_ + path;
    }

    const CommandEntry* current_ = nullptr;  // the command running

    // The command's forms as its usage shows them, for a command given wrongly.
    ScriptError usageError() const {
        std::string text = "usage:";
        for (const Usage& u : current_->usage) text += (text.size() > 6 ? " | " : " ") + std::string(u.form);
        return ScriptError{text};
    }

    void arity(const Command& c, std::size_t n) const {
        if (c.args.size() != n) throw usageError();
    }

    static std::string suffix(const Command& c) {
        std::string s;
        if (c.copy) s += " copy=" + std::to_string(c.copy);
        if (c.ret) s += " return=" + std::to_string(c.ret);
        return s;
    }

    // A return in use: the spouse's (return=1) only once it was added.
    static Taxpayer* taxpayer(int ret) {
        Taxpayer* tp = ret < taxpayerNumber ? taxpayerAt(ret) : nullptr;
        if (tp) return tp;
        if (ret == 1) throw ScriptError{"return=1: there is no spouse's return (add it with spouse)"};
        throw ScriptError{"no return " + std::to_string(ret)};
    }

    // A file the script opens, refused as the open panel refuses a file that is not there.
    std::string existingFile(const std::string& given) {
        const std::string path = scriptRelative(given);
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return path;
        const std::filesystem::path full = std::filesystem::absolute(path, ec).lexically_normal();
        throw ScriptError{"The file \u201c" + full.filename().string() + "\u201d does not exist in \u201c" +
                          full.parent_path().string() + "\u201d."};
    }

    // What the window refused, with the messages it showed from `shown` on.
    ScriptError refused(std::string text, std::size_t shown) const {
        for (std::size_t i = shown; i < headless_.alerts.size(); ++i) text += ": " + headless_.alerts[i].message;
        return ScriptError{text};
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
        return field->dispValue();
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
        // The window shows the field read-only: nobody types into it.
        if (!typedByPerson(*field))
            throw ScriptError{c.args[1] + " " + c.args[2] + suffix(c) +
                              (field->spouse_field ? " is carried from the other return"
                               : field->valueType == valueTypeDefault ? " is a fixed value"
                                                                      : " is calculated")};
        // The window chooses from a selection list: a word not in it cannot be given.
        if (const WordList* list = selectionList(type->formName, field->fieldName); list && !c.args[3].empty()) {
            const std::string word = listSpelling(list, c.args[3]);
            if (std::find(list->words.begin(), list->words.end(), word) == list->words.end()) {
                std::string words;
                for (const std::string& w : list->words) words += (words.empty() ? "" : ", ") + w;
                throw ScriptError{c.args[1] + " " + c.args[2] + suffix(c) + ": " + c.args[3] + " is not in its list (" +
                                  words + ")"};
            }
        }
        currForm = type->formName;
        currFormIndex = c.copy;
        currPageIndex = field->pageNum > 0 ? field->pageNum : 1;
        enterValue(copy, field, c.args[3]);
    }

    // Writes the filing file with the save panel answered by the path; a file
    // not written ends the script, with the window's reason.
    void netfile(const std::string& path) {
        const std::size_t shown = headless_.alerts.size();
        headless_.savePaths.push_back(path);
        thisInterpreter->output_netfile();
        headless_.savePaths.clear();
        if (thisInterpreter->netfilePath.empty()) throw refused("the filing file was not written", shown);
        std::printf("netfile: %s\n", path.c_str());
    }

    // The interview of the current return: a step of the walk, the page shown
    // marked as the interview panel marks it, or the current page.
public:
    void interviewCommand(const Command& c) {
        if (c.args.size() < 2) throw usageError();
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
            // The title the page tree gives it, else the one its page shows.
            InterviewPages* page = root->currPageNode();
            const std::string title = page && !page->title.empty() ? page->title : describedTitle(root->currPage);
            std::printf("interview page %s (return %d): %s\n", root->currPage.c_str(), currTaxpayer, title.c_str());
            if (c.args.size() == 3 && c.args[2] != root->currPage) {
                failed = true;
                std::printf("%s: interview page: expected %s, got %s\n", where_.c_str(), c.args[2].c_str(),
                            root->currPage.c_str());
            }
        } else {
            throw usageError();
        }
    }

private:
    // Sets or clears an answer flag by its name, as a page's box does.
    void flag(const std::string& name, const std::string& answer) const {
        if (answer != "yes" && answer != "no") throw usageError();
        const bool suffix = name.size() > 2 && name[name.size() - 2] == '_';
        const std::string base = suffix ? name.substr(0, name.size() - 2) : name;
        if (!currentTaxpayer()->interviewFlags(base)) throw ScriptError{"unknown flag " + name};
        // "_2" answers for the spouse's return, which must be there.
        if (suffix && name.back() == '2') taxpayer(1);
        setFlag(name, answer == "yes");
    }

public:
    // The review: run and listed, a row ticked, or Done pressed, as in the review window.
    void reviewCommand(const Command& c) {
        if (c.args.size() == 1) return review();
        ReviewList& list = reviewList();
        if (c.args.size() == 3 && c.args[1] == "tick") {
            if (c.args[2] == "all") {
                for (int row = 0; row < list.numberOfRows(); ++row)
                    if (list.rows[static_cast<std::size_t>(row)].kind == "Review") list.matrixFlags_Click(row, true);
                return;
            }
            const std::string& n = c.args[2];
            const int rows = list.numberOfRows();
            if (n.empty() || n.size() > 6 || n.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(n) < 1 || std::stoi(n) > rows)
                throw ScriptError{"no review row " + n + " (the review lists " + std::to_string(rows) + " rows)"};
            const int row = std::stoi(n) - 1;
            const std::size_t shown = headless_.alerts.size();
            list.matrixFlags_Click(row, true);
            if (!list.ticked(row)) {
                std::printf("review tick %s: row %s is %s and cannot be ticked", n.c_str(), n.c_str(),
                            list.rows[static_cast<std::size_t>(row)].kind.c_str());
                for (std::size_t i = shown; i < headless_.alerts.size(); ++i)
                    std::printf(": %s", headless_.alerts[i].message.c_str());
                std::printf("\n");
            }
            return;
        }
        if (c.args.size() == 2 && c.args[1] == "done") {
            list.cmdDone_Click();
            const Taxpayer* t = currentTaxpayer();
            std::printf("review done: %s\n", t && t->reviewDone ? "every row ticked" : "not every row ticked");
            return;
        }
        throw usageError();
    }

private:
    // Runs the review and prints its list and counts.
    static void review() {
        thisReview->review_return();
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
        std::printf("Error:  %d      Review:  %d\n", thisReview->errorNum, thisReview->reviewNum);
    }

public:
    // The planner commands.
    void plannerCommand(const Command& c) {
        const ScriptError usage = usageError();
        if (c.args.size() < 2) throw usage;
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
            if (c.args.size() < 3 || c.args.size() > 4) throw usage;
            if (!sheets.shown) throw ScriptError{"no planner is open"};
            if (c.args.size() == 4 && c.args[3].rfind("second=", 0) != 0) throw usage;
            const double position = sliderPosition(c.args[2]);
            if (c.args.size() == 4) sheets.slider2(sliderPosition(c.args[3].substr(7)));
            sheets.slider(position);
            return;
        }
        if (c.args.size() != 2) throw usage;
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
            throw usage;
        }
    }

private:
    // A slider's position: a number a slider can stand at, never text, nan or infinity.
    static double sliderPosition(const std::string& word) {
        const std::string text = trim(word);
        char* end = nullptr;
        const double position = text.empty() ? 0 : std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(position) ||
            text.find_first_not_of("+-.0123456789eE") != std::string::npos)
            throw ScriptError{"planner slider: " + word + " is not a position (a number)"};
        return position;
    }
};

const std::vector<CommandEntry>& commands() {
    static const std::vector<CommandEntry> table = {
        {"new",
         &Runner::newCommand,
         {{"new", "a new untitled tax file, as File > New answered No (unsaved changes are given up)"}}},
        {"set",
         &Runner::setCommand,
         {{"set FORM FIELD VALUE [copy=N] [return=N]", "type a value into a field a person can type in, and leave it"}}},
        {"get", &Runner::getCommand, {{"get FORM FIELD [copy=N] [return=N]", "print \"FORM FIELD = display text\""}}},
        {"expect",
         &Runner::expectCommand,
         {{"expect FORM FIELD TEXT [copy=N] [return=N]", "compare the field's display text with TEXT"}}},
        {"expect-message",
         &Runner::expectMessageCommand,
         {{"expect-message TEXT",
           "compare the last message box since the previous check (\"\" for none, \\n a line break)"}}},
        {"add", &Runner::addCommand, {{"add FORM [return=N]", "add a copy of a form, or put it in use"}}},
        {"delete",
         &Runner::deleteCommand,
         {{"delete FORM [copy=N] [return=N]", "delete a copy as the Delete Form command does"}}},
        {"answer",
         &Runner::answerCommand,
         {{"answer BUTTON|ok|yes|no|cancel",
           "the answer of the next message box: the button of that title (case aside), else ok or yes the first "
           "button, no the second, cancel the third"},
          {"",
           "in \"Two taxpayers found\" (its buttons: Cancel, the second person, the first person) a person's "
           "button title (name and SIN) takes that person, no the second person; ok, yes and cancel cancel"}}},
        {"open", &Runner::openCommand, {{"open PATH", "open a tax file"}}},
        {"save", &Runner::saveCommand, {{"save PATH", "save the tax file under that name"}}},
        {"carryforward", &Runner::carryforwardCommand, {{"carryforward PATH", "carry forward from last year's tax file"}}},
        {"spouse",
         &Runner::spouseCommand,
         {{"spouse", "add the spouse's return as the return selector does, and make it current"}}},
        {"messages", &Runner::messagesCommand, {{"messages", "print the message boxes shown since the last time"}}},
        {"interview",
         &Runner::interviewCommand,
         {{"interview next|back", "walk the interview forward or back from its current page"},
          {"interview page [NAME]", "print the current interview page; with NAME, expect that page"}}},
        {"flag",
         &Runner::flagCommand,
         {{"flag NAME yes|no", "answer a flag (a suffix _1, _2 or _3 chooses the return)"}}},
        {"review",
         &Runner::reviewCommand,
         {{"review", "review the current return: print each row (\"Error: TEXT\", \"Review: TEXT\"), then the counts"},
          {"review tick all|N", "tick every Review row, or the N-th row as review lists them (from 1)"},
          {"review done", "press Done: records whether every row is ticked"}}},
        {"netfile",
         &Runner::netfileCommand,
         {{"netfile PATH", "write the filing file of the current return"}}},
        {"planner",
         &Runner::plannerCommand,
         {{"planner RRSP|pension|medical|donation open [return=N]", "open a planner on return N"},
          {"planner slider POSITION [second=POSITION]", "move the slider (the donation claim slider to second first)"},
          {"planner samples", "print each sampled point and its value"},
          {"planner evaluate|apply|best|close", "the sheet's buttons; best prints the value chosen"}}},
    };
    return table;
}

// The program's usage: how to run it, then every command with its arguments, one a line.
void printUsage(std::FILE* to) {
    std::fprintf(to,
                 "usage: quillmark-script [--scratch FOLDER] SCRIPT    run the commands of a script file\n"
                 "       quillmark-script [--scratch FOLDER] -         run the commands read from standard input\n"
                 "       quillmark-script --help                       print this text\n"
                 "\n"
                 "Commands, one a line. \"#\" starts a comment; a value with blanks stands in double quotes;\n"
                 "copy=N and return=N choose a form's copy and a return, counted from 0; a relative PATH\n"
                 "is taken from the script's folder. A PATH starting with $SCRATCH/ is in the run's scratch\n"
                 "folder: a new one, removed at the end, or the FOLDER of --scratch, kept. The settings the\n"
                 "program keeps for a person are kept there too.\n");
    for (const CommandEntry& entry : commands())
        for (const Usage& u : entry.usage) std::fprintf(to, "  %-54s  %s\n", u.form, u.what);
}

// Runs the driver; everything it opened is closed and its scratch folder gone when it returns.
int runDriver(int argc, char** argv) {
    // A write beyond the file-size limit fails with "File too large", which
    // the command reports, instead of ending the program.
    ::signal(SIGXFSZ, SIG_IGN);
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        printUsage(stdout);
        return 0;
    }
    std::string scratch;
    if (argc == 4 && std::string_view(argv[1]) == "--scratch" && *argv[2]) {
        scratch = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc != 2) {
        printUsage(stderr);
        return 2;
    }
    const bool standardInput = std::string_view(argv[1]) == "-";
    std::ifstream file;
    std::string source = "<stdin>";
    if (!standardInput) {
        source = argv[1];
        file.open(source);
        if (!file) {
            std::fprintf(stderr, "quillmark-script: cannot read %s\n", source.c_str());
            return 2;
        }
    }
    std::istream& in = standardInput ? std::cin : static_cast<std::istream&>(file);

    ScriptServices headless;
    setServices(&headless);
    // Each work book brings its review, filing interpreter and print-all run.
    installInterpreter();
    installPrintRun();
    startModel(returnForms());
    // The forms the Delete Form command keeps, as the program's work book opens with them.
    if (thisWorkBook) thisWorkBook->initNonDeleteForms();
    // The windows are ready: the status line and the review flags follow changes.
    initDone = true;
    currForm = "ID";

    Runner runner(headless);
    try {
        if (!scratch.empty()) runner.setScratch(scratch);
        runner.keepUserFoldersInScratch();
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "quillmark-script: %s\n", e.text.c_str());
        setServices(nullptr);
        return 2;
    }
    if (!standardInput) {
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

}  // namespace

int main(int argc, char** argv) {
    const int status = runDriver(argc, argv);
    // Every file the run wrote is closed: the program ends without taking the
    // returns apart field by field, which for a file of many slips costs a good
    // part of opening it. A sanitizer build ends the ordinary way, so that its
    // leak check runs.
#ifndef __SANITIZE_ADDRESS__
    std::fflush(nullptr);
    std::_Exit(status);
#endif
    return status;
}
