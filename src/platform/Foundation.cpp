#include "platform/Foundation.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>

namespace qm {

std::string groupSep = ",";
std::string decimalSep = ".";

namespace {

// The powers of ten a double holds exactly.
constexpr double exactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::uint64_t wholePowersOfTen[] = {1ULL,
                                              10ULL,
                                              100ULL,
                                              1000ULL,
                                              10000ULL,
                                              100000ULL,
                                              1000000ULL,
                                              10000000ULL,
                                              100000000ULL,
                                              1000000000ULL,
                                              10000000000ULL,
                                              100000000000ULL,
                                              1000000000000ULL,
                                              10000000000000ULL,
                                              100000000000000ULL,
                                              1000000000000000ULL,
                                              10000000000000000ULL,
                                              100000000000000000ULL,
                                              1000000000000000000ULL};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// One pass over the text gathers its digits as a whole number and counts its
// decimals (trailing zeros of the decimals change nothing and are left out).
// Where that number is at most 2^53 and there are at most 22 decimals, both it
// and the power of ten are exact doubles, so one division gives the correctly
// rounded value: the same double the general parser gives, which reads the rest.
double doubleValue(std::string_view t) {
    const char* p = t.data();
    const char* const end = p + t.size();
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    const char* const start = p;
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '+' || *p == '-')) ++p;
    std::uint64_t whole = 0;
    int significant = 0, decimals = 0, zeros = 0;
    bool plain = true;
    std::size_t digits = 0;
    // A digit joins the whole number after the zeros held back before it.
    auto take = [&](int d) {
        if (whole == 0) {
            whole = static_cast<std::uint64_t>(d);
            significant = d != 0 ? 1 : 0;
        } else if ((significant += zeros + 1) > 18) {
            plain = false;
        } else {
            whole = whole * wholePowersOfTen[zeros + 1] + static_cast<std::uint64_t>(d);
        }
    };
    for (; p < end && isDigit(*p); ++p, ++digits) take(*p - '0');
    if (p < end && *p == '.') {
        for (++p; p < end && isDigit(*p); ++p, ++digits) {
            if (*p == '0') {
                ++zeros;
                continue;
            }
            take(*p - '0');
            decimals += zeros + 1;
            zeros = 0;
        }
    }
    if (digits == 0) return 0.0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < end && (*q == '+' || *q == '-')) ++q;
        const char* const expStart = q;
        while (q < end && isDigit(*q)) ++q;
        if (q > expStart) {
            p = q;
            plain = false;
        }
    }
    if (plain && whole <= (std::uint64_t{1} << 53) && decimals <= 22) {
        const double v = static_cast<double>(whole) / exactPowersOfTen[decimals];
        return negative ? -v : v;
    }
    std::string_view num(start, static_cast<std::size_t>(p - start));
    if (num[0] == '+') num.remove_prefix(1);
    double v = 0;
    auto res = std::from_chars(num.data(), num.data() + num.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        return (num[0] == '-') ? -HUGE_VAL : HUGE_VAL;
    }
    return v;
}

int intValue(std::string_view t) {
    std::size_t i = 0, n = t.size();
    while (i < n && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    bool neg = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    long long v = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') {
        v = v * 10 + (t[i++] - '0');
        if (v > 1LL << 40) v = 1LL << 40;
    }
    if (neg) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

namespace {

// The digits of n written from the right, ending at `end`, two at a time and
// zero-padded to at least `width` of them; where they start.
[[gnu::always_inline]] inline char* writeDigits(char* end, std::uint64_t n, int width) {
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char* p = end;
    while (n >= 100 || width > 2) {
        p -= 2;
        std::memcpy(p, pairs + 2 * (n % 100), 2);
        n /= 100;
        width -= 2;
    }
    if (n >= 10 || width == 2) {
        p -= 2;
        std::memcpy(p, pairs + 2 * n, 2);
    } else {
        *--p = static_cast<char>('0' + n);
    }
    return p;
}

// The "%.Nf" text of a finite double written without the general formatter,
// for up to 9 decimals and texts whose digits make at most a 64-bit number (every
// amount): the double's exact value times 10^N, rounded half to even as
// printf rounds, in 128-bit integer arithmetic; with the double the text reads
// back as. NO when out of that range.
bool writeFixed(char (&out)[400], std::size_t& start, std::size_t& size, std::optional<double>& reading, double x,
                int decimals) {
    if (decimals < 0 || decimals > 9) return false;
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) return false;
    int exponent = -1074;  // |x| = mantissa * 2^exponent
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    if (exponent > 0) return false;  // 2^53 and more: the general formatter
    // Where |x| * 10^N comes out a whole number below 2^52 in double arithmetic, the
    // exact product is within a quarter of it, so that number is the rounded one.
    const double product = std::fabs(x) * exactPowersOfTen[decimals];
    const bool wholeProduct = product < 0x1p52 && static_cast<double>(static_cast<std::uint64_t>(product)) == product;
    __extension__ using Wide = unsigned __int128;
    const Wide scaled = wholeProduct ? 0 : static_cast<Wide>(mantissa) * wholePowersOfTen[decimals];
    Wide whole = wholeProduct ? static_cast<Wide>(static_cast<std::uint64_t>(product)) : 0;
    if (!wholeProduct && exponent > -128) {
        const int shift = -exponent;
        whole = scaled >> shift;
        if (shift > 0) {
            const Wide rest = scaled - (whole << shift);
            const Wide half = static_cast<Wide>(1) << (shift - 1);
            if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
        }
    }  // else below 2^-55: rounds to 0
    if (whole >> 64) return false;
    std::uint64_t n = static_cast<std::uint64_t>(whole);
    // The text reads back as n / 10^N, correctly rounded: one division of two exact doubles.
    if (n <= (std::uint64_t{1} << 53)) {
        const double back = static_cast<double>(n) / exactPowersOfTen[decimals];
        reading = bits >> 63 ? -back : back;
    }
    // The decimals (zero-padded), the point, the integer part, written where they
    // end up, at the end of the first 32 characters: at most 22 characters, 20
    // digits, the point and the sign.
    char* p = out + 32;
    if (decimals > 0) {
        p = writeDigits(p, n % wholePowersOfTen[decimals], decimals);
        *--p = '.';
    }
    p = writeDigits(p, n / wholePowersOfTen[decimals], 1);
    if (bits >> 63) *--p = '-';  // printf keeps the sign of a negative that rounds to zero
    start = static_cast<std::size_t>(p - out);
    size = 32 - start;
    return true;
}

}  // namespace

FixedText::FixedText(double x, int decimals) {
    if (writeFixed(text_, start_, size_, reading_, x, decimals)) return;
    std::string_view special = std::isnan(x) ? "nan" : !std::isinf(x) ? "" : x < 0 ? "-inf" : "inf";
    if (!special.empty()) {
        size_ = special.copy(text_, special.size());
        return;
    }
    // printf prints a negative zero as "-0"; so does this.
    auto res = std::to_chars(text_, text_ + sizeof text_, x, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    size_ = res.ec == std::errc() ? static_cast<std::size_t>(res.ptr - text_) : 0;
}

std::string formatFixed(double x, int decimals) { return std::string(FixedText(x, decimals).view()); }

std::string formatF(double x) { return formatFixed(x, 6); }

std::string describeNumber(double x) {
    if (x == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x);
    std::string s(buf, res.ptr);
    // Prefer plain notation for the magnitudes amounts have.
    if (s.find('e') != std::string::npos && std::fabs(x) >= 1e-6 && std::fabs(x) < 1e15) {
        s = formatFixed(x, 10);
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

double roundTo(double x, int decimals) {
    // The powers of ten an amount uses, exact as pow gives them.
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    double p = decimals >= 0 && decimals <= 10 ? powers[decimals] : std::pow(10.0, decimals);
    return std::round(x * p) / p;
}

double roundShown(std::string_view text, double number, int decimals) {
    if (decimals < 0 || decimals > 15) return roundTo(number, decimals);
    // Below 10^9 steps a double is within 10^-6 of a step of the decimal it was read
    // from: a number farther than that from a half step is no half in decimal either,
    // and its text need not be read.
    const double steps = std::fabs(number) * exactPowersOfTen[decimals];
    if (steps < 1e9 && std::fabs(steps - std::floor(steps) - 0.5) > 1e-6) return roundTo(number, decimals);
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '+' || *p == '-')) ++p;
    const char* const whole = p;
    while (p < end && isDigit(*p)) ++p;
    if (p == end || *p != '.') return roundTo(number, decimals);
    const char* const point = p;
    const char* const fraction = ++p;
    while (p < end && isDigit(*p)) ++p;
    // Halfway in decimal: a 5 right after the kept decimals and nothing but zeros after it.
    if (p - fraction <= decimals || fraction[decimals] != '5') return roundTo(number, decimals);
    for (const char* q = fraction + decimals + 1; q < p; ++q)
        if (*q != '0') return roundTo(number, decimals);
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < end && (*q == '+' || *q == '-')) ++q;
        if (q < end && isDigit(*q)) return roundTo(number, decimals);  // an exponent moves the point
    }
    // The kept digits as a whole number, one step up: exact while it is at most 2^53.
    std::uint64_t kept = 0;
    int significant = 0;
    for (const char* q = whole; q < fraction + decimals; ++q) {
        if (q == point) continue;
        if (kept != 0 || *q != '0') ++significant;
        if (significant > 16) return roundTo(number, decimals);
        kept = kept * 10 + static_cast<std::uint64_t>(*q - '0');
    }
    if (++kept > (std::uint64_t{1} << 53)) return roundTo(number, decimals);
    const double v = static_cast<double>(kept) / exactPowersOfTen[decimals];
    return negative ? -v : v;
}

double roundComputed(double x, int decimals) {
    const FixedText stored(x, 6);
    return roundShown(stored.view(), x, decimals);
}

std::string zeroPad(double x, int width) {
    double r = std::round(x);
    bool neg = r < 0;
    std::string digits = formatFixed(std::fabs(r), 0);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return neg ? "-" + digits : digits;
}

void NumberFormatter::setFormat(std::string_view pattern) {
    auto dot = pattern.find('.');
    decimals_ = dot == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - dot - 1);
}

// The whole number of steps of 10^-decimals nearest |x|, when that is plain from
// the double product: below 2^50 the product is within 1/16 of the exact one,
// so a product within a quarter of a whole number rounds to it however printf
// breaks ties. NO near a half step, past 6 decimals or 2^50 steps, and for nan and inf.
static bool wholeSteps(double x, int decimals, std::uint64_t& steps) {
    if (decimals < 0 || decimals > 6) return false;
    const double product = std::fabs(x) * exactPowersOfTen[decimals];
    if (!(product < 0x1p50)) return false;
    steps = static_cast<std::uint64_t>(product + 0.5);  // exact: a half is a whole number of ulps here
    const double off = product - static_cast<double>(steps);
    return off > -0.25 && off < 0.25;
}

// The number with `decimals` decimals, its whole part grouped by threes, written over `out`.
static void groupedNumber(std::string& out, double x, int decimals) {
    // The whole part's digits, the decimals' digits, and the sign: from the
    // whole number of steps where it is plain, else from the fixed text.
    std::string_view whole, fraction;
    bool negative = false;
    char digits[24];  // at most 16 digits of steps below 2^50
    std::optional<FixedText> fixed;
    if (std::uint64_t steps = 0; wholeSteps(x, decimals, steps)) {
        char* const end = digits + sizeof digits;
        char* const point = decimals > 0 ? writeDigits(end, steps % wholePowersOfTen[decimals], decimals) : end;
        char* const first = writeDigits(point, steps / wholePowersOfTen[decimals], 1);
        whole = std::string_view(first, static_cast<std::size_t>(point - first));
        fraction = std::string_view(point, static_cast<std::size_t>(end - point));
        negative = x < 0 && steps != 0;
    } else {
        const std::string_view s = fixed.emplace(std::fabs(x), decimals).view();
        // A finite number's text ends in the point and its decimals; nan and inf have none.
        const std::size_t kept =
            decimals > 0 && std::isfinite(x) && s.size() > static_cast<std::size_t>(decimals) ? decimals + 1 : 0;
        whole = s.substr(0, s.size() - kept);
        if (kept > 0) fraction = s.substr(whole.size() + 1);
        negative = x < 0 && roundTo(std::fabs(x), decimals) != 0;
    }
    const std::string_view group = groupSep, point = decimalSep;
    const std::size_t groups = whole.empty() ? 0 : (whole.size() - 1) / 3;
    // Sized once and written in place: the text reuses the storage it has.
    out.resize((negative ? 1 : 0) + whole.size() + groups * group.size() +
               (decimals > 0 ? point.size() + fraction.size() : 0));
    char* p = out.data();
    if (negative) *p++ = '-';
    // The digits one by one, a separator before each group of three after the first.
    const char* digit = whole.data();
    for (std::size_t left = whole.size(); left > 0; --left) {
        *p++ = *digit++;
        if (left % 3 == 1 && left > 1)
            for (const char c : group) *p++ = c;
    }
    if (decimals > 0) {
        for (const char c : point) *p++ = c;
        for (const char c : fraction) *p++ = c;
    }
}

std::string NumberFormatter::stringFromNumber(double x) const {
    std::string out;
    groupedNumber(out, x, decimals_);
    return out;
}

std::string formatNumber(double x, int decimals) {
    std::string out;
    formatNumberInto(out, x, decimals);
    return out;
}

void formatNumberInto(std::string& out, double x, int decimals) { groupedNumber(out, x, decimals <= 0 ? 0 : decimals); }

static char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int caseInsensitiveCompare(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(lowerAscii(a[i]));
        unsigned char y = static_cast<unsigned char>(lowerAscii(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) { return caseInsensitiveCompare(a, b) == 0; }

std::string strip(std::string_view text, std::string_view what) {
    std::string out(text);
    stripInPlace(out, what);
    return out;
}

void stripInPlace(std::string& text, std::string_view what) {
    if (what.empty()) return;
    // Most texts hold none: one search for the first character tells.
    std::size_t pos = what.size() == 1 ? text.find(what[0]) : text.find(what);
    for (; pos != std::string::npos; pos = text.find(what, pos)) text.erase(pos, what.size());
}

std::string trim(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t b = 0, e = t.size();
    while (b < e && blank(t[b])) ++b;
    while (e > b && blank(t[e - 1])) --e;
    return std::string(t.substr(b, e - b));
}

std::string joinNonBlank(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (std::string_view part : parts) {
        const std::string text = trim(part);
        if (text.empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += text;
    }
    return joined;
}

std::string bracketed(std::string_view text) {
    const std::string inside = trim(text);
    return inside.empty() ? std::string() : "(" + inside + ")";
}

std::size_t charCount(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string messageText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
        out += text[i];
    }
    return out;
}

std::vector<std::string> splitText(std::string_view text, std::string_view separator) {
    std::vector<std::string> out;
    if (separator.empty()) return {std::string(text)};
    std::size_t pos = 0;
    for (std::size_t next; (next = text.find(separator, pos)) != std::string_view::npos; pos = next + separator.size())
        out.emplace_back(text.substr(pos, next - pos));
    out.emplace_back(text.substr(pos));
    return out;
}

std::string literalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '%') out += '%';
    }
    return out;
}

std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string format(const char* fmt) { return detail::formatArgs(fmt, nullptr, 0); }

namespace detail {
std::string formatArgs(const char* fmt, const FormatArg* args, std::size_t n) {
    std::string out;
    out.reserve(std::char_traits<char>::length(fmt) + 16);
    std::size_t next = 0;
    auto take = [&]() -> const FormatArg* { return next < n ? &args[next++] : nullptr; };
    for (const char* p = fmt; *p; ++p) {
        if (*p != '%') {
            // The literal text up to the next conversion, at once.
            const char* run = p;
            while (p[1] && p[1] != '%') ++p;
            out.append(run, static_cast<std::size_t>(p + 1 - run));
            continue;
        }
        ++p;
        if (!*p) break;
        if (*p == '%') {
            out += '%';
            continue;
        }
        bool zero = false;
        int width = 0, prec = -1;
        if (*p == '0') zero = true, ++p;
        while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
        if (*p == '.') {
            ++p;
            prec = 0;
            while (*p >= '0' && *p <= '9') prec = prec * 10 + (*p++ - '0');
        }
        while (*p == 'l') ++p;
        const FormatArg* a = take();
        // The converted argument: a text where it stands, or written into
        // `digits` (a sign's room first), or, padded with zeros, into `owned`.
        std::string_view piece;
        char digits[32];
        std::string owned;
        auto integer = [&](long long v) {
            const unsigned long long magnitude =
                v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
            const char* end = std::to_chars(digits + 1, digits + sizeof digits, magnitude).ptr;
            if (v < 0) digits[0] = '-';
            piece = std::string_view(v < 0 ? digits : digits + 1, static_cast<std::size_t>(end - digits - (v < 0 ? 0 : 1)));
        };
        switch (*p) {
            case '@':
            case 's':
                if (!a) break;
                if (a->kind == FormatArg::Text) piece = a->text;
                else if (a->kind == FormatArg::Int) integer(a->i);
                else piece = owned = describeNumber(a->d);
                break;
            case 'd':
            case 'i':
            case 'u': {
                long long v = a ? (a->kind == FormatArg::Int ? a->i : a->kind == FormatArg::Double ? clampedInteger<long long>(a->d) : intValue(a->text)) : 0;
                integer(v);
                const int sign = v < 0 ? 1 : 0;
                if (zero && static_cast<int>(piece.size()) < width) {
                    owned.assign(static_cast<std::size_t>(width), '0');
                    if (sign) owned[0] = '-';
                    std::copy(piece.begin() + sign, piece.end(), owned.end() - (piece.end() - piece.begin() - sign));
                    piece = owned;
                }
                zero = false;
                break;
            }
            case 'f': {
                double v = a ? (a->kind == FormatArg::Double ? a->d : a->kind == FormatArg::Int ? static_cast<double>(a->i) : doubleValue(a->text)) : 0;
                owned = formatFixed(v, prec < 0 ? 6 : prec);
                if (zero && static_cast<int>(owned.size()) < width) {
                    bool neg = !owned.empty() && owned[0] == '-';
                    owned.insert(neg ? 1 : 0, width - owned.size(), '0');
                }
                piece = owned;
                zero = false;
                break;
            }
            default:
                out += '%';
                out += *p;
                continue;
        }
        if (static_cast<int>(piece.size()) < width) out.append(static_cast<std::size_t>(width) - piece.size(), zero ? '0' : ' ');
        out += piece;
    }
    return out;
}
}  // namespace detail

// Howard Hinnant's civil-date algorithms.
static std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

std::int64_t DateSerial(int year, int month, int day) {
    // Roll months over into years, then days over into months.
    // In 64 bits: any int year, month and day roll over without overflow.
    std::int64_t y = year, m = std::int64_t{month} - 1;
    y += m >= 0 ? m / 12 : -((11 - m) / 12);
    m = ((m % 12) + 12) % 12;
    return daysFromCivil(y, static_cast<unsigned>(m + 1), 1) + (std::int64_t{day} - 1);
}

bool isDate(int year, int month, int day) {
    int y, m, d;
    civilFromDays(DateSerial(year, month, day), y, m, d);
    return y == year && m == month && d == day;
}

std::int64_t today() {
    using namespace std::chrono;
    auto secs = duration_cast<seconds>(system_clock::now().time_since_epoch()).count() - 5 * 3600;
    return secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
}

}  // namespace qm
