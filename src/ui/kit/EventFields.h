// Reading the fields of an event the browser sent. The browser's JSON is
// outside input: every field is read with its type checked, and a field that
// is missing or of another type reads as the fallback, so a malformed event
// never throws.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace kit {

// A text field; nothing when it is missing or no text.
inline std::optional<std::string> textField(const nlohmann::json& e, const char* key) {
    if (!e.is_object()) return std::nullopt;
    auto it = e.find(key);
    if (it == e.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}
inline std::string textField(const nlohmann::json& e, const char* key, const std::string& fallback) {
    return textField(e, key).value_or(fallback);
}

// A whole number within the range of Int; nothing for anything else
// (a text, a fraction, a number out of range).
template <class Int>
std::optional<Int> asInteger(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        auto n = v.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
        return static_cast<Int>(n);
    }
    if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        if constexpr (std::numeric_limits<Int>::is_signed) {
            if (n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max()) return std::nullopt;
        } else {
            if (n < 0 || static_cast<std::uint64_t>(n) > std::numeric_limits<Int>::max()) return std::nullopt;
        }
        return static_cast<Int>(n);
    }
    return std::nullopt;
}
template <class Int>
std::optional<Int> integerField(const nlohmann::json& e, const char* key) {
    if (!e.is_object()) return std::nullopt;
    auto it = e.find(key);
    if (it == e.end()) return std::nullopt;
    return asInteger<Int>(*it);
}
template <class Int>
Int integerField(const nlohmann::json& e, const char* key, Int fallback) {
    return integerField<Int>(e, key).value_or(fallback);
}

// A number; nothing when it is missing or no number.
inline std::optional<double> numberField(const nlohmann::json& e, const char* key) {
    if (!e.is_object()) return std::nullopt;
    auto it = e.find(key);
    if (it == e.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

}  // namespace kit
