/*
 * Ties the test forms' calculation methods to their classes, each method named after the field or
 * chart it fills; FormTD calculates nothing, so its table is empty.
 */
#include "support/TestForms.h"

namespace qmtest {

// gain_cal takes a row number, hence QM_CHART: one method serves gain1, gain2 and gain12.
QM_METHODS_BEGIN(FormTA, FormData)
    QM_CAL(sum_cal)
    QM_CAL(spouse_a_cal)
    QM_CAL(slips_cal)
    QM_CHART(gain_cal)
    QM_CAL(z_count_cal)
    QM_CAL(net_cal)
QM_METHODS_END

QM_METHODS_BEGIN(FormTS, FormData)
    QM_CAL(scaled_copy_cal)
QM_METHODS_END

QM_METHODS_BEGIN(FormTM, FormData)
    QM_CAL(dest_cal)
    QM_CAL(total_cal)
QM_METHODS_END

QM_METHODS_BEGIN(FormProv, FormData)
    QM_CAL(tax_cal)
QM_METHODS_END

QM_METHODS_BEGIN(FormTD, FormData)
QM_METHODS_END

}  // namespace qmtest
