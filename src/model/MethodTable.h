// Methods found by name at run time: each form copy class keeps a table from
// method name to member function, registered next to the methods, e.g.
//
//   QM_METHODS_BEGIN(FormT1, FormDataSFD)
//     QM_CAL(line150_cal)      // `line150_cal`, computes line150
//     QM_CHART(gain_cal)       // `gain_cal:`, takes the chart row
//     QM_TEXT(line106_value)   // a filing value method returning text
//     QM_TEXT_N(section7_code) // `section7_code:`, a filing value method given a row
//   QM_METHODS_END
//
// and in the class declaration QM_FORM_METHODS(FormT1). A class's table chains
// to its base class's table. Names are resolved once, when a field is declared.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "model/FieldData.h"
#include "model/MutableOrderedDictionary.h"

namespace qm {

class FormData;

using TextFn = std::string (*)(FormData&);
using BoolFn = bool (*)(FormData&);
// Filing methods given one whole number (a row, a line or an operation); their names end in ":".
using TextNFn = std::string (*)(FormData&, int);
using BoolNFn = bool (*)(FormData&, int);

struct MethodTable {
    explicit MethodTable(const MethodTable* base_ = nullptr) : base(base_) {}
    const MethodTable* base;
    std::unordered_map<std::string, CalcFn, StringHash, std::equal_to<>> calc;
    std::unordered_map<std::string, ChartFn, StringHash, std::equal_to<>> chart;
    std::unordered_map<std::string, TextFn, StringHash, std::equal_to<>> text;
    std::unordered_map<std::string, BoolFn, StringHash, std::equal_to<>> boolean;
    std::unordered_map<std::string, TextNFn, StringHash, std::equal_to<>> textN;
    std::unordered_map<std::string, BoolNFn, StringHash, std::equal_to<>> booleanN;

    template <class Fn, class Map>
    static Fn lookup(const MethodTable* t, Map MethodTable::*map, std::string_view name) {
        for (; t; t = t->base) {
            auto& m = t->*map;
            auto it = m.find(name);
            if (it != m.end()) return it->second;
        }
        return nullptr;
    }
    CalcFn findCalc(std::string_view name) const { return lookup<CalcFn>(this, &MethodTable::calc, name); }
    ChartFn findChart(std::string_view name) const { return lookup<ChartFn>(this, &MethodTable::chart, name); }
    TextFn findText(std::string_view name) const { return lookup<TextFn>(this, &MethodTable::text, name); }
    BoolFn findBool(std::string_view name) const { return lookup<BoolFn>(this, &MethodTable::boolean, name); }
    TextNFn findTextN(std::string_view name) const { return lookup<TextNFn>(this, &MethodTable::textN, name); }
    BoolNFn findBoolN(std::string_view name) const { return lookup<BoolNFn>(this, &MethodTable::booleanN, name); }

    // Registration, out of line so that each name registered costs a call, not
    // a copy of the map's insertion; a name registered twice keeps its first method.
    void addCalc(std::string_view name, CalcFn fn);
    void addChart(std::string_view name, ChartFn fn);
    void addText(std::string_view name, TextFn fn);
    void addBool(std::string_view name, BoolFn fn);
    void addTextN(std::string_view name, TextNFn fn);
    void addBoolN(std::string_view name, BoolNFn fn);
};

}  // namespace qm

// In a copy class declaration: gives the class its own method table.
#define QM_FORM_METHODS(Cls)                                                       \
public:                                                                            \
    static const ::qm::MethodTable& methodTable();                                 \
    const ::qm::MethodTable& methods() const override { return methodTable(); }    \
                                                                                   \
private:

#define QM_METHODS_BEGIN(Cls, Base)                          \
    const ::qm::MethodTable& Cls::methodTable() {            \
        using Self = Cls;                                    \
        static const ::qm::MethodTable table = [] {          \
            ::qm::MethodTable t(&Base::methodTable());       \
            static_assert(sizeof(Self) > 0);

#define QM_CAL(m) t.addCalc(#m, [](::qm::FormData& f) { static_cast<Self&>(f).m(); });
#define QM_CHART(m) t.addChart(#m, [](::qm::FormData& f, int row) { static_cast<Self&>(f).m(row); });
#define QM_TEXT(m) t.addText(#m, [](::qm::FormData& f) -> std::string { return static_cast<Self&>(f).m(); });
#define QM_BOOL(m) t.addBool(#m, [](::qm::FormData& f) -> bool { return static_cast<Self&>(f).m(); });

#define QM_TEXT_N(m) t.addTextN(#m ":", [](::qm::FormData& f, int n) -> std::string { return static_cast<Self&>(f).m(n); });
#define QM_BOOL_N(m) t.addBoolN(#m ":", [](::qm::FormData& f, int n) -> bool { return static_cast<Self&>(f).m(n); });

#define QM_METHODS_END \
    return t;          \
    }();               \
    return table;      \
    }
