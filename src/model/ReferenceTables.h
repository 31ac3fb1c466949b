// The fixed code lists against which forms test typed codes, and the
// motor-vehicle lease limits of the leasing charts. Each is built once at
// start-up and only read afterwards.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Code lists, addressed by list number:
//   1 business and professional industry codes, 2 farming, 3 fishing,
//   4 list 1 less its second "523999", 5 lists 1 and 3 together (partnership slips),
//   6 programme expense codes, 7 commodity codes, 8 programme payment codes,
//   9 and 10 inventory codes (each with a mask list of province bits; 9 also with
//   perishable flags), 11 productive-capacity inventory codes; 12 to 20 are empty.
// Codes are texts: leading zeros belong to the code and comparisons are exact.
class Industry_code {
public:
    // Province bits of the mask lists.
    enum : int { bitYT = 1, bitNS = 2, bitNB = 4, bitNL = 8, bitMB = 16, bitSK = 32, bitBC = 64, bitNone = 128 };

    // Builds every list, then checks that the parallel lists agree in length
    // (a mismatch is shown in a message box; the object is usable either way).
    Industry_code& init();

    // The code is an entry of code list `list`.
    bool code_found(int list, std::string_view code) const;
    // An entry of code list `list` equal to the code has a mask, at the same
    // position of mask list `maskList`, sharing a bit with `provinceBit`.
    bool province_bit_found(int list, int maskList, std::string_view code, int provinceBit) const;
    // An entry of code list `list` equal to the code is flagged perishable.
    bool perishable_found(int list, std::string_view code) const;
    // The postal-code first letter and the province (either case) form one of the pairs.
    bool postal_code_province_found(std::string_view postalLetter, std::string_view provinceCode) const;

    // Shows a message for each pair of parallel lists whose counts differ.
    void check_counts() const;

    std::array<std::vector<std::string>, 20> industry_codes;  // slot k-1 holds code list k
    std::array<std::vector<std::string>, 2> province_bits;    // mask lists 1 and 2, decimal texts
    std::vector<std::string> province;
    std::vector<std::string> postal_code;
    std::vector<std::string> perishable;  // "1" or "0", parallel to code list 9

private:
    const std::vector<std::string>* codeList(int list) const;
};

// Lease limits by the period in which the lease began: column 1 the list-price
// ceiling (column 3 divided by 0.85), column 2 the monthly lease ceiling,
// column 3 the capital cost ceiling; all before sales tax.
class Motor_lease_rates {
public:
    Motor_lease_rates& init();

    // The amount of column 1 to 3 for the period whose text equals `period`
    // exactly; a period matching no row is answered from the first row.
    double find_rate(std::string_view period, int column) const;
    // The period that runs to this tax year, the first row: "2001-2009".
    static std::string latestPeriod();

    std::array<std::array<double, 3>, 5> rates{};
    std::vector<std::string> periods;
};

// Made by the start-up of the forms and kept for the whole run; the industry
// code lists are built on their first lookup, which most returns never make.
extern std::unique_ptr<Industry_code> industry_code;
extern std::unique_ptr<Motor_lease_rates> motor_lease_rates;

// The industry codes with their lists built; null before the forms start up.
const Industry_code* industryCodes();

}  // namespace qm
