#include "forms/FormHelpers.h"

namespace qm {

void links(FormBase& type, std::string_view dest, std::initializer_list<std::string_view> sources) {
    for (std::string_view s : sources) {
        auto blank = s.find(' ');
        if (blank == std::string_view::npos)
            type.add_field_src(dest, s);
        else
            type.add_field_src(dest, s.substr(blank + 1), s.substr(0, blank));
    }
}

}  // namespace qm
