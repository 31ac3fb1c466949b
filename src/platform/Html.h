// Text put into an HTML page: the characters that would end a text or an
// attribute value are written as entities.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace qm {

// Whether the apostrophe is written as an entity too, for text that may stand
// in an attribute quoted with apostrophes.
enum class Apostrophe { Keep, Escape };

inline std::string escapeHTML(std::string_view s, Apostrophe apostrophe = Apostrophe::Keep) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += apostrophe == Apostrophe::Escape ? "&#39;" : "'"; break;
            default: out += c;
        }
    }
    return out;
}

// The file:// address of an absolute path: every byte but letters, digits,
// "/" and "-._~" is written as %XX.
inline std::string fileAddress(std::string_view path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The path of a file:// address (its %XX decoded); "" for any other address,
// one that names no absolute path or one with a malformed escape.
inline std::string pathOfFileAddress(std::string_view address) {
    constexpr std::string_view scheme = "file://";
    if (address.substr(0, scheme.size()) != scheme) return {};
    std::string out;
    for (std::size_t i = scheme.size(); i < address.size(); ++i) {
        if (address[i] != '%') {
            out += address[i];
            continue;
        }
        if (i + 2 >= address.size() || !std::isxdigit(static_cast<unsigned char>(address[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(address[i + 2])))
            return {};
        out += static_cast<char>(std::stoi(std::string(address.substr(i + 1, 2)), nullptr, 16));
        i += 2;
    }
    if (out.empty() || out.front() != '/' || out.find('\0') != std::string::npos) return {};
    return out;
}

}  // namespace qm
