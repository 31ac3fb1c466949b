// One named field of one form copy: its stored text, numbers, display text and links.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/SrcFields.h"
#include "model/Value.h"

namespace qm {

class FormData;

// Field type codes.
enum : int {
    fieldTypeText = 0,
    fieldTypeMoney = 1,
    fieldTypeNumber = 2,
    fieldTypePercent = 3,
    fieldTypeString = 4,
    fieldTypeSIN = 5,
    fieldTypeYear = 6,
    fieldTypeYear2d = 7,
    fieldTypeMonth = 8,
    fieldTypeDay = 9,
    fieldTypePhone = 10,
    fieldTypeNISAPIN = 11,
    fieldTypePartnerNum = 12,
    fieldTypePartnerNumDual = 13,
};

// Subtype codes.
enum : int {
    subTypeNone = 0,
    subTypeName = 1,
    subTypeSpouseName = 2,
    subTypeStreet = 3,
    subTypeCity = 4,
    subTypePostalCode = 5,
    subTypeFreeText = 6,
    subTypeNegative = 7,
    subTypePercentage = 8,
    subTypePercentageNegative = 9,
    subTypeDecimals = 10,
};

// Value type codes.
enum : int { valueTypeInput = 0, valueTypeCalculated = 1, valueTypeDefault = 2 };

// Types whose value is a number (money, number, percent, years, month, day).
bool isNumericType(int type);

using CalcFn = void (*)(FormData&);
using ChartFn = void (*)(FormData&, int);

class FieldData {
public:
    // The members are grouped by size, so that a field wastes no room on padding,
    // and the small codes take small integers: a copy of a form has hundreds of fields.
    std::string value;

private:
    // The text shown, written from the number when it is first read after the
    // store of an amount (see dispValue()): most stored results are never shown.
    mutable std::string dispValue_;

public:
    std::string_view fieldName;  // kept once for the whole program (keepName)
    double numValue = 0;
    // The small codes and marks, in the 8 bytes after the number: reading a
    // source's number and type touches one line of memory.
    std::int8_t fieldType = fieldTypeText;
    std::int8_t valueType = valueTypeInput;
    std::int8_t fieldSubType = subTypeNone;
    std::int8_t fieldDec = 0;
    std::int8_t chartRow = 0;  // a chart cell's row: the one or two digits its name ends in
    // Bookkeeping of a deferred push (beginDeferredPush): the field waits for
    // its push, or for its recalculation. Marks on the field itself, so that
    // queueing costs no lookup.
    bool pushWaits = false;
    bool recalculationWaits = false;
    bool inChart : 1 = false;
    bool noAutoClear : 1 = false;
    bool spouse_field : 1 = false;
    // Its destination set is its own (a child form's field), kept by its copy.
    bool ownLinks : 1 = false;
    // An input that held a value right after its copy's starting values were
    // set (T2124 line_in_T1): emptied, it is written to the tax file empty, so
    // that reading the file keeps it empty instead of starting it again.
    bool startsFilled : 1 = false;
    // A year box that, left empty, stands for the tax year (the year a fiscal
    // period ends in): a date it closes is checked as a date of that year.
    bool blankIsTaxYear : 1 = false;
    double roundValue = 0;
    FormData* parent = nullptr;
    // Destinations: the form type's shared set, or for a child form's field
    // (ownLinks) a set of its own that its copy keeps.
    SrcFields* calculation = nullptr;
    SourceLinks calculationLocal;  // this copy's own sources

private:
    using AnyFn = void (*)();
    AnyFn method_ = nullptr;          // a CalcFn, or a ChartFn when chartCall
    const char* helpFile_ = nullptr;  // a kept text, ending in a NUL

public:
    // Stores the text: clean, parse, round and format by type, then push to
    // the dependants when the value changed.
    void setFieldValue(std::string_view text);
    // The same for a number's text, read back without parsing it again.
    void setFieldValue(const FixedText& number);
    // The value as the form code reads it by name.
    Value fieldValue() const;
    // The text shown for the value: grouped, rounded as the type shows it, and
    // empty for a blank (and, by type, a zero).
    const std::string& dispValue() const {
        if (shownLater_) writeShown();
        return dispValue_;
    }
    // The value as the filing helpers read it.
    Value fieldRoundValue() const;
    static std::string formatNumber(double number, int numberDec);
    // Orders two fields by "FORMTYPE+field".
    int compare(const FieldData& other) const;
    // Recalculates the field by its calculation method.
    void calculate();
    // Runs the chart method `<base>:` of the field's copy with the row number.
    void invoke_remote(std::string_view base, int row);
    // Validation of the text in validValue by type and by the form's own rule.
    bool validate();

    // Whether the field has a calculation method (or re-applies its percentage).
    // A field the person fills in: no calculation sources and no fixed default.
    bool isInput() const { return calculationLocal.srcField.empty() && valueType != valueTypeDefault; }
    bool isCalculated() const { return method_ || fieldSubType == subTypePercentage || fieldSubType == subTypePercentageNegative; }
    // Resolves the calculation method from the copy's method table.
    void resolveMethod();
    // The calculation method, resolved by name when the field is declared:
    // `<name>_cal` for a plain field, `<base>_cal:` with the row for a chart
    // cell. A field has one or the other, never both.
    CalcFn calcMethod() const { return chartCall ? nullptr : reinterpret_cast<CalcFn>(method_); }
    ChartFn chartMethod() const { return chartCall ? reinterpret_cast<ChartFn>(method_) : nullptr; }
    void setCalcMethod(CalcFn fn) {
        method_ = reinterpret_cast<AnyFn>(fn);
        chartCall = false;
    }
    void setChartMethod(ChartFn fn) {
        method_ = reinterpret_cast<AnyFn>(fn);
        chartCall = true;
    }
    // The same method as another field's.
    void takeMethodOf(const FieldData& other) {
        method_ = other.method_;
        chartCall = other.chartCall;
    }

    // The id of its help page (empty when none): one of the fixed texts of the help links.
    std::string_view helpFile() const { return helpFile_ ? std::string_view(helpFile_) : std::string_view(); }
    void setHelpFile(std::string_view id);

    // Recalculates the destinations (the push of a changed value).
    void push();

    // The field's depth below its sources, as the drain numbered rankDrain
    // found it (-1 while that drain is still looking at its sources).
    unsigned rankDrain = 0;
    int rank = 0;

    std::uint32_t place = 0;  // its index among the fields of its copy
    std::int16_t pageNum = 0;

private:
    bool chartCall : 1 = false;  // method_ is a ChartFn rather than a CalcFn
    // dispValue_ is still to be written from the number stored.
    mutable bool shownLater_ : 1 = false;

    void writeShown() const;

    // `reading`: the double the text reads as, when the caller knows it.
    void update(std::string_view text, std::optional<double> reading);
    // The store of a text, and its push when the field changed.
    void change(std::string_view text, std::optional<double> reading);
    void store(std::string_view text, std::optional<double> reading);
};

// Every copy of every form has hundreds of fields: a field that grows is seen here.
static_assert(sizeof(FieldData) <= 168);

}  // namespace qm
