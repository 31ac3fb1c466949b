// One form type of one return: its copies and the destination sets shared by
// the same-named fields of all copies.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/FormData.h"

namespace qm {

class Taxpayer;

// The most copies a form can have in one return: far more slips, dependants
// or statements than any person's return holds. Adding a copy beyond it is
// refused, and so is a tax file that holds more.
inline constexpr std::size_t maxFormCopies = 1000;

class FormBase {
public:
    FormBase() = default;
    FormBase(const FormBase&) = delete;
    FormBase& operator=(const FormBase&) = delete;
    virtual ~FormBase();

    std::string formName;
    std::string formAlias;
    std::string formType;  // "D", "N", "P", "C"; "" until the form list is read
    Taxpayer* parent = nullptr;
    bool formMultiFormData = false;
    bool calculationInited = false;
    bool internalField = false;  // a deferred form not yet set up
    // The form whose copies this form's copies follow one for one: a copy is
    // made with that form's copy of the same place, and goes with it. Null for most.
    const char* leaderForm = nullptr;
    std::vector<FormData*> formDatas;  // the copies, copy 0 first
    // The destination set of each field name, keyed by the kept name (keepName).
    std::unordered_map<std::string_view, SrcFields*> calculation;
    // Every set in `calculation` is the one copy 0's field of that name has: a
    // later copy takes its field's set from copy 0 without looking the name up.
    bool calculationOfCopy0 = true;
    bool calculation_init = false;
    std::unique_ptr<FormData> tmpForm;
    FormData* calculationForm = nullptr;  // a copy 0 kept alive after it was removed from the list

    virtual void init();
    virtual void add_formData();
    // Whether next year's carry-forward reads this form: a tax file then holds
    // its first copy whatever its use, empty or not, and a copy that holds only
    // what the form works out does not put it in use when the file is read.
    virtual bool keptForNextYear() const { return false; }
    // The links of a copy, declared by the form's code; the code rests only on
    // the copy's field names and on other forms' first copies, as a later copy
    // replays the links of the copy before it (links() in forms/FormHelpers.h).
    virtual void add_cal_srcs() {}
    virtual void add_internal_srcs() {}

    // A copy of the form as its copies are (the deferred part of a form not yet
    // set up only when `setUp` says that it would be), kept by no list and
    // shared with nothing: each field the form's links calculate holds a mark
    // in place of its sources, so that the copy tells the form's inputs from
    // what it works out. A tax file is weighed against it before anything is
    // stored; making it changes nothing of the return. Made on first use and
    // kept for the next file (the form's code declares the same fields and
    // links each time); null for a type that makes no copy.
    FormData* specimen(bool setUp);
    // Trades specimens with the same form of other returns built from the same
    // code (a file worked out beside the open returns is weighed against the
    // specimens already made, and those it makes stay for the open returns).
    void tradeSpecimens(FormBase& other);
    // A new copy of the form's class, attached to nothing; null for a type that makes none.
    virtual std::unique_ptr<FormData> newCopy() { return nullptr; }
    // Whether the links the form's code declares now are marks on its
    // specimen: link code that does more than declare links (sets another
    // form up) skips that then.
    bool declaringSpecimen() const { return markedSpecimen_ != nullptr; }

    // Link declaration for copy calculationFormIndex. `form` empty means none.
    void add_field_src(std::string_view dest, std::string_view src, std::string_view form = {});
    void addPercentSrcDest(FieldData* D, FieldData* S, FieldData* P, const std::string& destKey,
                           const std::string& percentSrcKey);

    // Copy i, or null.
    FormData* copy(std::size_t i) const { return i < formDatas.size() ? formDatas[i] : nullptr; }
    std::size_t copyCount() const { return formDatas.size(); }
    bool isChild() const { return formType == "C"; }
    bool isProvincial() const { return formType == "P"; }

    // Takes ownership of a copy made for this type (kept alive for the life of the type).
    FormData* adopt(std::unique_ptr<FormData> copy);
    // Frees a copy that no list holds any more and that no link table names
    // (a copy added after start-up, dropped when the returns are cleared).
    void release(FormData* copy);
    // Frees such copies, forgetting their readers first.
    void release(std::span<FormData* const> copies);
    std::size_t ownedCopyCount() const { return ownedCopies_.size(); }
    // For tests: a copy released is kept instead of freed, every field of it
    // holding a poison value, so that a reader left on it reads the poison
    // and a test can find what still reaches it (keptReleasedCopies).
    static inline bool keepReleasedCopies = false;
    std::span<const std::unique_ptr<FormData>> keptReleasedCopies() const { return keptReleased_; }

    // Counts every change of the copies listed or of the fields they hold:
    // a kept total over the copies made before the last change is summed again.
    unsigned copiesVersion = 1;
    void copiesChanged() { ++copiesVersion; }
    // Counts the fields of its copies that the deferred pushes recalculated.
    unsigned long long drainedRecalculations = 0;
    // Takes copy k out of the list.
    void unlistCopy(std::size_t k);
    // The kept total of the fields sharing a destination set, made on first use.
    KeptSum* keptSumOf(SrcFields& shared);
    // A new destination set for a field name, owned by this type.
    SrcFields* newSrcFields();

    // Declares S as D's source under the key, a kept name (D a field of one of this type's copies).
    void setSource(FieldData* D, std::string_view key, FieldData* S);
    // The fields of this type's copies that read a field of this type by the
    // form's name ("T4+box14" inside the T4), by the name of the field read; null when none.
    const std::vector<FieldData*>* readersOf(std::string_view fieldName) const;
    // Forgets the readers of a copy taken out of the list.
    void forgetReaders(const FormData* copy);
    void forgetReaders(std::span<FormData* const> copies);

    // The links of a copy added once the type is set up, as the last such copy
    // declared them by the form's code: for each of its fields, the keys and
    // sources in order, each source a field of the copy itself (by its place)
    // or a field elsewhere, the same for every copy.
    struct CopyLinks {
        struct Source {
            std::string_view key;  // a kept name
            FieldData* field;      // null: the field of the copy at `place`
            std::uint32_t place;
        };
        unsigned long long madeAt = 0;  // firstCopyChanges when kept
        const void* names = nullptr;    // the copy's list of field names
        std::size_t fieldCount = 0;
        std::vector<std::uint32_t> ends;  // each field's sources end here in `sources`
        std::vector<Source> sources;
    };
    // Declares the links of the copy just added from the record of the copy
    // before it, when there is one and nothing it was made from changed since.
    bool declareAsCopyBefore(FormData& copy);
    // Keeps the links the copy just declared for the next copy to take.
    void keepCopyLinks(const FormData& copy);
    // Drops the record: the next copy declares its links by the form's code.
    void forgetCopyLinks();
    // Whether the copy, its links just declared by the form's code, has those
    // the record of the copy before it would have given it (also when there is
    // no record it could take).
    bool declaredAsCopyBefore(const FormData& copy) const;
    // For tests: every copy added later declares its links by the form's code,
    // and one whose links differ from what the record of the copy before it
    // gives is a model fault, so that a form whose link code breaks the rule
    // above fails the test that adds its copies.
    static inline bool declareEveryCopyByCode = false;
    const CopyLinks* copyLinks() const { return copyLinks_.get(); }

protected:
    // A new copy of this type declared: its parent, its fields, and those of its
    // deferred part when `deferred`.
    void declareCopy(FormData& copy, bool deferred);

private:
    // The specimen whose fields take the marks of the links being declared
    // (set only while specimen() declares them), and marks the link to `dest`
    // on it: true when it did, and the link is no more than that mark.
    FormData* markedSpecimen_ = nullptr;
    bool markedOnSpecimen(std::string_view dest);
    // The specimens, of the form without and with its deferred part.
    std::array<std::unique_ptr<FormData>, 2> specimens_;

    // The destination of the link declared last (a field of one of this type's copies).
    FieldData* destOfLink(FormData* copy, std::string_view dest);
    // For a later copy, the source of the link copy 0 declared at the same
    // point, when it is the one named, and its key; null otherwise.
    FieldData* sourceAsCopy0(FormData* copy, FieldData* D, std::string_view src, std::string_view form,
                             std::string_view& key) const;

    // The record of the copy before, when the copy can take it: nothing it was
    // made from changed since, and the copy has the same names.
    const CopyLinks* copyLinksFor(const FormData& copy) const;

    FieldData* lastDest_ = nullptr;
    std::unordered_map<std::string, std::vector<FieldData*>, StringHash, std::equal_to<>> copyReaders_;
    std::vector<std::unique_ptr<FormData>> ownedCopies_;
    std::vector<std::unique_ptr<FormData>> keptReleased_;
    // The destination sets, made in place: a set costs no allocation of its own.
    std::deque<SrcFields> ownedSrcFields_;
    std::vector<std::unique_ptr<KeptSum>> keptSums_;
    std::unique_ptr<CopyLinks> copyLinks_;
};

// The form type of a child form: starts with no copy and keeps every child copy ever made.
class FormBaseChild : public FormBase {
public:
    std::vector<FormData*> hideFormDatas;

    void init() override { FormBase::init(); }
    // Makes a child copy (the override puts a new copy into tmpForm first) and returns it.
    virtual FormData* add_hideFormData();
    void add_formData(FormData* child);
    virtual void delete_formData(FormData* child) {}
    using FormBase::add_formData;
};

// The common type class of a form whose copies are of class Copy.
template <class Copy>
class FormTypeOf : public FormBase {
public:
    std::unique_ptr<FormData> newCopy() override { return std::make_unique<Copy>(); }
    void add_formData() override {
        tmpForm = std::make_unique<Copy>();
        FormBase::add_formData();
        calculationInited = true;
    }
};

template <class Copy>
class ChildFormTypeOf : public FormBaseChild {
public:
    std::unique_ptr<FormData> newCopy() override { return std::make_unique<Copy>(); }
    FormData* add_hideFormData() override {
        tmpForm = std::make_unique<Copy>();
        return FormBaseChild::add_hideFormData();
    }
};

// Makes a form type under the name the catalogue gives it and runs its init
// (a type made without a name sets its own in init). The type knows its return
// before its copies are made, so that copy 0 of the second return can take
// what it shares with that of the first.
template <class T>
std::unique_ptr<FormBase> makeFormType(const char* name = nullptr, Taxpayer* parent = nullptr) {
    auto t = std::make_unique<T>();
    if (name) t->formName = name;
    t->parent = parent;
    t->init();
    return t;
}

}  // namespace qm
