// YT(WS): Yukon Worksheet.
#pragma once
#include "forms/provincial/kinds/ProvincialWorksheet.h"
namespace qm {
class FormYT_WS_ : public FormProvincialWS {
    QM_FORM_METHODS(FormYT_WS_)
public:
    FormYT_WS_() : FormProvincialWS("YT") {}
    // Calculation methods, in line order.
    void line12_14_line1_cal();
    void line12_14_line2_cal();
    void line12_14_line3_cal();
    void line22_24_line1_cal();
    void line22_24_line2_cal();
    void line22_24_line3_cal();

protected:
    void add_own_public_fields() override;
    void add_own_internal_fields() override;
};
class FormYT_WS_s : public FormProvincialWSType<FormYT_WS_> {
public:
    FormYT_WS_s() : FormProvincialWSType("YT") {}
    void add_own_srcs() override;
};
}  // namespace qm
