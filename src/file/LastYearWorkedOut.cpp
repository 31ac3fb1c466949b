// Last year's returns worked out from an earlier build's file: what they left
// for next year on CARRY and T1A, where the file does not hold it.
#include <libxml/tree.h>
#include <stdlib.h>

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <memory>

#include "file/CarryForward.h"
#include "file/FileCommands.h"
#include "file/TaxFile.h"
#include "file/XmlFile.h"
#include "forms/federal/FormCARRY.h"
#include "forms/federal/FormT1A.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/TaxYear.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// While it lives, the open returns with all that points into them stand
// aside, untouched, with the work book of the open file, and a fresh pair
// built as the program builds them takes their place with a fresh work book;
// when it ends the fresh pair goes and the open returns and their work book
// come back whole. Nothing reaches the windows meanwhile: what would is kept here.
class ReturnsAside {
public:
    ReturnsAside() : services_(services()) {
        // No push of the open returns waits while they stand aside.
        assert(!pushesDeferred());
        const FormCatalogue forms = taxpayers.empty() ? FormCatalogue{} : taxpayers.front()->catalogue();
        setServices(&quiet);
        std::swap(openReturns, aside_);
        const bool batch = inBatch;  // a work book starts the engine's switches over
        book_ = std::make_unique<WorkBook>();
        inBatch = batch;
        book_.swap(thisWorkBook);
        buildReturns(forms);
        tradeSpecimens();
    }
    ~ReturnsAside() {
        tradeSpecimens();
        taxpayers.clear();  // last year's returns go while they are the open ones
        openReturns = std::move(aside_);
        thisWorkBook.swap(book_);
        setServices(&services_);
        // Reading last year's returns set the separators to its file's.
        fileDecimalSep = separators_.decimal;
        fileGroupSep = separators_.group;
        convSep = separators_.convert;
        currInitForm = initForm_;
        currCalculationField = calculationField_;
    }
    ReturnsAside(const ReturnsAside&) = delete;
    ReturnsAside& operator=(const ReturnsAside&) = delete;

    HeadlessServices quiet;

private:
    // The returns built in place of the open ones weigh last year's file
    // against the specimens the open ones made, and hand them back.
    void tradeSpecimens() {
        for (std::size_t r = 0; r < taxpayers.size() && r < aside_.taxpayers.size(); ++r)
            for (FormBase* type : aside_.taxpayers[r]->allForms.array())
                if (FormBase* same = taxpayers[r]->form(type->formName)) type->tradeSpecimens(*same);
    }
    Services& services_;
    struct {
        std::string decimal = fileDecimalSep, group = fileGroupSep;
        bool convert = convSep;
    } separators_;
    // The engine's cursor into the open returns.
    FormData* initForm_ = currInitForm;
    FieldData* calculationField_ = currCalculationField;
    OpenReturns aside_;
    std::unique_ptr<WorkBook> book_;
};

// Copy 0 of a form of a worked-out return, put in use as choosing it would
// (it reads its lines afresh); null when the return or the form is missing.
FormData* workedOutCopy(int r, std::string_view form) {
    Taxpayer* t = r <= taxpayerNumber ? taxpayerAt(r - 1) : nullptr;
    FormBase* type = t ? t->form(form) : nullptr;
    if (!type) return nullptr;
    TaxpayerScope person(r - 1);
    const int row = t->formList.indexOf(std::string(form));
    if (row >= 0 && !t->formList.getFormUsed(row)) t->switchFormOn(row);
    return type->copy(0);
}

// The file that is worked out: last year's own, or, where it holds parts its
// document type refuses that the returns can do without (a return beyond the
// second, a copy without its number), the document as read without them,
// written into a folder of its own while this lives; they are named.
class WorkedOutFile {
public:
    WorkedOutFile(xmlDocPtr doc, const std::string& path, std::vector<std::string>& leftOut) : path_(path) {
        xmlNodePtr root = doc ? xmlDocGetRootElement(doc) : nullptr;
        std::vector<xmlNodePtr> refused;
        int returns = 0;
        for (xmlNodePtr ret = root ? root->children : nullptr; ret; ret = ret->next) {
            if (!xmlIs(ret, "return")) continue;
            if (++returns > 2) {
                refused.push_back(ret);
                leftOut.push_back("The file must hold one or two returns: a third was left out.");
                continue;
            }
            for (xmlNodePtr form = ret->children; form; form = form->next)
                for (xmlNodePtr data = xmlIs(form, "form") ? form->children : nullptr; data; data = data->next)
                    if (xmlIs(data, "formData") && !numbered(xmlAttr(data, "index"))) {
                        refused.push_back(data);
                        leftOut.push_back("Form \"" + xmlAttr(form, "name") + "\" has a wrong copy number.");
                    }
        }
        if (refused.empty()) return;
        // The nodes go from last year's document itself: no query of the
        // carry-forward reads them (a return it reads is the first or the
        // second, a copy it reads has its number).
        for (xmlNodePtr node : refused) {
            xmlUnlinkNode(node);
            xmlFreeNode(node);
        }
        std::error_code ec;
        std::string folder = (std::filesystem::temp_directory_path(ec) / "quillmark-lastyear-XXXXXX").string();
        if (ec || !mkdtemp(folder.data())) return;
        folder_ = folder;
        path_ = folder_ + "/lastyear." + lastYearFileSuffix;
        if (xmlSaveFormatFileEnc(path_.c_str(), doc, "UTF-8", 0) < 0) path_ = path;
    }
    ~WorkedOutFile() {
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    WorkedOutFile(const WorkedOutFile&) = delete;
    WorkedOutFile& operator=(const WorkedOutFile&) = delete;
    const std::string& path() const { return path_; }

private:
    static bool numbered(const std::string& index) {
        return !index.empty() && std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
    }
    std::string path_;
    std::string folder_;
};

}  // namespace

// What last year's return left for next year, on CARRY and on T1A. A file
// this build saves holds both forms, whatever their use, with all they show;
// an earlier build kept them only once something was typed on them (or, for
// T1A, once it was in use), though their lines come of the whole return. Such
// a file is opened as this year's file opens, beside the open returns, every
// line calculated, and what is missing is read off the forms it works out;
// fields and values this year's forms cannot hold are left out of it and
// named. What a file that cannot be opened so would have given stays unknown.
void LastYearFile::readLeftForNextYear(int r) {
    carried_.reset();
    t1a_.reset();
    workedOutWithout_.clear();
    lowered_.clear();
    provinceUnknown_ = false;
    if (xmlFormDataCount(carriedForm, r) > 0) {
        std::vector<std::string> shown;
        for (const CarriedAmount& amount : carriedAmounts()) shown.push_back(xmlFieldValue(amount.shown, carriedForm, 1, r));
        carried_ = std::move(shown);
    }
    if (xmlFormDataCount("T1A", r) > 0) {
        T1AResults results;
        // A damaged result is named, and the newest year it would give keeps what this year's LOSS holds.
        for (const char* f : t1aResultFields) {
            std::string text = xmlFieldValue(f, "T1A", 1, r);
            const int unreadable = unreadableAmounts_;
            const double amount = xmlFieldAmount(f, "T1A", 1, r);
            results[f] = {std::move(text), amount, unreadable == unreadableAmounts_};
        }
        t1a_ = std::move(results);
    }
    if (carried_ && t1a_) return;

    std::string why;
    {
        ReturnsAside aside;
        std::vector<std::string> dropped;
        FormData* carry = nullptr;
        FormData* t1a = nullptr;
        if (xpathObj) xmlXPathFreeObject(xpathObj);  // it may hold a node the file leaves out
        xpathObj = nullptr;
        const WorkedOutFile file(xmlDocLastYear, path_, dropped);
        if (!loadXML(file.path(), [] {}, &dropped))
            why = aside.quiet.alerts.empty() ? std::string("The file could not be read.") : aside.quiet.alerts.back().message;
        else if (!(carry = workedOutCopy(r, carriedForm)) || !(t1a = workedOutCopy(r, "T1A")))
            why = format("The file holds no return %d.", r);
        if (why.empty()) {
            if (!carried_) {
                std::vector<std::string> shown;
                for (const CarriedAmount& amount : carriedAmounts()) {
                    FieldData* f = carry->field(amount.shown);
                    shown.push_back(f ? f->dispValue() : std::string());
                }
                carried_ = std::move(shown);
            }
            if (!t1a_) {
                T1AResults results;
                for (const char* f : t1aResultFields) {
                    FieldData* x = t1a->field(f);
                    results[f] = {x ? x->dispValue() : std::string(), x ? x->numValue : 0};
                }
                t1a_ = std::move(results);
            }
            workedOutWithout_ = std::move(dropped);
            // The provincial amounts come of last year's province: one that is
            // none gave nothing, which is not what last year left.
            const std::string province = xmlFieldValue("dec31_province", "ID", 1, r);
            provinceUnknown_ = !trim(province).empty() && !isProvinceCode(province);
        }
    }
    if (why.empty()) return;
    std::string what = carried_ ? std::string() : "CARRY";
    if (!t1a_) what += std::string(what.empty() ? "" : " and ") + "T1A (last year's losses of the year, for the newest year of each kind on LOSS)";
    refusedValues.push_back(what + ": the amounts left for next year could not be worked out, so this year's stay as they were: " + why);
}

}  // namespace qm
