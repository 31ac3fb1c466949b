// The thirteen provinces and territories, by their postal code, written once
// for every layer: the return, the forms, the file code, the views and the
// page generator all read this table.
#pragma once

#include <array>
#include <string_view>

namespace qm {

struct Province {
    const char* code;
    const char* name;  // as printed on a return
};

inline constexpr std::array<Province, 13> provinces = {{
    {"AB", "Alberta"},
    {"BC", "British Columbia"},
    {"MB", "Manitoba"},
    {"NB", "New Brunswick"},
    {"NL", "Newfoundland and Labrador"},
    {"NS", "Nova Scotia"},
    {"NT", "Northwest Territories"},
    {"NU", "Nunavut"},
    {"ON", "Ontario"},
    {"PE", "Prince Edward Island"},
    {"QC", "Quebec"},
    {"SK", "Saskatchewan"},
    {"YT", "Yukon Territory"},
}};

// The province or territory of a code; null for any other text.
constexpr const Province* provinceOf(std::string_view code) {
    for (const Province& p : provinces)
        if (code == p.code) return &p;
    return nullptr;
}

// One of the thirteen codes, in upper case.
constexpr bool isProvinceCode(std::string_view code) { return provinceOf(code) != nullptr; }

// Whether a code is one whose forms a return builds (all but Quebec).
constexpr bool hasProvincialForms(std::string_view code) { return isProvinceCode(code) && code != "QC"; }

}  // namespace qm
