#include "model/WorkBook.h"

#include <algorithm>

#include "file/TaxFile.h"
#include "file/XmlFile.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"
#include "platform/UserDefaults.h"

namespace qm {

std::unique_ptr<WorkBook> thisWorkBook;

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string startingDirectory() {
    std::string dir = UserDefaults::stringForKey("StartingDirectory");
    return dir.empty() ? homeDirectory() : dir;
}

namespace {

std::string lastComponent(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void markFirstPagesShown(int taxpayer) {
    Taxpayer* t = taxpayerAt(taxpayer);
    if (!t || !t->interviewPages) return;
    t->interviewPages->setShowed("I1mn2");
    t->interviewPages->setShowed("I2mn1");
}

}  // namespace

bool isProvinceCode(std::string_view code) {
    static const char* const codes[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "QC", "SK", "YT"};
    return std::any_of(std::begin(codes), std::end(codes), [&](const char* c) { return code == c; });
}

WorkBook::WorkBook() : rulesStruct(150), rules(2000) {
    inBatch = false;
    currTaxpayer = 0;
    taxpayerNumber = 1;
    maritalStatus = 0;
    saved = true;
}

WorkBook::~WorkBook() = default;

void WorkBook::Workbook_Open() {
    inBatch = true;
    // The separators in use, as the number formatter writes one thousand.
    NumberFormatter formatter;
    formatter.setFormat("#,##0.00");
    std::string thousand = formatter.stringFromNumber(1000);
    if (thousand.size() > 5) {
        decimalSep = thousand.substr(5, 1);
        groupSep = thousand.substr(1, 1);
    }
    initNonDeleteForms();
    changeFileName(newTaxFileName);
    inBatch = false;
}

void WorkBook::initNonDeleteForms() {
    nonDeleteForms = {"ID", "T1", "WS", "S1", "S2", "S3 (1)", "S4", "S6", "S7", "S8", "S9", "S11", "S12"};
}

bool WorkBook::deletable(std::string_view formLabel) const {
    bool result = formLabel.substr(0, 2) != std::string_view(currProvince) || formLabel == "ABIL";
    if (std::find(nonDeleteForms.begin(), nonDeleteForms.end(), formLabel) != nonDeleteForms.end()) result = false;
    return result;
}

void WorkBook::setGV(int index, std::string_view text) {
    if (index >= 0 && index < static_cast<int>(GV.size())) GV[static_cast<std::size_t>(index)] = std::string(text);
}

void WorkBook::changeFileName(const std::string& name) {
    services().setTitle("Quillmark 2009 - " + name);
    taxFileName = name;
}

bool WorkBook::checkSaved() {
    if (saved) return true;
    std::string question = "Do you want to save the changes you made to " + taxFileName + "?";
    if (taxFileName == newTaxFileName) question += "\n\n(You will need the .X09 file to review the tax return.)";
    switch (getMsgBox1(literalText(question))) {
        case 1:
            saveTaxFile();
            return saved;
        case 0:
            saved = true;
            return true;
        default:
            return false;
    }
}

void WorkBook::saveTaxFile() {
    if (taxFileSaved)
        saveTaxFileLocal(taxFileName);
    else
        saveAsTaxFile();
}

void WorkBook::saveAsTaxFile() { saveXMLFile(); }

bool WorkBook::saveXMLFile() {
    std::string path = services().savePanel(homeDirectory(), lastComponent(taxFileName), "X09");
    if (path.empty()) return false;
    UserDefaults::setObject(folderOf(path), "StartingDirectory");
    if (!saveTaxFileLocal(path)) return false;
    changeFileName(path);
    taxFileSaved = true;
    return true;
}

bool WorkBook::saveTaxFileLocal(const std::string& path) { return writeXML(path); }

void WorkBook::becomeNewFile(bool clear) {
    inBatch = true;
    if (clear) clearForms();
    inBatch = true;
    services().enableSpouseCommand(false);
    changeFileName(newTaxFileName);
    taxFileSaved = false;
    taxpayerNumber = 1;
    currTaxpayer = 0;
    maritalStatus = 0;
    currFormIndex = 0;
    currPageIndex = 1;
    currForm = "ID";
    services().generateFormList();
    if (Taxpayer* t = taxpayerAt(0); t && t->interviewPages) t->interviewPages->currPage = "I2mn1";
    markFirstPagesShown(0);
    services().loadInterviewPage("I2mn1");
    services().showForm("ID", 0, 1);
    services().setTaxpayerItem(1, "Taxpayer 1");
    services().setTaxpayerItem(2, "Add spouse return");
    saved = true;
    inBatch = false;
}

void WorkBook::newTaxFile() {
    if (!checkSaved()) return;
    becomeNewFile(true);
}

void WorkBook::openTaxFile() {
    if (!checkSaved()) return;
    openXMLFile();
}

void WorkBook::openXMLFile() { openPanelDidEnd(services().openPanel(startingDirectory(), {"X09"})); }

void WorkBook::openPanelDidEnd(const std::string& path) {
    if (path.empty()) return;
    UserDefaults::setObject(folderOf(path), "StartingDirectory");
    clearForms();
    if (!loadXML(path)) return;  // refused: the message was shown and the model is a new file
    markFirstPagesShown(0);
    saved = true;
    std::string province = getFieldValue("dec31_province", "ID", 0, 0).stringValue();
    if (!province.empty()) addProv(province);
    inBatch = false;
}

bool WorkBook::openFile(const std::string& path) {
    if (!checkSaved() || path.empty()) return false;
    clearForms();
    loadXML(path);
    return true;
}

}  // namespace qm
