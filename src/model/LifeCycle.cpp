#include "model/LifeCycle.h"

#include <algorithm>
#include <cctype>

#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Provinces.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"

namespace qm {

std::function<void()> formsClearedHandler;

// Stores "" into a field of the same copy as `changed` when it is filled.
static void clearSibling(FieldData* changed, std::string_view name) {
    if (name.empty() || !changed || !changed->parent) return;
    FieldData* other = changed->parent->field(name);
    if (other && other != changed && !other->value.empty()) other->setFieldValue("");
}

// ---------------------------------------------------------------- option boxes

void optionBox(std::string_view a, std::string_view b, FieldData* changed) {
    if (!changed || changed->value.empty()) return;
    if (changed->fieldName == a)
        clearSibling(changed, b);
    else if (changed->fieldName == b)
        clearSibling(changed, a);
}

void multiOptionBox(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                    std::string_view e, std::string_view f, FieldData* changed) {
    if (!changed) return;
    const std::string_view names[] = {a, b, c, d, e, f};
    if (std::find(std::begin(names), std::end(names), changed->fieldName) == std::end(names)) return;
    if (upperCase(changed->value) != "X") return;
    for (auto name : names)
        if (name != changed->fieldName) clearSibling(changed, name);
}

void multiOptionBox1(FieldData* changed, std::string_view a, std::string_view b, std::string_view c,
                     std::string_view d) {
    if (!changed || changed->value.empty()) return;
    const std::string_view names[] = {a, b, c, d};
    if (std::find(std::begin(names), std::end(names), changed->fieldName) == std::end(names)) return;
    for (auto name : names)
        if (!name.empty() && name != changed->fieldName) clearSibling(changed, name);
}

void clearOption(std::string_view name, FieldData* changed) { clearSibling(changed, name); }

// ---------------------------------------------------------------- province switch

void adjustSheets(std::string_view province) {
    Taxpayer* tp = currentTaxpayer();
    if (!tp) return;
    formlist& list = tp->formList;
    for (int i = 0; i < list.iFormcount(); ++i) {
        const std::string name = list.getForm(i);
        const std::string_view first2 = std::string_view(name).substr(0, 2);
        if (name == "S10") {
            if (province == "QC") {
                list.setFormUsed(i, true);
                calExternal(name, 0);
            } else {
                list.setFormUsed(i, false);
            }
        } else if (name == "ABIL") {
            continue;
        } else if (!province.empty() && first2 == province) {
            list.setFormUsed(i, true);
            calExternalCopies(name);
        } else if (isProvinceCode(first2)) {
            list.setFormUsed(i, false);
        }
    }
}

// ---------------------------------------------------------------- visited provinces

void addProv(std::string_view code) {
    if (!thisWorkBook || charCount(code) != 2 || code.size() != 2) return;
    thisWorkBook->VisitedProvince.insert(upperCase(code));
}

bool foundProv(std::string_view text) {
    if (!thisWorkBook || text.empty() || text == "ABIL") return false;
    return thisWorkBook->visited(upperCase(text.substr(0, 2)));
}

void resetProv() {
    if (thisWorkBook) thisWorkBook->VisitedProvince.clear();
}

// ---------------------------------------------------------------- child forms

FormDataChild* getChildForm(FormData* copy, int slot) {
    if (!copy || slot < 0 || slot > 2) return nullptr;
    return copy->childForms[static_cast<std::size_t>(slot)];
}

void coupleForms(std::string_view boxField, std::string_view boxValue, std::string_view parentFormName,
                 std::string_view childFormName, int slot) {
    Taxpayer* tp = currentTaxpayer();
    FormBase* parentType = tp ? tp->form(parentFormName) : nullptr;
    FormData* parentCopy = parentType ? parentType->copy(static_cast<std::size_t>(currFormIndex)) : nullptr;
    if (!parentCopy) {
        reportFault("coupleForms: no form " + std::string(parentFormName) + " copy " + std::to_string(currFormIndex));
        return;
    }
    (void)boxField;
    coupleForms(parentCopy, boxValue, childFormName, slot);
}

void coupleForms(FormData* parentCopy, std::string_view boxValue, std::string_view childFormName, int slot) {
    Taxpayer* tp = parentCopy ? parentCopy->taxpayer() : nullptr;
    if (!tp || slot < 1 || slot > 3) return;
    auto* childType = dynamic_cast<FormBaseChild*>(tp->form(childFormName));
    if (!childType) {
        reportFault("coupleForms: no child form " + std::string(childFormName));
        return;
    }
    // The child's links and recalculation address the parent's return.
    TaxpayerScope owner(tp->index());
    FormDataChild*& c = parentCopy->childForms[static_cast<std::size_t>(slot - 1)];
    const std::string child(childFormName);

    if (!boxValue.empty()) {
        MsgBox("Child form " + child + " is added.");
        if (c) {
            if (getFormIndex(childType->formDatas, static_cast<FormData*>(c)) < 0) childType->add_formData(c);
        } else {
            auto* made = dynamic_cast<FormDataChild*>(childType->add_hideFormData());
            if (!made) {
                reportFault("coupleForms: " + child + " made no child copy");
                return;
            }
            c = made;
            made->parentForm = parentCopy;
            made->parentFormName = parentCopy->formName();
            childType->add_formData(made);
            int position = static_cast<int>(childType->formDatas.size()) - 1;
            calculationFormIndex = position;
            childType->add_cal_srcs();
            made->startValues();
            calExternal(child, position);
        }
        c->writeParent();
    } else if (c) {
        MsgBox("Child form " + child + " is deleted.");
        childType->delete_formData(c);
        c = nullptr;
    }
    services().generateFormList();
}

// Takes out of the destination sets of its sources in other copies every
// link to a field of a child copy no list holds (one detached before): a link
// a later child of the same form has taken over since stays.
static void dropDetachedLinks(FormData* child) {
    const std::string& form = child->formName();
    for (const auto& f : child->fields()) {
        const std::string key = form + "+" + std::string(f->fieldName);
        for (const auto& [srcKey, src] : f->calculationLocal.srcField.entries()) {
            if (!src || src->parent == child || !src->calculation) continue;
            const FieldData* dest = src->calculation->destField.find(key);
            if (dest && dest->parent == child) src->calculation->destField.erase(key);
        }
    }
}

// Removes a child copy from its type and frees it: its fields cleared and its
// links dropped while it is attached, else only its links.
static void removeChild(FormBaseChild& childType, FormDataChild* c) {
    int j = getFormIndex(childType.formDatas, static_cast<FormData*>(c));
    if (j >= 0) {
        clearFields(childType.formName, j);
        clearDestFields(childType.formName, j);
        childType.unlistCopy(static_cast<std::size_t>(j));
    } else {
        dropDetachedLinks(c);
    }
    auto& hidden = childType.hideFormDatas;
    hidden.erase(std::remove(hidden.begin(), hidden.end(), static_cast<FormData*>(c)), hidden.end());
    childType.release(c);
}

// Removes the children of a copy from their types (step one of deleting a copy).
static void removeChildren(FormData* copy) {
    for (auto& slot : copy->childForms) {
        FormDataChild* c = slot;
        slot = nullptr;
        if (auto* childType = c ? dynamic_cast<FormBaseChild*>(c->parent) : nullptr) removeChild(*childType, c);
    }
}

// ---------------------------------------------------------------- deleting and clearing

static FormData* currentCopy(std::string_view formName, int copyIndex) {
    Taxpayer* tp = currentTaxpayer();
    FormBase* type = tp ? tp->form(formName) : nullptr;
    return type && copyIndex >= 0 ? type->copy(static_cast<std::size_t>(copyIndex)) : nullptr;
}

void clearFields(std::string_view formName, int copyIndex) {
    FormData* copy = currentCopy(formName, copyIndex);
    if (!copy) return;
    for (const auto& f : copy->fields()) {
        if (!f->calculationLocal.srcField.empty() || f->dispValue().empty()) continue;
        if (f->valueType == valueTypeDefault && f->pageNum != 0) continue;
        f->setFieldValue("");
    }
    copy->startValues();
}

void clearDestFields(std::string_view formName, int copyIndex) {
    FormData* copy = currentCopy(formName, copyIndex);
    if (!copy) return;
    for (const auto& f : copy->fields()) {
        const std::string key = std::string(formName) + "+" + std::string(f->fieldName);
        for (const auto& [srcKey, src] : f->calculationLocal.srcField.entries()) {
            if (src && src->parent != copy && src->calculation) src->calculation->destField.erase(key);
        }
    }
    copy->startValues();
}

// Every other form reads `to` where it read `from`, two copies of the type.
static void moveOutsideLinks(FormBase& formType, FormData* from, FormData* to) {
    FormBase* type = &formType;
    const std::string& formName = type->formName;
    for (const auto& f : from->fields()) {
        if (!f->calculation || f->calculation->destField.empty()) continue;
        FieldData* g = to->field(f->fieldName);
        if (!g) continue;
        g->calculation = f->calculation;
        const std::string srcKey = formName + "+" + std::string(f->fieldName);
        for (const auto& [destKey, dest] : f->calculation->destField.entries()) {
            if (!dest || !dest->parent || !dest->parent->parent) continue;
            FormBase* destType = dest->parent->parent;
            if (destType == type || destType->isChild()) continue;
            for (FormData* c : destType->formDatas) {
                FieldData* d = c->field(dest->fieldName);
                if (d && d->calculationLocal.srcField.find(srcKey)) d->calculationLocal.srcField.set(srcKey, g);
            }
        }
    }
}

void resetSrcFields(std::string_view formName) {
    Taxpayer* tp = currentTaxpayer();
    FormBase* type = tp ? tp->form(formName) : nullptr;
    if (!type || type->copyCount() < 2) return;
    moveOutsideLinks(*type, type->copy(0), type->copy(1));
}

// Every field that reads the copies of a form by its name (a total, a count
// or the largest over the copies, on another form or on the form itself) is
// recalculated: a copy has left the list, and no value of theirs changed that
// would ask for it. What the copy's own calculated lines held (an amount taken
// from the slips) is gone with it. The destination sets are shared by the
// copies, so the first copy left pushes them all.
static void recalReadersOfCopies(FormBase& type) {
    FormData* first = type.copy(0);
    if (!first) return;
    for (std::size_t i = 0; i < first->fields().size(); ++i) {
        FieldData* f = first->fields()[i].get();
        if (f->calculation && !f->ownLinks && !f->calculation->destField.empty()) f->push();
    }
}

// Every field that reads a field of `from` (a copy added while it was copy 0
// read it by the form's name, in this return or as a spouse field in the
// other; a first copy 0 kept after its deletion) reads the same field of `to` instead.
static void moveReadersOf(const FormData* from, FormData* to) {
    auto redirect = [&](FormData* c) {
        if (c == from) return;
        for (const auto& f : c->fields()) {
            LinkTable& sources = f->calculationLocal.srcField;
            for (std::size_t i = 0; i < sources.size(); ++i) {
                const auto [key, src] = sources.at(i);
                if (!src || src->parent != from) continue;
                if (FieldData* g = to->field(src->fieldName)) sources.setKept(key, g);
            }
        }
    };
    for (auto& tp : taxpayers)
        for (FormBase* type : tp->allForms.objectEnumerator()) {
            for (FormData* c : type->formDatas) redirect(c);
            // A first copy 0 kept after its deletion still takes the pushes of its sources.
            if (type->calculationForm) redirect(type->calculationForm);
            if (auto* childType = type->isChild() ? dynamic_cast<FormBaseChild*>(type) : nullptr)
                for (FormData* c : childType->hideFormDatas) redirect(c);
        }
}

bool formVisible(int taxpayer, std::string_view formName) {
    Taxpayer* tp = taxpayerAt(taxpayer);
    const FormItem* row = tp ? tp->formList.find(formName) : nullptr;
    if (!row) return false;
    if (row->type == "D") return true;
    return (row->type == "N" || row->type == "P") && row->used;
}

void deleForm(std::string_view formName, int k) {
    // The name is kept: callers pass currForm, which this deletion changes.
    const std::string name(formName);
    Taxpayer* tp = currentTaxpayer();
    FormBase* type = tp ? tp->form(name) : nullptr;
    FormData* copy = type && k >= 0 ? type->copy(static_cast<std::size_t>(k)) : nullptr;
    if (!copy) return;

    // Child forms of the copy go with it.
    removeChildren(copy);

    // A copy split with the spouse has a twin in the other return.
    if (FormData* twin = copy->spouseForm) {
        if (getMsgBox("You have split the " + name +
                      " with your spouse. Do you also want to delete it from your spouse return?") == 1) {
            int other = twin->taxpayerIndex();
            FormBase* otherType = twin->parent;
            int j = otherType ? getFormIndex(otherType->formDatas, twin) : -1;
            copy->spouseForm = nullptr;
            twin->spouseForm = nullptr;
            if (j >= 0 && other >= 0) {
                TaxpayerScope owner(other);
                deleForm(name, j);
            }
        } else {
            if (FieldData* percentage = twin->field("percentage")) percentage->setFieldValue("");
            copy->spouseForm = nullptr;
            twin->spouseForm = nullptr;
        }
    }

    if (type->copyCount() > 1) {
        {
            // What reads the copy is worked out once from its emptied fields: a
            // line that every copy holds alike (net income on each country's
            // form) would otherwise push each of its readers once per copy.
            DeferredPush emptied;
            clearFields(name, k);
        }
        if (k == 0) {
            resetSrcFields(name);
            // The shared destination sets refer to the fields of the copy 0 the
            // type started with: it stays until the forms are cleared. A later
            // copy 0 gives its readers to the copy after it and goes.
            if (!type->calculationForm)
                type->calculationForm = copy;
            else
                moveReadersOf(copy, type->copy(1));
        }
        type->forgetReaders(copy);
        type->unlistCopy(static_cast<std::size_t>(k));
        // Nothing reads a copy gone from the list but itself: it is freed.
        type->release(copy);
        // The copy of the same place of each form that follows this one goes
        // with it, once this one is gone: the copies after it keep their place.
        for (FormBase* follower : tp->allForms.array())
            if (follower->leaderForm && name == follower->leaderForm && follower->copyCount() > 1 &&
                static_cast<std::size_t>(k) < follower->copyCount())
                deleForm(follower->formName, k);
        // Last, so that a follower's copies read their leader's copies at their new places.
        {
            DeferredPush readers;
            recalReadersOfCopies(*type);
        }
        currForm = name;
        currFormIndex = k < static_cast<int>(type->copyCount()) ? k : k - 1;
        currPageIndex = 1;
    } else {
        clearFields(name, k);
        int row = tp->formList.indexOf(name);
        if (row >= 0) tp->formList.setFormUsed(row, false);
        currForm = tp->formList.forwardOne(name);
        currFormIndex = 0;
        currPageIndex = 1;
    }
    services().showForm(currForm, currFormIndex, currPageIndex);

    if (thisWorkBook) thisWorkBook->saved = false;
    services().refreshChart();
}

void clearForms() {
    clearing = true;
    BatchScope batch;
    services().info("Clearing forms...");

    // Each return is cleared as the current one; the last stays current.
    int last = currTaxpayer;
    for (int t = 0; t < taxpayerNumber; ++t) {
        Taxpayer* tp = taxpayerAt(t);
        if (!tp) continue;
        currTaxpayer = last = t;
        {
            // Each field recalculates once from its cleared sources when the
            // return's entries are all cleared, not once for every source: a
            // total over a thousand copies would be summed a thousand times.
            DeferredPush clearingInputs;
            for (FormBase* type : tp->allForms.objectEnumerator()) {
                if (type->isChild()) continue;
                for (FormData* copy : std::vector<FormData*>(type->formDatas)) {
                    for (const auto& f : copy->fields()) {
                        // A value that shows blank is cleared too: a spouse's
                        // blank birth month, carried over as the number 0,
                        // would otherwise stay in the box the next return types.
                        if (f->dispValue().empty() && f->value.empty()) continue;
                        if (f->spouse_field || f->isInput()) f->setFieldValue("");
                    }
                }
            }
        }
        // Then the child forms go, their links with them, once the fields that
        // read them are current; and the children detached before.
        for (FormBase* type : tp->allForms.objectEnumerator()) {
            if (type->isChild()) continue;
            for (FormData* copy : std::vector<FormData*>(type->formDatas)) removeChildren(copy);
        }
        for (FormBase* type : tp->allForms.objectEnumerator()) {
            auto* childType = type->isChild() ? dynamic_cast<FormBaseChild*>(type) : nullptr;
            if (!childType) continue;
            for (FormData* c : std::vector<FormData*>(childType->hideFormDatas))
                removeChild(*childType, static_cast<FormDataChild*>(c));
        }
    }

    for (int t = 0; t < taxpayerNumber; ++t) {
        Taxpayer* tp = taxpayerAt(t);
        if (!tp) continue;
        currTaxpayer = last = t;
        for (FormBase* type : tp->allForms.objectEnumerator()) {
            if (type->isChild()) continue;
            for (FormData* copy : type->formDatas) {
                if (copy->spouseForm) copy->spouseForm->spouseForm = nullptr;
                copy->spouseForm = nullptr;
            }
            if (type->formDatas.size() > 1) {
                // Copies after the first were made after start-up: no link table
                // names their fields, so they are freed with the list entry.
                std::vector<FormData*> dropped(type->formDatas.begin() + 1, type->formDatas.end());
                type->formDatas.resize(1);
                for (FormData* c : dropped) c->listed = false;
                type->copiesChanged();
                type->release(dropped);
            }
            if (FormData* copy0 = type->copy(0); copy0 && !type->internalField) copy0->startValues();
            int row = tp->formList.indexOf(type->formName);
            if (row >= 0 && tp->formList.getFormType(row) != "D") tp->formList.setFormUsed(row, false);
        }
    }

    if (formsClearedHandler) formsClearedHandler();
    resetProv();
    for (auto& tp : taxpayers) {
        if (tp->interviewFlagsTree) tp->interviewFlagsTree->clearAll();
        if (tp->interviewPages) tp->interviewPages->clearAll();
    }
    services().hideQuickJump();

    clearing = false;
    services().restoreValue();
    services().refreshChart();
    services().info("");
    currTaxpayer = last;
}

}  // namespace qm
