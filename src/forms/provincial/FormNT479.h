// NT479: Northwest Territories Credits.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormNT479 : public FormData {
    QM_FORM_METHODS(FormNT479)
public:
    void add_fields() override;
    void add_internal_fields() override;
    // Calculation methods, in line order.
    void loop_line7_cal();
    void line6248_cal();
};
class FormNT479s : public FormTypeOf<FormNT479> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};
}  // namespace qm
