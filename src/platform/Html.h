// Text put into an HTML page: the characters that would end a text or an
// attribute value are written as entities.
#pragma once

#include <string>
#include <string_view>

namespace qm {

inline std::string escapeHTML(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace qm
