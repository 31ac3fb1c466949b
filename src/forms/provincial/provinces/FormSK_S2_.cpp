#include "forms/provincial/provinces/FormSK_S2_.h"
#include "model/Access.h"
#include "model/Services.h"
#include "forms/year2009/ProvincialFigures.h"
#include "platform/Foundation.h"
#include "forms/year2009/Year2009.h"
namespace qm {

namespace {
constexpr auto& own = year::sk::row.own;  // the figures of the province's own lines
constexpr double seniorSupplement = own.sk428Line5822;  // SK428 line 5822
}  // namespace

// The amount for dependent children passes from the spouse only when it is not
// claimed on the own SK428; the spouse's senior supplement is checked like the
// age amount. The other lines are checked as in every province.
bool FormSK_S2_::form_validate(FieldData* field) {
    const std::string_view name = field->fieldName;
    if (name == "line5901") {
        FieldData* children = findField("line6370", "SK428", 0, taxpayerIndex());
        if (children && children->numValue != 0) {
            setMsgBox("Your spouse can't claim this credit since you have claimed line 5821 in form SK428.");
            return false;
        }
        return married();
    }
    if (name == "line5903")
        return seniorAmount(doubleValue(validValue), seniorSupplement, "Line 5093 can't be more than " + year::dollarText(seniorSupplement) + ".");
    return FormProvincialS2::form_validate(field);
}

}  // namespace qm
