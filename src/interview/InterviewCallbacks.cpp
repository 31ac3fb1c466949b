/*
 * Turns callback names into member-function pointers and supplies the readers and procedures that
 * those callbacks share. Federal and provincial entries are merged into one map per family at the
 * first lookup, and a caller such as askPageCondition runs the pointer it gets on the single
 * instance. The readers go from the current return to a form, a copy and a field, and a gap on
 * that path yields an empty or zero value. They depend on the globals the walk sets, currTaxpayer
 * and interviewFormIndex, so the return must be switched before a callback is asked.
 */
#include "interview/InterviewCallbacks.h"

#include <algorithm>
#include <unordered_map>

#include "interview/CallbackTables.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/MutableOrderedDictionary.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// The transparent std::equal_to<> lets find take a string_view without building a std::string for
// each lookup.
template <class Fn>
using NameMap = std::unordered_map<std::string, Fn, StringHash, std::equal_to<>>;

// emplace leaves an existing key alone, so for a name found in two parts the earlier part wins:
// federal entries come before provincial ones.
template <class Fn>
NameMap<Fn> merge(std::initializer_list<const CallbackEntries<Fn>*> parts) {
    NameMap<Fn> map;
    for (const CallbackEntries<Fn>* part : parts)
        for (const auto& [name, fn] : *part) map.emplace(name, fn);
    return map;
}

// Members are initialised in the order they are declared, so `page` must stay above `pageBlock`,
// which copies it.
struct Tables {
    using CB = Interview_callbacks;
    NameMap<CB::PageFn> page = merge<CB::PageFn>({&federalPageConditions(), &provincialPageConditions()});
    NameMap<CB::BlockFn> block = merge<CB::BlockFn>({&federalBlockConditions(), &provincialBlockConditions()});
    // A template block asked about its page takes the page conditions' tests.
    NameMap<CB::PageFn> pageBlock = page;
    NameMap<CB::ValueFn> value = merge<CB::ValueFn>({&federalValues(), &provincialValues()});
    NameMap<Interview_callbacks::ButtonFn> button = merge<Interview_callbacks::ButtonFn>({&buttonActions()});
};

// Built on first use, so a lookup made during static initialisation still finds complete tables.
const Tables& tables() {
    static const Tables t;
    return t;
}

// An unknown name gives a null pointer, which the caller must test before calling through it.
template <class Fn>
Fn find(const NameMap<Fn>& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

template <class Fn>
std::vector<std::string> names(const NameMap<Fn>& map) {
    std::vector<std::string> out;
    out.reserve(map.size());
    for (const auto& [name, fn] : map) out.push_back(name);
    // An unordered_map has no fixed order; sorting makes the lists repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

Interview_callbacks* interview_callbacks = new Interview_callbacks;

Interview_callbacks::PageFn Interview_callbacks::findPageCondition(std::string_view name) {
    return find(tables().page, name);
}
Interview_callbacks::BlockFn Interview_callbacks::findBlockCondition(std::string_view name) {
    return find(tables().block, name);
}
Interview_callbacks::PageFn Interview_callbacks::findPageBlockCondition(std::string_view name) {
    return find(tables().pageBlock, name);
}
Interview_callbacks::ValueFn Interview_callbacks::findValue(std::string_view name) {
    return find(tables().value, name);
}
Interview_callbacks::ButtonFn Interview_callbacks::findButton(std::string_view name) {
    return find(tables().button, name);
}

std::vector<std::string> Interview_callbacks::pageConditionNames() { return names(tables().page); }
std::vector<std::string> Interview_callbacks::blockConditionNames() { return names(tables().block); }
std::vector<std::string> Interview_callbacks::pageBlockConditionNames() { return names(tables().pageBlock); }
std::vector<std::string> Interview_callbacks::valueNames() { return names(tables().value); }
std::vector<std::string> Interview_callbacks::buttonNames() { return names(tables().button); }

// ----- flags -----

bool Interview_callbacks::flag(int taxpayer, std::string_view name) {
    Taxpayer* t = taxpayerAt(taxpayer);
    InterviewFlags* f = t ? t->interviewFlags(name) : nullptr;
    if (!f) {
        reportFault("no interview flag " + std::string(name));
        return false;
    }
    return f->flag;
}

// Does not create flags: an unknown return or name is reported and nothing is stored.
void Interview_callbacks::setFlag(int taxpayer, std::string_view name, bool value) {
    Taxpayer* t = taxpayerAt(taxpayer);
    InterviewFlags* f = t ? t->interviewFlags(name) : nullptr;
    if (!f) {
        reportFault("no interview flag " + std::string(name));
        return;
    }
    f->flag = value;
}

// ----- the interview's copy -----

InterviewPages* Interview_callbacks::currentPage() {
    // The walk's arriveAt stores currPage only after a page's condition has answered, so during
    // that question this is still the page last arrived at.
    Taxpayer* t = currentTaxpayer();
    InterviewPages* root = t ? t->interviewPages.get() : nullptr;
    return root ? root->findPage2(root->currPage) : nullptr;
}

std::string Interview_callbacks::currentFormName() {
    InterviewPages* page = currentPage();
    return page ? page->formName : std::string();
}

int Interview_callbacks::interviewCopyIndex() {
    return interviewFormIndex == kNoInterviewCopy ? 0 : interviewFormIndex;
}

FormData* Interview_callbacks::interviewCopy() {
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(currentFormName()) : nullptr;
    // Only kNoInterviewCopy becomes 0; another negative index must be stopped here, because the
    // cast to size_t would turn it into a huge one.
    return type && interviewCopyIndex() >= 0 ? type->copy(static_cast<std::size_t>(interviewCopyIndex())) : nullptr;
}

Value Interview_callbacks::fieldValue(std::string_view field, std::string_view form, int copy) {
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(form) : nullptr;
    const int k = copy == kNoInterviewCopy ? 0 : copy;
    FormData* c = type && k >= 0 ? type->copy(static_cast<std::size_t>(k)) : nullptr;
    FieldData* f = c ? c->field(field) : nullptr;
    return f ? f->fieldValue() : Value("");
}

Value Interview_callbacks::fieldValue(std::string_view field, std::string_view form) {
    return fieldValue(field, form, kNoInterviewCopy);
}

std::string copyText(FormData* copy, std::string_view field) {
    FieldData* f = copy ? copy->field(field) : nullptr;
    return f ? f->fieldValue().stringValue() : std::string();
}

// A missing copy or field counts as 0 without a report, unlike in copy0Number.
double copyNumber(FormData* copy, std::string_view field) {
    FieldData* f = copy ? copy->field(field) : nullptr;
    return f ? f->fieldValue().doubleValue() : 0;
}

double copy0Number(std::string_view form, std::string_view field) {
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(form) : nullptr;
    FormData* copy = type ? type->copy(0) : nullptr;
    FieldData* f = copy ? copy->field(field) : nullptr;
    // The report is left out only when the form exists and has internalField set; the result is 0
    // either way.
    if (!f && !(type && type->internalField)) reportFault("no field " + std::string(form) + " " + std::string(field));
    return f ? f->fieldValue().doubleValue() : 0;
}

std::string Interview_callbacks::interviewText(std::string_view field) {
    return fieldValue(field, currentFormName(), interviewFormIndex).stringValue();
}

void Interview_callbacks::setFirstForm(std::string_view form) {
    Taxpayer* t = currentTaxpayer();
    if (!t) return;
    const int row = t->formList.indexOf(form);
    if (row >= 0) t->formList.setFormUsed(row, true);
}

// ----- shared procedures -----

void Interview_callbacks::loadFlag(std::string_view flagName, std::string_view field, bool fiscalPeriod) {
    const std::string text = interviewText(field);
    // With fiscalPeriod only the exact text "True" sets the flag; otherwise any text does. "X"
    // therefore gives false in the first case and true in the second.
    setFlag(currTaxpayer, flagName, fiscalPeriod ? text == "True" : !text.empty());
}

void Interview_callbacks::writeBack(std::string_view box, bool wanted) {
    // For wanted = true, a box holding "X" gives false != true and returns, while an empty one
    // gives true != true and goes on to be ticked.
    if (interviewText(box).empty() != wanted) return;  // the box agrees already
    FormData* copy = interviewCopy();
    FieldData* f = copy ? copy->field(box) : nullptr;
    if (!f) return;
    f->setFieldValue(wanted ? "X" : "");
    services().restoreValue();
    const int saved = currFormIndex;
    // Form_Change runs with the editor's index on the interview's copy. The form index is put back
    // afterwards, but the page index stays at 1.
    currFormIndex = interviewCopyIndex();
    currPageIndex = 1;
    copy->Form_Change(f);
    currFormIndex = saved;
    currPageIndex = 1;
}

std::string Interview_callbacks::amountText(double amount) {
    static NumberFormatter formatter;
    formatter.setFormat("#,##0.00");
    // Rounding comes first, so roundTo settles the cents and the formatter only lays them out:
    // 1234.5 becomes "1,234.50".
    return formatter.stringFromNumber(roundTo(amount, 2));
}

}  // namespace qm
