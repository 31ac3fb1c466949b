// What the self-employment statements (T2032, T2121, T2125, T2124, T776) share:
// the copy class with the rule accessors the filing run sends by name, and the
// blocks each statement declares, links and registers in one line apiece: the
// capital cost allowance areas, the business-use-of-home chart, the motor
// vehicle charts (also the MOTOR child form), the partners and the T1 lines of
// the business statements. A statement
// gives its own names and row counts; the blocks compute the same way on all.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/FormBase.h"
#include "model/MethodTable.h"

namespace qm {

// ---------------------------------------------------------------- statement copy

// A statement's part of a pool that limits it together with the return's other
// statements of its kind (the restricted farm loss it gives up, the rental
// allowance it takes), as the pool was last worked out over all of them: the
// pool's two sums then, and the part. The walk that works out a pool writes it
// into every statement it passes, so what a statement holds is never older than
// the last walk; the statement gives it up with itself.
struct PoolPart {
    bool worked = false;  // the last walk passed this statement
    double income = 0;    // the pool's income then, by which the statement knows the pool its part was worked in
    double other = 0;     // the pool's other sum then (the losses, the allowances claimed)
    double part = 0;
};

// The names a statement gives the fields its shared accessors read.
struct StatementNames {
    const char* taxShelter = "tax_shelter_id_number";  // the tax shelter identifier
    const char* period = "fiscal_";                    // the period: <period>from_year .. <period>to_day
    const char* lastYearYes = "last_year_business_yes";  // ticked: this is the last year of the activity
    bool sixDecimalAmounts = false;  // the map value methods send "%f" instead of whole dollars
};

class FormStatement : public FormDataSFD {
    QM_FORM_METHODS(FormStatement)
public:
    virtual const StatementNames& names() const;

    // Calculation methods every statement has.
    void name_cal();  // first name, one blank, last name
    void SIN_cal();
    void net_income_cal();              // line 9946, for the T1139 child
    void capitalGain_deduction_cal();   // T1 line 254, for the T1139 child

    // Map value methods: an amount that rounds to 0 is filed as 1. Every
    // statement answers line9946; those with lines 8299 and 9369 register them.
    std::string line8299();
    std::string line9369();
    std::string line9946();

    // Rule accessors of the identification.
    std::string BN();
    bool IsBN();
    bool IsPartnershipId();
    std::string partnership_id_number();
    std::string tax_shelter_id_number();
    bool IsTaxShelterId();
    std::string period_from();
    std::string period_to();
    std::string business_name();
    std::string business_address_long();
    std::string business_address();
    std::string street_address();
    std::string accounting_method();
    std::string last_year_business();
    bool IsLastYearBusiness();
    std::string percentage_of_partnership();
    bool IsPercentageOfPartnership();

    // A partner's first name as filed (the partner accessors' first name and its test).
    virtual std::string partnerFirstName(int n) const;

    // A field of this copy as its text, as its number (a percentage as the fraction), ticked.
    std::string text(std::string_view name) const;
    double number(std::string_view name) const;
    bool isTicked(std::string_view name) const { return !text(name).empty(); }

    // This statement's part of its pool, as the last walk left it.
    PoolPart pooled;
    // That part while the pool's income is the one the pool's sums now hold: the
    // pool it was worked out in is then the latest, even while the field of the
    // pool's other sum waits its turn to be worked out again. Null otherwise.
    const PoolPart* workedPart(double poolIncome) const {
        return pooled.worked && pooled.income == poolIncome ? &pooled : nullptr;
    }

protected:
    // Start values of the template: the interview's answers "True" and "False",
    // the lease period computed once and left empty, the partners' first names kept as typed.
    void startTemplateValues();
    // The form's own check of industry_code: a code of one of the lists, or refused
    // with "Not a valid industry code."; any other field passes.
    bool industryCodeValid(const FieldData* field, std::initializer_list<int> lists);
    // The change handler's part for a child-form box of this copy: attaches the
    // child to this copy when the box is ticked, detaches it when cleared.
    void coupleChild(FieldData* changed, const char* box, const char* childForm, int slot);
    // The filing map: one "$" row per code, sent through the map value method of
    // that name for the codes in `byMethod`, else read from the field "line<code>".
    void addMapRows(std::initializer_list<const char*> codes, std::initializer_list<const char*> byMethod);
    // The filing text of an amount of this copy through a map value method.
    std::string mapAmount(std::string_view field) const;
    // The period starting or ending: YYYYMMDD, "" when the year, month or day is 0.
    std::string period(const char* end) const;
};

// ---------------------------------------------------------------- child forms

// A child copy's result into a field of its parent copy, as "%f" text; nothing
// when the child has no parent or the parent no such field.
void storeInParent(FormData& child, std::string_view field, double amount);
// Detaching a child copy (T1139, T1175, MOTOR): when it is among the attached
// copies of its type, the parent fields it writes go back to "0" and it leaves
// the attached copies; it stays among the hidden ones with its values. A copy
// not attached is left alone.
void detachChild(FormBaseChild& type, FormData* child, std::initializer_list<const char*> parentFields);

// ---------------------------------------------------------------- filing texts

// The first `count` characters of a text.
std::string cutChars(std::string_view text, int count);
// The first 30 characters of a text.
inline std::string cut30(std::string_view text) { return cutChars(text, 30); }
// A share as filed: its whole part dropped, "" when nothing is left, else the
// fraction times `scale`, zero-padded to `width` digits (0: no padding).
std::string shareText(double fraction, double scale, int width);

// ---------------------------------------------------------------- calculation pieces

// A filing flag's result: "1", or "" when off.
void setFlagResult(bool on);
// The result an amount when positive (working income), else "0".
void setPositiveResult(double amount);
// The result an amount when 0 or more (earned income), else "0".
void setNonNegativeResult(double amount);
// Any of the declared sources holds an amount other than 0.
bool anyAmount(std::initializer_list<const char*> sources);
// The declared sources added.
double total(std::initializer_list<const char*> sources);

// Inside the T1 line's method: the statement's net income as the T1 receives it
// (sources line9946, reconciliation, fiscal_to_month, fiscal_to_day, T1139_lineE, T1139_lineJ):
// line 9946, or with the reconciliation ticked the T1139 child's line E when the
// fiscal period ends on 31 December, else its line J.
double reconciledIncome();
// Links of a T1 line that takes reconciledIncome().
void linkReconciledIncome(FormBase& type, std::string_view dest);
// The restricted farm loss rule: the part of a farm income (loss) allowed this
// year. A profit is allowed whole; a loss is allowed whole unless the loss type
// starts with "P" (a loss above 2,500 is allowed for 2,500 and half the rest,
// never more than 8,750) or "N" (nothing is allowed).
double allowedFarmIncome(double income, std::string_view lossType);

// The farming statements of a return, in the order their restricted losses are pooled.
inline constexpr std::array<const char*, 5> farmingStatements = {"T2042", "T1163", "T1164", "T1273", "T1274"};

// The form that keeps the sums of the pools of a return's statements.
inline constexpr const char* statementPoolsForm = "T1A";
// Inside the method of a pool's sum: stores it and the pool's other sum (the
// field `other` of the same form), its walk having written every statement's
// part of the pool, and then recalculates what depends on the two each once,
// lowest first: every statement whose part moved takes it before the return's
// totals are pushed, once for the change instead of once a statement or a sum.
void setPoolSums(double sum, const char* other, double otherSum);

// The restricted farm loss pool of a return: the statements whose loss type
// starts with "P" are limited together, on their incomes added. Its two sums
// are kept on the loss carry-back form, which takes the part not allowed, so
// that the pool is worked out once for a change and every statement reads it.
struct RestrictedFarmPool {
    double income = 0;  // the incomes (losses) of the statements added, in cents
    double losses = 0;  // their losses added (0 or negative), in cents
};
inline constexpr const char* restrictedFarmIncomeField = "restrictedFarm_income";
inline constexpr const char* restrictedFarmLossesField = "restrictedFarm_losses";
// Inside the method of one of the two sums (the sources of linkRestrictedFarmPool):
// the pool of the return, over every copy of every farming statement.
RestrictedFarmPool restrictedFarmPool();
// Links of a sum that takes restrictedFarmPool(): the loss type and the
// sources of the income the T1 receives, of every farming statement.
void linkRestrictedFarmPool(FormBase& type, std::string_view dest);

// Inside line 141's method of a farming statement `own`, the copy calculated
// (the sources of linkRestrictedFarmIncome): the allowed part of the income the T1 receives,
// with the part not allowed written into the copy's line141_1. Outside the pool
// a statement follows its own loss type ("0" when the allowed part is not a
// loss). In the pool a profit stays whole, and a loss gives up its share of the
// pool's part not allowed: its loss's fraction of it in whole cents, the cents
// those leave going one each to the largest fractions (of equal ones, to the
// later statements, the last first), so that the shares add up to the part not
// allowed in any order of the copies; never more than the loss. line141_1 holds
// the share whenever there is one, a loss given up whole included.
void setRestrictedFarmIncome(FormStatement& own);
// Links of a line 141 that takes setRestrictedFarmIncome(): the copy's own
// income and loss type, and the pool's two sums.
void linkRestrictedFarmIncome(FormBase& type, std::string_view dest);
// The rental allowance pool of a return: the capital cost allowance can neither
// create nor increase a loss of the rental properties the person owns, alone or
// through a partnership, together, so the allowances claimed on the rental
// statements (T776) are held together to their incomes before the allowance,
// added with the person's shares of the partnerships' rental incomes (losses).
// A partnership's statement (line d_1 entered, which replaces its own chain)
// brings its share, line 9946, and no allowance: its own allowance is limited
// on it alone. Each statement gives the pool its two amounts in fields it has
// from the start; the pool's two sums are kept on the loss carry-back form
// beside the farm pool's, so that it is worked out once for a change.
struct RentalAllowancePool {
    double income = 0;   // the incomes before the allowance added
    double claimed = 0;  // the allowances claimed added
};
inline constexpr const char* rentalAllowanceIncomeField = "rentalAllowance_income";
inline constexpr const char* rentalAllowanceClaimedField = "rentalAllowance_claimed";
// The statement's two amounts: its income before the allowance and the
// allowance it claims (its line 9946 and 0 for a partnership's statement).
inline constexpr const char* rentalPoolIncomeField = "pool_income";
inline constexpr const char* rentalPoolClaimedField = "pool_allowance";
// Inside a rental statement's method: the statement's own allowance is in the
// pool, no line d_1 entered.
bool inRentalAllowancePool();
// Inside a rental statement's method (sources line_d_1, line9974, line9943): a
// partnership's statement's line 9946, the partner's share of its rental
// income (loss) on line d_1, plus line 9974, less line 9943.
double partnershipRentalIncome();
// Inside the method of one of the two sums (the sources of linkRentalAllowancePool):
// the pool of the return, over every copy of the rental statement.
RentalAllowancePool rentalAllowancePool();
// Links of a sum that takes rentalAllowancePool(): the two amounts of every rental statement.
void linkRentalAllowancePool(FormBase& type, std::string_view dest);
// Inside line 9936's method of a rental statement `own`, the copy calculated
// (the sources of linkRentalAllowanceTaken): the allowance taken. A partnership's statement
// takes its allowance up to its own income before it, never below 0. In the
// pool, while the allowances claimed together are within the incomes before
// them (never below 0), each statement takes its own; when they are above, the
// pool's whole cents are shared in proportion to the allowances claimed, by
// the farm pool's rule of the largest fractions, none more than it claims.
double rentalAllowanceTaken(const FormStatement& own);
// Links of a line 9936 that takes rentalAllowanceTaken(): the copy's income
// before the allowance, the allowance claimed, line d_1 and the pool's two sums.
void linkRentalAllowanceTaken(FormBase& type, std::string_view dest);

// Inside line 9936's method: the class chart's total less the personal part and
// less the part claimed among the home expenses.
double allowanceClaimed(const char* total);
// Inside the method of the taxpayer's share: the line times percentage_of_partnership, the whole line when it is 0.
double yourShare(const char* line);

// ---------------------------------------------------------------- professional and fishing statements (T2032, T2121)

// The fields other forms read from the start: the filing flag, the flows of
// the T1 line `t1Line` (to Schedule 6, the summary and T778), the two results
// of the T1139 child, the reconciliation box with the end of the fiscal
// period, the gross income (line 8299) and the net income (line 9946).
void declareTemplateFlows(FormData& copy, const char* t1Line);
// The year the fiscal period ends in, which left empty is the tax year (its
// day and month are checked as a date of it); the programme statements start
// it as the tax year.
void declareFiscalYearEnd(FormData& copy, const char* taxYear = nullptr);
// The first deferred fields: the child's net income and capital gains
// deduction, the taxpayer's name and SIN, and the rest of the fiscal period.
void declareTemplateIdentity(FormData& copy);

// ---------------------------------------------------------------- business statements (T2125, T2124)

// The identification of the business: the motor box, the name and number of the
// taxpayer, the business, its fiscal period, the share and the accounting method.
void declareBusinessIdentification(FormData& copy);
// Inside line 9281's method: the MOTOR child's total while the motor box is
// ticked, plus the copy's own chart A total.
double businessMotorExpenses();
// The T1 line a business copy's net income reaches: line_in_T1 holds its
// number, 135 (business income) or 139 (commission income). The gross income
// (line 8299) goes to the line beside it, 162 or 166, and the line's filing
// flag marks the filed copies that send to it.
struct BusinessT1Line {
    const char* number;  // as line_in_T1 holds it
    const char* net;     // the T1 line of the net income, and the copy's field of that name
    const char* gross;   // the T1 line of the gross income
    const char* flag;    // the filing flag
};
inline constexpr BusinessT1Line businessT1Lines[] = {{"135", "line135", "line162", "netfile135"},
                                                     {"139", "line139", "line166", "netfile139"}};

// The two T1 lines of a business statement. `part`, when set, is a box that
// must be ticked as well for the copy to send to them (T2125's part 1).
struct BusinessIncomeLines {
    const char* part = nullptr;

    // The links of the gross and net income lines.
    void link(FormBase& type) const;
    // The links of the filing flags.
    void linkFilingFlags(FormBase& type) const;
    // The copy sends to businessT1Lines[row].
    bool on(int row) const;
    // Inside earnedIncome's method: the income sent to line 135 or 139 when not
    // negative; false, with no result set, when the copy sends to neither.
    bool earnedIncomeCal() const;

    void netCal(int row) const;
    void grossCal(int row) const;
    void flagCal(int row) const;
};

// The methods of the net income line, the gross income line and the filing
// flag of each T1 line.
template <const BusinessIncomeLines& lines, int row>
void addBusinessT1Line(MethodTable& t) {
    const std::string s = "_cal";
    t.addCalc(businessT1Lines[row].net + s, [](FormData&) { lines.netCal(row); });
    t.addCalc(businessT1Lines[row].gross + s, [](FormData&) { lines.grossCal(row); });
    t.addCalc(businessT1Lines[row].flag + s, [](FormData&) { lines.flagCal(row); });
}
template <const BusinessIncomeLines& lines>
void addBusinessIncomeLines(MethodTable& t) {
    addBusinessT1Line<lines, 0>(t);
    addBusinessT1Line<lines, 1>(t);
}

// ---------------------------------------------------------------- expense lists

// The twenty expense lines of the business and professional statements (T2124,
// T2032), in the order of the printed forms.
extern const std::initializer_list<const char*> businessExpenses;
// The expense lines of the business or professional statement (T2125), in the
// order line 9368 adds them.
extern const std::initializer_list<const char*> businessOrProfessionExpenses;
// The fishing expense lines added in subtotal 2 (T2121), in the order of the printed form.
extern const std::initializer_list<const char*> fishingExpenses;
// The thirteen rental expense lines (T776); each has its personal portion in "<line>_1".
extern const std::initializer_list<const char*> rentalExpenses;
// The farm expense lines (T2042), in the order the subtotal adds them.
extern const std::initializer_list<const char*> farmExpenses;

// ---------------------------------------------------------------- partner's share

// The tail of a statement from the partnership's income to line 9946: the
// taxpayer's share of the shared line (all of it when percentage_of_partnership
// is 0), the other amounts deductible from that share with their total on line
// 9943, the line left after them (the business-use-of-home block's income
// limit) and line 9946, that line less the home expenses of line 9945.
// Row fields are <base><row>.
struct PartnerShare {
    const char* shared;            // the line the partners share
    const char* share;             // the taxpayer's share of it
    const char* beforeOther;       // the line the other amounts come off: the share, or the share adjusted
    const char* afterOther;        // that line less line 9943
    const char* otherDescription;  // "<base>%i": the other amounts' descriptions
    const char* otherAmount;       // "<base>%i": their amounts
    const char* otherTotal;        // their total, carried to line 9943
    int otherRows;
    bool descriptionsFirst = false;  // every description before the amounts, else each followed by its amount

    // The share line.
    void declareShare(FormData& copy) const;
    // Line 9943, the line after it and line 9945.
    void declareDeduction(FormData& copy) const;
    // The share, then the deduction, as the statements without adjustments print them.
    void declareLines(FormData& copy) const { declareShare(copy); declareDeduction(copy); }
    // The other amounts and their total.
    void declareOtherAmounts(FormData& copy) const;
    // The links of the share, the other amounts, lines 9943 and 9946 and
    // net_income, and of the home block with its income limit.
    void link(FormBase& type) const;

    void shareCal() const;
    void otherTotalCal() const;
    void line9943Cal() const;
    void afterOtherCal() const;
    void homeIncomeLimitCal() const;
    void line9946Cal() const;
};

// The methods of the share, the other amounts' total, line 9943, the line
// after it, the home block's income limit (home_expense14) and line 9946.
template <const PartnerShare& tail>
void addPartnerShare(MethodTable& t) {
    const std::string s = "_cal";
    t.addCalc(tail.share + s, [](FormData&) { tail.shareCal(); });
    t.addCalc(tail.otherTotal + s, [](FormData&) { tail.otherTotalCal(); });
    t.addCalc(tail.afterOther + s, [](FormData&) { tail.afterOtherCal(); });
    t.addCalc("line9943_cal", [](FormData&) { tail.line9943Cal(); });
    t.addCalc("home_expense14_cal", [](FormData&) { tail.homeIncomeLimitCal(); });
    t.addCalc("line9946_cal", [](FormData&) { tail.line9946Cal(); });
}

// ---------------------------------------------------------------- capital cost allowance

// Area A: one row per class. Row fields are chart cells named <base><row>.
struct CcaClassChart {
    const char* classNumber;
    const char* startUcc;
    const char* additions;
    const char* proceeds;
    const char* afterUcc;
    const char* adjustment;
    const char* baseAmount;
    const char* rate;
    const char* cca;
    const char* endUcc;
    int rows;
    int rateDecimals = 2;

    // The rows, all fields of row 1, then of row 2, ...
    void declare(FormData& copy) const;
    // The links of the rows, and of a total from the rows' allowances.
    void link(FormBase& type, const char* total) const;
    // Inside the total's method: the allowances of the rows added.
    double allowances() const;

    void afterUccRow(int row) const;
    void adjustmentRow(int row) const;
    void baseAmountRow(int row) const;
    void endUccRow(int row) const;
};

// Areas B to E: the business (or rental) part of a cost or of proceeds, per row.
struct CcaPartArea {
    const char* classNumber;
    const char* property;
    const char* amount;    // the cost or the proceeds
    const char* personal;  // the personal part
    const char* part;      // the business part: the amount less the personal part, never below 0
    const char* total;     // the area's filing line
    int rows;
    int totalDecimals;

    void declare(FormData& copy) const;
    void link(FormBase& type) const;
    void partRow(int row) const;
    void totalCal() const;
};

template <const CcaClassChart& chart>
void addCcaClassChart(MethodTable& t) {
    const std::string s = "_cal";
    t.addChart(chart.afterUcc + s, [](FormData&, int row) { chart.afterUccRow(row); });
    t.addChart(chart.adjustment + s, [](FormData&, int row) { chart.adjustmentRow(row); });
    t.addChart(chart.baseAmount + s, [](FormData&, int row) { chart.baseAmountRow(row); });
    t.addChart(chart.endUcc + s, [](FormData&, int row) { chart.endUccRow(row); });
}

template <const CcaPartArea& area>
void addCcaPartArea(MethodTable& t) {
    t.addChart(area.part + std::string("_cal"), [](FormData&, int row) { area.partRow(row); });
    t.addCalc(area.total + std::string("_cal"), [](FormData&) { area.totalCal(); });
}

// The four areas B to E of a statement, registered together.
template <const CcaPartArea& b, const CcaPartArea& c, const CcaPartArea& d, const CcaPartArea& e>
void addCcaPartAreas(MethodTable& t) {
    addCcaPartArea<b>(t);
    addCcaPartArea<c>(t);
    addCcaPartArea<d>(t);
    addCcaPartArea<e>(t);
}

// The business statements' areas (T2032, T2125, T2124): eight classes with
// total_CCA and personal_part, four rows in B to E, and the land lines 9923 and 9924.
extern const CcaClassChart businessClassChart;
void declareBusinessCca(FormData& copy);
void linkBusinessCca(FormBase& type);
// Their methods, with total_CCA and line 9936 (the total less the personal part
// and less the part claimed among the home expenses).
void addBusinessCca(MethodTable& t);

// ---------------------------------------------------------------- business-use-of-home

// home_expense1 .. home_expense16 with the three subtotals in place of 8, 10
// and 13; `described` adds other_expenses1, the description of expense 7.
void declareHomeBlock(FormData& copy, bool described);
// Its links; the income limit home_expense14 takes `incomeLine` (the partner's share block's method).
void linkHomeBlock(FormBase& type, const char* incomeLine);
// The methods of the subtotals, the excess, the claim and line 9945.
void addHomeBlock(MethodTable& t);

// ---------------------------------------------------------------- motor vehicle charts

// Charts A, B and C with lease_year and gst; `secondVehicle` adds the entered
// chart C column of a second vehicle, whose line 8 chart A adds.
void declareMotorCharts(FormData& copy, bool secondVehicle);
void linkMotorCharts(FormBase& type, bool secondVehicle);
void addMotorCharts(MethodTable& t);
// Stores "2001-2009" and then "" into lease_year, so the lease limits are computed once.
void startLeasePeriod(FormData& copy);

// ---------------------------------------------------------------- partners

// Five fields for each of partners 1 to 8 (four without `addresses`).
void declarePartners(FormData& copy, bool addresses);
// Each partner's first name keeps an entry made of blanks.
void keepPartnerNames(FormData& copy);
// The nine rule accessors of each partner.
void addPartnerAccessors(MethodTable& t);

}  // namespace qm
