#include "forms/statements/StatementBlocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/KeptNames.h"
#include "model/LifeCycle.h"
#include "model/ReferenceTables.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/ValueChanges.h"
#include "platform/Foundation.h"

namespace qm {

// ---------------------------------------------------------------- statement copy

const StatementNames& FormStatement::names() const {
    static const StatementNames template_;
    return template_;
}

QM_METHODS_BEGIN(FormStatement, FormDataSFD)
    QM_CAL(name_cal)
    QM_CAL(SIN_cal)
    QM_CAL(net_income_cal)
    QM_CAL(capitalGain_deduction_cal)
    QM_TEXT(line9946)
    QM_TEXT(BN)
    QM_BOOL(IsBN)
    QM_BOOL(IsPartnershipId)
    QM_TEXT(partnership_id_number)
    QM_TEXT(tax_shelter_id_number)
    QM_BOOL(IsTaxShelterId)
    QM_TEXT(period_from)
    QM_TEXT(period_to)
    QM_TEXT(business_name)
    QM_TEXT(business_address_long)
    QM_TEXT(business_address)
    QM_TEXT(street_address)
    QM_TEXT(accounting_method)
    QM_TEXT(last_year_business)
    QM_BOOL(IsLastYearBusiness)
    QM_TEXT(percentage_of_partnership)
    QM_BOOL(IsPercentageOfPartnership)
    addPartnerAccessors(t);
QM_METHODS_END

// Name: the identification's first name, one blank, the last name.
void FormStatement::name_cal() { setResultText(identificationName()); }
// Social insurance number: the identification's.
void FormStatement::SIN_cal() { setResultText(textOf("SIN", "ID")); }
// Net income (line 9946), read by the reconciliation child.
void FormStatement::net_income_cal() { setResult(val("line9946")); }
// The capital gains deduction of T1 line 254, read by the reconciliation child.
void FormStatement::capitalGain_deduction_cal() { setResult(val("line254", "T1")); }

std::string FormStatement::partnerFirstName(int n) const { return text(format("partner%i_first_name", n)); }

std::string FormStatement::text(std::string_view name) const {
    FieldData* f = field(name);
    return f ? f->value : std::string();
}

double FormStatement::number(std::string_view name) const {
    FieldData* f = field(name);
    return f ? f->numValue : 0;
}

void FormStatement::startTemplateValues() {
    if (FieldData* f = field("Dec31")) f->setFieldValue("True");
    if (FieldData* f = field("fiscalYearChange")) f->setFieldValue("False");
    startLeasePeriod(*this);
    keepPartnerNames(*this);
}

bool FormStatement::industryCodeValid(const FieldData* field, std::initializer_list<int> lists) {
    if (field->fieldName != "industry_code") return true;
    const Industry_code* codes = industryCodes();
    for (int list : lists)
        if (codes && codes->code_found(list, validValue)) return true;
    setMsgBox("Not a valid industry code.");
    return false;
}

void FormStatement::coupleChild(FieldData* changed, const char* box, const char* childForm, int slot) {
    if (changed && changed->fieldName == box) coupleForms(this, changed->value, childForm, slot);
}

void FormStatement::addMapRows(std::initializer_list<const char*> codes, std::initializer_list<const char*> byMethod) {
    fieldCount = 0;
    // Every copy declares the same rows: each row's value text is put together once.
    thread_local std::unordered_map<const char*, std::string_view> byLine, byMethodOfLine;
    for (const char* code : codes) {
        const bool method = std::any_of(byMethod.begin(), byMethod.end(), [&](const char* m) { return std::string_view(m) == code; });
        std::string_view& value = (method ? byMethodOfLine : byLine)[code];
        if (value.empty()) value = keepName(method ? format("$line%@", code) : format("(line%@)", code));
        add_netfile_field(code, "$", value);
    }
}

std::string FormStatement::mapAmount(std::string_view field) const {
    const double amount = number(field);
    if (roundTo(amount, 0) == 0) return formatF0(1);
    return names().sixDecimalAmounts ? formatF(amount) : formatF0(amount);
}

std::string FormStatement::line8299() { return mapAmount("line8299"); }
std::string FormStatement::line9369() { return mapAmount("line9369"); }
std::string FormStatement::line9946() { return mapAmount("line9946"); }

std::string FormStatement::period(const char* end) const {
    const std::string p = std::string(names().period) + end;
    return filingDate(number(p + "_year"), number(p + "_month"), number(p + "_day"));
}

std::string FormStatement::BN() { return text("business_number"); }
bool FormStatement::IsBN() { return !BN().empty(); }
bool FormStatement::IsPartnershipId() { return isTicked("partnership_id_number"); }
std::string FormStatement::partnership_id_number() {
    return IsPartnershipId() ? text("partnership_id_number") : "000000000";
}
std::string FormStatement::tax_shelter_id_number() {
    const std::string id = text(names().taxShelter);
    return id.empty() ? "00000000" : id;
}
bool FormStatement::IsTaxShelterId() { return isTicked(names().taxShelter); }
std::string FormStatement::period_from() { return period("from"); }
std::string FormStatement::period_to() { return period("to"); }
std::string FormStatement::business_name() { return cut30(text("business_name")); }
std::string FormStatement::business_address_long() { return text("business_address") + " " + text("city"); }
std::string FormStatement::business_address() { return cut30(business_address_long()); }
std::string FormStatement::street_address() { return cut30(text("business_address")); }
std::string FormStatement::accounting_method() {
    if (isTicked("accounting_method_cash")) return "2";
    return isTicked("accounting_method_accrual") ? "1" : "";
}
std::string FormStatement::last_year_business() { return isTicked(names().lastYearYes) ? "1" : "2"; }
bool FormStatement::IsLastYearBusiness() { return !last_year_business().empty(); }
std::string FormStatement::percentage_of_partnership() {
    return shareText(number("percentage_of_partnership"), year::filedShareScale, 4);
}
bool FormStatement::IsPercentageOfPartnership() { return !percentage_of_partnership().empty(); }

// ---------------------------------------------------------------- child forms

void storeInParent(FormData& child, std::string_view field, double amount) {
    auto& copy = static_cast<FormDataChild&>(child);
    if (FieldData* f = copy.parentForm ? copy.parentForm->field(field) : nullptr) f->setFieldValue(formatF(amount));
}

void detachChild(FormBaseChild& type, FormData* child, std::initializer_list<const char*> parentFields) {
    auto it = std::find(type.formDatas.begin(), type.formDatas.end(), child);
    if (it == type.formDatas.end()) return;
    auto* copy = dynamic_cast<FormDataChild*>(child);
    if (copy && copy->parentForm)
        for (const char* name : parentFields)
            if (FieldData* f = copy->parentForm->field(name)) f->setFieldValue(formatF0(0));
    type.unlistCopy(static_cast<std::size_t>(it - type.formDatas.begin()));
}

// ---------------------------------------------------------------- filing texts

std::string cutChars(std::string_view text, int count) {
    // Whole characters: a cut never splits a letter written in several bytes.
    std::size_t bytes = 0;
    for (int n = 0; n < count && bytes < text.size(); ++n) {
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
    }
    return std::string(text.substr(0, bytes));
}

std::string shareText(double fraction, double scale, int width) {
    if (fraction >= 1) fraction -= std::trunc(fraction);
    if (fraction == 0) return "";
    const double scaled = fraction * scale;
    return width > 0 ? zeroPad(scaled, width) : formatF0(scaled);
}

// ---------------------------------------------------------------- calculation pieces

void setFlagResult(bool on) { setResultText(on ? "1" : ""); }

void setPositiveResult(double amount) { amount > 0 ? setResult(amount) : setResult0(0); }
void setNonNegativeResult(double amount) { amount >= 0 ? setResult(amount) : setResult0(0); }

bool anyAmount(std::initializer_list<const char*> sources) {
    return std::any_of(sources.begin(), sources.end(), [](const char* s) { return val(s) != 0; });
}

double total(std::initializer_list<const char*> sources) {
    double sum = 0;
    for (const char* s : sources) sum += val(s);
    return sum;
}

namespace {
// A field of a copy as its amount and as its text; nothing when the copy has no such field.
double amountIn(const FormData& copy, std::string_view name) {
    const FieldData* f = copy.field(name);
    return f ? f->fieldValue().doubleValue() : 0;
}
std::string textIn(const FormData& copy, std::string_view name) {
    const FieldData* f = copy.field(name);
    return f ? f->fieldValue().stringValue() : std::string();
}

// A field of the copies of one form, read in each: the copies declare their
// fields in the same order, so the place found in one copy is tried first in
// the next (a lookup by name only where it differs), and a walk over a
// thousand copies costs no thousand lookups.
class FieldAtPlace {
public:
    explicit FieldAtPlace(std::string_view name) : name_(name) {}
    const FieldData* in(const FormData& copy) {
        const auto& fields = copy.fields();
        if (place_ < fields.size() && fields[place_]->fieldName == name_) return fields[place_].get();
        const FieldData* f = copy.field(name_);
        for (std::size_t i = 0; f && i < fields.size(); ++i)
            if (fields[i].get() == f) place_ = i;
        return f;
    }
    double amountIn(const FormData& copy) {
        const FieldData* f = in(copy);
        return f ? f->fieldValue().doubleValue() : 0;
    }

private:
    std::string_view name_;
    std::size_t place_ = SIZE_MAX;
};

// A statement copy's net income as the T1 receives it.
double reconciledIncomeOf(const FormData& copy) {
    if (textIn(copy, "reconciliation").empty()) return amountIn(copy, "line9946");
    const bool endsDec31 = amountIn(copy, "fiscal_to_month") == 12 && amountIn(copy, "fiscal_to_day") == 31;
    return amountIn(copy, endsDec31 ? "T1139_lineE" : "T1139_lineJ");
}
}  // namespace

double reconciledIncome() { return reconciledIncomeOf(*currCalculationField->parent); }

namespace {
// What the income the T1 receives is worked out from (reconciledIncomeOf).
constexpr const char* kReconciledIncomeSources[] = {"line9946",      "reconciliation", "fiscal_to_month",
                                                    "fiscal_to_day", "T1139_lineE",    "T1139_lineJ"};
}  // namespace

void linkReconciledIncome(FormBase& type, std::string_view dest) {
    for (const char* src : kReconciledIncomeSources) type.add_field_src(dest, src);
}

double allowedFarmIncome(double income, std::string_view lossType) {
    if (income >= 0) return income;
    const char type = lossType.empty() ? '\0' : lossType.front();
    if (type == 'N') return 0;
    if (type != 'P' || income > -year::restrictedFarmLossFullPart) return income;
    return std::max((income + year::restrictedFarmLossFullPart) * year::restrictedFarmLossRestShare -
                        year::restrictedFarmLossFullPart,
                    -year::restrictedFarmLossMaximum);
}

namespace {
bool isRestricted(std::string_view lossType) { return lossType.starts_with('P'); }
bool isRestricted(const FormData& copy) { return isRestricted(textIn(copy, "farm_loss_type")); }

// The statement a walk passes: every copy of a statement form is one.
FormStatement* statementOf(FormData* copy) { return dynamic_cast<FormStatement*>(copy); }

// A share of what a pool gives out, in the walk that works the pool out.
struct PoolShare {
    FormStatement* statement;
    double weight;        // of the same sign as the weights' total
    std::size_t place;    // in the walk
    double exact = 0;     // its fraction of what is given out, in cents (never negative)
    long long cents = 0;  // the whole cents of it it takes
};

// Gives out `amount` (0 or more, or 0 or less), `cents` whole cents of it, in
// proportion to the shares' weights of `weightTotal`: each share takes its
// fraction in whole cents, and the cents those leave go one each to the
// largest fractions (of equal ones, to the later shares, the last first), so
// that the shares add up to `cents`, each within a cent of its fraction,
// however many there are and in any order of the statements. The shares may
// come back in another order.
void splitInCents(std::vector<PoolShare>& shares, double amount, double weightTotal, long long cents) {
    const double toCents = amount < 0 ? -100 : 100;
    long long given = 0;
    for (PoolShare& s : shares) {
        s.exact = amount * (s.weight / weightTotal) * toCents;
        s.cents = static_cast<long long>(std::floor(s.exact));
        given += s.cents;
    }
    const auto left = static_cast<std::size_t>(std::clamp(cents - given, 0LL, static_cast<long long>(shares.size())));
    auto firstServed = [](const PoolShare& a, const PoolShare& b) {
        const double fa = a.exact - static_cast<double>(a.cents), fb = b.exact - static_cast<double>(b.cents);
        return fa != fb ? fa > fb : a.place > b.place;
    };
    if (left > 0 && left < shares.size())
        std::nth_element(shares.begin(), shares.begin() + static_cast<std::ptrdiff_t>(left - 1), shares.end(),
                         firstServed);
    for (std::size_t i = 0; i < left; ++i) ++shares[i].cents;
}

// The two sums of a pool as a line reads them through its links from the loss
// carry-back form; false where the line is not linked to them.
bool linkedSums(const char* first, const char* second, double& a, double& b) {
    const LinkTable& sources = currCalculationField->calculationLocal.srcField;
    const FieldData* fa = sources.find(statementPoolsForm, first);
    const FieldData* fb = sources.find(statementPoolsForm, second);
    if (!fa || !fb) return false;
    a = fa->numValue;
    b = fb->numValue;
    return true;
}

// ----- the restricted farm loss

// The pool's part not allowed (0 or negative), in cents.
double notAllowedOf(const RestrictedFarmPool& pool) {
    return roundTo(pool.income - allowedFarmIncome(pool.income, "P"), 2);
}

// A loss's share of the part not allowed: its fraction of the pool's losses,
// in cents, never more than the loss itself.
double shareOf(double loss, double notAllowed, double losses) {
    if (loss >= 0 || notAllowed >= 0 || losses >= 0) return 0;
    return std::clamp(roundTo(notAllowed * (loss / losses), 2), loss, 0.0);
}

// One walk over every farming statement of a return: the pool's two sums, and
// each loss's share of the part not allowed, written into every statement passed.
RestrictedFarmPool workOutFarmPool(const Taxpayer* taxpayer) {
    static std::vector<PoolShare> losses;  // nothing here stores a field, so no walk starts inside another
    losses.clear();
    double income = 0, lossTotal = 0;
    for (const char* name : farmingStatements) {
        const FormBase* type = taxpayer ? taxpayer->form(name) : nullptr;
        if (!type) continue;
        for (FormData* copy : type->formDatas) {
            FormStatement* statement = statementOf(copy);
            if (statement) statement->pooled = {};
            if (!isRestricted(*copy)) continue;
            const double s = reconciledIncomeOf(*copy);
            income += s;
            if (s < 0) {
                lossTotal += s;
                if (statement) losses.push_back({statement, s, losses.size()});
            }
        }
    }
    const RestrictedFarmPool pool{roundTo(income, 2), roundTo(lossTotal, 2)};
    const double notAllowed = notAllowedOf(pool);
    const bool shared = notAllowed < 0 && pool.losses < 0;
    if (shared) splitInCents(losses, notAllowed, pool.losses, std::llround(notAllowed * -100));
    for (const PoolShare& l : losses) {
        const double share = shared ? std::clamp(static_cast<double>(l.cents) / -100, l.weight, 0.0) : 0;
        l.statement->pooled = {true, pool.income, pool.losses, share};
    }
    losses.clear();  // no statement is held past its walk
    return pool;
}

// Line 141 and line141_1 of the copy being calculated: the part allowed, and
// the part not allowed ("0" when there is none and the part allowed is not a loss).
void storeFarmIncome(FormData& copy, double allowed, double notAllowed) {
    setResult(allowed);
    if (FieldData* f = copy.field("line141_1"))
        f->setFieldValue(allowed >= 0 && notAllowed == 0 ? formatF0(0) : formatF(notAllowed));
}

// The pool's sums as line 141 reads them; worked out on the spot where the
// statement is not linked to them.
RestrictedFarmPool farmPoolOfOwnReturn(const FormData& own) {
    RestrictedFarmPool pool;
    if (linkedSums(restrictedFarmIncomeField, restrictedFarmLossesField, pool.income, pool.losses)) return pool;
    return workOutFarmPool(own.taxpayer());
}

// ----- the rental allowance

constexpr const char* kRentalStatement = "T776";

// The most the allowances can take together without making a loss: the
// incomes before them, in whole cents (never below 0).
long long allowanceRoomCents(double income) {
    return income <= 0 ? 0 : static_cast<long long>(std::floor(roundTo(income * 100, 4)));
}
bool claimedWithin(const RentalAllowancePool& pool) { return pool.claimed <= std::max(pool.income, 0.0); }

// One walk over every rental statement of a return: the pool's two sums, and
// the allowance each takes, written into every statement passed.
RentalAllowancePool workOutRentalPool(const Taxpayer* taxpayer) {
    static std::vector<PoolShare> claims;  // nothing here stores a field, so no walk starts inside another
    claims.clear();
    double income = 0, claimed = 0;
    const FormBase* type = taxpayer ? taxpayer->form(kRentalStatement) : nullptr;
    // The copies of a form are all of its one class: the first tells whether they are statements.
    if (type && !type->formDatas.empty() && statementOf(type->formDatas.front())) {
        FieldAtPlace claimedField(rentalPoolClaimedField), incomeField(rentalPoolIncomeField);
        for (FormData* copy : type->formDatas) {
            const double allowance = claimedField.amountIn(*copy);
            income += incomeField.amountIn(*copy);
            claimed += allowance;
            claims.push_back({static_cast<FormStatement*>(copy), allowance, claims.size()});
        }
    }
    const RentalAllowancePool pool{roundTo(income, 6), roundTo(claimed, 6)};
    const bool within = claimedWithin(pool);
    if (!within) {
        const long long room = allowanceRoomCents(pool.income);
        splitInCents(claims, static_cast<double>(room) / 100, pool.claimed, room);
    }
    for (const PoolShare& c : claims) {
        const double taken = within ? c.weight : std::clamp(static_cast<double>(c.cents) / 100, 0.0, c.weight);
        c.statement->pooled = {true, pool.income, pool.claimed, taken};
    }
    claims.clear();  // no statement is held past its walk
    return pool;
}

// The return whose sum is calculated.
const Taxpayer* calculatedTaxpayer() {
    return currCalculationField && currCalculationField->parent ? currCalculationField->parent->taxpayer() : nullptr;
}

// A pool as a walk last worked it out, over the statements of a return, and
// once its sums are stored, the count of value changes then: while no value
// changed since and the statements are the same copies, the other sum's method
// takes the pool as it stands instead of walking them again.
template <class Pool> struct KeptPool {
    const Taxpayer* taxpayer = nullptr;
    unsigned long long copies = 0;
    bool stored = false;
    unsigned long long changes = 0;
    Pool pool;

    // The pool of `of`'s return, its statements at the copies version
    // `atCopies`: as kept, or walked by `workOut`.
    Pool take(const Taxpayer* of, unsigned long long atCopies, Pool (*workOut)(const Taxpayer*)) {
        if (stored && taxpayer == of && copies == atCopies && changes == valueChanges) return pool;
        *this = {of, atCopies, false, 0, workOut(of)};
        return pool;
    }
    // The sums of `of`'s pool are stored as the walk left them.
    void sumsStored(const Taxpayer* of) {
        if (of != taxpayer) return;
        stored = true;
        changes = valueChanges;
    }
};
KeptPool<RentalAllowancePool> keptRentalPool;
KeptPool<RestrictedFarmPool> keptFarmPool;

// The copies versions of the forms of a return added: it grows whenever a copy
// of one of them is added or removed.
template <class Names> unsigned long long copiesVersionOf(const Taxpayer* taxpayer, const Names& forms) {
    unsigned long long version = 0;
    for (const char* name : forms)
        if (const FormBase* type = taxpayer ? taxpayer->form(name) : nullptr) version += type->copiesVersion;
    return version;
}
}  // namespace

void setPoolSums(double sum, const char* other, double otherSum) {
    {
        DeferredPush once;
        setResult(sum);
        // Stored as its own method stores it, which then finds it unchanged.
        if (FieldData* f = currCalculationField->parent->field(other)) f->setFieldValue(FixedText(otherSum, 6));
    }
    const std::string_view name = other;
    const Taxpayer* taxpayer = currCalculationField->parent->taxpayer();
    if (name == rentalAllowanceIncomeField || name == rentalAllowanceClaimedField) keptRentalPool.sumsStored(taxpayer);
    if (name == restrictedFarmIncomeField || name == restrictedFarmLossesField) keptFarmPool.sumsStored(taxpayer);
}

RestrictedFarmPool restrictedFarmPool() {
    const Taxpayer* taxpayer = calculatedTaxpayer();
    return keptFarmPool.take(taxpayer, copiesVersionOf(taxpayer, farmingStatements), workOutFarmPool);
}

void linkRestrictedFarmPool(FormBase& type, std::string_view dest) {
    for (const char* form : farmingStatements) {
        linkIfPresent(type, dest, "farm_loss_type", form);
        for (const char* src : kReconciledIncomeSources) linkIfPresent(type, dest, src, form);
    }
}

void setRestrictedFarmIncome(FormStatement& own) {
    const double income = reconciledIncome();
    const std::string lossType = textOf("farm_loss_type");
    if (!isRestricted(lossType) || income >= 0) {
        const double allowed = allowedFarmIncome(income, lossType);
        storeFarmIncome(own, allowed, allowed >= 0 ? 0 : income - allowed);
        return;
    }
    // The share as the pool was last worked out, while that pool is the one of
    // the income its sums hold; else its fraction worked out on the spot.
    const RestrictedFarmPool pool = farmPoolOfOwnReturn(own);
    const PoolPart* worked = own.workedPart(pool.income);
    const double share =
        worked ? std::clamp(worked->part, income, 0.0) : shareOf(income, notAllowedOf(pool), pool.losses);
    storeFarmIncome(own, income - share, share);
}

void linkRestrictedFarmIncome(FormBase& type, std::string_view dest) {
    linkReconciledIncome(type, dest);
    type.add_field_src(dest, "farm_loss_type");
    linkIfPresent(type, dest, restrictedFarmIncomeField, statementPoolsForm);
    linkIfPresent(type, dest, restrictedFarmLossesField, statementPoolsForm);
}

RentalAllowancePool rentalAllowancePool() {
    const std::array<const char*, 1> forms = {kRentalStatement};
    const Taxpayer* taxpayer = calculatedTaxpayer();
    return keptRentalPool.take(taxpayer, copiesVersionOf(taxpayer, forms), workOutRentalPool);
}

void linkRentalAllowancePool(FormBase& type, std::string_view dest) {
    linkIfPresent(type, dest, rentalPoolIncomeField, kRentalStatement);
    linkIfPresent(type, dest, rentalPoolClaimedField, kRentalStatement);
}

bool inRentalAllowancePool() { return val("line_d_1") == 0; }

double partnershipRentalIncome() { return val("line_d_1") + val("line9974") - val("line9943"); }

double rentalAllowanceTaken(const FormStatement& own) {
    const double income = val("subtotal3"), claimed = val("areaA_total_CCA");
    if (!inRentalAllowancePool()) return income < 0 ? 0 : std::min(claimed, income);
    const double mine = pos(claimed);
    RentalAllowancePool pool;
    if (!linkedSums(rentalAllowanceIncomeField, rentalAllowanceClaimedField, pool.income, pool.claimed))
        pool = workOutRentalPool(own.taxpayer());
    // The pool as it was last worked out, taken whole with this statement's
    // allowance while it is the one of the income its sums hold.
    const PoolPart* worked = own.workedPart(pool.income);
    if (worked) pool = {worked->income, worked->other};
    if (claimedWithin(pool)) return mine;
    if (worked) return std::clamp(worked->part, 0.0, mine);
    const double fraction = static_cast<double>(allowanceRoomCents(pool.income)) * (mine / pool.claimed);
    return std::clamp(std::floor(fraction) / 100, 0.0, mine);
}

void linkRentalAllowanceTaken(FormBase& type, std::string_view dest) {
    links(type, dest, {"subtotal3", "areaA_total_CCA", "line_d_1"});
    linkIfPresent(type, dest, rentalAllowanceIncomeField, statementPoolsForm);
    linkIfPresent(type, dest, rentalAllowanceClaimedField, statementPoolsForm);
}

double allowanceClaimed(const char* total) { return val(total) - val("personal_part") - val("home_expense11"); }

double yourShare(const char* line) {
    const double share = val("percentage_of_partnership");
    return share == 0 ? val(line) : val(line) * share;
}

// ---------------------------------------------------------------- professional and fishing statements

void declareTemplateFlows(FormData& copy, const char* t1Line) {
    copy.pageNum = 0;
    copy.new_field("netfile", fieldTypeText);
    copy.new_field("only_income", fieldTypeMoney);
    copy.new_field("earnedIncome", fieldTypeMoney);
    copy.new_field(t1Line, fieldTypeMoney);
    copy.new_field("T1139_lineJ", fieldTypeMoney, subTypeNone, -1, "0");
    copy.new_field("T1139_lineE", fieldTypeMoney, subTypeNone, -1, "0");
    copy.pageNum = 1;
    copy.new_field("reconciliation", fieldTypeText);
    copy.new_field("fiscal_to_month", fieldTypeMonth);
    copy.new_field("fiscal_to_day", fieldTypeDay);
    copy.new_field("line8299", fieldTypeMoney, subTypeNone, 0);
    copy.new_field("line9946", fieldTypeMoney, subTypeNone, 0);
}

void declareFiscalYearEnd(FormData& copy, const char* taxYear) {
    copy.new_field("fiscal_to_year", fieldTypeYear, subTypeNone, -1, taxYear)->blankIsTaxYear = true;
}

void declareTemplateIdentity(FormData& copy) {
    copy.pageNum = 0;
    copy.new_field("net_income", fieldTypeMoney);
    copy.new_field("capitalGain_deduction", fieldTypeMoney);
    copy.pageNum = 1;
    copy.new_field("name", fieldTypeText);
    copy.new_field("SIN", fieldTypeSIN);
    copy.new_field("fiscal_from_year", fieldTypeYear);
    copy.new_field("fiscal_from_month", fieldTypeMonth);
    copy.new_field("fiscal_from_day", fieldTypeDay);
    declareFiscalYearEnd(copy);
}

// ---------------------------------------------------------------- business statements

void declareBusinessIdentification(FormData& copy) {
    copy.new_field("motor", fieldTypeText);
    copy.new_field("name", fieldTypeText);
    copy.new_field("SIN", fieldTypeSIN);
    for (const char* f : {"business_name", "business_number", "business_address", "city"}) copy.new_field(f, fieldTypeText);
    copy.new_field("postal_code", fieldTypeText, subTypePostalCode);
    copy.new_field("fiscal_from_year", fieldTypeYear);
    copy.new_field("fiscal_from_month", fieldTypeMonth);
    copy.new_field("fiscal_from_day", fieldTypeDay);
    declareFiscalYearEnd(copy);
    for (const char* f : {"last_year_business_yes", "last_year_business_no", "main_product", "industry_code",
                          "tax_shelter_id_number", "partnership_id_number"})
        copy.new_field(f, fieldTypeText);
    copy.new_field("percentage_of_partnership", fieldTypePercent, subTypeNone, 4);
    copy.new_field("person_preparing_form", fieldTypeText);
    copy.new_field("accounting_method_cash", fieldTypeText);
    copy.new_field("accounting_method_accrual", fieldTypeText);
}

double businessMotorExpenses() { return (ticked("motor") ? val("motor_expense") : 0) + val("chartA_line15"); }

void BusinessIncomeLines::link(FormBase& type) const {
    for (const BusinessT1Line& line : businessT1Lines) {
        if (part) type.add_field_src(line.gross, part);
        links(type, line.gross, {"line_in_T1", "line8299"});
        if (part) type.add_field_src(line.net, part);
        links(type, line.net, {"line_in_T1"});
        linkReconciledIncome(type, line.net);
    }
}
void BusinessIncomeLines::linkFilingFlags(FormBase& type) const {
    for (const BusinessT1Line& line : businessT1Lines) {
        links(type, line.flag, {"netfile"});
        if (part) type.add_field_src(line.flag, part);
        links(type, line.flag, {"line_in_T1"});
    }
}
bool BusinessIncomeLines::on(int row) const {
    return (!part || ticked(part)) && val("line_in_T1") == doubleValue(businessT1Lines[row].number);
}
bool BusinessIncomeLines::earnedIncomeCal() const {
    for (int row : {0, 1}) {
        if (!on(row)) continue;
        setNonNegativeResult(val(businessT1Lines[row].net));
        return true;
    }
    return false;
}
void BusinessIncomeLines::netCal(int row) const { on(row) ? setResult(reconciledIncome()) : setResult0(0); }
void BusinessIncomeLines::grossCal(int row) const { on(row) ? setResult(val("line8299")) : setResult0(0); }
void BusinessIncomeLines::flagCal(int row) const { setFlagResult(ticked("netfile") && on(row)); }

// ---------------------------------------------------------------- expense lists

const std::initializer_list<const char*> businessExpenses = {
    "line8521", "line8590", "line8760", "line9275", "line9224", "line8690", "line8710",
    "line8960", "line8871", "line8523", "line9281", "line8810", "line8811", "line8860",
    "line9180", "line8910", "line9060", "line9200", "line9220", "line9270"};

const std::initializer_list<const char*> businessOrProfessionExpenses = {
    "line8521", "line8523", "line8590", "line8690", "line8710", "line8760", "line8810", "line8811",
    "line8860", "line8871", "line8910", "line8960", "line9060", "line9180", "line9200", "line9220",
    "line9224", "line9275", "line9281", "line9935", "line9936", "line9270"};

const std::initializer_list<const char*> fishingExpenses = {
    "line9138", "line9062", "line9224", "line9136", "line8690", "line8710", "line8523", "line8760",
    "line9281", "line8810", "line9137", "line8860", "line9060", "line8963_1", "line9270"};

const std::initializer_list<const char*> rentalExpenses = {"line8521", "line8690", "line8710", "line8960", "line8871",
                                                           "line9281", "line8810", "line8860", "line9180", "line9060",
                                                           "line9200", "line9220", "line9270"};

const std::initializer_list<const char*> farmExpenses = {
    "line9661", "line9662", "line9663", "line9664", "line9711", "line9712", "line9713", "line9760", "line9764",
    "line9795", "line9796", "line9797", "line9798", "line9799", "line9802", "line9803", "line9804", "line9805",
    "line9808", "line9809", "line9810", "line9811", "line9814", "line9819", "line9820", "line9937", "line9938"};

// ---------------------------------------------------------------- partner's share

void PartnerShare::declareShare(FormData& copy) const { copy.new_field(share, fieldTypeMoney); }

void PartnerShare::declareDeduction(FormData& copy) const {
    copy.new_field("line9943", fieldTypeMoney, subTypeNone, 0);
    copy.new_field(afterOther, fieldTypeMoney);
    copy.new_field("line9945", fieldTypeMoney, subTypeNone, 0);
}

void PartnerShare::declareOtherAmounts(FormData& copy) const {
    if (descriptionsFirst) {
        for (int i = 1; i <= otherRows; ++i) copy.new_field(format(otherDescription, i), fieldTypeText);
        for (int i = 1; i <= otherRows; ++i) copy.new_field(format(otherAmount, i), fieldTypeMoney);
    } else {
        for (int i = 1; i <= otherRows; ++i) {
            copy.new_field(format(otherDescription, i), fieldTypeText);
            copy.new_field(format(otherAmount, i), fieldTypeMoney);
        }
    }
    copy.new_field(otherTotal, fieldTypeMoney);
}

void PartnerShare::link(FormBase& type) const {
    links(type, share, {shared, "percentage_of_partnership"});
    for (int i = 1; i <= otherRows; ++i) type.add_field_src(otherTotal, format(otherAmount, i));
    links(type, "line9943", {otherTotal});
    links(type, afterOther, {beforeOther, "line9943"});
    linkHomeBlock(type, afterOther);
    links(type, "line9946", {afterOther, "line9945"});
    links(type, "net_income", {"line9946"});
}

// The share of the partnership's line.
void PartnerShare::shareCal() const { setResult(yourShare(shared)); }
// Other amounts deductible from your share of the partnership's net income.
void PartnerShare::otherTotalCal() const { setResult(sumRows(otherAmount, 1, otherRows)); }
// Line 9943: the other amounts' total.
void PartnerShare::line9943Cal() const { setResult(val(otherTotal)); }
// The line the other amounts come off, less line 9943.
void PartnerShare::afterOtherCal() const { setResult(val(beforeOther) - val("line9943")); }
// Business-use-of-home, line 14: the income left after line 9943, when it is not negative.
void PartnerShare::homeIncomeLimitCal() const { setResult(pos(val(afterOther))); }
// Line 9946: net income (loss), the income left after line 9943 less line 9945.
void PartnerShare::line9946Cal() const { setResult(val(afterOther) - val("line9945")); }

// ---------------------------------------------------------------- capital cost allowance

namespace {

std::string_view cell(const char* base, int row) { return keptName(base, row); }

}  // namespace

void CcaClassChart::declare(FormData& copy) const {
    for (int i = 1; i <= rows; ++i) {
        copy.new_field(cell(classNumber, i), fieldTypeText, subTypeNone, -1, nullptr, true);
        for (const char* f : {startUcc, additions, proceeds, afterUcc, adjustment, baseAmount})
            copy.new_field(cell(f, i), fieldTypeMoney, subTypeNone, -1, nullptr, true);
        copy.new_field(cell(rate, i), fieldTypePercent, subTypeNone, rateDecimals, nullptr, true);
        copy.new_field(cell(cca, i), fieldTypeMoney, subTypeNone, -1, nullptr, true);
        copy.new_field(cell(endUcc, i), fieldTypeMoney, subTypeNone, -1, nullptr, true);
    }
}

void CcaClassChart::link(FormBase& type, const char* total) const {
    for (int i = 1; i <= rows; ++i)
        for (const char* s : {startUcc, additions, proceeds}) type.add_field_src(cell(afterUcc, i), cell(s, i));
    for (int i = 1; i <= rows; ++i)
        for (const char* s : {additions, proceeds}) type.add_field_src(cell(adjustment, i), cell(s, i));
    for (int i = 1; i <= rows; ++i)
        for (const char* s : {afterUcc, adjustment}) type.add_field_src(cell(baseAmount, i), cell(s, i));
    for (int i = 1; i <= rows; ++i)
        for (const char* s : {afterUcc, cca}) type.add_field_src(cell(endUcc, i), cell(s, i));
    for (int i = 1; i <= rows; ++i) type.add_field_src(total, cell(cca, i));
}

double CcaClassChart::allowances() const {
    double total = 0;
    for (int i = 1; i <= rows; ++i) total += val(cell(cca, i));
    return total;
}

// Undepreciated capital cost after the year's additions and dispositions.
void CcaClassChart::afterUccRow(int i) const {
    setResult(val(cell(startUcc, i)) + val(cell(additions, i)) - val(cell(proceeds, i)));
}
// Half-year rule: half of the net additions, never below 0.
void CcaClassChart::adjustmentRow(int i) const {
    setResult(pos((val(cell(additions, i)) - val(cell(proceeds, i))) * year::ccaHalfYearShare));
}
// Base amount of the allowance.
void CcaClassChart::baseAmountRow(int i) const { setResult(val(cell(afterUcc, i)) - val(cell(adjustment, i))); }
// Undepreciated capital cost at the end of the year: after the allowance claimed.
void CcaClassChart::endUccRow(int i) const { setResult(val(cell(afterUcc, i)) - val(cell(cca, i))); }

void CcaPartArea::declare(FormData& copy) const {
    for (int i = 1; i <= rows; ++i) {
        copy.new_field(cell(classNumber, i), fieldTypeText, subTypeNone, -1, nullptr, true);
        copy.new_field(cell(property, i), fieldTypeText, subTypeNone, -1, nullptr, true);
        for (const char* f : {amount, personal, part}) copy.new_field(cell(f, i), fieldTypeMoney, subTypeNone, -1, nullptr, true);
    }
    copy.new_field(total, fieldTypeMoney, subTypeNone, totalDecimals);
}

void CcaPartArea::link(FormBase& type) const {
    for (int i = 1; i <= rows; ++i)
        for (const char* s : {amount, personal}) type.add_field_src(cell(part, i), cell(s, i));
    for (int i = 1; i <= rows; ++i) type.add_field_src(total, cell(part, i));
}

// The business part of a row: the amount less the personal part, never below 0.
void CcaPartArea::partRow(int i) const { setResult(pos(val(cell(amount, i)) - val(cell(personal, i)))); }
// The area's total of the business parts.
void CcaPartArea::totalCal() const {
    double sum = 0;
    for (int i = 1; i <= rows; ++i) sum += val(cell(part, i));
    setResult(sum);
}

const CcaClassChart businessClassChart{"areaA_class_number", "start_UCC", "cost_of_addition", "proceeds_of_disposition",
                                       "after_UCC", "adjustment", "base_amount", "rate", "CCA", "end_UCC", 8};

namespace {

const CcaPartArea businessAreaB{"areaB_class_number", "areaB_property", "areaB_total_cost", "areaB_personal_part",
                                "areaB_business_part", "line9925", 4, 0};
const CcaPartArea businessAreaC{"areaC_class_number", "areaC_property", "areaC_total_cost", "areaC_personal_part",
                                "areaC_business_part", "line9927", 4, 0};
const CcaPartArea businessAreaD{"areaD_class_number", "areaD_property", "areaD_proceed", "areaD_personal_part",
                                "areaD_business_part", "line9926", 4, 0};
const CcaPartArea businessAreaE{"areaE_class_number", "areaE_property", "areaE_proceed", "areaE_personal_part",
                                "areaE_business_part", "line9928", 4, 0};
const CcaPartArea* const businessAreas[] = {&businessAreaB, &businessAreaC, &businessAreaD, &businessAreaE};

// Total capital cost allowance of the classes.
void total_CCA_cal(FormData&) { setResult(businessClassChart.allowances()); }
// Line 9936: capital cost allowance, less the personal part and the part among the home expenses.
void line9936_cal(FormData&) { setResult(allowanceClaimed("total_CCA")); }

}  // namespace

void declareBusinessCca(FormData& copy) {
    businessClassChart.declare(copy);
    copy.new_field("total_CCA", fieldTypeMoney);
    copy.new_field("personal_part", fieldTypeMoney);
    for (const CcaPartArea* area : businessAreas) area->declare(copy);
    copy.new_field("line9923", fieldTypeMoney, subTypeNone, 0);
    copy.new_field("line9924", fieldTypeMoney, subTypeNone, 0);
}

void linkBusinessCca(FormBase& type) {
    links(type, "line9936", {"total_CCA", "personal_part", "home_expense11"});
    businessClassChart.link(type, "total_CCA");
    for (const CcaPartArea* area : businessAreas) area->link(type);
}

void addBusinessCca(MethodTable& t) {
    addCcaClassChart<businessClassChart>(t);
    addCcaPartAreas<businessAreaB, businessAreaC, businessAreaD, businessAreaE>(t);
    t.addCalc("total_CCA_cal", total_CCA_cal);
    t.addCalc("line9936_cal", line9936_cal);
}

// ---------------------------------------------------------------- business-use-of-home

void declareHomeBlock(FormData& copy, bool described) {
    for (int i = 1; i <= 6; ++i) copy.new_field(format("home_expense%i", i), fieldTypeMoney);
    if (described) copy.new_field("other_expenses1", fieldTypeText);
    for (const char* f : {"home_expense7", "home_expense_subtotal1", "home_expense9", "home_expense_subtotal2",
                          "home_expense11", "home_expense12", "home_expense_subtotal3", "home_expense14",
                          "home_expense15", "home_expense16"})
        copy.new_field(f, fieldTypeMoney);
}

void linkHomeBlock(FormBase& type, const char* incomeLine) {
    links(type, "line9945", {"home_expense16"});
    links(type, "home_expense_subtotal1", {"home_expense1", "home_expense2", "home_expense3", "home_expense4",
                                           "home_expense5", "home_expense6", "home_expense7"});
    links(type, "home_expense_subtotal2", {"home_expense_subtotal1", "home_expense9"});
    links(type, "home_expense_subtotal3", {"home_expense_subtotal2", "home_expense11", "home_expense12"});
    type.add_field_src("home_expense14", incomeLine);
    links(type, "home_expense15", {"home_expense_subtotal3", "home_expense14"});
    links(type, "home_expense16", {"home_expense_subtotal3", "home_expense14"});
}

namespace {

// Subtotal 1: the seven home expenses.
void home_expense_subtotal1_cal(FormData&) { setResult(sumRows("home_expense%i", 1, 7)); }
// Subtotal 2: subtotal 1 less line 9.
void home_expense_subtotal2_cal(FormData&) { setResult(val("home_expense_subtotal1") - val("home_expense9")); }
// Subtotal 3: subtotal 2 plus the allowance part (line 11) and line 12.
void home_expense_subtotal3_cal(FormData&) {
    setResult(val("home_expense_subtotal2") + val("home_expense11") + val("home_expense12"));
}
// Line 15: the expenses above the income limit, carried forward.
void home_expense15_cal(FormData&) { setResult(pos(val("home_expense_subtotal3") - val("home_expense14"))); }
// Line 16: the claim, subtotal 3 or the income limit, whichever is less.
void home_expense16_cal(FormData&) { setResult(std::min(val("home_expense_subtotal3"), val("home_expense14"))); }
// Line 9945: business-use-of-home expenses claimed.
void line9945_cal(FormData&) { setResult(val("home_expense16")); }

}  // namespace

void addHomeBlock(MethodTable& t) {
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, CalcFn>>{
             {"home_expense_subtotal1_cal", home_expense_subtotal1_cal},
             {"home_expense_subtotal2_cal", home_expense_subtotal2_cal},
             {"home_expense_subtotal3_cal", home_expense_subtotal3_cal},
             {"home_expense15_cal", home_expense15_cal},
             {"home_expense16_cal", home_expense16_cal},
             {"line9945_cal", line9945_cal}})
        t.addCalc(name, fn);
}

// ---------------------------------------------------------------- motor vehicle charts

namespace {

const char* const chartCVehicle2[] = {"chartC_line1v1", "chartC_line2v1", "chartC_line3v1", "chartC_line4v1",
                                      "chartC_line5v1", "chartC_line5_1v1", "chartC_line6v1", "chartC_line6_3v1",
                                      "chartC_line6_4v1", "chartC_line7v1", "chartC_line8v1"};

void declareVehicle2(FormData& copy, std::string_view after) {
    for (const char* f : chartCVehicle2) {
        std::string_view name(f);
        if (name.substr(0, name.size() - 2) != after) continue;
        copy.new_field(f, after == "chartC_line3" ? fieldTypeNumber : fieldTypeMoney);
    }
}

// Lease limit of a column for the lease period.
double leaseLimit(int column) { return motor_lease_rates ? motor_lease_rates->find_rate(textOf("lease_year"), column) : 0; }
double salesTax() { return 1 + val("gst"); }

// Chart A line 4: chart B's result.
void chartA_line4_cal(FormData&) { setResult(val("chartB_line3")); }
// Chart A line 8: chart C's eligible leasing costs (with a second vehicle's where the form has one).
void chartA_line8_cal(FormData&) {
    const bool second = currCalculationField->parent->field("chartC_line8v1") != nullptr;
    setResult(val("chartC_line8") + (second ? val("chartC_line8v1") : 0));
}
// Chart A line 11: lines 3 to 10.
void chartA_line11_cal(FormData&) {
    double sum = 0;
    for (int i = 3; i <= 10; ++i) sum += val(format("chartA_line%i", i));
    setResult(sum);
}
void chartA_line1_1_cal(FormData&) { setResult(val("chartA_line1")); }
void chartA_line2_1_cal(FormData&) { setResult(val("chartA_line2")); }
// Chart A line 12: line 11 in the proportion of the distance driven for the activity to the total.
void chartA_line12_cal(FormData&) {
    const double total = val("chartA_line2_1");
    if (total == 0)
        setResult0(0);
    else
        setResult(val("chartA_line1_1") / total * val("chartA_line11"));
}
// Chart A line 15: the motor vehicle expenses, line 12 plus lines 13 and 14.
void chartA_line15_cal(FormData&) { setResult(val("chartA_line12") + val("chartA_line13") + val("chartA_line14")); }
// Chart B line B: the amount per unit times the units.
void chartB_lineB_cal(FormData&) { setResult(val("chartB_lineB_1") * val("chartB_lineB_2")); }
// Chart B line 3: line A or line B, whichever is less.
void chartB_line3_cal(FormData&) { setResult(std::min(val("chartB_lineA"), val("chartB_lineB"))); }
// Chart C line 4: the list-price ceiling of the lease period.
void chartC_line4_cal(FormData&) { setResult(leaseLimit(1)); }
// Chart C line 5: 85 % of the list price or of the ceiling with sales tax, whichever is more.
void chartC_line5_1_cal(FormData&) { setResult(std::max(salesTax() * val("chartC_line4_1"), val("chartC_line4"))); }
void chartC_line5_cal(FormData&) { setResult(val("chartC_line5_1") * year::leaseListPriceShare); }
// Chart C line 6: the lease ceiling per 30 days with sales tax, for the days of the lease, less the payments deducted before.
void chartC_line6_lim_cal(FormData&) { setResult(leaseLimit(2)); }
void chartC_line6_3_cal(FormData&) { setResult(val("chartC_line6_1") * salesTax() / 30 * val("chartC_line3")); }
void chartC_line6_4_cal(FormData&) { setResult(val("chartC_line2")); }
void chartC_line6_cal(FormData&) { setResult(pos(val("chartC_line6_3") - val("chartC_line6_4"))); }
// Chart C line 7: the lease charges in the proportion of the cost ceiling with sales tax to line 5.
void chartC_line7_lim_cal(FormData&) { setResult(leaseLimit(3)); }
void chartC_line7_cal(FormData&) {
    const double base = val("chartC_line5");
    if (base == 0)
        setResult0(0);
    else
        setResult(val("chartC_line7_1") * salesTax() / base * val("chartC_line1"));
}
// Chart C line 8: eligible leasing costs, line 6 or line 7, whichever is less.
void chartC_line8_cal(FormData&) { setResult(std::min(val("chartC_line6"), val("chartC_line7"))); }

}  // namespace

void declareMotorCharts(FormData& copy, bool secondVehicle) {
    copy.new_field("chartA_line1", fieldTypeNumber);
    copy.new_field("chartA_line2", fieldTypeNumber);
    for (int i = 3; i <= 15; ++i) copy.new_field(format("chartA_line%i", i), fieldTypeMoney);
    copy.new_field("chartA_other_expense1", fieldTypeText);
    copy.new_field("chartA_other_expense2", fieldTypeText);
    copy.new_field("chartA_line1_1", fieldTypeMoney);
    copy.new_field("chartA_line2_1", fieldTypeMoney);
    copy.new_field("chartB_lineA", fieldTypeMoney);
    copy.new_field("chartB_lineB", fieldTypeMoney);
    copy.new_field("chartB_lineB_1", fieldTypeMoney);
    copy.new_field("chartB_lineB_2", fieldTypeNumber);
    copy.new_field("chartB_line3", fieldTypeMoney);
    for (const char* f : {"chartC_line1", "chartC_line2", "chartC_line3", "chartC_line4", "chartC_line4_1",
                          "chartC_line4_2", "chartC_line5", "chartC_line5_1", "chartC_line6", "chartC_line6_1",
                          "chartC_line6_2", "chartC_line6_3", "chartC_line6_4", "chartC_line7", "chartC_line7_1",
                          "chartC_line7_2", "chartC_line8"}) {
        copy.new_field(f, std::string_view(f) == "chartC_line3" ? fieldTypeNumber : fieldTypeMoney);
        if (secondVehicle) declareVehicle2(copy, f);
    }
    copy.new_field("lease_year", fieldTypeText);
    copy.new_field("gst", fieldTypePercent, subTypeNone, 2);
}

void linkMotorCharts(FormBase& type, bool secondVehicle) {
    links(type, "chartA_line4", {"chartB_line3"});
    links(type, "chartA_line8", {"chartC_line8"});
    if (secondVehicle) links(type, "chartA_line8", {"chartC_line8v1"});
    links(type, "chartA_line11", {"chartA_line3", "chartA_line4", "chartA_line5", "chartA_line6", "chartA_line7",
                                  "chartA_line8", "chartA_line9", "chartA_line10"});
    links(type, "chartA_line1_1", {"chartA_line1"});
    links(type, "chartA_line2_1", {"chartA_line2"});
    links(type, "chartA_line12", {"chartA_line11", "chartA_line1_1", "chartA_line2_1"});
    links(type, "chartA_line15", {"chartA_line12", "chartA_line13", "chartA_line14"});
    links(type, "chartB_lineB", {"chartB_lineB_1", "chartB_lineB_2"});
    links(type, "chartB_line3", {"chartB_lineA", "chartB_lineB"});
    for (const char* f : {"chartC_line4_1", "chartC_line4_2", "chartC_line6_1", "chartC_line6_2", "chartC_line7_1",
                          "chartC_line7_2"})
        links(type, f, {"lease_year"});
    links(type, "chartC_line5_1", {"chartC_line4_1", "chartC_line4", "gst"});
    links(type, "chartC_line5", {"chartC_line5_1"});
    links(type, "chartC_line6_3", {"chartC_line3", "chartC_line6_1", "gst"});
    links(type, "chartC_line6_4", {"chartC_line2"});
    links(type, "chartC_line6", {"chartC_line6_3", "chartC_line6_4"});
    links(type, "chartC_line7", {"chartC_line7_1", "chartC_line5", "chartC_line1", "gst"});
    links(type, "chartC_line8", {"chartC_line6", "chartC_line7"});
}

void addMotorCharts(MethodTable& t) {
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, CalcFn>>{
             {"chartA_line4_cal", chartA_line4_cal},       {"chartA_line8_cal", chartA_line8_cal},
             {"chartA_line11_cal", chartA_line11_cal},     {"chartA_line1_1_cal", chartA_line1_1_cal},
             {"chartA_line2_1_cal", chartA_line2_1_cal},   {"chartA_line12_cal", chartA_line12_cal},
             {"chartA_line15_cal", chartA_line15_cal},     {"chartB_lineB_cal", chartB_lineB_cal},
             {"chartB_line3_cal", chartB_line3_cal},       {"chartC_line4_1_cal", chartC_line4_cal},
             {"chartC_line4_2_cal", chartC_line4_cal},     {"chartC_line5_1_cal", chartC_line5_1_cal},
             {"chartC_line5_cal", chartC_line5_cal},       {"chartC_line6_1_cal", chartC_line6_lim_cal},
             {"chartC_line6_2_cal", chartC_line6_lim_cal}, {"chartC_line6_3_cal", chartC_line6_3_cal},
             {"chartC_line6_4_cal", chartC_line6_4_cal},   {"chartC_line6_cal", chartC_line6_cal},
             {"chartC_line7_1_cal", chartC_line7_lim_cal}, {"chartC_line7_2_cal", chartC_line7_lim_cal},
             {"chartC_line7_cal", chartC_line7_cal},       {"chartC_line8_cal", chartC_line8_cal}})
        t.addCalc(name, fn);
}

void startLeasePeriod(FormData& copy) {
    if (FieldData* period = copy.field("lease_year")) {
        period->setFieldValue(Motor_lease_rates::latestPeriod());
        period->setFieldValue("");
    }
}

// ---------------------------------------------------------------- partners

namespace {

// The boxes of each of the eight partners, by their kept names: put together
// once for every copy of every statement.
struct PartnerBoxes {
    std::string_view firstName, lastName, share, percentage, address;
};

const PartnerBoxes& partnerBoxes(int n) {
    static const auto boxes = [] {
        std::array<PartnerBoxes, 8> all;
        for (int k = 1; k <= 8; ++k)
            all[static_cast<std::size_t>(k - 1)] = {keepName(format("partner%i_first_name", k)), keepName(format("partner%i_last_name", k)),
                                                    keepName(format("partner%i_share", k)), keepName(format("partner%i_percentage", k)),
                                                    keepName(format("partner%i_address", k))};
        return all;
    }();
    return boxes[static_cast<std::size_t>(n - 1)];
}

}  // namespace

void declarePartners(FormData& copy, bool addresses) {
    for (int n = 1; n <= 8; ++n) {
        const PartnerBoxes& boxes = partnerBoxes(n);
        copy.new_field(boxes.firstName, fieldTypeText);
        copy.new_field(boxes.lastName, fieldTypeText);
        copy.new_field(boxes.share, fieldTypeMoney, subTypeNegative);
        copy.new_field(boxes.percentage, fieldTypePercent, subTypeNone, 4);
        if (addresses) copy.new_field(boxes.address, fieldTypeText);
    }
}

void keepPartnerNames(FormData& copy) {
    for (int n = 1; n <= 8; ++n)
        if (FieldData* f = copy.field(partnerBoxes(n).firstName)) f->noAutoClear = true;
}

namespace {

template <int N>
struct Partner {
    static std::string name(const char* what) { return format("partner%i_%@", N, what); }
    static std::string first(FormData& c) { return static_cast<FormStatement&>(c).partnerFirstName(N); }
    static std::string last(FormData& c) { return static_cast<FormStatement&>(c).text(name("last_name")); }
    static bool isFirst(FormData& c) { return !first(c).empty(); }
    static bool isLast(FormData& c) { return !last(c).empty(); }
    static bool is(FormData& c) { return isFirst(c) || isLast(c); }
    static std::string sin(FormData&) { return "00000000"; }
    static std::string percentage(FormData& c) {
        return shareText(static_cast<FormStatement&>(c).number(name("percentage")), year::filedPartnerShareScale, 0);
    }
    static bool isPercentage(FormData& c) { return is(c) && !percentage(c).empty(); }

    static void add(MethodTable& t) {
        t.addText(name("first_name"), &first);
        t.addText(name("last_name"), &last);
        t.addBool(format("IsPartner%iFirstName", N), &isFirst);
        t.addBool(format("IsPartner%iLastName", N), &isLast);
        t.addBool(format("IsPartner%i", N), &is);
        t.addBool(format("IsPartner%iSIN", N), &is);
        t.addText(name("SIN"), &sin);
        t.addText(name("percentage"), &percentage);
        t.addBool(format("IsPartner%iPercentage", N), &isPercentage);
    }
};

}  // namespace

void addPartnerAccessors(MethodTable& t) {
    Partner<1>::add(t);
    Partner<2>::add(t);
    Partner<3>::add(t);
    Partner<4>::add(t);
    Partner<5>::add(t);
    Partner<6>::add(t);
    Partner<7>::add(t);
    Partner<8>::add(t);
}

}  // namespace qm
