// What the benchmarks time with: the milliseconds since a start, the median
// of a run's times, and the floor an opening is held against.
#pragma once
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include <libxml/parser.h>

namespace qmbench {

inline double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// libxml2 alone reading the same file, as the tax file is read (no network).
inline double parseOnce(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    xmlDocPtr doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET);
    const double ms = msSince(start);
    xmlFreeDoc(doc);
    return ms;
}

}  // namespace qmbench
