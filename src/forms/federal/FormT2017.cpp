#include "forms/federal/FormT2017.h"

#include <string>

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {

// A pair of entered amounts (the reserve of last year and that of this year)
// and its net, the first less the second, which its copy line repeats.
struct Pair {
    const char* first;
    const char* second;
    const char* net;
};
constexpr Pair pairs[] = {{"line6680", "line6681", "lineA"}, {"line6708", "line6684", "lineB"},
                          {"line6687", "line6688", "lineC"}, {"line6709", "line6685", "lineD"},
                          {"line6691", "line6692", "line6694"}, {"line6696", "line6699", "line6701"},
                          {"line6703", "line6704", "line6705"}};
std::string copyOf(const char* net) { return std::string(net) + "_1"; }
const Pair& pairOf(std::string_view net) {
    for (const Pair& p : pairs)
        if (net == p.net) return p;
    return pairs[0];
}

}  // namespace

void FormT2017s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

// The lines other forms read exist from the start and read 0 until the form is used.
void FormT2017::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (const char* f : {"lineA", "lineB", "line6683", "lineC", "lineD", "line6690"}) new_field(f, fieldTypeMoney);
    new_field("line6706", fieldTypeMoney, subTypeNone, 0);
}

void FormT2017::add_internal_fields() {
    pageNum = 1;
    for (const Pair& p : pairs) {
        new_field(p.first, fieldTypeMoney, subTypeNone, 0);
        new_field(p.second, fieldTypeMoney, subTypeNone, 0);
        if (!field(p.net)) new_field(p.net, fieldTypeMoney);
        new_field(copyOf(p.net), fieldTypeMoney);
        if (std::string_view(p.net) == "line6701") new_field("line6702", fieldTypeMoney);
    }
}

void FormT2017s::add_internal_srcs() {
    FormBase& t = *this;
    for (const Pair& p : pairs) {
        links(t, p.net, {p.first, p.second});
        links(t, copyOf(p.net), {p.net});
    }
    links(t, "line6683", {"lineA_1", "lineB_1"});
    links(t, "line6690", {"lineC_1", "lineD_1"});
    links(t, "line6702", {"line6683", "line6690", "line6694_1", "line6701_1"});
    links(t, "line6706", {"line6702", "line6705_1"});
}

QM_METHODS_BEGIN(FormT2017, FormData)
    QM_CAL(lineA_cal)
    QM_CAL(lineA_1_cal)
    QM_CAL(lineB_cal)
    QM_CAL(lineB_1_cal)
    QM_CAL(line6683_cal)
    QM_CAL(lineC_cal)
    QM_CAL(lineC_1_cal)
    QM_CAL(lineD_cal)
    QM_CAL(lineD_1_cal)
    QM_CAL(line6690_cal)
    QM_CAL(line6694_cal)
    QM_CAL(line6694_1_cal)
    QM_CAL(line6701_cal)
    QM_CAL(line6701_1_cal)
    QM_CAL(line6702_cal)
    QM_CAL(line6705_cal)
    QM_CAL(line6705_1_cal)
    QM_CAL(line6706_cal)
QM_METHODS_END

// A pair's net (not floored: a larger second amount reduces the total).
void FormT2017::net(const char* name) {
    const Pair& p = pairOf(name);
    setResult(val(p.first) - val(p.second));
}
// Qualified farm or fishing property, and small business shares.
void FormT2017::lineA_cal() { net("lineA"); }
void FormT2017::lineA_1_cal() { setResult(val("lineA")); }
void FormT2017::lineB_cal() { net("lineB"); }
void FormT2017::lineB_1_cal() { setResult(val("lineB")); }
void FormT2017::line6683_cal() { setResult(val("lineA_1") + val("lineB_1")); }
void FormT2017::lineC_cal() { net("lineC"); }
void FormT2017::lineC_1_cal() { setResult(val("lineC")); }
void FormT2017::lineD_cal() { net("lineD"); }
void FormT2017::lineD_1_cal() { setResult(val("lineD")); }
void FormT2017::line6690_cal() { setResult(val("lineC_1") + val("lineD_1")); }
// Other property.
void FormT2017::line6694_cal() { net("line6694"); }
void FormT2017::line6694_1_cal() { setResult(val("line6694")); }
void FormT2017::line6701_cal() { net("line6701"); }
void FormT2017::line6701_1_cal() { setResult(val("line6701")); }
void FormT2017::line6702_cal() {
    setResult(val("line6683") + val("line6690") + val("line6694_1") + val("line6701_1"));
}
void FormT2017::line6705_cal() { net("line6705"); }
void FormT2017::line6705_1_cal() { setResult(val("line6705")); }
// Line 6706: the reserves of the year, which Schedule 3 adds to the capital gains.
void FormT2017::line6706_cal() { setResult(val("line6702") + val("line6705_1")); }

int FormT2017::printNum() { return field("line6706")->numValue != 0 ? 0 : -1; }

}  // namespace qm
