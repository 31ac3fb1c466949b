// The open tax file: saved state, file name, marital status, visited provinces,
// the File commands, carry-forward from last year's file, and the state the
// review and the electronic-filing run keep here.
#pragma once

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Provinces.h"

namespace qm {

struct EPSPeriodForm;
class FieldData;
class FormData;

// The name of a tax file never written.
inline constexpr const char* newTaxFileName = "newtaxfile.X09";

class WorkBook {
public:
    WorkBook();
    ~WorkBook();
    WorkBook(const WorkBook&) = delete;
    WorkBook& operator=(const WorkBook&) = delete;

    // --- Review state (filled and read by the review).
    std::array<EPSPeriodForm*, 20> EPSPeriodFormList{};
    int EPSPeriodFormCount = 0;
    std::map<std::string, FieldData*> added_review_fields;

    // --- Files of an electronic-filing run.
    std::FILE* file10 = nullptr;
    std::FILE* file2 = nullptr;
    std::FILE* file20 = nullptr;

    // Provinces and territories whose forms hold data in this file (upper-case codes).
    std::set<std::string> VisitedProvince;
    // 0 no spouse return, 1 married, 2 common-law.
    int maritalStatus = 0;
    // The returns hold no change since the file was last written, opened or started.
    bool saved = true;
    // The forms whose copy the user may never delete.
    std::vector<std::string> nonDeleteForms;
    // The file has a name on disk (saved through the save panel, or opened).
    bool taxFileSaved = false;
    // "newtaxfile.X09" for a file never written, else the full path last written or opened.
    std::string taxFileName;
    std::string& fileName = taxFileName;

    int errorNum = 0, reviewNum = 0, reviewIndex = 0;
    bool EPSPassed = false;
    bool inReview = false;

    // --- The review run of the current return (src/review).
    void review_return();
    // The pre-screening checks and the eligibility checks for electronic filing, in their fixed order.
    void EPS();
    void EPS_netfile();
    // Adds one item for a field of a copy (1-based; 0 also the first) of a form of the current return.
    void add_review_list(const std::string& text, int isError, std::string_view field, std::string_view form,
                         int copy = 0);
    // The same once per form, field and copy during the filing run in review mode.
    void add_review_list1(const std::string& text, int isError, std::string_view field, std::string_view form,
                          int copy = 0);
    void add_review_list2(const std::string& text, int isError, std::string_view field, FormData* copy);

    // --- Electronic-filing interpreter state (src/filing). The tables, the
    // sheet list and the variables grow as rows are added: no fixed capacity.
    using Row8 = std::array<std::string, 8>;
    int X12ReadLine = 0;
    std::vector<Row8> rulesStruct;  // the structure table of "X12"
    std::vector<Row8> rules;        // the rule table of the current sheet
    int rulesCount = 0, rulesStructCount = 0, errorno = 0, level = 0;
    std::string output_buff, tmpBuff;
    std::array<std::string, 10> GV;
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

    // --- The filing interpreter (src/filing/Interpreter.cpp).
    void parseRulesStruct();
    void parseRules();
    void clearRulesStructArray();
    void clearRulesArray();
    void clearX12Array();
    void setCurr(int index);
    void initVarArray();
    void setVar(std::string_view name, int value);
    int getVar(std::string_view name) const;
    int find_interchange() const;
    void extract_X12();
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
    // --- The walks over the filing field maps (src/filing/Walks.cpp).
    int find_Variable(std::string_view name, std::string& out);
    // --- The filing run (src/filing/FilingRun.cpp).
    void output_netfile();
    void setX12Array();
    int openOutputFile(const std::string& path, int fileNumber);

    // Forms collected for printing the whole return.
    std::vector<FormData*> formCol;
    bool inPrint = false;
    // The print pages' folder (the data folder's "Print/" when empty) and the
    // per-user folder the print-all page is written to (userPrintFolder() when
    // empty); both end in a slash. The editor sets them.
    std::string printDir, printOutDir;
    // Builds the print-all page of the current return into printOutDir +
    // "ALLPRT.htm" (PrintAll.cpp); false, after a message, when it could not be written.
    bool printAll();
    // Where printAll writes: printOutDir, or userPrintFolder() when empty.
    std::string printAllFolder() const;

    bool visited(std::string_view province) const { return VisitedProvince.count(std::string(province)) > 0; }

    // --- Start-up and small queries.
    void Workbook_Open();
    void initNonDeleteForms();
    bool deletable(std::string_view formLabel) const;
    void setGV(int index, std::string_view text);

    // --- File commands (FileCommands.cpp, with the tax file code).
    // Asks about unsaved changes; true when the caller may abandon the open file.
    bool checkSaved();
    void newTaxFile();
    void openTaxFile();
    void saveTaxFile();
    void saveAsTaxFile();
    // The open panel and its end handler (path "" when cancelled).
    void openXMLFile();
    void openPanelDidEnd(const std::string& path);
    // The save panel, then the write; true when the file was written.
    bool saveXMLFile();
    // Writes the tax file at a path; true when it was written.
    bool saveTaxFileLocal(const std::string& path);
    void changeFileName(const std::string& name);
    // A file handed over by the system (the application delegate's open).
    bool openFile(const std::string& path);
    // The state of a new file after a file was refused while opening: the
    // returns cleared, no name on disk, so a later Save asks for a name.
    void becomeNewFile(bool clear);

    // --- Carry-forward from last year's file (type "X08"; CarryForward.cpp).
    void openCarryForward();
    void openPanelDidEnd1(const std::string& path);
    void getTaxpayer(const std::string& path);
    void openCarryForward1(int r);
    std::string xmlFieldValue(std::string_view field, std::string_view form, int copy, int r) const;
    // A field node of last year's file as xmlFieldValue reads it ("" for none).
    std::string xmlNodeValue(struct _xmlNode* node, std::string_view field, std::string_view form) const;
    std::string xmlFieldValue(std::string_view field, std::string_view form) const { return xmlFieldValue(field, form, 1, 1); }
    double xmlFieldAmount(std::string_view field, std::string_view form, int copy, int r) const;
    int xmlFormDataCount(std::string_view form, int r) const;
    void setCARRYValues(int r);
    void setSUMValues(int r);
    void setLOSSValues(int r);
    void setLPLvalues(int r);
    void setCommonValues(int r, std::string_view key, int count);
};

extern std::unique_ptr<WorkBook> thisWorkBook;

// The folder of a path (the path without its last component), and the folder
// where the open panels start: the user default "StartingDirectory", or home.
std::string folderOf(const std::string& path);
std::string startingDirectory();

}  // namespace qm
