// LOSS: Losses of Other Years.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "forms/FormHelpers.h"
#include "forms/federal/LossClaims.h"
#include "model/FormBase.h"
namespace qm {

// Declares the sources of a loss line on its form type: the claims and totals
// of its kinds on LOSS, the lines that limit them, its slips and its rooms.
void linkLossLine(FormBase& type, const LossLine& line);
// The line of a kind worked out by its own calculation, from the sources
// `linkLossLine` declares.
double calculatedLossLine(std::string_view kind);

// The claims of LOSS, each held to the total of its kind.
std::span<const EntryCap> lossClaimCaps();

class FormLOSS : public FormData {
    QM_FORM_METHODS(FormLOSS)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    // What is left of a kind: its years, pools or periods together.
    double available(std::string_view kind);
    // Calculation methods, in line order.
    void limit_total_cal();
    void restrictFarm_total_cal();
    void farm_total_cal();
    void nonCapital_total_cal();
    void capital_amount1_cal() { convertPeriod(1); }
    void capital_amount2_cal() { convertPeriod(2); }
    void capital_amount3_cal() { convertPeriod(3); }
    void capital_amount4_cal() { convertPeriod(4); }
    void capital_amount5_cal() { convertPeriod(5); }
    void capital_total_cal();
    void personal_total_cal();

private:
    void convertPeriod(std::size_t period);
};
class FormLOSSs : public FormTypeOf<FormLOSS> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
