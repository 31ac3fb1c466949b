/*
 * Decides whether a form may be opened, added or deleted, and carries out the deletion. The
 * refusal functions return a message, with an empty string meaning no objection, and build on each
 * other: adding asks what opening asks, which in turn asks the programme-statement rule. Deletion
 * instead shows its own messages and returns false at the first rule that fails. Both sides read
 * global state, such as the current province and the current return, so that must be set before a
 * call.
 */
#include "model/FormCommands.h"

#include <cctype>

#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"

namespace qm {

const char* const childFormRefusal =
    "You cannot directly add a child form (MOTOR, T1139 or T1175).\n\nTo add a child form, turn on the "
    "corresponding flag in its parent form (self-employment or rental).";

std::string programmeStatementRefusal(const std::string& form, const std::string& prov) {
    const bool agriStability = inList(form, {"T1163", "T1164"});
    const bool harmonized = inList(form, {"T1273", "T1274"});
    // The three tests are disjoint by province: T1163 in BC is sent to T1273, T1163 in ON falls
    // through to the empty result, and either kind in QC reaches the last refusal.
    if (agriStability && inList(prov, {"BC", "MB", "NB", "NL", "NS", "SK", "YT"}))
        return "Use form T1273/T1274 instead of T1163/T1164.";
    if (harmonized && inList(prov, {"AB", "ON", "PE"})) return "Use form T1163/T1164 instead of T1273/T1274.";
    if ((agriStability || harmonized) && inList(prov, {"NU", "NT", "QC"}))
        return "Residents of " + prov + " can't use AgriStability and AgriInvest Programs form.";
    return "";
}

std::string openFormRefusal(const Taxpayer& t, const std::string& formName) {
    const FormItem* item = t.formList.find(formName);
    // Empty also comes back for a name the list does not hold, so a caller can't take it as proof
    // that the form exists.
    if (!item) return "";
    if (item->type == "C") return childFormRefusal;
    return programmeStatementRefusal(formName, currProvince);
}

std::string addFormRefusal(const Taxpayer& t, const std::string& formName) {
    const FormItem* item = t.formList.find(formName);
    if (!item) return "";
    // (A child form is never provincial: the refusals below come in the order opening checks them.)
    if (item->ofAnotherProvince(currProvince))
        return "Form " + formName + " is a form of another province: only the provincial forms of " + currProvince +
               " can be added.";
    if (std::string refusal = openFormRefusal(t, formName); !refusal.empty()) return refusal;
    return item->hasItsOnlyCopy() ? formName + " can't have more than one copy." : "";
}

std::string copyRowText(const std::string& formName, int n) {
    return formName + " (" + std::to_string(n) + ")";
}

// The list is searched in capitals, but the text keeps the caller's spelling. The index counts
// from 0 and is not checked against the copies: index 1 of T5 gives "T5 (2)" even if T5 has one
// copy.
std::string formRowText(const std::string& formName, int copyIndex) {
    Taxpayer* tp = currentTaxpayer();
    const FormItem* row = tp ? tp->formList.find(upperCase(formName)) : nullptr;
    if (!row) return "";
    if (row->multi == "Y") return copyRowText(formName, copyIndex + 1);
    return formName;
}

bool deleteFormCopy(const std::string& formNameArg, int copyIndex,
                    const std::function<void(const std::string&)>& rowFound,
                    const std::function<void()>& goingAhead) {
    // The name is often the global currForm itself, which the deletion changes.
    const std::string formName = formNameArg;
    const std::string text = formRowText(formName, copyIndex);
    Taxpayer* tp = currentTaxpayer();
    FormBase* type = tp ? tp->form(formName) : nullptr;
    // A missing current return leaves `type` null and stops here, which is why `tp` is used below
    // without another test.
    if (text.empty() || upperCase(text) == "BLANK" || !type) {
        MsgBox("Please first go to the form you want to delete.");
        return false;
    }
    if (rowFound) rowFound(text);
    if (thisWorkBook && !thisWorkBook->deletable(text)) {
        MsgBox("You cannot delete form " + text + ".");
        return false;
    }
    // The interview page at hand works on a chosen copy of this very form.
    InterviewPages* pages = tp->interviewPages.get();
    const InterviewPages* page = pages ? pages->findPage2(pages->currPage) : nullptr;
    // Blocks every copy of the form, not just the one the page has chosen.
    if (page && page->fixFormIndex && page->formName == formName) {
        MsgBox("Cannot delete form " + formName + " while using a copy of the same form in Interview.");
        return false;
    }
    if (type->isChild()) {
        MsgBox("You cannot directly delete a child form. To remove the child form, turn off the corresponding flag "
               "in its parent form.");
        return false;
    }
    // A copy that follows a copy of another form goes only with it.
    if (const FormBase* leader = type->leaderForm ? tp->form(type->leaderForm) : nullptr;
        leader && type->copyCount() > 1 && copyIndex >= 0 && static_cast<std::size_t>(copyIndex) < leader->copyCount()) {
        const std::string leaderText = formRowText(leader->formName, copyIndex);
        MsgBox("You cannot directly delete form " + text + ". To remove it, delete form " + leaderText +
               ", which it follows.");
        return false;
    }
    // The cast comes after the negative test, since -1 would turn into a huge unsigned number.
    if (copyIndex < 0 || static_cast<std::size_t>(copyIndex) >= type->copyCount()) {
        // The copy is gone already (the list and the page disagree): nothing to delete.
        MsgBox("Please first go to the form you want to delete.");
        return false;
    }
    // The row text names the copy of a multi-copy form: "T5 (2) will be ...".
    if (getMsgBox(text + " will be permanently deleted.") != 1) return false;
    if (goingAhead) goingAhead();
    deleForm(formName, copyIndex);
    return true;
}

}  // namespace qm
