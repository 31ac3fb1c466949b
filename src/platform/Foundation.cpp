#include "platform/Foundation.h"

#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>

namespace qm {

std::string groupSep = ",";
std::string decimalSep = ".";

double doubleValue(std::string_view t) {
    std::size_t i = 0, n = t.size();
    while (i < n && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    std::size_t start = i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return 0.0;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (t[j] == '+' || t[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < n && t[j] >= '0' && t[j] <= '9') ++j, ++expDigits;
        if (expDigits > 0) i = j;
    }
    std::string_view num = t.substr(start, i - start);
    if (!num.empty() && num[0] == '+') num.remove_prefix(1);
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

FixedText::FixedText(double x, int decimals) {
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

// The number with `decimals` decimals, its whole part grouped by threes, written over `out`.
static void groupedNumber(std::string& out, double x, int decimals) {
    const FixedText fixed(std::fabs(x), decimals);
    const std::string_view s = fixed.view();
    const auto dot = s.find('.');
    const std::size_t whole = dot == std::string_view::npos ? s.size() : dot;
    const bool negative = x < 0 && roundTo(std::fabs(x), decimals) != 0;
    out.clear();
    out.reserve(s.size() + (whole / 3) * groupSep.size() + decimalSep.size() + 1);
    if (negative) out += '-';
    for (std::size_t i = 0; i < whole; ++i) {
        if (i > 0 && (whole - i) % 3 == 0) out += groupSep;
        out += s[i];
    }
    if (decimals > 0) {
        out += decimalSep;
        if (dot != std::string_view::npos) out.append(s.substr(dot + 1));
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
    std::size_t pos = 0;
    while ((pos = text.find(what, pos)) != std::string::npos) text.erase(pos, what.size());
}

std::string trim(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t b = 0, e = t.size();
    while (b < e && blank(t[b])) ++b;
    while (e > b && blank(t[e - 1])) --e;
    return std::string(t.substr(b, e - b));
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
    std::size_t next = 0;
    auto take = [&]() -> const FormatArg* { return next < n ? &args[next++] : nullptr; };
    for (const char* p = fmt; *p; ++p) {
        if (*p != '%') {
            out += *p;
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
        std::string piece;
        switch (*p) {
            case '@':
            case 's':
                if (a) piece = a->kind == FormatArg::Text ? a->text
                               : a->kind == FormatArg::Int ? std::to_string(a->i) : describeNumber(a->d);
                break;
            case 'd':
            case 'i':
            case 'u': {
                long long v = a ? (a->kind == FormatArg::Int ? a->i : a->kind == FormatArg::Double ? clampedInteger<long long>(a->d) : intValue(a->text)) : 0;
                piece = std::to_string(v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v));
                if (zero && static_cast<int>(piece.size()) < width - (v < 0 ? 1 : 0))
                    piece.insert(0, width - (v < 0 ? 1 : 0) - piece.size(), '0');
                if (v < 0) piece.insert(piece.begin(), '-');
                zero = false;
                break;
            }
            case 'f': {
                double v = a ? (a->kind == FormatArg::Double ? a->d : a->kind == FormatArg::Int ? static_cast<double>(a->i) : doubleValue(a->text)) : 0;
                piece = formatFixed(v, prec < 0 ? 6 : prec);
                if (zero && static_cast<int>(piece.size()) < width) {
                    bool neg = !piece.empty() && piece[0] == '-';
                    piece.insert(neg ? 1 : 0, width - piece.size(), '0');
                }
                zero = false;
                break;
            }
            default:
                out += '%';
                out += *p;
                continue;
        }
        if (static_cast<int>(piece.size()) < width) piece.insert(0, width - piece.size(), zero ? '0' : ' ');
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
