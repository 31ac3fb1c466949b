#include "model/Validation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "model/Access.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/PageFiles.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "platform/Files.h"
#include "platform/Foundation.h"

namespace qm {

bool validationError = false;

namespace {

// One character of a UTF-8 text: its code point and the bytes that spell it.
struct Char {
    char32_t code;
    std::string_view text;
};

// Splits a UTF-8 text into characters. A byte that does not start a well-formed
// sequence stands for itself as a Latin-1 character.
std::vector<Char> characters(std::string_view s) {
    std::vector<Char> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t code = b;
        if (len > 1 && i + len <= s.size()) {
            code = len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
            for (std::size_t k = 1; k < len; ++k) {
                const auto c = static_cast<unsigned char>(s[i + k]);
                if ((c & 0xC0) != 0x80) {
                    len = 0;
                    break;
                }
                code = (code << 6) | (c & 0x3F);
            }
        } else if (len > 1) {
            len = 0;
        }
        if (len == 0) {
            out.push_back({b, s.substr(i, 1)});
            ++i;
        } else {
            out.push_back({code, s.substr(i, len)});
            i += len;
        }
    }
    return out;
}

// The character as it is shown in a message (a stray byte as its Latin-1 character).
std::string shown(const Char& c) {
    if (c.code < 0x80 || c.text.size() > 1) return std::string(c.text);
    std::string out;
    out += static_cast<char>(0xC0 | (c.code >> 6));
    out += static_cast<char>(0x80 | (c.code & 0x3F));
    return out;
}

bool isLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

// A character passes when it is in the allowed set (letters in either case) or
// its code is 192 or above (accented letters and other non-ASCII characters).
bool charsIn(std::string_view text, std::string_view allowed) {
    for (const Char& c : characters(text)) {
        if (c.code >= 192) continue;
        if (c.code < 0x80) {
            char ch = static_cast<char>(c.code);
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
            if (allowed.find(ch) != std::string_view::npos) continue;
        }
        setMsgBox(format("%@%@", "Invalid character: ", shown(c)));
        return false;
    }
    return true;
}

// A fixed shape of `length` characters, each passing `fits(position, character)`.
template <class Fits>
bool shapeValid(std::string_view text, std::size_t length, Fits fits, const char* lengthMessage,
                const char* formatMessage) {
    const std::vector<Char> chars = characters(text);
    if (chars.size() != length) {
        setMsgBox(lengthMessage);
        return false;
    }
    for (std::size_t i = 0; i < chars.size(); ++i)
        if (!fits(i, chars[i].code)) {
            setMsgBox(formatMessage);
            return false;
        }
    return true;
}

bool negativeAllowed(int subType, bool hasSource, bool spouseField) {
    if (subType == subTypeNegative || subType == subTypePercentageNegative) return true;
    // A calculated field may be negative; a calculated spouse field only while
    // it is calculated from the other return.
    return hasSource && (!spouseField || taxpayerNumber == 2);
}

bool amountValid(std::string_view prepared, bool allowNegative, const char* notNumber, const char* negative,
                 const char* tooLarge) {
    if (!isNumeric(prepared)) {
        setMsgBox(notNumber);
        return false;
    }
    const double v = doubleValue(prepared);
    if (std::fabs(v) > largestExactAmount) {
        setMsgBox(tooLarge + formatNumber(largestExactAmount, 2) + ".");
        return false;
    }
    if (!allowNegative && v < 0) {
        setMsgBox(negative);
        return false;
    }
    return true;
}

bool rangeValid(std::string_view text, int low, int high, const char* notNumber, const char* outOfRange) {
    if (!isNumeric(text)) {
        setMsgBox(notNumber);
        return false;
    }
    const int v = intValue(text);
    if (v < low || v > high) {
        setMsgBox(outOfRange);
        return false;
    }
    return true;
}

// A character taken as a digit: its value, 0 for anything else.
int digitAt(std::string_view s, std::size_t i) { return i < s.size() && isDigit(s[i]) ? s[i] - '0' : 0; }

int doubledDigitSum(int d) { return (2 * d) / 10 + (2 * d) % 10; }

// The number's last digit is the check digit worked out from the others; if not, says it is not valid.
bool checkDigitValid(std::string_view text, int computed, const char* message) {
    if (computed != digitAt(text, text.size() - 1)) {
        setMsgBox(message);
        return false;
    }
    return true;
}

// The box of the same date as a day, month or year box: the name with its
// last "day", "month" or "year" put for another ("DOB_day" and "DOB_month",
// "day_child1" and "month_child1"); null when the copy has none.
FieldData* dateSibling(const FieldData* field, std::string_view part, std::string_view other) {
    if (!field->parent) return nullptr;
    std::string name(field->fieldName);
    const std::size_t at = name.rfind(part);
    if (at == std::string::npos) return nullptr;
    name.replace(at, part.size(), other);
    return field->parent->field(name);
}

int daysInMonth(int month, int year) {
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month != 2) return days[month - 1];
    // With its year box empty February may have its 29th day.
    return year == 0 || (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 29 : 28;
}

// A date's day within its month (and February within its year), where the
// other boxes of the date are filled in. The typed box is read from `typed`.
bool dayInMonth(const FieldData* field, std::string_view part, std::string_view typed) {
    auto other = [&](std::string_view name) -> int {
        if (name == part) return intValue(typed);
        const FieldData* f = dateSibling(field, part, name);
        // A date with no year box (the date of entry into Canada) is a date of the tax year.
        if (!f) return name == "year" ? currTaxYear : 0;
        if (f->blankIsTaxYear && f->value.empty()) return currTaxYear;
        return f->fieldType != fieldTypeYear2d ? static_cast<int>(f->numValue) : 0;
    };
    const int day = other("day"), month = other("month"), year = other("year");
    if (day == 0 || month < 1 || month > 12 || day <= daysInMonth(month, year)) return true;
    if (part == "day") setMsgBox("Not a valid day.");
    else if (part == "month") setMsgBox("Not a valid month for day " + std::to_string(day) + ".");
    else setMsgBox("Not a valid year for February " + std::to_string(day) + ".");
    return false;
}

// A day, month or year box's text within the date the other boxes make.
bool dateValid(const FieldData& field, std::string_view text) {
    switch (field.fieldType) {
        case fieldTypeYear: return dayInMonth(&field, "year", text);
        case fieldTypeMonth: return dayInMonth(&field, "month", text);
        case fieldTypeDay: return dayInMonth(&field, "day", text);
        default: return true;
    }
}

// The copy whose rule judges the entry: the copy that holds the field, which
// is the copy shown in the editor; the shown copy for a field of no copy.
FormData* ruleCopy(FieldData* field) { return field->parent ? field->parent : shownCopy(); }

// The box lengths of the data folder in use, read once (again only when the folder moves).
struct BoxLengths {
    std::unordered_map<std::string, std::size_t> byField;  // "FORM<TAB>field"
    std::size_t longest = 0;
};

// The selection lists of the data folder in use, by form and then by field,
// read once (again only when the folder moves).
using SelectionLists = std::map<std::string, std::map<std::string, WordList, std::less<>>, std::less<>>;

const SelectionLists& selectionLists() {
    static std::string folder;
    static SelectionLists lists;
    if (folder != dataFolder()) {
        folder = dataFolder();
        lists.clear();
        for (const auto& [key, choices] : boxList("lists.lst")) {
            const std::size_t tab = key.find('\t');
            WordList& words = lists[key.substr(0, tab)][key.substr(tab + 1)];
            std::istringstream in(choices);
            for (std::string word; std::getline(in, word, ',');) words.words.push_back(word);
        }
    }
    return lists;
}

const BoxLengths& boxLengths() {
    static std::string folder;
    static BoxLengths lengths;
    if (folder != dataFolder()) {
        folder = dataFolder();
        lengths = BoxLengths();
        // Read straight into the lengths: the list's texts are not kept.
        readBoxList("lengths.lst", [](std::string_view key, std::string_view text) {
            const std::size_t n = static_cast<std::size_t>(std::max(intValue(text), 0));
            lengths.byField.insert_or_assign(std::string(key), n);
            lengths.longest = std::max(lengths.longest, n);
        });
    }
    return lengths;
}

}  // namespace

std::size_t boxLengthOf(std::string_view form, std::string_view field) {
    const BoxLengths& lengths = boxLengths();
    if (lengths.byField.empty()) return lengths.longest;
    std::string key(form);
    key += '\t';
    key += field;
    auto it = lengths.byField.find(key);
    return it == lengths.byField.end() ? lengths.longest : it->second;
}

std::size_t boxLength(const FieldData& field) {
    if (field.fieldType == fieldTypeMoney || field.fieldType == fieldTypeNumber || field.fieldType == fieldTypePercent)
        return 0;
    return field.parent ? field.parent->rulesOf(field).boxLength : boxLengths().longest;
}

bool boxLengthValid(const FieldData& field, std::string_view text) {
    const std::size_t most = boxLength(field);
    if (most == 0 || charCount(text) <= most) return true;
    setMsgBox("The text is longer than the " + std::to_string(most) + " characters its box holds.");
    return false;
}

const WordList* selectionList(std::string_view form, std::string_view field) {
    const SelectionLists& lists = selectionLists();
    auto byForm = lists.find(form);
    if (byForm == lists.end()) return nullptr;
    auto it = byForm->second.find(field);
    return it == byForm->second.end() ? nullptr : &it->second;
}

const WordList* wordListOf(const FieldData& field) { return field.parent ? field.parent->rulesOf(field).list : nullptr; }

std::string listSpelling(const WordList* list, std::string_view text) {
    if (list)
        for (const std::string& word : list->words)
            if (equalsIgnoreCase(word, text)) return word;
    return std::string(text);
}

bool listValid(const FieldData& field, std::string_view text) {
    const WordList* list = wordListOf(field);
    if (!list || text.empty() || std::find(list->words.begin(), list->words.end(), text) != list->words.end())
        return true;
    if (!list->refusal.empty()) {
        setMsgBox(list->refusal);
        return false;
    }
    std::string words;
    for (const std::string& word : list->words) words += word + (&word == &list->words.back() ? " " : ", ");
    setMsgBox("The value can only be " + words + "or blank.");
    return false;
}

bool storedValueFits(const FieldData& field, std::string& message) {
    if (field.value.empty()) return true;
    KeptMessage kept;
    // A date that does not hold is named once, on its day. A list's word is
    // what the box shows (a number list shows its number as the list spells
    // it); a text outside the list is named by the list, which says more than
    // its length.
    // The text shown is written only for a field that has a list.
    const bool ok = (field.fieldType != fieldTypeDay || dateValid(field, field.value)) &&
                    (!wordListOf(field) || listValid(field, field.dispValue())) &&
                    (!field.parent || field.parent->valueValid(field, field.value)) && boxLengthValid(field, field.value);
    if (!ok) message = kept.text();
    return ok;
}

bool FieldData::validate() { return validate_call(this); }

bool validate_call(FieldData* field) {
    if (!field) return false;
    if (!enterValid(field) || !listValid(*field, validValue)) return false;
    FormData* copy = ruleCopy(field);
    if (copy && !validValue.empty() && !copy->valueValid(*field, validValue)) return false;
    if ((field->fieldType == fieldTypeMoney || field->fieldType == fieldTypeNumber) && !validValue.empty())
        validValue = strip(validValue, groupSep);
    if (copy && !copy->form_validate(field)) return false;
    // Last, so that the form's own rule, which says more, is the one shown.
    return boxLengthValid(*field, validValue);
}

std::string canonicalEntry(const FieldData* field, std::string_view text) {
    if (!field) return std::string(text);
    if (field->fieldType == fieldTypeSIN) return strip(strip(text, " "), "-");
    if (field->fieldType == fieldTypeText && field->fieldSubType == subTypePostalCode) {
        std::string code = strip(strip(text, " "), "-");
        for (char& c : code)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return code;
    }
    return field->parent ? field->parent->storedText(*field, text) : std::string(text);
}

bool fileValueValid(FieldData* field, std::string_view text, std::string& message) {
    if (!field || text.empty()) return true;
    KeptMessage kept;
    bool ok = true;
    if (field->fieldType != fieldTypeText) {
        const std::string typed = validValue;
        validValue = std::string(text);
        ok = typeValid(field);
        // A figure the form's own rule bounds is left to that rule whatever
        // its sign: a negative one outside the bounds opens as saved, as one
        // above them does, and the review names both with the rule's words.
        if (!ok && text.starts_with('-') && field->parent) {
            KeptMessage signDropped;
            validValue = std::string(text.substr(1));
            ok = typeValid(field) && !field->parent->valueValid(*field, text);
        }
        validValue = typed;
    }
    // Longer than its own box is for the review to name; a text of more than a
    // thousand characters no version's boxes ever took.
    constexpr std::size_t mostEverTyped = 1000;
    if (ok && boxLength(*field) != 0 && charCount(text) > mostEverTyped) {
        setMsgBox("The text is longer than the " + std::to_string(mostEverTyped) + " characters any box takes.");
        ok = false;
    }
    if (!ok) message = kept.text();
    return ok;
}

bool enterValid(FieldData* field) { return typeValid(field) && dateValid(*field, validValue); }

bool typeValid(FieldData* field) {
    const std::string& text = validValue;
    const int sub = field->fieldSubType;
    const bool hasSource = !field->calculationLocal.srcField.empty();
    const bool spouse = field->spouse_field;
    switch (field->fieldType) {
        case fieldTypeText: return textValid(text, sub);
        case fieldTypeMoney: return moneyValid(text, sub, hasSource, spouse);
        case fieldTypeNumber: return numberValid(text, sub, hasSource, spouse);
        case fieldTypePercent: return percentValid(text, sub, hasSource, spouse);
        case fieldTypeSIN: return SINValid(text);
        case fieldTypeYear: return yearValid(text);
        case fieldTypeYear2d: return year2dValid(text);
        case fieldTypeMonth: return monthValid(text);
        case fieldTypeDay: return dayValid(text);
        case fieldTypeNISAPIN: return NISAPINValid(text);
        case fieldTypePartnerNum: return PartnerNumValid(text);
        case fieldTypePartnerNumDual: return PartnerNumDualValid(text);
        case fieldTypeString:
        case fieldTypePhone:
        default: return true;
    }
}

bool textValid(std::string_view text, int subType) {
    if (!text.empty() && text.front() == ' ') {
        setMsgBox("Can't have leading space.");
        return false;
    }
    if (!text.empty() && text.front() == '.') {
        setMsgBox("Can't have leading period.");
        return false;
    }
    switch (subType) {
        case subTypeName: return nameValid(text);
        case subTypeSpouseName: return spouseNameValid(text);
        case subTypeStreet: return streetValid(text);
        case subTypeCity: return cityValid(text);
        case subTypePostalCode: return postalCodeValid(text);
        case subTypeFreeText: return true;
        default: return charValid(text);
    }
}

bool charValid(std::string_view text) { return charsIn(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 -'./&(),"); }
bool nameValid(std::string_view text) { return charsIn(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ -'."); }
bool spouseNameValid(std::string_view text) { return charsIn(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ -'."); }
bool streetValid(std::string_view text) { return charsIn(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 -'./"); }
bool cityValid(std::string_view text) { return charsIn(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 -'."); }

// Letter, digit, letter, digit, letter, digit.
bool postalCodeValid(std::string_view text) {
    return shapeValid(
        text, 6, [](std::size_t i, char32_t c) { return i % 2 == 0 ? isLetter(c) : isDigit(c); },
        "Postal Code must be six characters (letter, digit, letter, digit, letter, digit).",
        "Postal Code must be a letter, a digit, a letter, a digit, a letter and a digit, such as K1A 0B1.");
}

// Two letters, then seven digits.
bool PartnerNumValid(std::string_view text) {
    return shapeValid(
        text, 9, [](std::size_t i, char32_t c) { return i < 2 ? isLetter(c) : isDigit(c); },
        "Partnership Number must be nine digits.", "The format of Partnership Number must be AANNNNNNN.");
}

// Two letters or digits, then seven digits.
bool PartnerNumDualValid(std::string_view text) {
    return shapeValid(
        text, 9, [](std::size_t i, char32_t c) { return i < 2 ? isLetter(c) || isDigit(c) : isDigit(c); },
        "Partnership Number must be nine digits.",
        "The format of Partnership Number must be AANNNNNNN or NNNNNNNNN.");
}

bool moneyValid(std::string_view text, int subType, bool hasSource, bool spouseField) {
    return amountValid(strip(text, groupSep), negativeAllowed(subType, hasSource, spouseField),
                       "Amount must be a number.", "Amount in this field can't be negative.",
                       "Amount can't be larger than ");
}

bool numberValid(std::string_view text, int subType, bool hasSource, bool spouseField) {
    return amountValid(strip(text, groupSep), negativeAllowed(subType, hasSource, spouseField),
                       "Field must be a number.", "Number in this field can't be negative.",
                       "Number can't be larger than ");
}

bool percentValid(std::string_view text, int subType, bool hasSource, bool spouseField) {
    return amountValid(strip(strip(text, "%"), groupSep), negativeAllowed(subType, hasSource, spouseField),
                       "Field must be a number.", "Number in this field can't be negative.",
                       "Number can't be larger than ");
}

bool yearValid(std::string_view text) {
    return rangeValid(text, 1000, 9999, "Year must be a number.", "Not a valid year.");
}

bool year2dValid(std::string_view text) {
    return rangeValid(text, 0, 99, "Year must be a number.", "Not a valid year (last 2 digits).");
}

bool monthValid(std::string_view text) {
    return rangeValid(text, 1, 12, "Month must be a number.", "Not a valid month.");
}

bool dayValid(std::string_view text) { return rangeValid(text, 1, 31, "Day must be a number.", "Not a valid day."); }

int mod10(std::string_view text) {
    std::string s(text);
    if (s.size() < 9) s.insert(0, 9 - s.size(), '0');
    int sum = 0;
    for (std::size_t i = 0; i < 8; ++i) sum += i % 2 == 1 ? doubledDigitSum(digitAt(s, i)) : digitAt(s, i);
    return (10 - sum % 10) % 10;
}

int mod10_1(std::string_view text) {
    int sum = 0;
    // Leftwards from the digit before the last, every other digit doubled, starting with that one.
    for (std::size_t k = 0; k + 1 < text.size(); ++k) {
        const std::size_t i = text.size() - 2 - k;
        sum += k % 2 == 0 ? doubledDigitSum(digitAt(text, i)) : digitAt(text, i);
    }
    return (10 - sum % 10) % 10;
}

bool SINValid(std::string_view text) {
    const std::string s = strip(text, "-");
    if (!isNumeric(s)) {
        setMsgBox("SIN must be a number.");
        return false;
    }
    const std::size_t n = charCount(s);
    if (n > 9 || n < 2) {
        setMsgBox("SIN must be 9 digits long.");
        return false;
    }
    return checkDigitValid(s, mod10(s), "SIN is not valid: check its nine digits.");
}

bool NISAPINValid(std::string_view text) {
    if (!isNumeric(text)) {
        setMsgBox("AgriStability and AgriInvest Programs PIN must be a number.");
        return false;
    }
    if (charCount(text) != 8) {
        setMsgBox("AgriStability and AgriInvest Programs PIN must be 8 digits long.");
        return false;
    }
    return checkDigitValid(text, mod10_1(text),
                           "AgriStability and AgriInvest Programs PIN is not valid: check its eight digits.");
}

bool checkID() {
    auto id = [](const char* field) { return getFieldValue(field, "ID", 0); };
    bool marital = false;
    for (const char* f : {"married", "common_law", "widowed", "divorced", "separated", "single"})
        if (!id(f).isEmptyText()) marital = true;
    if (!marital) {
        services().setNamedSpan("marital_status");
        setMsgBox("Please select your marital status on Dec. 31.");
        return false;
    }
    if (id("DOB_year").intValue() == 0 && id("DOB_month").intValue() == 0 && id("DOB_day").intValue() == 0) {
        services().setNamedSpan("date_of_birth");
        setMsgBox("Please enter your date of birth.");
        return false;
    }
    if (id("dec31_province").isEmptyText()) {
        services().setNamedSpan("province");
        setMsgBox("Please enter your province of residence on Dec. 31.");
        return false;
    }
    return true;
}

bool validateField() {
    services().closeReview();
    return validateField1();
}

bool validateField1() {
    validationError = false;
    if (!services().validateField()) validationError = true;
    return !validationError;
}

}  // namespace qm
