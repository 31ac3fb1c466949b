// S3A: Mutual Funds and Stocks Transactions.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormS3A : public FormData {
public:
    void add_fields() override;
};
class FormS3As : public FormTypeOf<FormS3A> {
public:
    void init() override;
};
}  // namespace qm
