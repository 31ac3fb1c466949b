// The filing interpreter and the state of one filing run: the rule tables,
// the sheet list, the cursors, the variables, the files it writes and what
// the run left behind (the filing file's path, why it failed, the person named).
// Its operations are in Interpreter.cpp (tables, groups), Walks.cpp (the field
// maps) and FilingRun.cpp (the run).
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

class FormData;
class Review;

class Interpreter {
public:
    // The tables, the sheet list and the variables grow as rows are added: no fixed capacity.
    using Row8 = std::array<std::string, 8>;

    // The interpreter of a work book, writing the items of a run in review mode to its review.
    explicit Interpreter(Review& review) : review_(review) {}
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    int X12ReadLine = 0;
    std::vector<Row8> rulesStruct;  // the structure table of "X12"
    std::vector<Row8> rules;        // the rule table of the current sheet
    int rulesCount = 0, rulesStructCount = 0;
    std::string output_buff, tmpBuff;
    int fieldCurr = 0, subFieldCurr = 0, in_field = 0;
    FormData* currRulesSheet = nullptr;
    FormData* currVarSheet = nullptr;
    int currRuleRow = 0;
    std::vector<Row8> x12Array;  // the sheet list of the run
    int currx12arraynum = 0;
    std::vector<std::pair<std::string, std::string>> varArray;  // name, value
    // The path of the filing file of the run (written whole when the run
    // succeeds); why the last filing run failed ("" when it did not).
    std::string netfilePath, netfileFailure;
    // The person named on the result sheet of the last filing run that succeeded.
    std::string netfileName;

    // --- The tables, the variables and the groups (Interpreter.cpp).
    void parseRulesStruct();
    void parseRules();
    void clearRulesStructArray();
    void clearRulesArray();
    void clearX12Array();
    // Makes entry `sheet` of the sheet list the sheet being filed.
    void setCurr(int sheet);
    void initVarArray();
    void setVar(std::string_view name, int value);
    int getVar(std::string_view name) const;
    void setGV(int index, std::string_view text);
    int find_interchange() const;
    void extract_X12();
    // Interprets the structure table from `row` on, in a loop (`loopName`, ""
    // outside one) at its `occurrence`; answers 2 when a group named as the
    // loop was missing (the loop ends), else what the last group answered.
    int parse_Rules(int row, int passThrough, int occurrence, const std::string& loopName);
    int extract_Group(const std::string& start, const std::string& name, const std::string& mark, int occurrence);
    int find_Group(const std::string& name, const std::string& mark, int occurrence);
    int parse_Group(int& row);
    int extract_Subgroup(const std::string& name);
    int find_Subgroup(const std::string& name) const;
    int parse_Subgroup(int& row);
    void errorMsg(const std::string& text);
    void errorexit();
    void inputDebug(const std::string& text);
    void parseDebug(const std::string& text);
    void disp_rule(int row);
    void disp_ruleStruct(int row);
    // A rule failure: the run ends as failed, with the reason kept for its message.
    void fail(const std::string& why);
    // --- The walks over the filing field maps (Walks.cpp).
    int find_Variable(std::string_view name, std::string& out);
    // --- The filing run (FilingRun.cpp). `goingAhead` runs once the file's
    // name is chosen, before anything is written (the windows end what shows
    // the return as it stands).
    void output_netfile(const std::function<void()>& goingAhead = {});
    // Makes the sheet list of the current return; false, after a message, when
    // it holds more copies than a filing file may.
    bool setX12Array();
    int openOutputFile(const std::string& path, int fileNumber);
    // The run (or the sheet list) met an error.
    bool failed() const { return errorno != 0; }

private:
    // The groups of the filing file as the run writes them: file 2 is a stream
    // into this memory, complete once the stream is closed.
    struct PendingFile {
        char* bytes = nullptr;
        std::size_t size = 0;
        void release();
        PendingFile() = default;
        PendingFile(const PendingFile&) = delete;
        PendingFile& operator=(const PendingFile&) = delete;
        ~PendingFile() { release(); }
    };
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using OwnedFile = std::unique_ptr<std::FILE, CloseFile>;

    Review& review_;
    // --- Files of the run: the trace (10), the filing file's groups (2) and
    // the result sheet (20). The memory of file 2 outlives its stream.
    PendingFile pendingFile_;
    OwnedFile file10, file2, file20;
    int errorno = 0, level = 0;
    std::array<std::string, 10> GV;

    // The run works for the review (it checks, writing no file).
    bool inReview() const;
};

// The filing interpreter of the open file, made anew with each work book.
extern std::unique_ptr<Interpreter> thisInterpreter;
// Makes each new work book start a new review (installReview) and a new
// interpreter writing to it. Called once, before the model is started, by what
// starts it (the programs, the test support); a second call does nothing.
void installInterpreter();

}  // namespace qm
