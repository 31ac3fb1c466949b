// The dividend and income boxes of the investment, partnership, profit-sharing,
// EI and RRIF slips: the words their page row says beside the box and the line
// an amount typed there reaches. The routing test types into each box; the
// wording test reads each row.
#pragma once

#include <string>
#include <vector>

namespace qmtest {

struct SlipBox {
    std::string slip;
    const char* box;
    const char* words;  // in the box's row, whatever their case
    const char* form;   // the form and line the amount reaches
    const char* line;
};

// The boxes of a partnership slip, the same on the T5013 and the T5013A.
inline void addPartnershipBoxes(std::vector<SlipBox>& out, const std::string& slip) {
    const SlipBox boxes[] = {
        {slip, "box20", "limited partnership farming income", "T1", "line141"},
        {slip, "box21", "limited partnership fishing income", "T1", "line143"},
        {slip, "box22", "limited partnership business income", "S4", "line122"},
        {slip, "box23", "limited partnership rental income", "T1", "line126"},
        {slip, "box25", "limited partnership losses of other years", "T1", "line251"},
        {slip, "box26", "rental income", "T1", "line126"},
        {slip, "box30", "other income", "T1", "line130"},
        {slip, "box35", "business income", "T1", "line135"},
        {slip, "box37", "professional income", "T1", "line137"},
        {slip, "box39", "commission income", "T1", "line139"},
        {slip, "box41", "farming income", "T1", "line141"},
        {slip, "box43", "fishing income", "T1", "line143"},
        {slip, "box50", "interest", "S4", "interest1"},
        {slip, "box51_1", "taxable amount of dividends other than eligible dividends", "S4", "line180"},
        {slip, "box52_1", "taxable amount of eligible dividends", "S4", "dividend5"},
        {slip, "box55", "foreign dividend and interest income", "S4", "interest1"},
        {slip, "box56", "business investment loss", "T1", "line228"},
        {slip, "box57", "carrying charges", "S4", "carrying_charge1"},
        {slip, "box58", "other investment income", "S4", "interest1"},
        {slip, "box59", "carrying charges", "S4", "carrying_charge1"},
        {slip, "box70", "capital gains", "S3", "line174"},
        {slip, "box80", "income tax deducted", "T1", "line437"},
    };
    out.insert(out.end(), std::begin(boxes), std::end(boxes));
}

inline const std::vector<SlipBox>& slipBoxes() {
    static const std::vector<SlipBox> boxes = [] {
        std::vector<SlipBox> out = {
            {"T5", "box11", "taxable amount of dividends other than eligible dividends", "S4", "line180"},
            {"T5", "box25", "taxable amount of eligible dividends", "S4", "dividend5"},
            {"T5", "box13", "interest from canadian sources", "S4", "interest1"},
            {"T5", "box18", "capital gains dividends", "S3", "line174"},
            {"T3", "box32", "taxable amount of dividends other than eligible dividends", "S4", "line180"},
            {"T3", "box50", "taxable amount of eligible dividends", "S4", "dividend5"},
            {"T3", "box21", "capital gains", "S3", "line176"},
            {"T3", "box26", "other income", "T1", "line130"},
            {"T4PS", "box25", "taxable amount of dividends other than eligible dividends", "S4", "line180"},
            {"T4PS", "box31", "taxable amount of eligible dividends", "S4", "dividend5"},
            {"T4PS", "box34", "capital gains or losses", "S3", "line174"},
            {"T4PS", "box35", "other employment income", "T1", "line104"},
            {"T4PS", "box36", "total amount forfeited", "T1", "line229"},
            {"T4E", "box14", "total benefits paid", "T1", "line119"},
            {"T4E", "box21", "non-taxable tuition assistance", "T1", "line256"},
            {"T4E", "box22", "income tax deducted", "T1", "line437"},
            // Below 65 the fund's payments are other income.
            {"T4RIF", "box16", "taxable amounts", "T1", "line130"},
            {"T4RIF", "box20", "added to box 16 in income", "T1", "line130"},
            {"T4RIF", "box22", "other income or deductions", "T1", "line130"},
            {"T4RIF", "box28", "income tax deducted", "T1", "line437"},
        };
        addPartnershipBoxes(out, "T5013");
        addPartnershipBoxes(out, "T5013A");
        return out;
    }();
    return boxes;
}

}  // namespace qmtest
