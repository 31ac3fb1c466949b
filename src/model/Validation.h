// Checking typed text before it is stored: by the field's type and subtype,
// then by the form's own rule. Every check that refuses shows its message with
// setMsgBox and answers false. Characters are counted and checked as Unicode
// characters, never as bytes, so accented names pass where letters are allowed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class FieldData;

// The last validation failed (set by the editor and by validateField/validateField1).
extern bool validationError;

// Runs the check of the field's type on validValue, holds it to the field's
// list (listValid) and to the rule of its value alone (FormData::valueValid),
// removes group separators from validValue for money and number fields, then
// runs the form's own rule, then holds the text to its box's length
// (boxLengthValid).
bool validate_call(FieldData* field);
// The check of the field's type and subtype on validValue, then a day, month
// or year within the date the field's other boxes make (a date with no year
// box is a date of the tax year).
bool enterValid(FieldData* field);
// The check of the field's type and subtype alone.
bool typeValid(FieldData* field);

// A list a field's value is held to: the words it can be besides blank, in
// their own spelling, and what a text outside them is told ("" for the shared
// wording, which names the words).
struct WordList {
    std::vector<std::string> words;
    std::string refusal;
};

// The choices of the selection list a page of the form shows the field in
// (the page generator's "Forms/lists.lst"); null for a field shown in none.
const WordList* selectionList(std::string_view form, std::string_view field);
// The list the field's value is held to (FormData::wordList); null for none.
const WordList* wordListOf(const FieldData& field);
// The word of the list the text is, case aside, in the list's own spelling;
// the text as it stands when it is none of them, or there is no list.
std::string listSpelling(const WordList* list, std::string_view text);
// The text is blank or a word of the field's list as the list spells it; if
// not, says so with setMsgBox. Entry holds a typed value to it, and the review
// a value read from a file, which opens as it was saved.
bool listValid(const FieldData& field, std::string_view text);

// The stored form of a typed entry: a social insurance number without the
// blanks or dashes people group its digits with, a postal code without its
// middle blank or dash and in capitals. Any other entry is stored as its form
// keeps it (FormData::storedText: a word of the field's list as the list
// spells it).
std::string canonicalEntry(const FieldData* field, std::string_view text);

// Checks a value read from a file (a tax file, last year's file) with the
// rules of entry a file saved by any version has kept: the check of the
// field's type and subtype for amounts, numbers, percentages, dates and
// identification numbers (a negative figure passes where the form's own rule,
// FormData::valueValid, refuses it: that rule is the review's to name), and a
// text of at most a thousand characters. Texts
// keep every character they were saved with (the characters a person may type
// do not bound what a saved text holds); the form's own rule needs the rest of
// the return, which is not read yet; a date against its other boxes and a text
// against its own box or its list are left to storedValueFits, so that a file saved before
// those rules opens and the review names what to correct. Nothing is shown:
// false with the message in `message`.
bool fileValueValid(FieldData* field, std::string_view text, std::string& message);
// The stored value of the field keeps the rules of entry that weigh it against
// its list, the rule of its value alone (FormData::valueValid) and its box
// and, for a day, against its date's month and year: false with the message
// in `message`.
bool storedValueFits(const FieldData& field, std::string& message);

// The most characters a text typed into the field can have: what its boxes on
// the form pages take (the list written with the pages, "FORM<TAB>field<TAB>N"
// a line, in the data folder). A field with no box is held to the longest box
// of all; 0 (no limit) without the list, and for amounts, numbers and
// percents, whose own checks hold them (their written form carries group
// separators that the box does not count).
std::size_t boxLength(const FieldData& field);
// The same by the form's and the field's names, looked up in the list (the
// longest box for a field the list does not name).
std::size_t boxLengthOf(std::string_view form, std::string_view field);
// The text is within the field's box; if not, says so with setMsgBox.
bool boxLengthValid(const FieldData& field, std::string_view text);

// Text: no leading blank or period, then the character check of the subtype.
bool textValid(std::string_view text, int subType);
bool charValid(std::string_view text);
bool nameValid(std::string_view text);
bool spouseNameValid(std::string_view text);
bool streetValid(std::string_view text);
bool cityValid(std::string_view text);
bool postalCodeValid(std::string_view text);

// Amounts: numeric, and not negative unless the subtype or the field's
// calculation allows it.
bool moneyValid(std::string_view text, int subType, bool hasSource, bool spouseField);
bool numberValid(std::string_view text, int subType, bool hasSource, bool spouseField);
bool percentValid(std::string_view text, int subType, bool hasSource, bool spouseField);

bool SINValid(std::string_view text);
bool yearValid(std::string_view text);
bool year2dValid(std::string_view text);
bool monthValid(std::string_view text);
bool dayValid(std::string_view text);
bool NISAPINValid(std::string_view text);
bool PartnerNumValid(std::string_view text);
bool PartnerNumDualValid(std::string_view text);

// Check digit of a social insurance number (shorter texts padded with leading zeros to nine).
int mod10(std::string_view text);
// Check digit of a programme participant number (Luhn from the right).
int mod10_1(std::string_view text);

// The identification form of the current return has a marital status, a date
// of birth and a province of residence; otherwise marks the block and says so.
bool checkID();

// Commits the value being typed in the editor before a command acts: true when
// it was accepted. validateField also closes the review window.
bool validateField();
bool validateField1();

}  // namespace qm
