// One person's return: every form type, the answer flags, the interview pages,
// the form list and the review state.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/FormBase.h"
#include "model/FormCatalogue.h"
#include "model/FormList.h"
#include "model/InterviewFlags.h"
#include "model/MutableOrderedDictionary.h"

namespace qm {

// A part of a return made the first time it is asked for: a run of the model
// that never looks at it does not pay for making it.
template <class T>
class MadeOnFirstUse {
public:
    explicit MadeOnFirstUse(void (*make)(T&)) : make_(make) {}
    T* get() const {
        if (!made_) {
            made_ = std::make_unique<T>();
            make_(*made_);
        }
        return made_.get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    // There is always one to be had.
    explicit operator bool() const { return true; }

private:
    mutable std::unique_ptr<T> made_;
    void (*make_)(T&);
};

class Taxpayer {
public:
    // A return that builds the form types of the catalogue.
    explicit Taxpayer(FormCatalogue forms = {});
    ~Taxpayer();

    std::string textBuff;
    MutableOrderedDictionary<FormBase> allForms;
    std::unique_ptr<InterviewFlags> interviewFlagsTree;
    MadeOnFirstUse<InterviewPages> interviewPages{[](InterviewPages& pages) { pages.init_pages(); }};
    formlist formList;
    bool returnReviewed = false;
    std::map<std::string, std::string> reviewedList;
    bool reviewDone = false;

    // The form type of a name, or null.
    FormBase* form(std::string_view name) const { return allForms.objectForKey(name); }
    // The form types it was built with.
    FormCatalogue catalogue() const { return forms_; }
    // This return's index in taxpayers.
    int index() const;

    void init_taxpayer();
    void init_forms();
    void add_form(std::unique_ptr<FormBase> form, const std::string& formName);
    void add_calculation_fields();
    void init_field_values();
    void add_help();
    // `helpId` is kept as it stands: a text that lasts as long as the program.
    void add_field_help(std::string_view form, std::string_view field, std::string_view helpId);
    void addForm(std::string_view formName);
    // Gives every form whose copies follow the form named (FormBase::leaderForm)
    // as many copies as that form has, the form put in use when it gains one.
    void followCopies(std::string_view leaderName);
    // The same for every form that follows another (a file read).
    void followCopies();
    // Puts in use every form that follows the form named and is not in use yet,
    // once that form is put in use.
    void switchFollowersOn(std::string_view leaderName);
    // Puts the form of a row of the list in use, as choosing it does: the row
    // marked used (a deferred form is set up), the outside sources of its first
    // copy read again and the navigation list rebuilt.
    void switchFormOn(int row);
    // Takes the form of a row out of use again, as deleting its only copy does:
    // the copy emptied, the row marked not used and the navigation list rebuilt.
    void switchFormOff(int row);
    // The forms of a province of residence (a province code) put in use, as
    // reading a file and adding the spouse's return do; the other forms with
    // spouse fields (not provincial or child forms) take their outside sources
    // again; another province's forms are out of use. ABIL, named like a
    // province, is not a provincial form.
    void useProvinceForms(std::string_view province);
    InterviewFlags* interviewFlags(std::string_view flagName) const;

private:
    FormCatalogue forms_;
    std::vector<std::unique_ptr<FormBase>> ownedForms_;
};

}  // namespace qm
