/*
 * Answers which file shows a form's page, which page a file shows and what label a field has, from
 * lists under "Forms/" of the data folder. The parsed lists live in function-local statics, each
 * beside the folder it was read from. Lookups go through pageList or boxList, which compare that
 * folder with dataFolder() and refill the list when it differs.
 */
#include "model/PageFiles.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/Startup.h"
#include "platform/Files.h"

namespace qm {

namespace {

// A page of a form: its file and the files of the provinces' own editions.
struct PageEntry {
    std::string file;
    std::map<std::string, std::string, std::less<>> byProvince;
};

using PageList = std::map<std::pair<std::string, int>, PageEntry, std::less<>>;

// Cells are split at tabs: form, page, file, then "province=file" for each edition. The cells T1,
// 2, T1-2 and ON=T1-2o put T1-2 under (T1, 2), with T1-2o for ON. A line of fewer than three cells
// is passed over.
PageList readPageList(const std::string& path) {
    PageList list;
    std::string text;
    if (!readWholeFile(path, text)) return list;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream in(line);
        for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
        if (cells.size() < 3) continue;
        PageEntry& entry = list[{cells[0], std::atoi(cells[1].c_str())}];
        entry.file = cells[2];
        for (std::size_t i = 3; i < cells.size(); ++i)
            if (auto eq = cells[i].find('='); eq != std::string::npos)
                entry.byProvince[cells[i].substr(0, eq)] = cells[i].substr(eq + 1);
    }
    return list;
}

// The list of the data folder in use, read again when the folder changes.
const PageList& pageList() {
    static std::string folder;
    static PageList list;
    // The folder is noted before the read, so a folder without the list is not tried again at
    // every call.
    if (folder != dataFolder()) {
        folder = dataFolder();
        list = readPageList(folder + "Forms/pages.lst");
    }
    return list;
}

}  // namespace

// The key runs to the second tab and keeps the first one inside it; the value is the rest of the
// line, further tabs included. Both views point into the local text, so `each` must copy whatever
// it keeps.
void readBoxList(const std::string& file, const std::function<void(std::string_view key, std::string_view value)>& each) {
    std::string text;
    readWholeFile(dataFolder() + "Forms/" + file, text);
    const std::string_view all(text);
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        const std::string_view line = all.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        const std::size_t second = tab == std::string_view::npos || tab == 0 ? std::string_view::npos : line.find('\t', tab + 1);
        if (second != std::string_view::npos) each(line.substr(0, second), line.substr(second + 1));
    }
}

const BoxList& boxList(const std::string& file) {
    // Each list with the data folder it was read from.
    static std::map<std::string, std::pair<std::string, BoxList>, std::less<>> lists;
    // Map nodes stay put, so a list handed out earlier remains valid when another file's list is
    // added. A change of folder refills it in place, and its old entries are gone.
    auto& [folder, list] = lists[file];
    if (folder != dataFolder()) {
        folder = dataFolder();
        list.clear();
        readBoxList(file, [&list](std::string_view key, std::string_view value) {
            list.insert_or_assign(std::string(key), std::string(value));
        });
    }
    return list;
}

std::string boxLabel(std::string_view form, std::string_view field) {
    std::string key(form);
    key += '\t';
    key += field;
    const BoxList& labels = boxList("labels.lst");
    auto it = labels.find(key);
    return it == labels.end() ? std::string() : it->second;
}

std::string pageFileName(std::string_view form, int page, std::string_view province) {
    const PageList& list = pageList();
    auto it = list.find(std::make_pair(std::string(form), page));
    // For an unlisted form T1, page 3 gives "T1-3"; page 0 or below gives "T1", like page 1.
    if (it == list.end()) return page <= 1 ? std::string(form) : std::string(form) + "-" + std::to_string(page);
    auto own = it->second.byProvince.find(province);
    return own == it->second.byProvince.end() ? it->second.file : own->second;
}

// The walk goes by form, then page, so a file listed for several pages answers the first of them.
std::pair<std::string, int> pageOfFile(std::string_view file) {
    for (const auto& [key, entry] : pageList()) {
        if (entry.file == file) return key;
        for (const auto& [province, edition] : entry.byProvince)
            if (edition == file) return key;
    }
    return {std::string(), 0};
}

}  // namespace qm
