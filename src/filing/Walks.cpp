// The filing code variables: each request walks a filing field map from where
// the previous one stopped and answers the next code with a value to send, or
// the amount of that code written by its value type.
#include "filing/Filing.h"
#include "filing/Interpreter.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"
#include "review/Review.h"

namespace qm {

namespace {

// A rule error is answered as kNoMoreData too, after fail was called. kMandatoryMissing comes only
// from the "Field" walk, outside review mode.
enum : int { kFound = 0, kNoMoreData = -1, kMandatoryMissing = -2 };

// Compares text, not numbers: evaluateRow writes a zero amount as "0.00" with two decimals and as
// "0" with none, and both must count as absent.
bool present(const std::string& value) { return !value.empty() && value != "0" && value != "0.00"; }

// What evaluating a map row's value source found wrong ("" when nothing).
struct Evaluation {
    std::string fault;
};

// Evaluates the value source of a map row in place. `decimals` is how a field
// amount is written; `deferredZero` gives "0" for a deferred form's field.
Evaluation evaluateRow(FormDataSFD& map, int row, int decimals) {
    // The result replaces the source in the map, and that is where `amount` reads it later. An
    // evaluated "(...)" row then holds a number, so evaluating it again takes the literal exit.
    const std::string source = map.getNetfileFieldValueType(row);
    if (source.empty()) return {};
    if (source[0] == '$') {
        std::optional<std::string> v = callTextAccessor(map, source);
        if (!v) return {"Un-defined rule accessor: " + source + " in form " + map.formName()};
        map.setNetfileFieldValueType(row, *v);
        return {};
    }
    if (source[0] != '(') return {};  // a literal stays
    const std::string inner = source.size() >= 2 ? source.substr(1, source.size() - 2) : std::string();
    const std::size_t comma = inner.find(',');
    // The word must follow the first comma directly, with no blank. Its nine characters include
    // the second comma, so the form list starts at comma + 10.
    if (comma != std::string::npos && inner.compare(comma + 1, 9, "province,") == 0) {
        // "(field,province,AB428,BC428,...)": the form of the province of residence.
        const std::string field = trim(inner.substr(0, comma));
        std::string value = "0";
        std::size_t at = comma + 10;
        while (at <= inner.size()) {
            std::size_t next = inner.find(',', at);
            const std::string form = trim(inner.substr(at, next == std::string::npos ? std::string::npos : next - at));
            // With currProvince "BC", the list "AB428,BC428" passes over AB428 and resolves
            // "field,BC428". If several forms match, the last one stands; if none does, the value
            // stays "0". The size test keeps an empty form name from matching an empty province.
            if (form.compare(0, 2, currProvince) == 0 && currProvince.size() == 2) {
                const FieldSource fs = resolveFieldSource(field + "," + form, &map);
                if (!fs.known) return {"Un-defined field in filing map: " + source};
                value = fs.data ? formatFixed(fs.data->fieldRoundValue().doubleValue(), 2) : "0";
                map.setNetfileFieldMsg(row, field + " in form " + form);
            }
            if (next == std::string::npos) break;
            at = next + 1;
        }
        map.setNetfileFieldValueType(row, value);
        return {};
    }
    const FieldSource fs = resolveFieldSource(inner, &map);
    if (!fs.known) return {"Un-defined field in filing map: " + source + " in form " + map.formName()};
    std::string value = "0";
    // A known field without data is no error: the value stays "0", which `present` then treats as
    // nothing to send.
    if (fs.data) value = formatFixed(fs.data->fieldRoundValue().doubleValue(), decimals);
    map.setNetfileFieldValueType(row, value);
    // Kept so that the message about a missing mandatory field can name what was looked up.
    map.setNetfileFieldMsg(row, fs.form.empty() ? fs.field : fs.field + " in form " + fs.form);
    return {};
}

}  // namespace

// A "_817" name asks for the next code and the matching "_782" name for its amount, in that order.
// The first leaves the cursor one past the row it answered, so the second reads cursor - 1: a code
// found in row 4 leaves 5, and the amount comes from row 4. The cursors are members and are not
// reset here; fieldCurr serves both the "Field" map and the current sheet's map, so it must be set
// before a new map is walked.
int Interpreter::find_Variable(std::string_view name, std::string& out) {
    out.clear();
    // A map value that failed to evaluate is a rule error of the run.
    auto ruleError = [&](const std::string& text) {
        errorMsg(text);
        fail(text);
        return kNoMoreData;
    };
    // The amount of a row, written by its value type.
    auto amount = [&](FormDataSFD* map, int row) {
        // The row is -1 when an amount is asked for before any code was answered.
        if (!map || row < 0) return kNoMoreData;
        // With a value of 12.34, "$/C" multiplies by 100 and writes 1234, while "N" puts an
        // asterisk before the integer, so 7 becomes "*7".
        const std::string type = map->getNetfileFieldType(row);
        const std::string value = map->getNetfileFieldValueType(row);
        if (type == "$")
            out = formatF0(doubleValue(value));
        else if (type == "$/C")
            out = formatF0(doubleValue(value) * 100);
        else if (type == "N")
            out = "*" + std::to_string(intValue(value));
        else {
            errorMsg("Wrong format " + type + " found in field:" + map->getNetfileFieldName(row));
            return kNoMoreData;
        }
        return kFound;
    };

    if (name == "TIA_3_817") {
        // An empty name marks the end of a map. Once the cursor stands there, later requests skip
        // this block and go on with "Sfield".
        if (FormDataSFD* t1 = filingMap("Field"); t1 && !t1->getNetfileFieldName(fieldCurr).empty()) {
            in_field = 1;
            for (; !t1->getNetfileFieldName(fieldCurr).empty(); ++fieldCurr) {
                const int row = fieldCurr;
                const bool text = t1->getNetfileFieldType(row) == "A";
                if (!text) {
                    const Evaluation e = evaluateRow(*t1, row, 2);
                    if (!e.fault.empty()) return ruleError(e.fault);
                    if (present(t1->getNetfileFieldValueType(row))) {
                        out = t1->getNetfileFieldName(row);
                        ++fieldCurr;
                        return kFound;
                    }
                }
                // Reached only by rows that gave no code to send. In review mode the walk notes
                // the item and goes on, so one pass collects all the missing fields; otherwise it
                // stops with the cursor still on this row.
                if (t1->getNetfileFieldMandatory(row) == "M") {
                    const std::string text = "Mandatory field is missing: " + t1->getNetfileFieldMsg(row);
                    const std::string location = t1->getNetfileFieldLocation(row);
                    // The location splits at its first comma. Without one, the whole text is the
                    // first part and the second is empty.
                    const std::size_t comma = location.find(',');
                    review_.add_review_list1(text, 1, trim(location.substr(0, comma)),
                                     comma == std::string::npos ? std::string() : trim(location.substr(comma + 1)));
                    if (!inReview()) {
                        // The first reason is kept, so a later failure doesn't hide it.
                        if (netfileFailure.empty()) netfileFailure = text;
                        return kMandatoryMissing;
                    }
                }
            }
        }
        // Makes the next amount request read "Sfield" with its own cursor instead of "Field".
        in_field = 0;
        if (FormDataSFD* s = filingMap("Sfield")) {
            for (; !s->getNetfileFieldName(subFieldCurr).empty(); ++subFieldCurr) {
                const Evaluation e = evaluateRow(*s, subFieldCurr, 2);
                if (!e.fault.empty()) return ruleError(e.fault);
                if (present(s->getNetfileFieldValueType(subFieldCurr))) {
                    out = s->getNetfileFieldName(subFieldCurr);
                    ++subFieldCurr;
                    return kFound;
                }
            }
        }
        return kNoMoreData;
    }
    if (name == "TIA_3_782") {
        if (in_field == 1) return amount(filingMap("Field"), fieldCurr - 1);
        return amount(filingMap("Sfield"), subFieldCurr - 1);
    }
    if (name == "TIA_7_817" || name == "TIA_9_817") {
        // Gives null for a null sheet as well as for one that is no FormDataSFD.
        auto* map = dynamic_cast<FormDataSFD*>(currVarSheet);
        if (!map) return kNoMoreData;
        for (; !map->getNetfileFieldName(fieldCurr).empty(); ++fieldCurr) {
            const int row = fieldCurr;
            const std::string code = map->getNetfileFieldName(row);
            // Here the code itself may be a reference such as "(field)": the field's text is
            // written into the map as the code, and a row whose field is empty is passed over.
            if (code[0] == '(') {
                const FieldSource fs = resolveFieldSource(code.substr(1, code.size() >= 2 ? code.size() - 2 : 0), map);
                if (!fs.known) return ruleError("Un-defined field in filing map: " + code + " in form " + map->formName());
                const std::string text = fs.data ? fs.data->value : std::string();
                map->setNetfileFieldName(row, text);
                if (text.empty()) continue;
            }
            const Evaluation e = evaluateRow(*map, row, 0);
            if (!e.fault.empty()) return ruleError(e.fault);
            if (present(map->getNetfileFieldValueType(row))) {
                out = map->getNetfileFieldName(row);
                ++fieldCurr;
                return kFound;
            }
        }
        return kNoMoreData;
    }
    if (name == "TIA_7_782" || name == "TIA_9_782") return amount(dynamic_cast<FormDataSFD*>(currVarSheet), fieldCurr - 1);
    return kNoMoreData;
}

}  // namespace qm
