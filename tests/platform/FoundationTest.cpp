#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/Foundation.h"
#include "platform/Rounding.h"

using namespace qm;

TEST(Foundation, DoubleValueReadsTheLeadingNumberOnly) {
    struct Case { const char* text; double expected; } cases[] = {
        {"123.565", 123.565}, {"  -2.5abc", -2.5}, {"+7", 7}, {".5", 0.5}, {"5.", 5}, {"1e3", 1000},
        {"1e", 1}, {"1e+", 1}, {"2E-2x", 0.02}, {"abc", 0}, {"", 0}, {"-", 0}, {".", 0},
        {"0x1A", 0}, {"inf", 0}, {"nan", 0}, {"1,234", 1}, {"\t42", 42}, {"$5", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(doubleValue(c.text), c.expected) << c.text;
}

TEST(Foundation, IntValue) {
    struct Case { const char* text; int expected; } cases[] = {
        {"12", 12}, {" -3x", -3}, {"7.9", 7}, {"", 0}, {"x1", 0}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(intValue(c.text), c.expected) << c.text;
}

TEST(Foundation, FormattingIgnoresTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // may not exist; the output must not depend on it anyway
    EXPECT_EQ(formatF(1234.5), "1234.500000");
    EXPECT_EQ(formatF0(2.5), "2");  // the C library rounds halves to even when printing
    EXPECT_EQ(formatF0(3.5), "4");
    EXPECT_EQ(formatFixed(-0.125, 2), "-0.12");
    // The text kept on the stack is the same text, the odd values included.
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {1234.5, -0.0, 1e20, -inf, inf, std::nan("")})
        EXPECT_EQ(FixedText(x, 6).view(), formatF(x)) << x;
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// The number texts are written and read without the general formatter and
// parser where that is exact; they must give the very texts and doubles that
// printf and the general parser give, the halves printf rounds to even included.
TEST(Foundation, NumberTextsMatchTheGeneralFormatterAndParser) {
    auto printed = [](double x, int decimals) {
        char buf[512];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
        return std::string(buf);
    };
    auto parsed = [](const std::string& text) {
        double v = 0;
        std::string_view s = text;
        if (!s.empty() && s[0] == '+') s.remove_prefix(1);
        std::from_chars(s.data(), s.data() + s.size(), v);
        return v;
    };
    std::vector<double> values = {
        0.0, -0.0, 2.5, 3.5, -2.5, 0.125, -0.125, 1.0 / 128, 0.0000005, 0.0000015, 1234.5, 0.1, 0.7, 123.565,
        52000, 87500.25, -1e-9, 5e-324, 1e-300, 9007199254740992.0, 9007199254740991.0, 4503599627370495.5,
        18446744073709.551615, 18446744073709.552, 9999999999999.99, -9999999999999.99, 1e15, 1e20, 1e300,
    };
    std::mt19937_64 random(2009);
    for (int i = 0; i < 20000; ++i) {
        const double cents = static_cast<double>(static_cast<long long>(random() % 2000000000000ULL) - 1000000000000LL);
        values.push_back(cents / 100);                        // amounts to the cent
        values.push_back(cents / 1e6);                        // six-decimal results
        values.push_back(static_cast<double>(random() % 100000) / 128 - 300);  // binary fractions: exact halves
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 140) - 120));
    }
    // Around 2^52 steps, where the scaled number stops being written from a double product.
    for (double step : {1e0, 1e1, 1e2, 1e3, 1e6, 1e9}) {
        const double edge = 0x1p52 / step;
        double below = edge, above = edge;
        for (int k = 0; k < 8; ++k) {
            for (double x : {below, above, -below, -above, std::floor(below), std::floor(above) + 0.5})
                values.push_back(x);
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1e300);
        }
    }
    for (double x : values) {
        for (int decimals : {0, 1, 2, 3, 6, 9, 10}) {
            const std::string text = printed(x, decimals);
            const FixedText fixed(x, decimals);
            ASSERT_EQ(fixed.view(), text) << x << " to " << decimals;
            // The reading it hands on is the text's own.
            if (auto reading = fixed.reading()) {
                ASSERT_EQ(*reading, parsed(text)) << text;
                ASSERT_EQ(std::signbit(*reading), std::signbit(parsed(text))) << text;
            }
            ASSERT_EQ(std::signbit(doubleValue(text)), std::signbit(parsed(text))) << text;
            ASSERT_EQ(doubleValue(text), parsed(text)) << text;
        }
    }
    // Texts as typed: leading and trailing zeros, long digit runs, a point at either end.
    for (const char* text : {"000123.4500", "-0", "-0.000000", "0.000000000000000000001", "12345678901234567890",
                             "1234567890123456.7", "9007199254740993", "-.5", "7.", "0.1000000000000000055511151231257827"}) {
        EXPECT_EQ(doubleValue(text), parsed(text)) << text;
        EXPECT_EQ(std::signbit(doubleValue(text)), std::signbit(parsed(text))) << text;
    }
}

TEST(Foundation, RoundingHalvesAwayFromZero) {
    struct Case { double x; int n; double expected; } cases[] = {
        {2.5, 0, 3}, {-2.5, 0, -3}, {123.565, 2, 123.57}, {0.125, 2, 0.13}, {-0.5, 2, -0.5}, {1234.4999, 0, 1234},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(roundTo(c.x, c.n), c.expected) << c.x;
}

// A product or quotient that lands on an exact half cent rounds away from zero as
// its decimal value does, though its double lies a hair below or above the half;
// a value just below or above a half cent stays where it is. Each figure is the
// decimal product worked by hand (16,810.00 x 14.95 % = 2,513.095).
TEST(Foundation, HalfCentsRoundAwayFromZeroInDecimal) {
    struct Case { const char* what; double x; double expected; } computed[] = {
        {"16,810.00 x 14.95 %", 16810 * 0.1495, 2513.10},
        {"-16,810.00 x 14.95 %", -16810 * 0.1495, -2513.10},
        {"1,010.00 x 5.05 %", 1010 * 0.0505, 51.01},
        {"10.10 x 15 %", 10.10 * 0.15, 1.52},
        {"33.30 x 15 %", 33.30 * 0.15, 5.00},
        {"-10.10 x 15 %", -10.10 * 0.15, -1.52},
        {"10.25 x 22 %", 10.25 * 0.22, 2.26},
        {"1,050.00 x 1.73 %", 1050 * 0.0173, 18.17},
        {"50.00 x 1.73 %", 50 * 0.0173, 0.87},
        {"1,010.00 x 4.95 %", 1010 * 0.0495, 50.00},
        {"-10.00 x 4.95 %", -10 * 0.0495, -0.50},
        {"2.01 x 50 %", 2.01 * 0.5, 1.01},
        {"100.01 / 2", 100.01 / 2, 50.01},
        {"10,000.02 x 3 / 12 months", 10000.02 * 3 / 12, 2500.01},
        {"2,500.025 x 73 / 365 days", 2500.025 * 73 / 365, 500.01},
        {"-2,500.025 x 73 / 365 days", -2500.025 * 73 / 365, -500.01},
        // Just below and just above a half cent: no move.
        {"16,810.00 x 14.9499 %", 16810 * 0.149499, 2513.08},
        {"2,513.0949994", 2513.0949994, 2513.09},
        {"2,513.0950006", 2513.0950006, 2513.10},
        {"-2,513.0949994", -2513.0949994, -2513.09},
        {"10.10 x 15.0001 %", 10.10 * 0.150001, 1.52},
        {"10.10 x 14.9999 %", 10.10 * 0.149999, 1.51},
    };
    for (const auto& c : computed) {
        EXPECT_EQ(roundComputed(c.x, 2), c.expected) << c.what;
        // The text a calculation stores for it rounds the same way.
        EXPECT_EQ(roundShown(formatF(c.x), c.x, 2), c.expected) << c.what;
    }
    // The binary value alone loses the first of these.
    EXPECT_EQ(roundTo(16810 * 0.1495, 2), 2513.09);

    struct Text { const char* text; int decimals; double expected; } texts[] = {
        {"2513.095", 2, 2513.10},   {"-2513.095000", 2, -2513.10}, {" +1.005", 2, 1.01},   {"1.005 and more", 2, 1.01},
        {"0.005", 2, 0.01},         {"-0.005", 2, -0.01},          {".125", 2, 0.13},      {"2.5", 0, 3},
        {"-2.5", 0, -3},            {"12.3455", 3, 12.346},        {"1.0049999", 2, 1.00}, {"1.0050001", 2, 1.01},
        {"-1.0049999", 2, -1.00},   {"1.015", 3, 1.015}, {"1.00", 2, 1.00},
        {"1234567890123.125", 2, 1234567890123.13}, {"abc", 2, 0},
    };
    for (const auto& t : texts) EXPECT_EQ(roundShown(t.text, doubleValue(t.text), t.decimals), t.expected) << t.text;
}

TEST(Foundation, NumberFormatterPatterns) {
    struct Case { double x; int dec; const char* expected; } cases[] = {
        {1234567.5, 2, "1,234,567.50"}, {0, 2, "0.00"}, {-0.5, 2, "-0.50"}, {999, 0, "999"}, {1000, 0, "1,000"},
        {-1234.5, 1, "-1,234.5"}, {12.5, 3, "12.500"}, {-0.0, 2, "0.00"},
        // Signs, zero and cents.
        {0, 0, "0"}, {-0.0, 0, "0"}, {0.01, 2, "0.01"}, {-0.01, 2, "-0.01"}, {-0.004, 2, "0.00"}, {5, 2, "5.00"},
        {-12.34, 2, "-12.34"}, {12, 4, "12.0000"}, {0.5, 1, "0.5"}, {-7, 0, "-7"},
        // Halves as the binary value holds them: 0.125 exactly (to even), 2.675 just below.
        {0.125, 2, "0.12"}, {2.675, 2, "2.67"}, {1.5, 0, "2"}, {2.5, 0, "2"}, {-1.5, 0, "-2"},
        // One separator for every three digits of the whole part, whatever its length.
        {12, 0, "12"}, {123, 2, "123.00"}, {1234, 2, "1,234.00"}, {12345, 2, "12,345.00"}, {123456, 0, "123,456"},
        {-123456.78, 2, "-123,456.78"}, {1234567, 0, "1,234,567"}, {-100000000, 0, "-100,000,000"},
        {9999999999999.99, 2, "9,999,999,999,999.99"}, {-9999999999999.99, 2, "-9,999,999,999,999.99"},
        {1e15, 0, "1,000,000,000,000,000"}, {123456789.123456, 6, "123,456,789.123456"},
        {-1e20, 2, "-100,000,000,000,000,000,000.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatNumber(c.x, c.dec), c.expected) << c.x;
        // Written over a longer text, nothing of it is left.
        std::string over = "a longer text held before, 99,999.99";
        formatNumberInto(over, c.x, c.dec);
        EXPECT_EQ(over, c.expected) << c.x;
    }
    // Other separators, as a work book sets them: none, a blank, a point with a decimal comma, longer ones.
    struct Separators { const char* group; const char* point; double x; int dec; const char* expected; } others[] = {
        {"", ".", 1234567.89, 2, "1234567.89"},     {" ", ",", -1234567.89, 2, "-1 234 567,89"},
        {".", ",", 1234, 0, "1.234"},                {".", ",", 999.5, 1, "999,5"},
        {"'", ".", 12345678, 2, "12'345'678.00"},     {"--", "::", -1234567.5, 1, "-1--234--567::5"},
    };
    for (const auto& c : others) {
        groupSep = c.group;
        decimalSep = c.point;
        EXPECT_EQ(formatNumber(c.x, c.dec), c.expected) << c.group << c.x;
    }
    groupSep = ",";
    decimalSep = ".";
    NumberFormatter f;
    f.setFormat("#,##0.00");
    EXPECT_EQ(f.stringFromNumber(1000), "1,000.00");
    f.setFormat("#,##0");
    EXPECT_EQ(f.stringFromNumber(1000), "1,000");
}

// Every amount format holds printf's digits, rounded as printf rounds the
// double's exact value: amounts of every size and 0 to 6 decimals, with the
// halves and near-halves that a product of amounts gives.
TEST(Foundation, NumberFormatterAgreesWithPrintf) {
    auto grouped = [](double x, int dec) {
        char text[400];
        std::snprintf(text, sizeof text, "%.*f", dec, std::fabs(x));
        std::string digits = text;
        const std::size_t point = dec > 0 ? digits.find('.') : digits.size();
        std::string out;
        for (std::size_t i = 0; i < point; ++i) {
            if (i > 0 && (point - i) % 3 == 0) out += ',';
            out += digits[i];
        }
        out += digits.substr(point);
        // The sign shows while the amount rounded half away from zero is not nil.
        return (x < 0 && roundTo(-x, dec) != 0 ? "-" : "") + out;
    };
    std::mt19937_64 random(2009);
    std::uniform_int_distribution<long long> cents(-1'000'000'000'000LL, 1'000'000'000'000LL);
    std::uniform_real_distribution<double> rate(0, 1);
    for (int i = 0; i < 20000; ++i) {
        const double amount = static_cast<double>(cents(random) >> (i % 40)) / 100;
        const double xs[] = {amount, amount * rate(random), amount + 0.005, amount / 8, amount * 1e-6};
        for (double x : xs)
            for (int dec = 0; dec <= 6; ++dec) ASSERT_EQ(formatNumber(x, dec), grouped(x, dec)) << x << " " << dec;
    }
    for (double x : {0.125, 2.675, 0.0078125, 1.5, -2.5, 0.5, 1e15 + 0.5, 1125899906842623.5, 0x1p50, -0x1p53})
        for (int dec = 0; dec <= 6; ++dec) EXPECT_EQ(formatNumber(x, dec), grouped(x, dec)) << x << " " << dec;
}

TEST(Foundation, FormatTakesTextsAndNumbers) {
    EXPECT_EQ(format("Failed to validate %@", "a%d.X09"), "Failed to validate a%d.X09");
    EXPECT_EQ(format("%03i-%03i-%03i", 12, 5, 7), "012-005-007");
    EXPECT_EQ(format("%@%@%i", "T1", "-", 2), "T1-2");
    EXPECT_EQ(format("%.2f%%", 12.346), "12.35%");
    EXPECT_EQ(format("%010.0f", 4165551234.0), "4165551234");
    EXPECT_EQ(format("%010.0f", 5551234.0), "0005551234");
    EXPECT_EQ(format("%05d|%5i|%3@|%@|%@", -7, -3, "ab", 12, 2.5), "-0007|   -3| ab|12|2.5");
}

TEST(Foundation, MessageTextShowsPercentLiterally) {
    EXPECT_EQ(messageText("Line 438 cannot exceed 45%% of line 437."), "Line 438 cannot exceed 45% of line 437.");
    EXPECT_EQ(messageText("File 100%d.X09"), "File 100%d.X09");
}

TEST(Foundation, DatesInTheEasternZone) {
    EXPECT_TRUE(isDate(2008, 2, 29));
    EXPECT_FALSE(isDate(2009, 2, 29));
    EXPECT_FALSE(isDate(2009, 13, 1));
    EXPECT_FALSE(isDate(2009, 4, 31));
    EXPECT_EQ(DateSerial(2009, 13, 1), DateSerial(2010, 1, 1));
    EXPECT_EQ(DateSerial(2009, 2, 30), DateSerial(2009, 3, 2));
    EXPECT_EQ(DateSerial(1970, 1, 1), 0);
    int y, m, d;
    civilFromDays(DateSerial(2009, 12, 31), y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20091231);
    // Parts at the ends of their range roll over without overflowing.
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    EXPECT_EQ(DateSerial(2009, 1, hi) - DateSerial(2009, 1, 1), std::int64_t{hi} - 1);
    EXPECT_EQ(DateSerial(2009, 1, lo) - DateSerial(2009, 1, 1), std::int64_t{lo} - 1);
    EXPECT_FALSE(isDate(2009, lo, 1));
    EXPECT_FALSE(isDate(2009, hi, hi));
}

TEST(Foundation, NumbersBecomeIntegersWithoutOverflow) {
    struct Case { double x; long long asLong; int asInt; } cases[] = {
        {12.9, 12, 12}, {-12.9, -12, -12}, {1e300, LLONG_MAX, INT_MAX}, {-1e300, LLONG_MIN, INT_MIN},
        {HUGE_VAL, LLONG_MAX, INT_MAX}, {std::nan(""), 0, 0}, {3e9, 3000000000LL, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clampedInteger<long long>(c.x), c.asLong) << c.x;
        EXPECT_EQ(clampedInteger<int>(c.x), c.asInt) << c.x;
    }
    EXPECT_EQ(format("%d", 1e300), std::to_string(LLONG_MAX));
    EXPECT_EQ(format("%d", -1e300), std::to_string(LLONG_MIN));
}

// A name joined from its parts: one blank between two parts, none beside a
// blank part, and no empty brackets for a blank number.
TEST(Foundation, NamePartsJoinWithSingleBlanks) {
    struct Case {
        const char *first, *last, *sin, *joined;
    };
    const Case cases[] = {
        {"Bob", "Lee", "046-454-286", "Bob Lee (046-454-286)"},
        {"Bob", "", "", "Bob"},
        {"", "Lee", "046-454-286", "Lee (046-454-286)"},
        {"", "", "046-454-286", "(046-454-286)"},
        {" Bob ", "  ", " ", "Bob"},
        {"Mary Ann ", " Lee", "", "Mary Ann Lee"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.first + "\" \"" + c.last + "\" \"" + c.sin + "\"");
        EXPECT_EQ(joinNonBlank({c.first, c.last, bracketed(c.sin)}), c.joined);
    }
    EXPECT_EQ(bracketed(" 1 "), "(1)");
    EXPECT_EQ(bracketed("\t"), "");
}

TEST(Foundation, TextHelpers) {
    EXPECT_EQ(charCount("Émilie"), 6u);
    EXPECT_EQ(strip("$1,234,567", ","), "$1234567");
    std::string amount = "$1,,234,567";
    stripInPlace(amount, ",");
    EXPECT_EQ(amount, "$1234567");
    stripInPlace(amount, "");
    EXPECT_EQ(amount, "$1234567");
    EXPECT_EQ(trim("  a b \r\n"), "a b");
    EXPECT_TRUE(equalsIgnoreCase("Ontario", "ONTARIO"));
    EXPECT_LT(caseInsensitiveCompare("abc", "ABD"), 0);
    EXPECT_EQ(upperCase("on428 é"), "ON428 é");
    EXPECT_EQ(literalText("50% of 100%%"), "50%% of 100%%%%");
    EXPECT_EQ(messageText(literalText("C:/50%/file")), "C:/50%/file");
    // Empty parts are kept, a separator at either end included.
    using Parts = std::vector<std::string>;
    EXPECT_EQ(splitText("a;;b;", ";"), (Parts{"a", "", "b", ""}));
    EXPECT_EQ(splitText("l1\r\nl2", "\r\n"), (Parts{"l1", "l2"}));
    EXPECT_EQ(splitText("", "\n"), (Parts{""}));
}
