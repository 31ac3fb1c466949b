// Rounding an amount as a person working the form rounds it: from the decimal
// number its text shows, not from the binary double that stands for it.
#pragma once

#include <string_view>

namespace qm {

// The number a decimal text shows, rounded to `decimals`: a text exactly halfway
// between two steps ("2513.095" to cents) goes away from zero, whatever binary
// value `number` (its doubleValue) holds for it; every other text rounds as
// roundTo(number, decimals).
double roundShown(std::string_view text, double number, int decimals);
// A calculated number rounded as the "%f" text a calculation stores for it shows it.
double roundComputed(double x, int decimals);

}  // namespace qm
