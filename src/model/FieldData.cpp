#include "model/FieldData.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/Access.h"
#include "model/Entry.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/KeptNames.h"
#include "model/LinkChanges.h"
#include "model/ValueChanges.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"
#include "platform/Rounding.h"

namespace qm {

namespace {

// The fields waiting for their recalculation while the deferred pushes drain,
// by rank: the one of lowest rank goes first, and of equal ranks the one that
// waited first. A field joins at a rank above the one being taken (see
// endDeferredPush), so the lowest rank waiting never goes down: each rank's
// fields are taken in the order they came, from the lowest rank up, and
// joining or leaving costs no search.
class RankQueue {
public:
    bool empty() const { return waiting_ == 0; }
    void add(int rank, FieldData* field) {
        const auto r = static_cast<std::size_t>(rank);
        if (r >= ranks_.size()) ranks_.resize(r + 1);
        ranks_[r].push_back(field);
        highest_ = std::max(highest_, r);
        ++waiting_;
    }
    // The next field, with its rank.
    FieldData* take(int& rank) {
        while (next_ == ranks_[lowest_].size()) {
            ranks_[lowest_].clear();
            next_ = 0;
            ++lowest_;
        }
        --waiting_;
        rank = static_cast<int>(lowest_);
        return ranks_[lowest_][next_++];
    }
    // Every field still waiting, then none.
    template <class Fn>
    void clear(Fn stillWaiting) {
        for (std::size_t r = lowest_; waiting_ > 0 && r <= highest_ && r < ranks_.size(); ++r) {
            for (std::size_t i = r == lowest_ ? next_ : 0; i < ranks_[r].size(); ++i) stillWaiting(ranks_[r][i]);
        }
        for (std::size_t r = lowest_; r <= highest_ && r < ranks_.size(); ++r) ranks_[r].clear();
        lowest_ = highest_ = next_ = waiting_ = 0;
    }

private:
    std::vector<std::vector<FieldData*>> ranks_;  // kept between drains, with their room
    std::size_t lowest_ = 0, highest_ = 0;        // the ranks that may hold fields
    std::size_t next_ = 0;                        // the next of the lowest rank's fields
    std::size_t waiting_ = 0;
};

// The fields whose push waits, in the order they changed (see beginDeferredPush);
// each of them has pushWaits set.
struct DeferredPushes {
    int depth = 0;
    std::vector<FieldData*> fields;
    // While the queue drains: the fields waiting for their recalculation
    // (recalculationWaits set).
    RankQueue targets;
    // The rank of the field recalculated last: those that join the waiting
    // ones go after it, so the ranks taken never go down.
    int current = -1;
    // The number of the drain that found the ranks the fields carry, which a
    // later drain takes as they are while no link changed since (linkChanges
    // then): a rank depends on the links alone.
    unsigned drain = 0;
    unsigned long long rankedLinks = 0;
    // While the queue drains: each destination whose field every copy of its
    // multi-copy form was set waiting for, with its form's count of drained
    // recalculations and its copies' version then. While neither moved, every
    // one of those copies still waits, and another source of the same
    // destination (the same line of each of a thousand copies of another form)
    // need not walk them again.
    std::unordered_map<const FieldData*, std::pair<unsigned long long, unsigned>> everyCopyWaits;
    bool everyCopyStillWaits(const FieldData& dest, const FormBase& type) {
        const std::pair<unsigned long long, unsigned> now{type.drainedRecalculations, type.copiesVersion};
        auto [at, fresh] = everyCopyWaits.try_emplace(&dest, now);
        if (fresh || at->second != now) {
            at->second = now;
            return false;
        }
        return true;
    }
} deferred;

// The rank of a field: 0 when it reads no field, else one more than the
// highest rank among its sources, so that a field ranks above everything it
// depends on. A source that depends on the field itself (a loop) is passed
// over. Found once for each field by a walk down the sources, and kept until
// the links change.
int rankOf(FieldData* field) {
    const unsigned drain = deferred.drain;
    if (field->rankDrain == drain) return field->rank < 0 ? 0 : field->rank;
    struct Step {
        FieldData* field;
        std::size_t next;
        int rank;
    };
    static std::vector<Step> walk;
    walk.clear();
    auto enter = [&](FieldData* f) {
        f->rankDrain = drain;
        f->rank = -1;
        walk.push_back({f, 0, 0});
    };
    enter(field);
    while (!walk.empty()) {
        Step& top = walk.back();
        const LinkTable& sources = top.field->calculationLocal.srcField;
        if (top.next < sources.size()) {
            FieldData* s = sources.at(top.next++).second;
            if (!s || s == top.field) continue;
            if (s->rankDrain != drain) {
                enter(s);  // `top` is not used again before the source is done
            } else if (s->rank >= 0) {
                top.rank = std::max(top.rank, s->rank + 1);
            }
            continue;
        }
        FieldData* done = top.field;
        done->rank = top.rank;
        walk.pop_back();
        if (!walk.empty()) walk.back().rank = std::max(walk.back().rank, done->rank + 1);
    }
    return field->rank;
}

bool isPercentageSubType(int subType) { return subType == subTypePercentage || subType == subTypePercentageNegative; }

// Types whose change is judged by their text.
bool changesByText(int type) {
    return type == fieldTypeText || type == fieldTypePartnerNum || type == fieldTypePartnerNumDual;
}

// Whether a number's text (digits, "." and "-") may hold the group separator,
// which stripping would then take out of it.
bool numberMayHoldGroupSep() {
    auto inNumber = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; };
    if (groupSep.size() == 1) return inNumber(groupSep[0]);
    return std::any_of(groupSep.begin(), groupSep.end(), inNumber);
}

bool blanksAtZero(int type) {
    return type == fieldTypeMoney || type == fieldTypeNumber || type == fieldTypeYear || type == fieldTypeMonth ||
           type == fieldTypeDay || type == fieldTypeNISAPIN;
}

// The field of that name in the copy: found at the place of `known` (a field
// of that name in another copy) when both copies share their names, else by name.
FieldData* sameFieldIn(const FormData& copy, std::string_view name, const FieldData* known) {
    if (known && known->parent)
        if (FieldData* f = copy.samePlaceIn(*known->parent, *known); f && f->fieldName == name) return f;
    return copy.field(name);
}

// A destination named `name` in another copy of the changed field's own
// multi-copy form: the destination sets are shared by the copies and name copy
// 0's fields, so the change reaches the same-named field of every copy. Only
// two kinds of those can move: the changed copy's own field, and fields that
// read the changed field of another copy by the form's name (a total over the
// copies). The others read their own copy and other forms, none of which
// changed; they are left alone, so one copy's entry costs the same however
// many copies there are. The ones taken are taken in copy order.
template <class Fn>
void eachCopyTarget(FieldData& changed, FormBase& type, const FieldData& dest, const std::vector<FieldData*>* readers,
                    Fn calculate) {
    const std::string_view name = dest.fieldName;
    FieldData* own = sameFieldIn(*changed.parent, name, &dest);
    // A copy whose fields are still being declared has no links yet: a default
    // stored there does not calculate the copy's own fields, which read nothing yet.
    if (own && own->parent == currInitForm) own = nullptr;
    bool othersRead = false;
    if (readers)
        for (FieldData* r : *readers) othersRead = othersRead || (r != own && r->fieldName == name);
    if (!othersRead) {
        if (own) calculate(own);
        return;
    }
    std::vector<FieldData*> taken = *readers;  // a recalculation may declare new links
    if (own) taken.push_back(own);
    std::sort(taken.begin(), taken.end());
    for (std::size_t k = 0; k < type.formDatas.size(); ++k) {
        FieldData* f = sameFieldIn(*type.formDatas[k], name, own);
        if (f && std::binary_search(taken.begin(), taken.end(), f)) calculate(f);
    }
}

// The recalculations a change of the field asks for: its destinations, the
// same-named field of every copy of a multi-copy form, a provincial form's only
// for the province in use (or, while clearing, a province visited).
// With `waiting`, the callback sets the fields waiting in the deferred pushes'
// queue, so a form whose every copy waits already is not walked again.
template <class Fn>
void eachPushTarget(FieldData& changed, Fn calculate, bool waiting = false) {
    if (!changed.calculation) return;
    const LinkTable& dests = changed.calculation->destField;
    // The fields that read the changed one of another copy by the form's name,
    // looked up once for all its destinations while no link changes.
    const std::vector<FieldData*>* readers = nullptr;
    unsigned long long readersAt = linkChanges + 1;
    auto readersOfChanged = [&](const FormBase& type) {
        if (readersAt != linkChanges) {
            readers = type.readersOf(changed.fieldName);
            readersAt = linkChanges;
        }
        return readers;
    };
    // Index walk: a recalculation may add links (a copy added on the way).
    for (std::size_t i = 0; i < dests.size(); ++i) {
        FieldData* e = dests.at(i).second;
        if (!e || !e->parent) continue;
        FormData* copy = e->parent;
        FormBase* type = copy->parent;
        if (copy == changed.parent || !type) {
            calculate(e);
        } else if (type->formType == "P") {
            const std::string& name = type->formName;
            std::string_view prov = std::string_view(name).substr(0, 2);
            bool take = clearing ? (thisWorkBook && thisWorkBook->visited(prov)) : prov == currProvince;
            if (take) calculate(e);
        } else if (type->formMultiFormData && changed.parent && type == changed.parent->parent && !type->isChild()) {
            eachCopyTarget(changed, *type, *e, readersOfChanged(*type), calculate);
        } else if (type->formMultiFormData) {
            if (waiting && deferred.everyCopyStillWaits(*e, *type)) continue;
            for (std::size_t k = 0; k < type->formDatas.size(); ++k) {
                if (FieldData* f = sameFieldIn(*type->formDatas[k], e->fieldName, e)) calculate(f);
            }
        } else {
            calculate(e);
        }
    }
}

}  // namespace

bool isNumericType(int type) {
    switch (type) {
        case fieldTypeMoney:
        case fieldTypeNumber:
        case fieldTypePercent:
        case fieldTypeYear:
        case fieldTypeYear2d:
        case fieldTypeMonth:
        case fieldTypeDay:
            return true;
        default:
            return false;
    }
}

std::string FieldData::formatNumber(double number, int numberDec) { return qm::formatNumber(number, numberDec); }

// The texts are written over the field's own (value.assign, formatNumberInto,
// stripInPlace; an amount's shown text when it is read): a recalculation
// stores a result into storage the field already has, with the same text as a
// fresh copy would hold.
void FieldData::store(std::string_view text, std::optional<double> reading) {
    const bool blank = text.empty();
    shownLater_ = false;
    // The number of the stripped text: the known reading when stripping left the text as it was.
    auto number = [&] { return reading && value.size() == text.size() ? *reading : doubleValue(value); };
    // The unscaled number, used by the blank rule of a percentage-scaled amount.
    double unscaled = 0;
    switch (fieldType) {
        case fieldTypeMoney: {
            value.assign(text);
            // A number's text holds no "$" and, as a rule, no group separator.
            if (!reading || numberMayHoldGroupSep()) {
                stripInPlace(value, groupSep);
                stripInPlace(value, "$");
            }
            double n = number();
            unscaled = roundShown(value, n, 2);
            numValue = unscaled;
            roundValue = fieldDec == 2 ? unscaled : roundShown(value, n, fieldDec);
            if (isPercentageSubType(fieldSubType)) {
                // Shows the amount entered, before the share below replaces the number.
                formatNumberInto(dispValue_, numValue, 2);
                double p = 0;
                if (FieldData* pct = parent ? parent->field("percentage_internal") : nullptr)
                    p = pct->fieldValue().doubleValue();
                else
                    reportFault("no percentage_internal for " + std::string(fieldName));
                // The share as a calculation would store it, rounded as that text shows it.
                const double share = n * p;
                const FixedText stored(share, 6);
                numValue = roundShown(stored.view(), share, 2);
                roundValue = roundShown(stored.view(), share, fieldDec);
            } else {
                shownLater_ = true;
            }
            break;
        }
        case fieldTypeNumber:
            value.assign(text);
            if (!reading || numberMayHoldGroupSep()) stripInPlace(value, groupSep);
            numValue = roundShown(value, number(), fieldDec);
            shownLater_ = true;
            break;
        case fieldTypePercent:
            value.assign(text);
            stripInPlace(value, "%");
            stripInPlace(value, groupSep);
            numValue = roundTo(doubleValue(value) / 100.0, fieldDec + 2);
            formatNumberInto(dispValue_, roundTo(numValue * 100.0, fieldDec), fieldDec);
            dispValue_ += '%';
            break;
        case fieldTypeString:
            value.assign(text);
            numValue = 0;
            dispValue_ = value;
            break;
        case fieldTypeSIN: {
            value = strip(text, "-");
            numValue = roundTo(doubleValue(value), 0);
            long long n = clampedInteger<long long>(numValue);
            dispValue_ = n == 0 ? std::string()
                                : format("%03i-%03i-%03i", static_cast<long long>(n / 1000000),
                                         static_cast<long long>((n / 1000) % 1000), static_cast<long long>(n % 1000));
            break;
        }
        case fieldTypeYear:
            value.assign(text);
            numValue = roundTo(doubleValue(value), 0);
            dispValue_ = zeroPad(numValue, 4);
            break;
        case fieldTypeYear2d:
        case fieldTypeMonth:
        case fieldTypeDay:
            value.assign(text);
            numValue = roundTo(doubleValue(value), 0);
            dispValue_ = zeroPad(numValue, 2);
            break;
        case fieldTypePhone: {
            value = strip(strip(strip(strip(text, "("), ")"), " "), "-");
            if (charCount(value) > 10) value = value.substr(0, 10);
            numValue = roundTo(doubleValue(value), 0);
            std::string s = formatFixed(numValue, 0);
            if (s.size() < 10) s.insert(0, 10 - s.size(), '0');
            dispValue_ = "(" + s.substr(0, 3) + ") " + s.substr(3, 3) + "-" + s.substr(6);
            break;
        }
        case fieldTypeNISAPIN:
            value = text == "00000000" ? std::string() : std::string(text);
            numValue = roundTo(doubleValue(value), 0);
            dispValue_ = zeroPad(numValue, 8);
            break;
        default:  // text, partnership numbers
            value.assign(text);
            dispValue_ = value;
            break;
    }
    // Blank rule. A percentage-scaled amount is judged by the amount entered, so that
    // a copy whose percentage is 0 keeps its entry instead of losing it on the next pass.
    double shown = (fieldType == fieldTypeMoney && isPercentageSubType(fieldSubType)) ? unscaled : numValue;
    if (blank || (blanksAtZero(fieldType) && shown == 0 && (!noAutoClear || clearing))) {
        dispValue_.clear();
        shownLater_ = false;
    }
}

void FieldData::writeShown() const {
    shownLater_ = false;
    if (fieldType == fieldTypeMoney && fieldSubType == subTypeDecimals)
        formatNumberInto(dispValue_, roundValue, fieldDec);
    else
        formatNumberInto(dispValue_, numValue, fieldType == fieldTypeMoney ? 2 : fieldDec);
}

void FieldData::setFieldValue(std::string_view text) { update(text, std::nullopt); }

void FieldData::setFieldValue(const FixedText& number) { update(number.view(), number.reading()); }

void FieldData::update(std::string_view text, std::optional<double> reading) {
    if (counter++ == 0 && initDone && !inBatch) services().info("Calculating...");
    // A number's text (a recalculated result) that the field holds already
    // changes nothing and pushes nothing: the store reads only the text, whose
    // number reads back the same however it came; but a scaled amount reads
    // the copy's percentage too, and a field kept at zero pushes on every
    // store. Many fields a push recalculates come out as they were. So does a
    // text stored again as it is, and shown as it is (a flag set again).
    const bool same = text == value && !noAutoClear && !isPercentageSubType(fieldSubType) &&
                      (reading || (changesByText(fieldType) && dispValue_ == value));
    if (!same) change(text, reading);
    if (--counter == 0 && initDone && !inBatch) services().info("");
}

void FieldData::change(std::string_view text, std::optional<double> reading) {
    const double oldNum = numValue;
    const bool keepText = !isNumericType(fieldType);
    std::string oldValue;
    if (keepText) oldValue = value;

    store(text, reading);
    if (numValue != oldNum || (keepText && value != oldValue)) ++valueChanges;
    if (numValue != oldNum && calculation && calculation->keptSum && parent && parent->listed &&
        place < parent->fields().size() && parent->fields()[place].get() == this)
        calculation->keptSum->change(oldNum, numValue);

    if (calculation_inited) {
        bool changed = noAutoClear || (changesByText(fieldType) ? value != oldValue : numValue != oldNum);
        if (changed) {
            if (deferred.depth > 0) {
                if (!pushWaits) {
                    pushWaits = true;
                    deferred.fields.push_back(this);
                }
            } else {
                push();
            }
        }
    }
    if (initDone) {
        bool valueChanged = keepText ? value != oldValue : numValue != oldNum;
        if (valueChanged && parent) {
            if (Taxpayer* t = parent->taxpayer()) {
                t->returnReviewed = false;
                t->reviewDone = false;
            }
        }
    }
}

unsigned long long valueChanges = 0;

void beginDeferredPush() { ++deferred.depth; }
bool pushesDeferred() { return deferred.depth > 0; }

void endDeferredPush() {
    if (deferred.depth == 0 || --deferred.depth > 0) return;
    // The waiting fields push in the order they changed, and the pushes stay
    // deferred while the queue drains: a push lists its destinations, and each
    // destination waits for its recalculation once, however many of its sources
    // change before its turn; a field changed by a recalculation joins the queue
    // of pushes the same way. A field that changes again after its turn, or a
    // destination whose source changes after its recalculation, waits again, so
    // every field ends up recalculated from the final values of its sources.
    // The waiting destinations go lowest rank first: a field is recalculated
    // after the sources it waits on, mostly once, instead of once for every
    // source that reaches it first.
    struct Drain {
        std::size_t nextPush = 0;
        Drain() {
            ++deferred.depth;
            if (deferred.drain == 0 || deferred.rankedLinks != linkChanges) {
                ++deferred.drain;
                deferred.rankedLinks = linkChanges;
            }
            deferred.current = -1;
        }
        ~Drain() {
            // Those still waiting when a recalculation failed wait no more.
            for (std::size_t i = nextPush; i < deferred.fields.size(); ++i) deferred.fields[i]->pushWaits = false;
            deferred.targets.clear([](FieldData* f) { f->recalculationWaits = false; });
            deferred.fields.clear();
            deferred.everyCopyWaits.clear();
            --deferred.depth;
        }
    } drain;
    for (;;) {
        if (drain.nextPush < deferred.fields.size()) {
            FieldData* f = deferred.fields[drain.nextPush++];
            f->pushWaits = false;
            eachPushTarget(*f, [](FieldData* e) {
                if (!e->recalculationWaits) {
                    e->recalculationWaits = true;
                    // A field stored by another's recalculation (beside its
                    // result) ranks as a field without sources; what reads it
                    // goes after that recalculation all the same, once.
                    deferred.targets.add(std::max(rankOf(e), deferred.current + 1), e);
                }
            }, true);
        } else if (!deferred.targets.empty()) {
            FieldData* e = deferred.targets.take(deferred.current);
            e->recalculationWaits = false;
            if (e->parent && e->parent->parent) ++e->parent->parent->drainedRecalculations;
            e->calculate();
        } else {
            break;
        }
    }
}

void FieldData::push() {
    eachPushTarget(*this, [](FieldData* e) { e->calculate(); });
}

namespace {
// The list a measurement collects the recalculated fields into: with none,
// a recalculation costs one test of a pointer that stays null.
std::vector<FieldData*>* watched = nullptr;
}  // namespace

void watchRecalculations(std::vector<FieldData*>* into) { watched = into; }

void FieldData::calculate() {
    if (watched) [[unlikely]]
        watched->push_back(this);
    if (isPercentageSubType(fieldSubType)) {
        // Re-applies the copy's current percentage to the amount entered.
        std::string text = fieldType == fieldTypeMoney ? value : dispValue();
        setFieldValue(text);
        return;
    }
    FieldData* kept = currCalculationField;
    currCalculationField = this;
    if (spouse_field && (taxpayerNumber == 1 || clearing)) {
        currCalculationField = kept;
        return;
    }
    if (ChartFn chart = chartMethod(); inChart && chart) {
        chart(*parent, chartRow);
    } else if (CalcFn calc = calcMethod()) {
        calc(*parent);
    } else {
        reportFault("no calculation method for " + (parent ? parent->formName() : std::string()) + " " + std::string(fieldName));
    }
    currCalculationField = kept;
}

void FieldData::invoke_remote(std::string_view base, int row) {
    ChartFn fn = parent ? parent->methods().findChart(base) : nullptr;
    if (!fn) {
        reportFault("no chart method " + std::string(base) + ": for " + std::string(fieldName));
        return;
    }
    fn(*parent, row);
}

void FieldData::resolveMethod() {
    if (!parent) return;
    const MethodTable& table = parent->methods();
    if (inChart && fieldName.size() >= 2) {
        std::string_view name(fieldName);
        std::string_view lastTwo = name.substr(name.size() - 2);
        if (isNumeric(lastTwo)) {
            chartRow = intValue(lastTwo);
            setChartMethod(table.findChart(std::string(name.substr(0, name.size() - 2)) + "_cal"));
        } else {
            chartRow = intValue(name.substr(name.size() - 1));
            setChartMethod(table.findChart(std::string(name.substr(0, name.size() - 1)) + "_cal"));
        }
    } else {
        setCalcMethod(table.findCalc(std::string(fieldName) + "_cal"));
    }
}

void FieldData::setHelpFile(std::string_view id) { helpFile_ = id.empty() ? nullptr : keepName(id).data(); }

Value FieldData::fieldValue() const {
    if (isNumericType(fieldType) && !isPercentageSubType(fieldSubType)) return Value(numValue);
    return Value(value);
}

Value FieldData::fieldRoundValue() const {
    if (fieldType == fieldTypeMoney) return Value(roundValue);
    if (isNumericType(fieldType)) return Value(numValue);
    return Value(value);
}

int FieldData::compare(const FieldData& other) const {
    std::string a = (parent ? parent->formName() : std::string()) + "+" + std::string(fieldName);
    std::string b = (other.parent ? other.parent->formName() : std::string()) + "+" + std::string(other.fieldName);
    return a < b ? -1 : (a == b ? 0 : 1);
}

}  // namespace qm
