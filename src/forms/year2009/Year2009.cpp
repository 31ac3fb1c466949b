/*
 * Formats amounts as text, the general figureText trimming the zeros that fixed decimals leave.
 */
#include "forms/year2009/Year2009.h"

#include "platform/Foundation.h"

namespace qm::year {

std::string dollarText(double amount) { return "$" + formatNumber(amount, 0); }

std::string figureText(double amount) { return figureText(amount, 2); }

std::string figureText(double amount, int maxDecimals) {
    std::string text = formatFixed(amount, maxDecimals);
    // Without a point, trailing zeros belong to the whole number: trimming would turn 10320 into
    // 1032.
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    // 300.00 is down to "300." here.
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace qm::year
