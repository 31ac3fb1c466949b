#include "forms/provincial/provinces/FormNT428.h"

#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "model/Services.h"
#include "platform/Foundation.h"
#include "forms/year2009/Year2009.h"

namespace qm {

namespace {

constexpr auto& own = year::nt::row.own;  // the figures of the province's own lines
constexpr TerritorialLines shared{"line48"};

// Line 53: a credit of at most this.
constexpr double line53Limit = own.nt428Line53Limit;
// Line 51: contributions the credit equals up to this; the worksheet's table above.
constexpr double politicalFirst = own.nt428PoliticalFirst;

}  // namespace

FormNT428::FormNT428() : TerritorialForm428("NT", shared) {}

void FormNT428::add_fields() {
    Form428::add_fields();
    pageNum = 2;
    new_field("line6152_1", fieldTypeMoney);
    declareSharedLines();
    new_field("line49", fieldTypeMoney);
    new_field("line6255", fieldTypeMoney);  // political contributions
    new_field("line51", fieldTypeMoney);
    new_field("line52", fieldTypeMoney);
    new_field("line53", fieldTypeMoney);  // a credit taken off the tax
    new_field("line54", fieldTypeMoney);  // Northwest Territories tax
}

void FormNT428s::add_own_srcs() {
    TerritorialForm428::declareSharedLinks(*this, shared);
    links(*this, "line49", {"line47", "line48"});
    Form428::linkPoliticalCredit(*this, "line51", "line6255", figuresOf("NT").worksheet.political);
    links(*this, "line52", {"line49", "line51"});
    links(*this, "line54", {"line52", "line53"});
}

QM_PROVINCE_METHODS_BEGIN(FormNT428, Form428, "NT")
    TerritorialForm428::addSharedMethods(t, shared);
    QM_CAL(line49_cal)
    QM_CAL(line51_cal)
    QM_CAL(line52_cal)
    QM_CAL(line54_cal)
QM_METHODS_END

// Line 49: line 47 minus the territorial foreign tax credit.
void FormNT428::line49_cal() { setResult(pos(val("line47") - val("line48"))); }

// Line 51: political contribution tax credit: the contributions up to 100, the
// worksheet's table up to 900, the maximum above.
void FormNT428::line51_cal() {
    const double given = val("line6255");
    setResult(given <= politicalFirst ? given : politicalCredit("line6255", figures.worksheet.political));
}

// Line 52: line 49 minus the political contribution tax credit.
void FormNT428::line52_cal() { setResult(pos(val("line49") - val("line51"))); }

// Line 54: Northwest Territories tax, line 52 minus line 53.
void FormNT428::line54_cal() { setResult(pos(val("line52") - val("line53"))); }

bool FormNT428::form_validate(FieldData* field) {
    if (!withinLimit(field, "line53", line53Limit,
                     ("Line 53 can't be greater than " + year::dollarText(line53Limit) + ".").c_str()))
        return false;
    return true;
}

}  // namespace qm
