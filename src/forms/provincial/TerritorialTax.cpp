#include "forms/provincial/TerritorialTax.h"

#include <string>

#include "forms/FormHelpers.h"

namespace qm {

namespace {

std::string working(const char* line) { return std::string(line) + "_1"; }

}  // namespace

void TerritorialForm428::declareSharedLines() {
    const TerritorialLines& l = lines_;
    auto money = [this](const std::string& name) { new_field(name, fieldTypeMoney); };
    money(l.creditsAdded);
    money(working(l.creditsAdded));
    money(l.taxLessCredits);
    money(l.minimumTax);
    money(working(l.minimumTax));
    money(l.withMinimumTax);
    money(l.foreignCredit);
}

void TerritorialForm428::declareSharedLinks(FormBase& type, const TerritorialLines& l) {
    FormBase& t = type;
    const TaxFormFigures& f = figuresOf(t.formName.substr(0, 2)).taxForm;
    const std::string added = working(l.creditsAdded), minimum = working(l.minimumTax);
    links(t, added, {"line6150_1", "line6152", "line6153", "line6154"});
    links(t, l.creditsAdded, {added});
    links(t, l.taxLessCredits, {f.splitTaxLine, l.creditsAdded});
    linkIfPresent(t, minimum, "line117", "T691");
    links(t, l.minimumTax, {minimum});
    links(t, l.withMinimumTax, {l.taxLessCredits, l.minimumTax});
    linkForeignTaxCredit(t, l.foreignCredit);
}

void TerritorialForm428::addSharedMethods(MethodTable& t, const TerritorialLines& l) {
    using T = TerritorialForm428;
    auto add = [&](const std::string& line, CalcFn fn) { t.calc.emplace(line + "_cal", fn); };
    add(working(l.creditsAdded), [](FormData& c) { static_cast<T&>(c).creditsAddedAmount_cal(); });
    add(l.creditsAdded, [](FormData& c) { static_cast<T&>(c).creditsAdded_cal(); });
    add(l.taxLessCredits, [](FormData& c) { static_cast<T&>(c).taxLessCredits_cal(); });
    add(working(l.minimumTax), [](FormData& c) { static_cast<T&>(c).minimumTaxAmount_cal(); });
    add(l.minimumTax, [](FormData& c) { static_cast<T&>(c).minimumTax_cal(); });
    add(l.withMinimumTax, [](FormData& c) { static_cast<T&>(c).withMinimumTax_cal(); });
    add(l.foreignCredit, [](FormData& c) { static_cast<T&>(c).foreignCredit_cal(); });
}

// The non-refundable credits, the dividend credit and the federal shares taken off the tax.
void TerritorialForm428::creditsAddedAmount_cal() {
    setResult(val("line6150_1") + val("line6152") + val("line6153") + val("line6154"));
}
void TerritorialForm428::creditsAdded_cal() { setResult(val(working(lines_.creditsAdded))); }
// The tax with the tax on split income, less those credits.
void TerritorialForm428::taxLessCredits_cal() {
    setResult(pos(val(figures.taxForm.splitTaxLine) - val(lines_.creditsAdded)));
}
// The additional tax for minimum tax purposes: the territory's share of T691 line 117.
void TerritorialForm428::minimumTaxAmount_cal() { setResult(linkedValue("line117", "T691")); }
void TerritorialForm428::minimumTax_cal() { setResult(val(working(lines_.minimumTax)) * lines_.minimumTaxShare); }
void TerritorialForm428::withMinimumTax_cal() { setResult(val(lines_.taxLessCredits) + val(lines_.minimumTax)); }
// Territorial foreign tax credit: for each foreign-country column of T2036, its
// largest amount over the copies, added up.
void TerritorialForm428::foreignCredit_cal() { setResult(foreignTaxCredit()); }

}  // namespace qm
