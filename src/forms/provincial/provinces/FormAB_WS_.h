// AB(WS): Alberta Worksheet.
#pragma once
#include "forms/provincial/kinds/ProvincialWorksheet.h"
namespace qm {
class FormAB_WS_ : public FormProvincialWS {
public:
    FormAB_WS_() : FormProvincialWS("AB") {}
    static const MethodTable& methodTable();
    const MethodTable& methods() const override { return methodTable(); }
    // Calculation methods of the donation table, in line order.
    void line5896_line1_cal();
    void line5896_line2_cal();
    void line5896_line3_cal();
    void line5896_line4_cal();
    void line5896_line5_cal();
    void line5896_line6_cal();
    void line5896_line7_cal();
    void line5896_line8_cal();
    void line5896_line9_cal();
    void line5896_line10_cal();
    void line5896_line11_cal();

protected:
    void add_own_public_fields() override;
    void add_own_internal_fields() override;
};
class FormAB_WS_s : public FormProvincialWSType<FormAB_WS_> {
public:
    FormAB_WS_s() : FormProvincialWSType("AB") {}
    void add_internal_srcs() override;
};
}  // namespace qm
