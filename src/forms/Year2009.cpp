/*
 * Shortens a two-decimal text by dropping trailing zeros; the point protects those of "10320".
 */
#include "forms/Year2009.h"

#include "platform/Foundation.h"

namespace qm::year {

std::string figureText(double amount) {
    std::string text = formatFixed(amount, 2);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace qm::year
