// The tax year this program prepares, and every name made from it: the
// program's name in the window title, the tax file's suffix, last year's suffix
// (carry-forward), the update folder. Moving to the next year changes the year
// here and the year's figures in forms/year2009; every other source takes the
// year from these names and never types it.
#pragma once

#include <cstddef>

namespace qm {

inline constexpr int currTaxYear = 2009;

namespace taxyear {

// A short text joined at compile time: `size` characters and a closing zero.
template <std::size_t size>
struct Text {
    char chars[size + 1] = {};
};

template <std::size_t size>
constexpr Text<size - 1> text(const char (&literal)[size]) {
    Text<size - 1> t;
    for (std::size_t i = 0; i < size; ++i) t.chars[i] = literal[i];
    return t;
}

template <std::size_t a, std::size_t b>
constexpr Text<a + b> operator+(const Text<a>& x, const Text<b>& y) {
    Text<a + b> t;
    for (std::size_t i = 0; i < a; ++i) t.chars[i] = x.chars[i];
    for (std::size_t i = 0; i < b; ++i) t.chars[a + i] = y.chars[i];
    return t;
}

// The last `count` digits of a year: 2009 gives "2009" (4) and "09" (2).
template <std::size_t count>
constexpr Text<count> digits(int year) {
    Text<count> t;
    for (std::size_t i = count; i-- > 0; year /= 10) t.chars[i] = static_cast<char>('0' + year % 10);
    return t;
}

inline constexpr auto year = digits<4>(currTaxYear);
inline constexpr auto programName = text("Quillmark ") + year;
inline constexpr auto fileSuffix = text("X") + digits<2>(currTaxYear);
inline constexpr auto lastYearFileSuffix = text("X") + digits<2>(currTaxYear - 1);
inline constexpr auto newFileName = text("newtaxfile.") + fileSuffix;

}  // namespace taxyear

// "2009".
inline constexpr const char* taxYearText = taxyear::year.chars;
// The program's name with its year, as the window title shows it: "Quillmark 2009".
inline constexpr const char* programName = taxyear::programName.chars;
// The suffix of this year's tax file, without its dot: "X09".
inline constexpr const char* taxFileSuffix = taxyear::fileSuffix.chars;
// The suffix of last year's tax file, the one carried forward: "X08".
inline constexpr const char* lastYearFileSuffix = taxyear::lastYearFileSuffix.chars;
// The name of a tax file never written: "newtaxfile.X09".
inline constexpr const char* newTaxFileName = taxyear::newFileName.chars;

}  // namespace qm
