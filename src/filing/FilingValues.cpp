// The values the interpreter and the map walks read: rule accessors called by
// name, field sources, and the Windows-1252 text of the filing file.
#include <utility>

#include "filing/Filing.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// The code points of the bytes 0x80 to 0x9F of Windows-1252 (0 where none).
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of a code point in Windows-1252, or -1.
int cp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp && cp != 0) return 0x80 + i;
    return -1;
}

// The next code point of a UTF-8 text and its length in bytes; 0xFFFFFFFF for a broken sequence.
std::pair<char32_t, std::size_t> nextCodePoint(std::string_view s, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
    if (extra == 9 || i + extra >= s.size() + (extra ? 0 : 1)) return {0xFFFFFFFF, 1};
    char32_t cp = extra ? (c & (0x3F >> extra)) : c;
    for (std::size_t k = 1; k <= extra; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return {0xFFFFFFFF, 1};
        cp = (cp << 6) | (d & 0x3F);
    }
    return {cp, extra + 1};
}

// "$name" or "$name,N": the name (trimmed) and the argument, when there is one.
std::pair<std::string, std::optional<int>> accessorName(std::string_view source) {
    std::string_view body = source.substr(source.empty() ? 0 : 1);
    const std::size_t comma = body.find(',');
    if (comma == std::string_view::npos) return {trim(body), std::nullopt};
    return {trim(body.substr(0, comma)), intValue(body.substr(comma + 1))};
}

}  // namespace

std::optional<std::string> toWindows1252(std::string_view utf8, std::string* bad) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [cp, len] = nextCodePoint(utf8, i);
        const int b = cp == 0xFFFFFFFF ? -1 : cp1252(cp);
        if (b < 0) {
            if (bad) *bad = std::string(utf8.substr(i, len));
            return std::nullopt;
        }
        out += static_cast<char>(b);
        i += len;
    }
    return out;
}

std::string unfilableCharacter(std::string_view value) {
    for (std::size_t i = 0; i < value.size();) {
        const auto [cp, len] = nextCodePoint(value, i);
        if (cp == '*' || cp == '!' || cp == 0xFFFFFFFF || cp1252(cp) < 0) return std::string(value.substr(i, len));
        i += len;
    }
    return "";
}

std::optional<std::string> callTextAccessor(FormData& sheet, std::string_view source) {
    const auto [name, argument] = accessorName(source);
    if (argument) {
        // Methods given a number are registered under their name with ":".
        const std::string withColon = !name.empty() && name.back() == ':' ? name : name + ":";
        if (TextNFn fn = sheet.methods().findTextN(withColon)) return fn(sheet, *argument);
        return std::nullopt;
    }
    if (TextFn fn = sheet.methods().findText(name)) return fn(sheet);
    return std::nullopt;
}

std::optional<bool> callBoolAccessor(FormData& sheet, std::string_view source) {
    // A condition's name is used as written.
    if (BoolFn fn = sheet.methods().findBool(source.substr(source.empty() ? 0 : 1))) return fn(sheet);
    return std::nullopt;
}

FieldSource resolveFieldSource(std::string_view inner, FormData* sheet) {
    FieldSource s;
    const std::size_t comma = inner.find(',');
    s.field = trim(inner.substr(0, comma));
    if (comma != std::string_view::npos) s.form = trim(inner.substr(comma + 1));
    if (s.form.empty()) {
        s.data = sheet ? sheet->field(s.field) : nullptr;
        s.known = s.data != nullptr;
        return s;
    }
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(s.form) : nullptr;
    if (!type) return s;
    if (type->internalField) {
        s.deferred = true;
        s.known = true;
        return s;
    }
    FormData* copy = type->copy(0);
    s.data = copy ? copy->field(s.field) : nullptr;
    // A form without a copy reads as empty; a copy without the field is a fault of the table.
    s.known = !copy || s.data != nullptr;
    return s;
}

FormDataSFD* filingMap(std::string_view form) {
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(form) : nullptr;
    return type ? dynamic_cast<FormDataSFD*>(type->copy(0)) : nullptr;
}

}  // namespace qm
