// S3A: Mutual Funds and Stocks Transactions.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS3A : public FormData {
    QM_FORM_METHODS(FormS3A)
public:
    void add_fields() override;
    void init_value() override;
    int printNum() override;
    void Form_Change(FieldData* field) override;
    // Calculation methods, in line order.
    void percentage_internal_cal();
    void gain_cal(int row);
    void line131_cal();
    void line132_cal();
};
class FormS3As : public FormTypeOf<FormS3A> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
