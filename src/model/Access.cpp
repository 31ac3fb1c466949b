#include "model/Access.h"

#include <climits>
#include <cstdint>

#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

std::string sourceKey(std::string_view field, std::string_view form) {
    if (form.empty()) return std::string(field);
    std::string key;
    key.reserve(form.size() + 1 + field.size());
    key.append(form).append("+").append(field);
    return key;
}

// The form type a reader addresses: the named form of the calculated field's
// return, or the calculated field's own form type.
FormBase* readerType(std::string_view form) {
    if (!currCalculationField || !currCalculationField->parent) return nullptr;
    FormData* copy = currCalculationField->parent;
    if (form.empty()) return copy->parent;
    Taxpayer* t = copy->taxpayer();
    return t ? t->form(form) : nullptr;
}

// Each copy's field of that name. The copies of a form declare their fields
// in the same order, so the place found in the first copy is tried first in
// the others (a name lookup only where it differs): a sum over a thousand
// copies costs no thousand lookups. Same-named fields of one form share their
// destination set, which tells them apart without comparing names.
template <class Fn>
void eachCopyField(const FormBase* type, std::string_view field, Fn fn) {
    if (!type) return;
    std::size_t place = SIZE_MAX;
    const SrcFields* shared = nullptr;
    auto isNamed = [&](const FieldData& f) { return (shared && f.calculation == shared) || f.fieldName == field; };
    for (FormData* c : type->formDatas) {
        const auto& fields = c->fields();
        FieldData* f = place < fields.size() && isNamed(*fields[place]) ? fields[place].get() : nullptr;
        if (!f) {
            f = c->field(field);
            if (!f) continue;
            for (std::size_t i = 0; i < fields.size(); ++i)
                if (fields[i].get() == f) place = i;
            if (!type->isChild()) shared = f->calculation;
        }
        fn(*f);
    }
}

// The source a calculation method reads, as the calculated field declared it;
// null, and a fault, when it did not.
FieldData* declaredSource(std::string_view field, std::string_view form) {
    if (!currCalculationField) return nullptr;
    FieldData* s = currCalculationField->calculationLocal.srcField.find(form, field);
    if (!s)
        reportFault("undeclared source " + sourceKey(field, form) + " read by " +
                    (currCalculationField->parent ? currCalculationField->parent->formName() : std::string()) + " " +
                    std::string(currCalculationField->fieldName));
    return s;
}

// The form type a sum, count or largest-value reader walks: the declared
// source's form in the calculated field's return; null when the calculated
// field did not declare the source.
FormBase* declaredSourceType(std::string_view field, std::string_view form) {
    return declaredSource(field, form) ? readerType(form) : nullptr;
}

FormBase* addressedType(std::string_view form, int taxpayer) {
    Taxpayer* t = taxpayerAt(taxpayer < 0 ? currTaxpayer : taxpayer);
    FormBase* type = t ? t->form(form) : nullptr;
    if (!type) reportFault("no form " + std::string(form));
    return type;
}

}  // namespace

namespace {
// Whether a source reads as its field's own value (a text), else as its number.
bool readsAsFieldValue(int type) {
    switch (type) {
        case fieldTypeText:
        case fieldTypeSIN:
        case fieldTypeNISAPIN:
        case fieldTypePartnerNum:
        case fieldTypePartnerNumDual:
            return true;
        default:
            return false;
    }
}
}  // namespace

Value fieldValue(std::string_view field, std::string_view form) {
    FieldData* s = declaredSource(field, form);
    if (!s) return Value();
    return readsAsFieldValue(s->fieldType) ? s->fieldValue() : Value(s->numValue);
}

double fieldNumber(std::string_view field, std::string_view form) {
    FieldData* s = declaredSource(field, form);
    if (!s) return 0;
    return readsAsFieldValue(s->fieldType) ? s->fieldValue().doubleValue() : s->numValue;
}

namespace {
// The destination set the same-named fields of a form's copies share, which
// keeps their total and their largest amount; null for a child form's.
SrcFields* sharedSetOf(const FormBase* type, std::string_view field) {
    if (type->isChild() || type->formDatas.empty()) return nullptr;
    FieldData* f0 = type->formDatas.front()->field(field);
    return f0 && !f0->ownLinks ? f0->calculation : nullptr;
}
}  // namespace

double fieldSumValue(std::string_view field, std::string_view form) {
    FormBase* type = declaredSourceType(field, form);
    if (!type) return 0;
    // The total is kept for the same-named fields of a form's copies that share
    // their destination set, each change adding its difference; summed again
    // only after the copies listed (or their fields) changed.
    SrcFields* shared = sharedSetOf(type, field);
    if (shared && shared->keptSum && shared->keptSum->valid && shared->keptSum->version == type->copiesVersion)
        return static_cast<double>(shared->keptSum->micros) / 1e6;
    // Summed exactly in millionths while every amount is a whole number of them.
    double sum = 0;
    long long micros = 0;
    bool exact = true;
    bool allShared = shared != nullptr;
    eachCopyField(type, field, [&](const FieldData& f) {
        sum += f.numValue;
        long long m = 0;
        if (exact && KeptSum::asMicros(f.numValue, m)) micros += m;
        else exact = false;
        allShared = allShared && f.calculation == shared && f.parent && f.parent->listed;
    });
    if (!exact) return sum;
    if (allShared) {
        KeptSum* kept = type->keptSumOf(*shared);
        kept->micros = micros;
        kept->version = type->copiesVersion;
        kept->valid = true;
    }
    return static_cast<double>(micros) / 1e6;
}

double fieldCountValue(std::string_view field, std::string_view form) {
    double count = 0;
    eachCopyField(declaredSourceType(field, form), field, [&](const FieldData& f) {
        Value v = f.fieldValue();
        if (v.isText() && !v.text().empty()) count += 1;
    });
    return count;
}

double fieldMaxValue(std::string_view field, std::string_view form) {
    FormBase* type = declaredSourceType(field, form);
    if (!type) return 0;
    // Kept as the total is, each change raising it; found again only after the
    // copies listed changed or a change lowered the largest, so that every copy
    // of a form reading it over a thousand copies costs no walk of its own.
    SrcFields* shared = sharedSetOf(type, field);
    if (shared && shared->keptSum && shared->keptSum->mostValid && shared->keptSum->mostVersion == type->copiesVersion)
        return shared->keptSum->most;
    double max = 0;
    bool allShared = shared != nullptr;
    eachCopyField(type, field, [&](const FieldData& f) {
        if (f.numValue > max) max = f.numValue;
        allShared = allShared && f.calculation == shared && f.parent && f.parent->listed;
    });
    if (allShared) {
        KeptSum* kept = type->keptSumOf(*shared);
        kept->most = max;
        kept->mostVersion = type->copiesVersion;
        kept->mostValid = true;
    }
    return max;
}

Value fieldValue1_Call(FormData* copy, std::string_view field) {
    FieldData* f = copy ? copy->field(field) : nullptr;
    return f ? f->fieldValue() : Value();
}

Value fieldValue1_Call(FormData* copy, std::string_view field, std::string_view form, std::string_view taxpayerIndex) {
    Taxpayer* t = taxpayerAt(intValue(taxpayerIndex));
    FormBase* type = t ? t->form(form) : nullptr;
    return fieldValue1_Call(type ? type->copy(0) : nullptr, field);
}

// The result's text is put together on the stack: this runs for every recalculated field.
void setResult(double number) {
    if (currCalculationField) currCalculationField->setFieldValue(FixedText(number, 6));
}

void setResult0(double number) {
    if (currCalculationField) currCalculationField->setFieldValue(FixedText(number, 0));
}

void setResultText(std::string_view text) {
    if (currCalculationField) currCalculationField->setFieldValue(text);
}

FieldData* findField(std::string_view field, std::string_view form, int copy, int taxpayer) {
    Taxpayer* t = taxpayerAt(taxpayer < 0 ? currTaxpayer : taxpayer);
    FormBase* type = t ? t->form(form) : nullptr;
    FormData* c = type ? type->copy(static_cast<std::size_t>(copy < 0 ? 0 : copy)) : nullptr;
    return c ? c->field(field) : nullptr;
}

Value getFieldValue(std::string_view field, std::string_view form, int copy, int taxpayer) {
    FormBase* type = addressedType(form, taxpayer);
    if (!type || type->internalField) return Value("");
    FormData* c = type->copy(static_cast<std::size_t>(copy < 0 ? 0 : copy));
    FieldData* f = c ? c->field(field) : nullptr;
    if (!f) {
        reportFault("no field " + std::string(form) + " " + std::string(field) + " copy " + std::to_string(copy));
        return Value("");
    }
    return f->fieldValue();
}

void setFieldValue(std::string_view value, std::string_view field, std::string_view form, int copy, int taxpayer) {
    FormBase* type = addressedType(form, taxpayer);
    if (!type || type->internalField) return;
    FormData* c = type->copy(static_cast<std::size_t>(copy < 0 ? 0 : copy));
    FieldData* f = c ? c->field(field) : nullptr;
    if (!f) {
        reportFault("no field " + std::string(form) + " " + std::string(field) + " copy " + std::to_string(copy));
        return;
    }
    f->setFieldValue(value);
}

double getFieldSumValue(std::string_view field, std::string_view form, int taxpayer) {
    double sum = 0;
    eachCopyField(addressedType(form, taxpayer), field, [&](const FieldData& f) { sum += f.numValue; });
    return sum;
}

double getRoundSumValue(std::string_view field, std::string_view form, int taxpayer) {
    return getFieldSumValue(field, form, taxpayer);
}

double getFieldCountValue(std::string_view field, std::string_view form, int taxpayer) {
    double count = 0;
    eachCopyField(addressedType(form, taxpayer), field, [&](const FieldData& f) {
        Value v = f.fieldValue();
        if (v.isText() ? !v.text().empty() : v.doubleValue() != 0) count += 1;
    });
    return count;
}

double getFieldMaxValue(std::string_view field, std::string_view form, int taxpayer) {
    double max = 0;
    eachCopyField(addressedType(form, taxpayer), field, [&](const FieldData& f) {
        if (f.numValue > max) max = f.numValue;
    });
    return max;
}

bool formUsed(std::string_view form) {
    Taxpayer* t = currentTaxpayer();
    const FormItem* item = t ? t->formList.find(form) : nullptr;
    return item && item->used;
}

void setLocalTaxpayer() {
    localTaxpayer = currTaxpayer;
    int holder = currCalculationField && currCalculationField->parent ? currCalculationField->parent->taxpayerIndex() : 0;
    currTaxpayer = holder == 0 ? 0 : 1;
}

void restoreLocalTaxpayer() { currTaxpayer = localTaxpayer; }

int getSpouse() { return currTaxpayer == 0 ? 1 : 0; }

int getSavedTaxpayer() { return taxpayerNumber == 1 ? -1 : getSpouse(); }

namespace {

InterviewFlags* flagOf(int taxpayer, std::string_view name) {
    Taxpayer* t = taxpayerAt(taxpayer);
    return t ? t->interviewFlags(name) : nullptr;
}

bool hasSuffix(std::string_view name) { return name.size() >= 2 && name[name.size() - 2] == '_'; }

// Reads a flag's state by the addressing rule of its name.
bool readFlag(std::string_view name, bool disabled) {
    auto state = [&](InterviewFlags* f) { return f ? (disabled ? f->disabled : f->flag) : false; };
    if (!hasSuffix(name)) return state(flagOf(currTaxpayer, name));
    std::string_view base = name.substr(0, name.size() - 2);
    switch (name.back()) {
        case '1': return state(flagOf(0, base));
        case '2': return taxpayerNumber == 1 ? false : state(flagOf(1, base));
        case '3': return state(flagOf(currTaxpayer, base));
        default:
            MsgBox(format("wrong flag name : %@", name));
            return false;
    }
}

void clearChildren(InterviewFlags* node) {
    for (auto& c : node->children) {
        c->flag = false;
        clearChildren(c.get());
    }
}

}  // namespace

bool getFlag(std::string_view flagName) { return readFlag(flagName, false); }
bool getDisabled(std::string_view flagName) { return readFlag(flagName, true); }

void setFlag(std::string_view flagName, bool value) {
    if (!hasSuffix(flagName)) {
        setFlagChild(currTaxpayer, flagName, value);
        return;
    }
    std::string_view base = flagName.substr(0, flagName.size() - 2);
    switch (flagName.back()) {
        case '1': setFlagChild(0, base, value); break;
        case '2': setFlagChild(1, base, value); break;
        case '3':
            setFlagChild(0, base, value);
            if (taxpayerNumber == 2) setFlagChild(1, base, value);
            break;
        default: MsgBox(format("wrong flag name : %@", flagName)); break;
    }
}

void setFlagChild(int taxpayer, std::string_view flagName, bool value) {
    InterviewFlags* f = flagOf(taxpayer, flagName);
    if (!f) return;
    f->flag = value;
    if (!value) clearChildren(f);
}

int extractNumber(std::string_view text) {
    auto blank = text.find(' ');
    if (blank == std::string_view::npos) return INT_MAX;
    std::string_view rest = text.substr(blank);
    auto open = rest.find('(');
    auto close = rest.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return 0;
    return intValue(rest.substr(open + 1, close - open - 1));
}

bool isNumeric(std::string_view text) {
    // Leading zeros go, a bare decimal point gets its zero and trailing points
    // go; what is left must be a plain decimal number with at most six
    // decimals, written as "%f" would begin it (no "+", blank, exponent or
    // separator, no leading zero after a minus). The text itself is compared,
    // so amounts of any length keep their cents.
    std::string_view s = text;
    while (!s.empty() && s.front() == '0') s.remove_prefix(1);
    while (!s.empty() && s.back() == '.') s.remove_suffix(1);
    if (s.empty()) return true;
    std::size_t i = 0;
    const bool negative = s[0] == '-';
    if (negative) ++i;
    const std::size_t intStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    const std::size_t intDigits = i - intStart;
    // "-" must be followed by the integer part as printed: "-0.5" and "-5", not "-.5" or "-05".
    if (negative && (intDigits == 0 || (s[intStart] == '0' && intDigits > 1))) return false;
    if (i == s.size()) return true;
    if (s[i] != '.') return false;
    const std::size_t decimals = s.size() - i - 1;
    if (decimals > 6) return false;
    for (std::size_t k = i + 1; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    return true;
}

std::string personName(int taxpayer) {
    return joinNonBlank({getFieldValue("first_name", "ID", 0, taxpayer).text(),
                         getFieldValue("last_name", "ID", 0, taxpayer).text()});
}

std::string returnTitle(int taxpayer) {
    std::string name = personName(taxpayer);
    return name.empty() ? format("Taxpayer %i", taxpayer + 1) : name;
}

std::string Space(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "&nbsp;";
    return out;
}

void calExternal(std::string_view formName, int copyIndex) {
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(formName) : nullptr;
    FormData* copy = type ? type->copy(static_cast<std::size_t>(copyIndex < 0 ? 0 : copyIndex)) : nullptr;
    if (!copy) return;
    // Index walk: a recalculation never adds fields to this copy, but stay safe.
    for (std::size_t i = 0; i < copy->fields().size(); ++i) {
        FieldData* f = copy->fields()[i].get();
        for (const auto& src : f->calculationLocal.srcField.entries()) {
            if (src.second && src.second->parent != copy) {
                f->calculate();
                break;
            }
        }
    }
}

void calExternalCopies(std::string_view formName) {
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(formName) : nullptr;
    for (std::size_t k = 0; type && k < type->formDatas.size(); ++k) calExternal(formName, static_cast<int>(k));
}

void recalCopyCountReaders(std::string_view formName) {
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(formName) : nullptr;
    FormData* first = type ? type->copy(0) : nullptr;
    if (FieldData* trigger = first ? first->field("trigger") : nullptr) trigger->push();
}

void recal_spouse() {
    for (auto& t : taxpayers)
        for (FormBase* type : t->allForms.objectEnumerator())
            for (std::size_t k = 0; k < type->formDatas.size(); ++k) {
                FormData* copy = type->formDatas[k];
                for (std::size_t i = 0; i < copy->fields().size(); ++i) {
                    FieldData* f = copy->fields()[i].get();
                    if (f->spouse_field) f->calculate();
                }
            }
}

}  // namespace qm
