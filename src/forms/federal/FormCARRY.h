// CARRY: Carry-Forward Amounts.
#pragma once
#include <array>
#include <span>

#include "forms/FormHelpers.h"
#include "model/FormBase.h"
namespace qm {
// The capital gains inclusion rate of 2000 (CARRY `IR`) lay from one half to
// three quarters, by when the gains were made; blank or 0 is a rate not known.
// The rate as a fraction when it is one of those, else 0: a rate no 2000
// return could have counts as not known wherever it is read.
double knownRate2000(double rate);
// The same of the rate on CARRY, as the calculation under way reads it.
double knownRate2000();
// What CARRY leaves for next year: the field that shows each amount and the
// field of next year's CARRY that takes it, in the order carry-forward carries them.
struct CarriedAmount {
    const char* shown;
    const char* nextYear;
};
const std::array<CarriedAmount, 9>& carriedAmounts();
// The claims of CARRY and what each is held to: the moving expenses claimed, at
// most the amount carried forward from last year.
std::span<const EntryCap> carryClaimCaps();
class FormCARRY : public FormData {
    QM_FORM_METHODS(FormCARRY)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    bool valueValid(const FieldData& field, std::string_view text) const override;
    void Form_Change(FieldData* field) override;
    // Calculation methods, in line order.
    void RRSP2_cal();
    void RRSP3_cal();
    void moving3_cal();
    void GST2_cal();
    void GST3_cal();
    void federalTuition2_cal();
    void federalTuition3_cal();
    void provincialTuition2_cal();
    void provincialTuition3_cal();
    void CNIL2_cal();
    void CNIL4_cal();
    void AMT2_cal();
    void AMT3_cal();
};
class FormCARRYs : public FormTypeOf<FormCARRY> {
public:
    // Next year's carry-forward reads the amounts it leaves.
    bool keptForNextYear() const override { return true; }
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
