/*
 * Builds and runs one tax return: it makes the return's forms from the catalogue, matches them to
 * the rows of its form list, and later adds copies or takes forms in and out of use. The start-up
 * calls init_taxpayer first, since the links, help texts and starting values all need the forms
 * and their types in place. Links are then declared before any starting value is stored. Work that
 * calculates across forms runs under a TaxpayerScope for this return's index. Forms that follow a
 * leader form are kept level with it through addForm and followCopies, which call each other.
 */
#include "model/FormSetUp.h"
#include "model/Taxpayer.h"

#include "model/Access.h"
#include "model/FormCatalogue.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/WorkBook.h"

namespace qm {

// Only the flags and the back pointer are set here; allForms stays empty until init_taxpayer runs.
Taxpayer::Taxpayer(FormCatalogue forms) : forms_(forms) {
    interviewFlagsTree = std::make_unique<InterviewFlags>();
    interviewFlagsTree->init_flags();
    formList.parent = this;
}

Taxpayer::~Taxpayer() = default;

// Finds the return by its address in the list of returns. One that is not in the list, such as one
// still being constructed, also gets 0.
int Taxpayer::index() const {
    for (std::size_t i = 0; i < taxpayers.size(); ++i)
        if (taxpayers[i].get() == this) return static_cast<int>(i);
    return 0;
}

// allForms holds a plain pointer and ownedForms_ the ownership. The move comes last because it
// empties `form`; the object itself stays where it is, so the pointer in allForms remains good.
void Taxpayer::add_form(std::unique_ptr<FormBase> form, const std::string& formName) {
    form->parent = this;
    allForms.setObject(form.get(), formName);
    ownedForms_.push_back(std::move(form));
}

// Declares the links of copy 0 of each type; addForm does the same for later copies with their own
// index. The types tested here come from the form list, so init_taxpayer must have run.
void Taxpayer::add_calculation_fields() {
    calculationFormIndex = 0;
    for (FormBase* type : allForms.objectEnumerator())
        if (type->formType != "C") declareLinks(*type);
}

void Taxpayer::init_field_values() {
    for (FormBase* type : allForms.objectEnumerator()) {
        if (type->formType == "C" || type->internalField) continue;
        for (std::size_t k = 0; k < type->formDatas.size(); ++k) type->formDatas[k]->startValues();
    }
}

// Sets the help on copy 0 only. A missing form, copy or field is reported as a fault and the
// remaining links are still made.
void Taxpayer::add_field_help(std::string_view form, std::string_view field, std::string_view helpId) {
    FormBase* type = this->form(form);
    FormData* c = type ? type->copy(0) : nullptr;
    FieldData* f = c ? c->field(field) : nullptr;
    if (!f) {
        reportFault("help link to a missing field " + std::string(form) + " " + std::string(field));
        return;
    }
    f->setHelpFile(helpId);  // the fixed texts of add_help
}

// Searches three levels deep, a parent before its children, and returns the first flag of that
// name; null when there is none.
InterviewFlags* Taxpayer::interviewFlags(std::string_view flagName) const {
    if (!interviewFlagsTree) return nullptr;
    for (auto& first : interviewFlagsTree->children) {
        if (first->flagName == flagName) return first.get();
        for (auto& second : first->children) {
            if (second->flagName == flagName) return second.get();
            for (auto& third : second->children)
                if (third->flagName == flagName) return third.get();
        }
    }
    return nullptr;
}

void Taxpayer::init_taxpayer() {
    init_forms();
    formList.init();
    formList.parent = this;
    for (const FormItem& row : formList.items) {
        FormBase* type = form(row.name);
        if (!type) {
            reportFault("form list names an unknown form " + row.name);
            continue;
        }
        type->formType = row.type;
        // Any value but "N" lets the form have several copies.
        type->formMultiFormData = row.multi != "N";
    }
}

void Taxpayer::init_forms() {
    allForms.removeAllObjects();
    for (const FormMaker& maker : forms_) add_form(maker.make(maker.name, this), maker.name);
}

// Rows are applied in order, and a field may occur more than once: T1 line229 is given s3rf3 and
// later s3rf9.
void Taxpayer::add_help() {
    static const char* const links[][3] = {
        {"T1", "line101", "s3rf3"}, {"T1", "line102", "s3rf3"}, {"T1", "line104", "s3rf3"},
        {"T1", "line457", "s3rf3"}, {"T1", "line222", "s3rf3"}, {"T1", "line229", "s3rf3"},
        {"S1", "line310", "s3rf3"}, {"T1", "line212", "s3rf5"}, {"T1", "line231", "s3rf6"},
        {"T1", "line248", "s3rf7"}, {"T1", "line249", "s3rf8"}, {"T1", "line229", "s3rf9"},
        {"T1", "line250", "s3rf9"}, {"S1", "line426", "s3rf10"}, {"T1", "line135", "s3rf13"},
        {"T1", "line137", "s3rf13"}, {"T1", "line139", "s3rf13"}, {"T1", "line141", "s3rf14"},
        {"T1", "line143", "s3rf14"}, {"T1", "line126", "s3rf15"}, {"T1", "line160", "s3rf15"},
        {"T1", "line122", "s3rf16"}, {"T1", "line251", "s3rf17"}, {"T1", "line120", "s3rf19"},
        {"S1", "line425", "s3rf19"}, {"T1", "line121", "s3rf20"}, {"T1", "line221", "s3rf21"},
        {"T1", "line127", "s3rf23"}, {"T1", "line253", "s3rf23"}, {"T1", "line217", "s3rf23"},
        {"T1", "line254", "s3rf24"}, {"T1", "line129", "s3rf26"}, {"T1", "line115", "s3rf27"},
        {"T1", "line113", "s3rf28"}, {"T1", "line146", "s3rf28"}, {"T1", "line235", "s3rf28"},
        {"T1", "line235", "s3rf28"}, {"T1", "line114", "s3rf29"}, {"T1", "line152", "s3rf29"},
        {"T1", "line206", "s3rf33"}, {"T1", "line208", "s3rf34"}, {"T1", "line207", "s3rf35"},
        {"T1", "line209", "s3rf36"}, {"T1", "line130", "s3rf37"}, {"T1", "line232", "s3rf37"},
        {"T1", "line256", "s3rf37"}, {"T1", "line219", "s3rf38"}, {"T1", "line219", "s3rf38"},
        {"T1", "line119", "s3rf41"}, {"T1", "line145", "s3rf43"}, {"T1", "line128", "s3rf44"},
        {"T1", "line156", "s3rf44"}, {"T1", "line220", "s3rf44"}, {"T1", "line230", "s3rf44"},
        {"T1", "line215", "s3rf45"}, {"T1", "line214", "s3rf46"}, {"T1", "line255", "s3rf47"},
        {"T1", "line252", "s3rf48"}, {"T1", "line117", "s3rf49"}, {"S3", "line192", "s3rf53"},
        {"S1", "line300", "s4rf3"}, {"S1", "line301", "s4rf4"}, {"S1", "line316", "s4rf5"},
        {"S1", "line323", "s4rf6"}, {"S1", "line319", "s4rf7"}, {"S1", "line303", "s4rf8"},
        {"S1", "line305", "s4rf9"}, {"S1", "line306", "s4rf10"}, {"S1", "line315", "s4rf11"},
        {"S1", "line326", "s4rf12"}, {"S1", "line318", "s4rf13"}, {"S1", "line324", "s4rf14"},
        {"S1", "line330", "s4rf15"}, {"S1", "line331", "s4rf15"}, {"T1", "line452", "s4rf15"},
        {"S1", "line349", "s4rf16"}, {"S1", "line308", "s4rf17"}, {"T1", "line448", "s4rf17"},
        {"S1", "line310", "s4rf18"}, {"S1", "line312", "s4rf19"}, {"T1", "line450", "s4rf19"},
        {"S1", "line314", "s4rf20"}, {"S1", "line424", "s4rf23"}, {"S1", "line427", "s4rf24"},
        {"S1", "line410", "s4rf27"}, {"S1", "line412", "s4rf28"}, {"S1", "line413", "s4rf29"},
        {"S1", "line418", "s4rf30"}, {"S1", "line313", "s4rf40"}, {"S1", "line363", "s4rf41"},
        {"S1", "line364", "s4rf42"}, {"S1", "line365", "s4rf48"}, {"S1", "line368", "s4rf49"},
        {"S1", "line369", "s4rf50"}, {"T1", "line476", "s5rf2"},
    };
    // A row added or removed must change this count too, or the build stops.
    static_assert(sizeof(links) / sizeof(links[0]) == 95);
    for (const auto& link : links) add_field_help(link[0], link[1], link[2]);
}

// Either puts an unused form in use with the copy it has, or adds a copy to one already in use.
// Type "D" takes the second path even while unused.
void Taxpayer::addForm(std::string_view formName) {
    int row = formList.indexOf(formName);
    if (row < 0) return;
    FormBase* type = form(formName);
    if (!type) return;

    // Read before the TaxpayerScope below, so it tells whether this return was the current one
    // when the call came.
    const bool shown = taxpayerAt(currTaxpayer) == this;
    // A form whose copies follow another's gets a copy only with one of that
    // form, and is put in use with it: on its own it is neither.
    if (const FormBase* leader = type->leaderForm ? form(type->leaderForm) : nullptr;
        leader && type->copyCount() >= leader->copyCount()) {
        // With leader and follower both at 2 copies the call ends here; once the leader has 3, the
        // call from followCopies passes.
        MsgBox("You cannot directly add form " + type->formName + ". To add it, add form " + leader->formName +
               ", which it follows.");
        return;
    }
    // The new copy's links, starting values and outside sources belong to this return.
    TaxpayerScope owner(index());
    if (formList.getFormType(row) == "D" || formList.getFormUsed(row)) {
        // A child form gets its copies only through a parent copy.
        std::size_t before = type->copyCount();
        if (before >= maxFormCopies) {
            MsgBox(format("A return can hold at most %d copies of form %@.", static_cast<int>(maxFormCopies), formName));
            return;
        }
        type->add_formData();
        if (type->copyCount() > before) {
            // Copies count from 0: when the third is added, k is 2. Its links are declared before
            // its starting values are stored, the same order as at start-up.
            int k = static_cast<int>(type->copyCount()) - 1;
            calculationFormIndex = k;
            declareLinks(*type);
            type->copy(static_cast<std::size_t>(k))->startValues();
            calExternal(formName, k);
            recalCopyCountReaders(formName);
            // Each follower is added through addForm again, so followers of followers are brought
            // along as well.
            followCopies(formName);
        }
    } else {
        formList.setFormUsed(row, true);
        switchFollowersOn(formName);
    }

    if (shown) services().generateFormList();
}

// Goes one level down only: it does not call itself for the forms it switches on.
void Taxpayer::switchFollowersOn(std::string_view leaderName) {
    for (FormBase* type : allForms.array()) {
        if (!type->leaderForm || leaderName != type->leaderForm) continue;
        const std::string name = type->formName;
        if (int row = formList.indexOf(name); row >= 0 && !formList.getFormUsed(row)) formList.setFormUsed(row, true);
    }
}

void Taxpayer::followCopies(std::string_view leaderName) {
    const FormBase* leader = form(leaderName);
    if (!leader) return;
    for (FormBase* type : allForms.array()) {
        if (!type->leaderForm || leaderName != type->leaderForm || type->copyCount() >= leader->copyCount()) continue;
        const std::string name = type->formName;  // addForm may rebuild lists that name it
        // The follower must be in use before addForm is called: otherwise addForm would merely
        // switch it on, add no copy, and the loop below would stop at once.
        if (int row = formList.indexOf(name); row >= 0 && !formList.getFormUsed(row)) formList.setFormUsed(row, true);
        while (type->copyCount() < leader->copyCount()) {
            const std::size_t before = type->copyCount();
            addForm(name);
            // addForm can return without adding, for instance at maxFormCopies; without this the
            // loop would never end.
            if (type->copyCount() == before) break;
        }
    }
}

// A leader with several followers comes up once for each, but after the first pass its followers
// are level and are skipped.
void Taxpayer::followCopies() {
    for (FormBase* type : allForms.array())
        if (type->leaderForm) followCopies(type->leaderForm);
}

void Taxpayer::switchFormOn(int row) {
    if (row < 0 || row >= formList.iFormcount()) return;
    {
        // The inner block ends this scope before the form list is generated.
        TaxpayerScope owner(index());
        formList.setFormUsed(row, true);
        calExternal(formList.getForm(row), 0);
        switchFollowersOn(formList.getForm(row));
    }
    services().generateFormList();
}

void Taxpayer::switchFormOff(int row) {
    if (row < 0 || row >= formList.iFormcount() || !formList.getFormUsed(row)) return;
    {
        TaxpayerScope owner(index());
        // Clears copy 0 while the form still counts as in use, then takes it out of use.
        clearFields(formList.getForm(row), 0);
        formList.setFormUsed(row, false);
    }
    services().generateFormList();
}

// For an unknown province no row is switched on or off; only the last branch can apply.
void Taxpayer::useProvinceForms(std::string_view province) {
    const bool known = isProvinceCode(province);
    TaxpayerScope owner(index());
    for (int row = 0; row < formList.iFormcount(); ++row) {
        const std::string name = formList.getForm(row);
        const std::string& letter = formList.getFormType(row);
        // A province's forms are known by their prefix. ABIL begins with "AB" without being one of
        // them, so it is left to the branches below.
        if (known && name != "ABIL" && name.compare(0, province.size(), province) == 0) {
            formList.setFormUsed(row, true);
            calExternalCopies(name);
        } else if (known && formList.items[static_cast<std::size_t>(row)].ofAnotherProvince(province)) {
            // Another province's form (a file may hold one) is kept out of use, as the province switch does.
            if (formList.getFormUsed(row)) formList.setFormUsed(row, false);
        } else if (letter != "P" && letter != "C") {
            // The other forms are recalculated only when their first copy has a spouseField.
            if (FormBase* type = form(name); type && type->copy(0) && type->copy(0)->spouseField) calExternal(name, 0);
        }
    }
}

}  // namespace qm
