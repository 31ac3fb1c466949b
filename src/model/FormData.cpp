#include "model/FormData.h"

#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"

namespace qm {

namespace {

// A later copy declares its fields as copy 0 did: a field declared in the same
// place under the same name and kind, by a copy of the same class, takes the
// calculation method that copy 0's field resolved instead of looking it up again.
bool methodOfFirstCopy(FieldData& field, const FormData& owner) {
    const FormBase* type = owner.parent;
    const FormData* first = type && !type->formDatas.empty() ? type->formDatas.front() : nullptr;
    if (!first || first == &owner || &first->methods() != &owner.methods()) return false;
    const std::size_t place = owner.fields().size();
    if (place >= first->fields().size()) return false;
    const FieldData& model = *first->fields()[place];
    if (model.fieldName != field.fieldName || model.inChart != field.inChart) return false;
    field.calcMethod = model.calcMethod;
    field.chartMethod = model.chartMethod;
    field.chartRow = model.chartRow;
    field.chartBase = model.chartBase;
    return true;
}

}  // namespace

FormData::~FormData() = default;

const MethodTable& FormData::methodTable() {
    static const MethodTable table(nullptr);
    return table;
}

void FormData::add_fields() {
    hasChildForm = false;
    clearFieldDatas();
}

void FormData::clearFieldDatas() {
    fieldList_.clear();
    fieldDatas_.clear();
}

FieldData* FormData::new_field(std::string_view name, int type, int subType, int decimals, const char* defaultValue,
                               bool inChart, bool spouse) {
    FormData* owner = currInitForm ? currInitForm : this;
    auto f = std::make_unique<FieldData>();
    FieldData* field = f.get();
    field->parent = owner;
    field->pageNum = owner->pageNum;
    field->fieldName = std::string(name);
    field->fieldType = type;
    field->fieldSubType = subType;
    field->fieldDec = decimals >= 0 ? decimals : (type == fieldTypeMoney ? 2 : 0);
    field->inChart = inChart;
    field->spouse_field = spouse;
    if (spouse) owner->spouseField = true;
    if (!methodOfFirstCopy(*field, *owner)) field->resolveMethod();

    FormBase* type_ = owner->parent;
    if (type_ && type_->formType != "C") {
        auto it = type_->calculation.find(name);
        if (!type_->calculationInited || type_->internalField || it == type_->calculation.end()) {
            SrcFields* s = type_->newSrcFields();
            type_->calculation[field->fieldName] = s;
            field->calculation = s;
        } else {
            field->calculation = it->second;
        }
    } else {
        field->calculation = &field->calculationLocal;
    }

    // Put the field in place before its default is stored, so that the store can
    // read the copy's other fields (the percentage of a scaled amount).
    auto existing = owner->fieldDatas_.find(name);
    if (existing != owner->fieldDatas_.end()) {
        for (auto& p : owner->fieldList_)
            if (p.get() == existing->second) p = std::move(f);
        existing->second = field;
    } else {
        owner->fieldDatas_.emplace(field->fieldName, field);
        owner->fieldList_.push_back(std::move(f));
    }

    if (defaultValue) {
        field->setFieldValue(defaultValue);
        field->valueType = valueTypeDefault;
    }
    return field;
}

FieldData* FormData::field(std::string_view name) const {
    auto it = fieldDatas_.find(name);
    return it == fieldDatas_.end() ? nullptr : it->second;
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
    Row row{std::string(name), std::string(type), std::string(valueType), std::string(mandatory), std::string(msg),
            std::string(location)};
    if (fieldCount < static_cast<int>(netfileFields.size()))
        netfileFields[static_cast<std::size_t>(fieldCount)] = std::move(row);
    else
        netfileFields.push_back(std::move(row));
    ++fieldCount;
}

std::string FormDataSFD::cell(int row, int col) const {
    if (row < 0 || row >= fieldCount || row >= static_cast<int>(netfileFields.size())) return "";
    return netfileFields[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void FormDataSFD::setCell(int row, int col, std::string_view text) {
    if (row < 0 || row >= fieldCount || row >= static_cast<int>(netfileFields.size())) return;
    netfileFields[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::string(text);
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
