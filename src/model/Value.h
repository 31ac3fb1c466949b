// A field's value as the readers hand it out: a number or a text.
#pragma once

#include <string>
#include <string_view>

#include "platform/Foundation.h"

namespace qm {

class Value {
public:
    Value() = default;
    Value(double n) : isNum_(true), num_(n) {}
    Value(std::string t) : text_(std::move(t)) {}
    Value(std::string_view t) : text_(t) {}
    Value(const char* t) : text_(t ? t : "") {}

    bool isNumber() const { return isNum_; }
    bool isText() const { return !isNum_; }
    // A text reads as doubleValue does; a number is itself.
    double doubleValue() const { return isNum_ ? num_ : qm::doubleValue(text_); }
    int intValue() const { return isNum_ ? clampedInteger<int>(num_) : qm::intValue(text_); }
    // A text is itself; a number describes itself ("12.5", "100").
    std::string stringValue() const { return isNum_ ? describeNumber(num_) : text_; }
    // The text of a text value, "" for a number.
    const std::string& text() const { return text_; }
    // A text of length 0 (a number is never empty).
    bool isEmptyText() const { return !isNum_ && text_.empty(); }

    bool operator==(std::string_view t) const { return !isNum_ && text_ == t; }

private:
    bool isNum_ = false;
    double num_ = 0;
    std::string text_;
};

}  // namespace qm
