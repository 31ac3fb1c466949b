// T2017: Summary of Reserves on Dispositions of Capital Property.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Nets last year's reserves against this year's, pair by pair, and adds the nets up through two
// subtotals to line6706, which also decides whether the form prints.
class FormT2017 : public FormData {
    QM_FORM_METHODS(FormT2017)
public:
    void add_fields() override;
    void add_internal_fields() override;
    int printNum() override;
    // Calculation methods, in line order.
    void lineA_cal();
    void lineA_1_cal();
    void lineB_cal();
    void lineB_1_cal();
    void line6683_cal();
    void lineC_cal();
    void lineC_1_cal();
    void lineD_cal();
    void lineD_1_cal();
    void line6690_cal();
    void line6694_cal();
    void line6694_1_cal();
    void line6701_cal();
    void line6701_1_cal();
    void line6702_cal();
    void line6705_cal();
    void line6705_1_cal();
    void line6706_cal();

private:
    // Takes the name of a net line from the pair table; any other name falls back to the first
    // pair, so pass only names listed there.
    void net(const char* net);
};
class FormT2017s : public FormTypeOf<FormT2017> {
public:
    void init() override;
    void add_internal_srcs() override;
};
}  // namespace qm
