#include "model/FormData.h"

#include <algorithm>
#include <new>

#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/KeptNames.h"
#include "model/LinkChanges.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"

namespace qm {

namespace {

// A later copy declares its fields as copy 0 did: a field declared in the same
// place under the same name and kind, by a copy of the same class, takes the
// calculation method that copy 0's field resolved instead of looking it up again.
bool methodOfFirstCopy(FieldData& field, const FieldData* model, const FormData& owner) {
    if (!model || &model->parent->methods() != &owner.methods() || model->inChart != field.inChart) return false;
    field.takeMethodOf(*model);
    field.chartRow = model->chartRow;
    return true;
}

}  // namespace

FormData::~FormData() = default;

std::string FormData::storedText(const FieldData& field, std::string_view text) const {
    return listSpelling(rulesOf(field).list, text);
}

const WordList* FormData::wordList(const FieldData& field) const { return selectionList(formName(), field.fieldName); }

FormData::FieldRules FormData::rulesOf(const FieldData& field) const {
    if (field.parent != this || !layout_ || field.place >= fieldList_.size())
        return {wordList(field), boxLengthOf(formName(), field.fieldName)};
    FieldLayout& layout = *layout_;
    if (layout.rulesFolder != dataFolderChanges()) {
        layout.rules.clear();
        layout.rulesFolder = dataFolderChanges();
    }
    if (field.place >= layout.rules.size()) layout.rules.resize(layout.size());
    FieldLayout::Found& place = layout.rules[field.place];
    if (!place.found) place = {{wordList(field), boxLengthOf(formName(), field.fieldName)}, true};
    return place.rules;
}

const MethodTable& FormData::methodTable() {
    static const MethodTable table(nullptr);
    return table;
}

void FormData::add_fields() {
    hasChildForm = false;
    clearFieldDatas();
}

void FormData::clearFieldDatas() {
    // The layout stays: the names come again in the same order.
    fieldList_.clear();
    if (FormBase* type = sharedType()) type->copiesChanged();
}

const FormData* FormData::firstCopy() const {
    const FormBase* type = sharedType();
    return type && !type->formDatas.empty() ? type->formDatas.front() : nullptr;
}

FormData* FormData::firstOfForm() {
    const FormData* first = firstCopy();
    return first ? const_cast<FormData*>(first) : this;
}

FieldBlock::FieldBlock(std::size_t room)
    : fields_(static_cast<FieldData*>(::operator new(room * sizeof(FieldData)))), room_(room) {}

FieldBlock::~FieldBlock() {
    for (std::size_t i = 0; i < made_; ++i) fields_[i].~FieldData();
    ::operator delete(fields_);
}

FieldData* FieldBlock::make() { return new (fields_ + made_++) FieldData(); }

const FormData* FormData::firstReturnsCopy() const {
    const FormBase* own = sharedType();
    Taxpayer* mine = own ? own->parent : nullptr;
    if (!mine || mine->index() <= 0) return nullptr;
    Taxpayer* first = taxpayerAt(0);
    FormBase* type = first ? first->form(formName()) : nullptr;
    return type && !type->formDatas.empty() ? type->formDatas.front() : nullptr;
}

FieldData* FormData::makeField() {
    if (fieldBlocks_.empty() || fieldBlocks_.back().full()) {
        const FormData* first = firstCopy();
        const std::size_t have = fieldList_.size();
        std::size_t count = std::max<std::size_t>(16, have);
        if (first && first != this) {
            if (first->fieldList_.size() > have) count = std::max<std::size_t>(4, first->fieldList_.size() - have);
        } else if (const FormData* same = firstReturnsCopy(); same && same->fieldList_.size() > have) {
            count = same->fieldList_.size() - have;
        }
        fieldBlocks_.emplace_back(count);
        // The list takes the room of the fields to come at once, rather than growing to it.
        fieldList_.reserve(have + count);
    }
    return fieldBlocks_.back().make();
}

const FieldData* FormData::fieldOfFirstCopy(std::string_view name) const {
    const FormData* first = firstCopy();
    if (!first || first == this) return nullptr;
    const std::size_t place = fieldList_.size();
    if (place >= first->fieldList_.size()) return nullptr;
    const FieldData* model = first->fieldList_[place].get();
    return model->fieldName == name ? model : nullptr;
}

void FormData::appendName(std::string_view name) {
    const std::size_t place = fieldList_.size();
    if (!layout_) {
        // A later copy starts from copy 0's names, and copy 0 of the second
        // return from those of the first.
        const FormData* first = firstCopy();
        if (!first || first == this) first = firstReturnsCopy();
        layout_ = first && first != this && first->layout_ ? first->layout_ : std::make_shared<FieldLayout>();
    }
    if (place < layout_->size()) {
        if (layout_->at(place) == name) return;
        // The copy goes its own way from here: its own names, the shared ones before this place.
        auto own = std::make_shared<FieldLayout>();
        own->reserve(place + 1);
        for (std::size_t i = 0; i < place; ++i) own->appendKept(layout_->at(i));
        layout_ = std::move(own);
    }
    // A copy that shares the layout and has fewer fields does not see the name.
    layout_->appendKept(name);
}

void FormData::startValues() {
    init_value();
    for (const FieldPtr& f : fieldList_)
        if (!f->dispValue().empty() && f->isInput()) f->startsFilled = true;
}

FieldData* FormData::new_field(std::string_view name, int type, int subType, int decimals, const char* defaultValue,
                               bool inChart, bool spouse) {
    FormData* owner = currInitForm ? currInitForm : this;
    FieldPtr f(owner->makeField());
    FieldData* field = f.get();
    field->parent = owner;
    field->pageNum = owner->pageNum;
    // A later copy's field of the name copy 0 declared at its place takes that name as it is kept.
    const FieldData* model = owner->fieldOfFirstCopy(name);
    field->fieldName = model ? model->fieldName : keepName(name);
    field->fieldType = type;
    field->fieldSubType = subType;
    field->fieldDec = decimals >= 0 ? decimals : (type == fieldTypeMoney ? 2 : 0);
    field->inChart = inChart;
    field->spouse_field = spouse;
    if (spouse) owner->spouseField = true;
    if (!methodOfFirstCopy(*field, model, *owner)) field->resolveMethod();

    FormBase* type_ = owner->sharedType();
    if (type_) type_->copiesChanged();
    // A field of copy 0 can change the links the copies of any form find.
    if (type_ && type_->formType != "C" && (type_->formDatas.empty() || type_->formDatas.front() == owner))
        ++firstCopyChanges;
    if (type_ && type_->formType != "C") {
        if (model && type_->calculationInited && !type_->internalField && type_->calculationOfCopy0) {
            // The set copy 0's field of the same name has, without looking the name up.
            field->calculation = model->calculation;
        } else {
            auto it = type_->calculation.find(name);
            if (!type_->calculationInited || type_->internalField || it == type_->calculation.end()) {
                SrcFields* s = type_->newSrcFields();
                if (const FormData* first = owner->firstCopy(); first && first != owner) type_->calculationOfCopy0 = false;
                type_->calculation[field->fieldName] = s;
                field->calculation = s;
            } else {
                field->calculation = it->second;
            }
        }
    } else {
        // A child form's field has a set of its own, kept by its copy.
        if (!owner->ownLinks_) owner->ownLinks_ = std::make_unique<std::deque<SrcFields>>();
        field->calculation = &owner->ownLinks_->emplace_back();
        field->ownLinks = true;
    }

    // Put the field in place before its default is stored, so that the store can
    // read the copy's other fields (the percentage of a scaled amount).
    // A copy that follows copy 0's names has none of that name yet.
    const bool fresh = model && (!owner->layout_ || owner->layout_ == model->parent->layout_);
    if (FieldData* existing = fresh ? nullptr : owner->field(name)) {
        // The field it replaces stays in the copy's block until the copy goes.
        field->place = existing->place;
        owner->fieldList_[existing->place] = std::move(f);
    } else {
        field->place = static_cast<std::uint32_t>(owner->fieldList_.size());
        owner->appendName(field->fieldName);
        owner->fieldList_.push_back(std::move(f));
    }

    if (defaultValue) {
        field->setFieldValue(defaultValue);
        field->valueType = valueTypeDefault;
    }
    return field;
}

FieldData* FormData::samePlaceIn(const FormData& other, const FieldData& field) const {
    if (!layout_ || layout_ != other.layout_ || field.place >= fieldList_.size()) return nullptr;
    return fieldList_[field.place].get();
}

FieldData* FormData::field(std::string_view name) const {
    if (!layout_) return nullptr;
    const std::size_t place = layout_->find(name);
    return place >= fieldList_.size() ? nullptr : fieldList_[place].get();
}

std::uint64_t NamePlaces::hashOf(std::string_view name) {
    std::uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 0x100000001b3ULL;
    return h ^ (h >> 29);
}

std::size_t NamePlaces::slotOf(std::string_view name, std::uint64_t hash) const {
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    for (; slots_[i].entry; i = (i + 1) & mask)
        if (slots_[i].tag == tag && names_[slots_[i].entry - 1] == name) break;
    return i;
}

std::size_t NamePlaces::find(std::string_view name) const {
    if (slots_.empty()) return none;
    const Slot& s = slots_[slotOf(name, hashOf(name))];
    return s.entry ? s.entry - 1 : none;
}

void NamePlaces::append(std::string_view name) { appendKept(keepName(name)); }

void NamePlaces::appendKept(std::string_view name) {
    if ((names_.size() + 1) * 2 > slots_.size()) {
        std::vector<Slot> grown(std::max<std::size_t>(16, slots_.size() * 2));
        const std::size_t mask = grown.size() - 1;
        for (const Slot& s : slots_) {
            if (!s.entry) continue;
            std::size_t i = hashOf(names_[s.entry - 1]) & mask;
            while (grown[i].entry) i = (i + 1) & mask;
            grown[i] = s;
        }
        slots_ = std::move(grown);
    }
    const std::uint64_t hash = hashOf(name);
    Slot& s = slots_[slotOf(name, hash)];
    names_.push_back(name);
    if (!s.entry) s = {static_cast<std::uint32_t>(hash >> 32), static_cast<std::uint32_t>(names_.size())};
}

Taxpayer* FormData::taxpayer() const { return parent ? parent->parent : nullptr; }

int FormData::taxpayerIndex() const {
    Taxpayer* t = taxpayer();
    return t ? t->index() : -1;
}

const std::string& FormData::formName() const {
    static const std::string none;
    return parent ? parent->formName : none;
}

int FormData::copyIndex() const { return parent ? getFormIndex(parent->formDatas, this) : -1; }

// ---- Filing field table

void FormDataSFD::add_netfile_field(std::string_view name, std::string_view type, std::string_view valueType,
                                    std::string_view mandatory, std::string_view msg, std::string_view location) {
    const std::size_t place = static_cast<std::size_t>(fieldCount++);
    if (!changed_.empty())
        for (std::size_t col = 0; col < rowWidth; ++col) changed_.erase(static_cast<int>(place * rowWidth + col));
    if (!declared_) {
        // A later copy starts from copy 0's rows, and copy 0 of the second
        // return from those of the first.
        const auto* first = dynamic_cast<const FormDataSFD*>(firstCopy());
        if (!first || first == this) first = dynamic_cast<const FormDataSFD*>(firstReturnsCopy());
        declared_ = first && first != this && first->declared_ ? first->declared_ : std::make_shared<DeclaredRows>();
    }
    // The row the copy shares already, compared as it stands: its texts are kept once.
    const std::string_view texts[rowWidth] = {name, type, valueType, mandatory, msg, location};
    if (place < declared_->size()) {
        const DeclaredRow& shared = (*declared_)[place];
        if (std::equal(std::begin(texts), std::end(texts), shared.begin(),
                       [](std::string_view text, const char* kept) { return text == kept; }))
            return;
    }
    DeclaredRow row;
    for (std::size_t col = 0; col < rowWidth; ++col) row[col] = keepName(texts[col]).data();
    const bool own = declared_.use_count() == 1;
    if (place < declared_->size()) {
        if ((*declared_)[place] == row) return;
        if (own) {
            (*declared_)[place] = row;
            return;
        }
    } else if (own) {
        declared_->push_back(row);
        return;
    }
    // The copy goes its own way from here: its own rows, the shared ones before this place.
    auto mine = std::make_shared<DeclaredRows>();
    mine->reserve(std::max(place + 1, declared_->size()));
    mine->assign(declared_->begin(), declared_->begin() + static_cast<std::ptrdiff_t>(place));
    mine->push_back(row);
    declared_ = std::move(mine);
}

std::vector<FormDataSFD::Row> FormDataSFD::rows() const {
    std::vector<Row> all(static_cast<std::size_t>(std::max(fieldCount, 0)));
    for (std::size_t r = 0; r < all.size(); ++r)
        for (std::size_t c = 0; c < all[r].size(); ++c) all[r][c] = cell(static_cast<int>(r), static_cast<int>(c));
    return all;
}

std::string FormDataSFD::cell(int row, int col) const {
    if (row < 0 || row >= fieldCount || !declared_ || row >= static_cast<int>(declared_->size())) return "";
    if (!changed_.empty())
        if (auto it = changed_.find(row * static_cast<int>(rowWidth) + col); it != changed_.end()) return it->second;
    return (*declared_)[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void FormDataSFD::setCell(int row, int col, std::string_view text) {
    if (row < 0 || row >= fieldCount || !declared_ || row >= static_cast<int>(declared_->size())) return;
    changed_[row * static_cast<int>(rowWidth) + col] = std::string(text);
}

double FormDataSFD::getRoundValue(std::string_view field, std::string_view form, const char* copy,
                                  const char* taxpayer) const {
    int t = taxpayer ? intValue(taxpayer) : currTaxpayer;
    int c = copy ? intValue(copy) : 0;
    Taxpayer* ret = taxpayerAt(t);
    FormBase* type = ret ? ret->form(form) : nullptr;
    if (!type || type->internalField) return 0;
    FormData* d = type->copy(static_cast<std::size_t>(c < 0 ? 0 : c));
    FieldData* f = d ? d->field(field) : nullptr;
    return f ? f->fieldRoundValue().doubleValue() : 0;
}

Value FormDataSFD::getStringValue(std::string_view field, std::string_view form) const {
    Taxpayer* ret = currentTaxpayer();
    FormBase* type = ret ? ret->form(form) : nullptr;
    if (!type || type->internalField) return Value("");
    FormData* d = type->copy(0);
    FieldData* f = d ? d->field(field) : nullptr;
    return f ? f->fieldValue() : Value("");
}

double FormDataSFD::roundSumValue(std::string_view field, std::string_view form) const {
    FormBase* type = form.empty() ? parent : (taxpayer() ? taxpayer()->form(form) : nullptr);
    if (!type) return 0;
    double sum = 0;
    for (FormData* d : type->formDatas)
        if (FieldData* f = d->field(field)) sum += f->fieldValue().doubleValue();
    return sum;
}

}  // namespace qm
