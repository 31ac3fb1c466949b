/*
 * Fills one map per method signature, so a name registered under one signature does not clash with
 * the same name under another.
 */
#include "model/MethodTable.h"

namespace qm {

// The key is a string built from the name.
void MethodTable::addCalc(std::string_view name, CalcFn fn) { calc.emplace(name, fn); }
void MethodTable::addChart(std::string_view name, ChartFn fn) { chart.emplace(name, fn); }
void MethodTable::addText(std::string_view name, TextFn fn) { text.emplace(name, fn); }
void MethodTable::addBool(std::string_view name, BoolFn fn) { boolean.emplace(name, fn); }
void MethodTable::addTextN(std::string_view name, TextNFn fn) { textN.emplace(name, fn); }
void MethodTable::addBoolN(std::string_view name, BoolNFn fn) { booleanN.emplace(name, fn); }

}  // namespace qm
