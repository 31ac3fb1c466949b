/*
 * Makes, lists and frees the copies of a form type and declares the links between their fields. A
 * copy has its fields declared, is listed and owned, then gets its sources through add_field_src,
 * which ends in setSource and may also enter the reader in the source's destination set. A copy
 * added after start-up can skip the form's code and replay the links recorded from the copy before
 * it, as long as firstCopyChanges has not moved since. Listing and owning are separate: taking a
 * copy off the list frees nothing, and release() is for a copy that nothing reads any more.
 */
#include "model/FormBase.h"

#include <algorithm>
#include <cmath>

#include "model/FormSetUp.h"
#include "model/Globals.h"
#include "model/InitFormScope.h"
#include "model/KeptNames.h"
#include "model/LinkChanges.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"

namespace qm {

// One counter for the whole program, not one per type, because a link record can point at fields
// of another form's copy 0. init() and the removal of a copy 0 raise it, and a record whose madeAt
// differs is refused.
unsigned long long firstCopyChanges = 0;

FormBase::~FormBase() = default;

// Empties the list but not ownedCopies_: the copies taken off stay allocated, so a pointer held
// elsewhere does not dangle.
void FormBase::init() {
    ++firstCopyChanges;
    for (FormData* c : formDatas) c->listed = false;
    formDatas.clear();
    copiesChanged();
    calculation.clear();
    calculationOfCopy0 = true;
    copyReaders_.clear();
    formType.clear();
    formMultiFormData = false;
}

void FormBase::setSource(FieldData* D, std::string_view key, FieldData* S) {
    if (D && markedOnSpecimen(D->fieldName)) return;
    const bool fresh = D->calculationLocal.srcField.setKept(key, S);
    // "T4+box14" counts as a form name key, "parent+box14" and plain "box14" do not. The reader is
    // noted only when the source also belongs to this type, and only for a new key, so that
    // declaring a link twice does not list D twice.
    const bool byFormName = key.find('+') != std::string_view::npos && key.compare(0, 7, "parent+") != 0;
    if (fresh && byFormName && !isChild() && S->parent && S->parent->parent == this)
        copyReaders_[std::string(S->fieldName)].push_back(D);
}

// The list found can be empty: forgetReaders takes fields out of a list but leaves its name in the
// map.
const std::vector<FieldData*>* FormBase::readersOf(std::string_view fieldName) const {
    if (copyReaders_.empty()) return nullptr;
    auto it = copyReaders_.find(fieldName);
    return it == copyReaders_.end() ? nullptr : &it->second;
}

void FormBase::forgetReaders(const FormData* copy) {
    FormData* const one[] = {const_cast<FormData*>(copy)};
    forgetReaders(one);
}

// The copies are sorted by address so that one pass over the readers, with a binary search for
// each, serves the whole batch. The pass reads f->parent, so it must run while the copies still
// exist.
void FormBase::forgetReaders(std::span<FormData* const> copies) {
    if (copyReaders_.empty() || copies.empty()) return;
    std::vector<const FormData*> gone(copies.begin(), copies.end());
    std::sort(gone.begin(), gone.end());
    for (auto& [name, readers] : copyReaders_)
        std::erase_if(readers, [&](FieldData* f) { return std::binary_search(gone.begin(), gone.end(), f->parent); });
}

FormData* FormBase::adopt(std::unique_ptr<FormData> copy) {
    FormData* raw = copy.get();
    // The slot is the index the copy is about to get, which lets release() find it without a
    // search.
    raw->ownedSlot_ = ownedCopies_.size();
    ownedCopies_.push_back(std::move(copy));
    return raw;
}

// Leaves copyReaders_ alone, so a caller that frees a single copy must forget its readers first.
// The copy held as calculationForm is never freed here.
void FormBase::release(FormData* copy) {
    if (!copy || copy == calculationForm) return;
    if (currInitForm == copy) currInitForm = nullptr;
    if (lastDest_ && lastDest_->parent == copy) lastDest_ = nullptr;
    // The lists of fields the windows keep between two requests name none of its
    // fields: a review item of the copy goes nowhere, and the calculation
    // sources are gathered again for the next field chosen.
    for (FieldData*& f : reviewFieldList)
        if (f && f->parent == copy) f = nullptr;
    srcFieldList.removeAllObjects();
    hiddenSrcFieldList.removeAllObjects();
    // The last owned copy takes its slot.
    const std::size_t slot = copy->ownedSlot_;
    // A copy that this type does not own stops here, with only the pointers above cleared.
    // Otherwise, of 5 owned copies, releasing slot 1 moves the copy of slot 4 there, updates its
    // ownedSlot_ to 1 and drops the last slot.
    if (slot >= ownedCopies_.size() || ownedCopies_[slot].get() != copy) return;
    std::swap(ownedCopies_[slot], ownedCopies_.back());
    ownedCopies_[slot]->ownedSlot_ = slot;
    if (keepReleasedCopies) {
        for (const auto& f : copy->fields()) {
            f->numValue = f->roundValue = -987654321;
            f->value = "released";
        }
        keptReleased_.push_back(std::move(ownedCopies_.back()));
    }
    ownedCopies_.pop_back();
}

void FormBase::release(std::span<FormData* const> copies) {
    forgetReaders(copies);
    for (FormData* copy : copies) release(copy);
}

SrcFields* FormBase::newSrcFields() {
    // A deque does not move its elements when it grows at the end, so the sets handed out earlier
    // keep their addresses.
    return &ownedSrcFields_.emplace_back();
}

namespace {

// The copy whose links are being declared, when it is one added to a type in
// use after start-up (the last of its copies, without a link yet); null otherwise.
FormData* laterCopyLinked(FormBase& type) {
    // Index 0 is left out because copy 0 has no copy before it to follow.
    if (!calculation_inited || type.internalField || type.isChild() || calculationFormIndex < 1) return nullptr;
    const auto k = static_cast<std::size_t>(calculationFormIndex);
    if (k + 1 != type.copyCount()) return nullptr;
    FormData* copy = type.copy(k);
    // A replay assumes that it fills empty tables, so a copy with even one source is not taken as
    // new.
    for (const FieldPtr& f : copy->fields())
        if (!f->calculationLocal.srcField.empty()) return nullptr;
    return copy;
}

}  // namespace

void declareLinks(FormBase& type) {
    // A copy added later declares what the copy before it declared: the form's
    // code, with the names it puts together, runs for the first of them only.
    FormData* later = laterCopyLinked(type);
    if (later && !FormBase::declareEveryCopyByCode && type.declareAsCopyBefore(*later)) return;
    // The record is kept only if this count has not grown: a copy with a faulty link must not
    // become the pattern for the next ones. The mismatch reported below counts too, so a copy that
    // differs does not replace the record it was compared with.
    const std::size_t faults = modelFaults().size();
    type.add_cal_srcs();
    if (!type.internalField) type.add_internal_srcs();
    if (later && FormBase::declareEveryCopyByCode && !type.declaredAsCopyBefore(*later))
        reportFault("copy " + std::to_string(calculationFormIndex) + " of " + type.formName +
                    " declares other links by the form's code than the copy before it gives");
    if (later && modelFaults().size() == faults) type.keepCopyLinks(*later);
}

// The sources of all fields lie in one list, and `ends` cuts it up: fields with 2, 0 and 3 sources
// give ends 2, 2 and 5. The copy's own fields are kept by place, so that the next copy can put its
// own field there.
void FormBase::keepCopyLinks(const FormData& copy) {
    auto kept = std::make_unique<CopyLinks>();
    kept->madeAt = firstCopyChanges;
    kept->names = copy.layout_.get();
    kept->fieldCount = copy.fields().size();
    kept->ends.reserve(kept->fieldCount);
    for (const FieldPtr& f : copy.fields()) {
        for (const auto& [key, S] : f->calculationLocal.srcField.entries()) {
            // A null field in the record already means "the copy's own field at this place", so a
            // null source cannot be recorded and the whole record is given up.
            if (!S) {
                copyLinks_.reset();
                return;
            }
            const bool own = S->parent == &copy;
            kept->sources.push_back({key, own ? nullptr : S, own ? S->place : 0});
        }
        kept->ends.push_back(static_cast<std::uint32_t>(kept->sources.size()));
    }
    copyLinks_ = std::move(kept);
}

const FormBase::CopyLinks* FormBase::copyLinksFor(const FormData& copy) const {
    const CopyLinks* kept = copyLinks_.get();
    // The names are compared by the address of the layout, not text by text: the places in the
    // record hold only for a copy that shares that layout.
    if (!kept || kept->madeAt != firstCopyChanges || kept->names != copy.layout_.get() ||
        kept->fieldCount != copy.fields().size())
        return nullptr;
    return kept;
}

// With ends 2, 2 and 5 the first field takes sources 0 and 1, the second is skipped and the third
// takes 2 to 4. Each goes through setSource, so that copyReaders_ also learns of the new copy's
// fields.
bool FormBase::declareAsCopyBefore(FormData& copy) {
    const CopyLinks* kept = copyLinksFor(copy);
    if (!kept) return false;
    const auto& fields = copy.fields();
    std::uint32_t from = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::uint32_t to = kept->ends[i];
        if (to == from) continue;
        FieldData* D = fields[i].get();
        D->calculationLocal.srcField.reserve(to - from);
        for (; from < to; ++from) {
            const CopyLinks::Source& s = kept->sources[from];
            setSource(D, s.key, s.field ? s.field : fields[s.place].get());
        }
    }
    return true;
}

void FormBase::forgetCopyLinks() { copyLinks_.reset(); }

bool FormBase::declaredAsCopyBefore(const FormData& copy) const {
    const CopyLinks* kept = copyLinksFor(copy);
    if (!kept) return true;
    const auto& fields = copy.fields();
    std::uint32_t from = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& declared = fields[i]->calculationLocal.srcField.entries();
        const std::uint32_t to = kept->ends[i];
        // Equal sizes keep `from` in step with `ends`, so the loop below cannot run past this
        // field's sources. The order of the sources must match as well.
        if (declared.size() != to - from) return false;
        for (const auto& [key, S] : declared) {
            const CopyLinks::Source& s = kept->sources[from++];
            if (key != s.key || S != (s.field ? s.field : fields[s.place].get())) return false;
        }
    }
    return true;
}

void FormBase::declareCopy(FormData& copy, bool deferred) {
    copy.parent = this;
    copy.init();
    InitFormScope declaring(&copy);
    copy.add_fields();
    if (deferred) copy.add_internal_fields();
}

// Takes over the copy waiting in tmpForm and leaves tmpForm empty; without one it does nothing.
// Moving the owner does not move the copy, so the pointer listed before adopt() stays good.
void FormBase::add_formData() {
    if (!tmpForm) return;
    FormData* copy = tmpForm.get();
    // Its own fields, and those of its deferred part once the form is set up.
    declareCopy(*copy, !internalField);
    formDatas.push_back(copy);
    copy->listed = true;
    copiesChanged();
    adopt(std::move(tmpForm));
    // A later copy gets the links of copy 0: room for them at once.
    if (FormData* copy0 = formDatas.front(); copy0 != copy) {
        const auto& mine = copy->fields();
        const auto& first = copy0->fields();
        for (std::size_t i = 0; i < mine.size() && i < first.size(); ++i)
            if (mine[i]->fieldName == first[i]->fieldName)
                mine[i]->calculationLocal.srcField.reserve(first[i]->calculationLocal.srcField.size());
    }
}

namespace {

Taxpayer* otherReturn(Taxpayer* t) {
    if (!t) return nullptr;
    return taxpayerAt(t->index() == 0 ? 1 : 0);
}

}  // namespace

// The remembered field's parent is read before anything else, which is why release() clears
// lastDest_ when its copy goes.
FieldData* FormBase::destOfLink(FormData* copy, std::string_view dest) {
    // The links of one destination come one after the other.
    if (lastDest_ && lastDest_->parent == copy && lastDest_->fieldName == dest && lastDest_->place < copy->fields().size() &&
        copy->fields()[lastDest_->place].get() == lastDest_)
        return lastDest_;
    lastDest_ = copy->field(dest);
    return lastDest_;
}

FieldData* FormBase::sourceAsCopy0(FormData* copy, FieldData* D, std::string_view src, std::string_view form,
                                   std::string_view& key) const {
    FormData* first = formDatas.empty() ? nullptr : formDatas.front();
    if (!first || first == copy || form == "parent") return nullptr;
    const FieldData* D0 = first->samePlaceIn(*copy, *D);
    if (!D0 || D0->spouse_field != D->spouse_field) return nullptr;
    const LinkTable& declared = D0->calculationLocal.srcField;
    // The number of sources D has so far is the position of the next link: with 2 declared, entry
    // 2 of copy 0's table is the candidate. If its key does not match, the caller looks the names
    // up instead.
    const std::size_t next = D->calculationLocal.srcField.size();
    if (next >= declared.size()) return nullptr;
    const auto& [key0, S0] = declared.at(next);
    if (!S0 || !S0->parent || !LinkTable::isKeyOf(key0, form, src)) return nullptr;
    const FormData* from = S0->parent;
    FieldData* S = nullptr;
    if (form.empty() && !D->spouse_field) {
        // A field of the copy itself, in the place copy 0's source has.
        if (from == first) S = copy->samePlaceIn(*first, *S0);
    } else if (from->parent && from->parent->copy(0) == from) {
        // A field of copy 0 of a form named (or of the spouse's return): the same for every copy.
        S = S0;
    }
    // Set only along with a source, so an empty key tells the caller to make one from srcKey.
    if (S) key = key0;
    return S;
}

// Links to the same field share one key, its own name. A name the specimen lacks is passed over
// without a fault, and the link still counts as handled.
bool FormBase::markedOnSpecimen(std::string_view dest) {
    if (!markedSpecimen_) return false;
    // The field's own name stands for its sources: the specimen is never worked out.
    if (FieldData* D = markedSpecimen_->field(dest)) D->calculationLocal.srcField.setKept(D->fieldName, nullptr);
    return true;
}

FormData* FormBase::specimen(bool setUp) {
    // The class is tested too, because formType is empty until the form list is read.
    const bool child = isChild() || dynamic_cast<FormBaseChild*>(this);
    // A child form's copies take the deferred part once the type is set up.
    const bool whole = !internalField || (setUp && !child);
    std::unique_ptr<FormData>& kept = specimens_[whole ? 1 : 0];
    if (kept) return kept.get();
    std::unique_ptr<FormData> copy = newCopy();
    if (!copy) return nullptr;
    copy->loose_ = true;
    declareCopy(*copy, whole);
    // Its links, as a copy read from a file declares them, marked on its fields only.
    struct Marking {
        FormData*& marked;
        int linking = calculationFormIndex;
        ~Marking() {
            marked = nullptr;
            calculationFormIndex = linking;
        }
    } marking{markedSpecimen_};
    markedSpecimen_ = copy.get();
    add_cal_srcs();
    if (!child && whole) add_internal_srcs();
    kept = std::move(copy);
    return kept.get();
}

void FormBase::tradeSpecimens(FormBase& other) {
    specimens_.swap(other.specimens_);
    // Each specimen's parent must name the type that now holds it.
    for (auto& kept : specimens_)
        if (kept) kept->parent = this;
    for (auto& kept : other.specimens_)
        if (kept) kept->parent = &other;
}

void FormBase::add_field_src(std::string_view dest, std::string_view src, std::string_view form) {
    if (markedOnSpecimen(dest)) return;
    FormData* copy = this->copy(static_cast<std::size_t>(calculationFormIndex < 0 ? 0 : calculationFormIndex));
    FieldData* D = copy ? destOfLink(copy, dest) : nullptr;
    if (!D) {
        reportFault("link to a missing field " + formName + " " + std::string(dest));
        return;
    }
    const bool sameForm = form.empty();
    // A later copy declares the links copy 0 declared, in the same order: the
    // link copy 0 has at this point gives the key and the source, without
    // putting the key together or looking the names up again.
    std::string_view key;
    FieldData* S = sourceAsCopy0(copy, D, src, form, key);
    std::string srcKey;
    if (S) {
        // Taken from copy 0.
    } else if (form == "parent") {
        auto* child = dynamic_cast<FormDataChild*>(copy);
        FormData* parentCopy = child ? child->parentForm : nullptr;
        S = parentCopy ? parentCopy->field(src) : nullptr;
        srcKey = "parent+" + std::string(src);
    } else if (!form.empty()) {
        Taxpayer* t = D->spouse_field ? otherReturn(parent) : parent;
        FormBase* type = t ? t->form(form) : nullptr;
        FormData* c0 = type ? type->copy(0) : nullptr;
        S = c0 ? c0->field(src) : nullptr;
        srcKey = std::string(form) + "+" + std::string(src);
    } else {
        // A spouse field without a form name reads copy 0 of the same form in the other return,
        // not its own copy, though its key stays the plain field name.
        if (D->spouse_field) {
            Taxpayer* t = otherReturn(parent);
            FormBase* type = t ? t->form(formName) : nullptr;
            FormData* c0 = type ? type->copy(0) : nullptr;
            S = c0 ? c0->field(src) : nullptr;
        } else {
            S = copy->field(src);
        }
        srcKey = std::string(src);
    }
    if (!S) {
        reportFault("link from a missing field " + std::string(form.empty() ? formName : form) + " " +
                    std::string(src) + " to " + formName + " " + std::string(dest));
        return;
    }
    // Only reported: the link is still declared.
    if (!D->isCalculated()) {
        reportFault("no calculation method for " + formName + " " + std::string(dest));
    }

    // The table keeps a view of the key, and srcKey ends with this call, so the text must first be
    // kept by keepName.
    setSource(D, key.empty() ? keepName(srcKey) : key, S);

    const std::string& sFormName = S->parent->formName();
    // The key a destination set names D by, made only where one is set.
    auto destKeyOf = [&] { return sFormName == formName ? std::string(dest) : formName + "+" + std::string(dest); };
    // Once calculation_inited is set, a link enters the shared destination set only for a child
    // form's link or one to the parent, as the set's key carries no copy number.
    if (!calculation_inited || internalField) {
        const std::string destKey = destKeyOf();
        if (S->calculation) S->calculation->destField.set(destKey, D);
        if (S->fieldSubType == subTypePercentage || S->fieldSubType == subTypePercentageNegative) {
            FieldData* P = S->parent->field("percentage_internal");
            if (P) {
                std::string pctKey = sameForm ? std::string("percentage_internal") : std::string(form) + "+percentage_internal";
                addPercentSrcDest(D, S, P, destKey, pctKey);
            } else {
                reportFault("no percentage_internal in " + sFormName);
            }
        }
    } else {
        FormBase* sType = S->parent->parent;
        if (form == "parent" || (sameForm && sType && sType->formType == "C")) {
            if (S->calculation) S->calculation->destField.set(destKeyOf(), D);
        }
    }
}

// The percentage gets two destinations, the reader D and the percentage field S itself, so that a
// change of it reaches both.
void FormBase::addPercentSrcDest(FieldData* D, FieldData* S, FieldData* P, const std::string& destKey,
                                 const std::string& percentSrcKey) {
    setSource(D, keepName(percentSrcKey), P);
    if (P->calculation) {
        P->calculation->destField.set(destKey, D);
        P->calculation->destField.set(S->fieldName, S);
    }
}

// The child copy is owned from here on but not listed; add_formData(child) lists it later without
// taking ownership again.
FormData* FormBaseChild::add_hideFormData() {
    if (!tmpForm) return nullptr;
    FormData* copy = tmpForm.get();
    // Its own fields, and those of its deferred part once the form is set up.
    declareCopy(*copy, !internalField);
    hideFormDatas.push_back(copy);
    adopt(std::move(tmpForm));
    return hideFormDatas.back();
}

void FormBaseChild::add_formData(FormData* child) {
    formDatas.push_back(child);
    child->listed = true;
    copiesChanged();
}

// Later copies move down one place: with k = 1, copy 2 becomes copy 1. The copy stays owned, and
// its readers are not forgotten here.
void FormBase::unlistCopy(std::size_t k) {
    if (k >= formDatas.size()) return;
    if (k == 0) ++firstCopyChanges;
    formDatas[k]->listed = false;
    formDatas.erase(formDatas.begin() + static_cast<std::ptrdiff_t>(k));
    copiesChanged();
}

KeptSum* FormBase::keptSumOf(SrcFields& shared) {
    if (!shared.keptSum) {
        keptSums_.push_back(std::make_unique<KeptSum>());
        shared.keptSum = keptSums_.back().get();
    }
    return shared.keptSum;
}

// Accepts only amounts that millionths hold exactly: 12.34 gives 12340000 and reads back the same,
// while a third gives 333333 and is refused. The range test is written so that a NaN fails it, and
// its limit keeps the scaled number below 2^53, where doubles hold whole numbers exactly.
bool KeptSum::asMicros(double number, long long& micros) {
    if (!(number > -1e9 && number < 1e9)) return false;
    const double scaled = std::round(number * 1e6);
    if (scaled / 1e6 != number) return false;
    micros = static_cast<long long>(scaled);
    return true;
}

// Adjusts the total in whole millionths, so repeated changes gather no rounding error: 10.50 to
// 12.25 adds 1750000. An amount that does not fit marks the total invalid, and no later change
// here makes it valid again. If the largest is 50 and that field drops to 20, `most` stays 50 but
// mostValid is cleared.
void KeptSum::change(double from, double to) {
    long long a = 0, b = 0;
    if (valid && asMicros(from, a) && asMicros(to, b)) micros += b - a;
    else valid = false;
    // A larger amount is the largest; the largest lowered is found again.
    if (to > most) most = to;
    else if (from >= most && to < from) mostValid = false;
}

}  // namespace qm
