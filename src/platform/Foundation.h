// Text, number and date semantics the whole program relies on, written once.
// Nothing here depends on the process locale.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Reads the decimal number at the start of a text: leading blanks, an optional
// sign, digits with "." as the decimal point, an optional exponent. Reading stops
// at the first character that does not fit; a text that does not begin with a
// number reads as 0. Hex, inf and nan are not numbers.
double doubleValue(std::string_view text);

// The largest amount held exactly to the cent, through reading, rounding and
// showing: 9,999,999,999,999.99. Entries above it are refused.
inline constexpr double largestExactAmount = 9999999999999.99;

// A double as a whole number, truncated toward zero and clamped to the range
// of the type (NaN gives 0), so no conversion ever overflows.
template <class Int> Int clampedInteger(double x);

// The integer at the start of a text (leading blanks, sign, digits), 0 when none;
// clamped to the 32-bit range.
int intValue(std::string_view text);

// "%f": six decimals, "." as the decimal point.
std::string formatF(double x);
// "%.Nf" for N decimals, "." as the decimal point.
std::string formatFixed(double x, int decimals);
// The same text as formatFixed, held in the object itself: for the paths that
// run for every recalculated field and must not allocate.
class FixedText {
public:
    FixedText(double x, int decimals);
    std::string_view view() const { return {text_ + start_, size_}; }
    // The double the text reads back as (doubleValue of it), when it was known
    // while writing the text, so a reader need not parse the text again.
    std::optional<double> reading() const { return reading_; }

private:
    char text_[400];
    std::size_t start_ = 0, size_ = 0;
    std::optional<double> reading_;
};
// "%.0f".
inline std::string formatF0(double x) { return formatFixed(x, 0); }
// A number as a number object describes itself: shortest text that reads back
// the same value ("12.5", "100", "-0.25").
std::string describeNumber(double x);

// round(x * 10^n) / 10^n, halves away from zero, in double arithmetic.
double roundTo(double x, int decimals);

// Integer zero-padded to at least `width` digits ("0000", "00", "00000000").
std::string zeroPad(double x, int width);

// The group and decimal separators in use. They are set when the work book
// opens; amounts are formatted and parsed with the same pair.
extern std::string groupSep;
extern std::string decimalSep;

// The "#,##0" pattern family: integer digits grouped by threes with groupSep,
// at least one integer digit, `decimals` digits after decimalSep, "-" before a
// negative number. The number must already be rounded to `decimals`.
class NumberFormatter {
public:
    // Accepts "#,##0" optionally followed by "." and a run of "0".
    void setFormat(std::string_view pattern);
    std::string stringFromNumber(double x) const;

private:
    int decimals_ = 0;
};

// "#,##0" when decimals <= 0, else "#,##0." and `decimals` zeros.
std::string formatNumber(double x, int decimals);
// formatNumber written over `out`, reusing its storage.
void formatNumberInto(std::string& out, double x, int decimals);

// Case-insensitive comparison of ASCII letters (other bytes compare as is).
int caseInsensitiveCompare(std::string_view a, std::string_view b);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

// Removes every occurrence of `what` from `text`.
std::string strip(std::string_view text, std::string_view what);
// strip in place.
void stripInPlace(std::string& text, std::string_view what);
// The parts of a text between separators, empty parts kept ("a,,b" gives
// "a", "", "b"; a text without the separator gives itself).
std::vector<std::string> splitText(std::string_view text, std::string_view separator);
// Trims blanks, tabs and line ends at both ends.
std::string trim(std::string_view text);
// The parts that are not blank, each trimmed, joined by single blanks ("" when
// every part is blank): a person's name put together from its parts.
std::string joinNonBlank(std::initializer_list<std::string_view> parts);
// The text trimmed and in brackets, as a part of joinNonBlank: "" when it is
// blank, so that no empty brackets stand in the joined text.
std::string bracketed(std::string_view text);

// Number of characters (code points) of a UTF-8 text.
std::size_t charCount(std::string_view utf8);

// A message text as shown: "%%" becomes "%", everything else is literal, so a
// "%" that comes from a file name or an entry can never garble it.
std::string messageText(std::string_view text);
// The inverse: a path or an entry put into a message so that it shows as it
// stands ("%" doubled).
std::string literalText(std::string_view text);

// The text with a to z in capitals (other bytes unchanged).
std::string upperCase(std::string_view text);

// printf-style formatting in the C locale for the program's own format texts.
// "%@" takes a text argument. Only %@ %s %d %i %f %.Nf %0Nd %% are used.
std::string format(const char* fmt);
template <class... Args> std::string format(const char* fmt, const Args&... args);

// Civil dates. A date is the day number of 00:00 in the eastern time zone
// (days since 1970-01-01). Months and days out of range roll over as a
// calendar does (month 13 is January of the next year, 30 February is 2 March).
std::int64_t DateSerial(int year, int month, int day);
void civilFromDays(std::int64_t days, int& year, int& month, int& day);
bool isDate(int year, int month, int day);
// Today's date in the eastern time zone (EST, UTC-5, as the program's zone is named).
std::int64_t today();

template <class Int> Int clampedInteger(double x) {
    if (!(x == x)) return 0;
    constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
    // The largest double below the type's maximum plus one.
    constexpr double high = -low;
    if (x <= low) return std::numeric_limits<Int>::min();
    if (x >= high) return std::numeric_limits<Int>::max();
    return static_cast<Int>(x);
}

namespace detail {
// An argument as the format call holds it: a text is seen where it stands,
// never copied (the arguments outlive the call).
struct FormatArg {
    enum Kind { Text, Int, Double } kind;
    std::string_view text;
    long long i = 0;
    double d = 0;
    FormatArg(const std::string& s) : kind(Text), text(s) {}
    FormatArg(std::string_view s) : kind(Text), text(s) {}
    FormatArg(const char* s) : kind(Text), text(s ? s : "") {}
    FormatArg(int v) : kind(Int), i(v) {}
    FormatArg(long v) : kind(Int), i(v) {}
    FormatArg(long long v) : kind(Int), i(v) {}
    FormatArg(unsigned v) : kind(Int), i(v) {}
    FormatArg(unsigned long v) : kind(Int), i(static_cast<long long>(v)) {}
    FormatArg(double v) : kind(Double), d(v) {}
};
std::string formatArgs(const char* fmt, const FormatArg* args, std::size_t n);
}  // namespace detail

template <class... Args> std::string format(const char* fmt, const Args&... args) {
    const detail::FormatArg list[] = {detail::FormatArg(args)...};
    return detail::formatArgs(fmt, list, sizeof...(Args));
}

}  // namespace qm
