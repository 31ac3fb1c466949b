// The filing run: the preconditions, the choice of the copies to file, the
// filing file and the interpretation of the rule tables over them. The run
// writes the file's groups into memory; only a run that succeeds writes the
// file, whole, through the shared atomic writer, so a failed run or a failed
// write leaves the earlier file as it was and nothing beside it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>

#include "filing/Filing.h"
#include "filing/Interpreter.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "platform/Files.h"
#include "platform/Foundation.h"
#include "platform/UserDefaults.h"
#include "review/Review.h"
#include "review/ReviewList.h"

namespace qm {

namespace {

const char* const kSixSources =
    "You aren't eligible to Netfile: more than 6 sources of self-employment and/or AgriStability and AgriInvest "
    "Programs and/or rental income(loss) and/or employment expense.";
const char* const kThreeCais =
    "You aren't eligible to Netfile: more than 3 AgriStability and AgriInvest Programs Supplementary form SFD.";

bool among(const std::string& form, std::initializer_list<const char*> forms) {
    for (const char* f : forms)
        if (form == f) return true;
    return false;
}

std::string fieldText(FormData* copy, const char* name) {
    FieldData* f = copy->field(name);
    return f ? f->value : std::string();
}

// The copies of the statement, CAIS and employment sections of the sheet list.
bool statementFiled(const std::string& form, FormData* copy) {
    return among(form, {"T776", "T2124", "T2125", "T2032", "T2121", "T2042", "T1163", "T1164", "T1273", "T1274",
                        "T5013", "T5013A"}) &&
           fieldText(copy, "netfile") == "1";
}
bool caisFiled(const std::string& form, FormData* copy) {
    return among(form, {"T1273", "T1274"}) && !fieldText(copy, "netfile").empty() && fieldText(copy, "CAIS") == "3";
}
bool employmentFiled(const std::string& form, FormData* copy) {
    return among(form, {"T777", "TL2"}) && fieldText(copy, "netfile") == "2";
}

void rebuildMap(FormData* copy) {
    if (auto* map = dynamic_cast<FormDataSFD*>(copy)) map->add_netfile_fields();
}

}  // namespace

std::unique_ptr<Interpreter> thisInterpreter;

// A new work book starts a new review and a new interpreter writing to it; the
// review ends with a run of the interpreter in review mode.
void installInterpreter() {
    [[maybe_unused]] static const bool installed = [] {
        installReview();
        whenWorkBookStarts([] { thisInterpreter = std::make_unique<Interpreter>(*thisReview); });
        setReviewFilingRun([] { thisInterpreter->output_netfile(); });
        return true;
    }();
}

void Interpreter::PendingFile::release() {
    std::free(bytes);
    bytes = nullptr;
    size = 0;
}

bool Interpreter::setX12Array() {
    Taxpayer* t = currentTaxpayer();
    x12Array.clear();
    auto entry = [&](const std::string& form, int copy, const char* cais) {
        Row8 row;
        row[0] = form;
        row[1] = std::to_string(copy);
        row[2] = cais;
        x12Array.push_back(std::move(row));
    };
    entry("X12", 0, "");
    if (!t) return true;
    for (const char* map : {"Field", "Sfield"})
        if (FormBase* type = t->form(map)) rebuildMap(type->copy(0));
    // One section of the list: the copies of the forms that `chosen` accepts, in the return's order.
    int chosenTotal = 0;
    using Choice = bool (*)(const std::string&, FormData*);
    auto section = [&](Choice chosen, const char* cais, int limit, const char* limitMessage) {
        int inSection = 0;
        for (std::size_t i = 0; i < t->allForms.count(); ++i) {
            FormBase* type = t->allForms.objectAtIndex(i);
            if (type->internalField) continue;
            for (std::size_t c = 0; c < type->copyCount(); ++c) {
                FormData* copy = type->copy(c);
                if (!chosen(type->formName, copy)) continue;
                ++inSection;
                ++chosenTotal;
                if (inSection > limit) {
                    MsgBox(limitMessage);
                    errorno = -1;
                    return false;
                }
                if (chosenTotal > 6) {
                    MsgBox(kSixSources);
                    errorno = -1;
                    return false;
                }
                entry(type->formName, static_cast<int>(c), cais);
                rebuildMap(copy);
            }
        }
        x12Array.push_back(Row8{"X12GROUPMARK", "0"});
        return true;
    };
    const bool ok = section(&statementFiled, "0", 6, kSixSources) && section(&caisFiled, "1", 3, kThreeCais) &&
                    section(&employmentFiled, "0", 6, kSixSources);
    if (ok) entry("X12", 0, "");
    return ok;
}

int Interpreter::openOutputFile(const std::string& path, int fileNumber) {
    OwnedFile* handle = fileNumber == 2 ? &file2 : fileNumber == 10 ? &file10 : fileNumber == 20 ? &file20 : nullptr;
    if (!handle) {
        MsgBox("Undefined file number");
        return -1;
    }
    handle->reset();
    if (fileNumber == 2) {
        // The filing file is written whole when the run succeeds; a place that
        // cannot take it is refused now, before the rules run.
        pendingFile_.release();
        // The place is taken or refused as a tax file's save takes it.
        std::string target;
        if (const std::string why = refusedSavePlace(path, target); !why.empty()) {
            MsgBox(literalText(why));
            return -1;
        }
        handle->reset(::open_memstream(&pendingFile_.bytes, &pendingFile_.size));
    } else {
        handle->reset(std::fopen(path.c_str(), "wb"));
    }
    if (!*handle) {
        MsgBox(cannotSaveMessage(path));
        return -1;
    }
    return 0;
}

void Interpreter::output_netfile(const std::function<void()>& goingAhead) {
    rulesCount = 0;
    errorno = 0;
    netfileFailure.clear();
    netfilePath.clear();
    // Every run walks the maps from their first rows.
    fieldCurr = subFieldCurr = in_field = 0;
    Taxpayer* t = currentTaxpayer();
    if (!t) return;
    if (!inReview()) {
        if (!t->returnReviewed) {
            MsgBox("You haven't reviewed your tax return after latest change.\nPlease first use menu Tax "
                   "Return->Review Tax Return.");
            return;
        }
        if (!t->reviewDone) {
            MsgBox("There are Errors or unticked Review items.\nPlease first use menu Tax Return->Review Tax Return.");
            return;
        }
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string trace = filingTracePath();
    if (fs::exists(trace, ec)) file10.reset(std::fopen(trace.c_str(), "r+b"));
    initVarArray();
    // No sheet of an earlier run, whose copy may be gone since.
    currRulesSheet = currVarSheet = nullptr;
    clearX12Array();
    setX12Array();

    auto stop = [&] {
        errorexit();
        file2.reset();
        pendingFile_.release();
        services().info("");
    };
    if (!inReview()) {
        if (errorno != 0) return stop();
        services().info("Enter file name for your netfile");
        const std::string path = services().savePanel(homeDirectory(), "", "TAX");
        if (path.empty()) return stop();
        if (goingAhead) goingAhead();
        if (openOutputFile(path, 2) != 0) return stop();
        netfilePath = path;
        services().info("Generating netfile...");
    }

    clearRulesStructArray();
    parseRulesStruct();
    if (!inReview() && errorno != 0) return stop();
    inputDebug(std::to_string(rulesStructCount) + " rulesStruct read");
    currx12arraynum = 0;
    clearRulesArray();
    setCurr(0);
    parseRules();
    if (!inReview() && errorno != 0) return stop();
    inputDebug(std::to_string(rulesCount) + " rules read");
    extract_X12();
    errorexit();

    if (inReview()) {
        services().info("");
        fs::remove(trace, ec);
        return;
    }
    if (errorno != 0) {
        const std::string path = netfilePath;
        stop();
        netfilePath.clear();
        MsgBox("The netfile " + path + " was not written: " +
               (netfileFailure.empty() ? std::string("the filing rules found an error.") : netfileFailure));
        return;
    }
    // The groups are complete (the interpretation closed the stream): the file is written whole.
    file2.reset();
    std::string reason;
    WriteOptions options;
    options.makeFolders = false;
    options.throughLink = true;
    const bool written =
        writeFileAtomically(netfilePath, std::string(pendingFile_.bytes ? pendingFile_.bytes : "", pendingFile_.size),
                            reason, options);
    pendingFile_.release();
    if (!written) {
        const std::string path = netfilePath;
        stop();
        netfilePath.clear();
        MsgBox("The netfile " + path + " was not written: " + reason);
        return;
    }
    fs::remove(trace, ec);
    netfileName = personName(currTaxpayer);
    services().showNetfileMsg(netfileName, netfilePath);
    services().info("");
}

}  // namespace qm
