// Every scenario of tests/scenarios, run to its end by the script driver, is
// saved, opened again (with no message) and saved again: the two files hold the
// same fields, inputs and calculated lines alike, with the same values. Each
// scenario of one return runs a second time moved to another province just
// before the save, so that the forms reading the province are saved as typed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/Scratch.h"

namespace fs = std::filesystem;

namespace {

const fs::path scenarioFolder = fs::path(QUILLMARK_SOURCE_DIR) / "tests" / "scenarios";

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct RoundTrip {
    std::string scenario;  // relative to tests/scenarios
    std::string province;  // moved there before the save; empty: not moved
};

// The province a scenario ends in, as far as its text says ("" when it sets none).
std::string lastProvince(const std::string& script) {
    std::istringstream lines(script);
    std::string province;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string set, form, field, value;
        if (words >> set >> form >> field >> value && set == "set" && form == "ID" && field == "dec31_province")
            province = value;
    }
    return province;
}

// The next province after the one the scenario lives in, so that the moves
// reach every province's forms.
std::string movedTo(const std::string& from) {
    static const std::array<const char*, 12> codes = {"AB", "BC", "MB", "NB", "NL", "NS",
                                                      "NT", "NU", "ON", "PE", "SK", "YT"};
    auto at = std::find(codes.begin(), codes.end(), from);
    return at == codes.end() ? "ON" : codes[static_cast<std::size_t>(at - codes.begin() + 1) % codes.size()];
}

// A couple moves together, or not at all: a scenario that adds the spouse's
// return (by the selector or by the interview) is not moved.
bool oneReturn(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command;
        if (words >> command && command == "spouse") return false;
        if (line.find("return=1") != std::string::npos) return false;
    }
    return true;
}

std::vector<RoundTrip> roundTrips() {
    std::vector<std::string> scenarios;
    for (const auto& entry : fs::recursive_directory_iterator(scenarioFolder))
        if (entry.path().extension() == ".qms")
            scenarios.push_back(fs::relative(entry.path(), scenarioFolder).generic_string());
    std::sort(scenarios.begin(), scenarios.end());
    std::vector<RoundTrip> trips;
    for (const std::string& s : scenarios) {
        trips.push_back({s, ""});
        const std::string script = readText(scenarioFolder / s);
        if (oneReturn(script)) trips.push_back({s, movedTo(lastProvince(script))});
    }
    return trips;
}

// Runs the driver over the script on its standard input, in the scenario's
// folder (where its relative paths lead); its output goes to `output`.
int runDriver(const fs::path& script, const fs::path& folder, const fs::path& output) {
    const pid_t child = fork();
    if (child == 0) {
        const int in = open(script.c_str(), O_RDONLY);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || chdir(folder.c_str()) != 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        execl(QUILLMARK_SCRIPT, QUILLMARK_SCRIPT, "-", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string attribute(xmlNodePtr node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

bool named(xmlNodePtr node, const char* name) {
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// The fields of a copy's element, under `where`.
void collectFields(xmlNodePtr data, const std::string& where, std::map<std::string, std::string>& fields) {
    for (xmlNodePtr item = data->children; item; item = item->next) {
        if (named(item, "field")) {
            xmlChar* text = xmlNodeGetContent(item);
            fields[where + " " + attribute(item, "name")] =
                "type " + attribute(item, "type") + " \"" + (text ? reinterpret_cast<const char*>(text) : "") + "\"";
            xmlFree(text);
        } else if (named(item, "form")) {
            for (xmlNodePtr child = item->children; child; child = child->next)
                if (named(child, "formData"))
                    collectFields(child, where + " child " + attribute(child, "index"), fields);
        }
    }
}

// Every field of a tax file: "return R FORM copy I [child C] field" to its type and text.
std::map<std::string, std::string> fieldsOf(const fs::path& path) {
    std::map<std::string, std::string> fields;
    xmlDocPtr doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET);
    if (!doc) return fields;
    int r = 0;
    for (xmlNodePtr ret = xmlDocGetRootElement(doc)->children; ret; ret = ret->next) {
        if (!named(ret, "return")) continue;
        for (xmlNodePtr form = ret->children; form; form = form->next) {
            if (!named(form, "form")) continue;
            for (xmlNodePtr data = form->children; data; data = data->next)
                if (named(data, "formData"))
                    collectFields(data,
                                  "return " + std::to_string(r) + " " + attribute(form, "name") + " copy " +
                                      attribute(data, "index"),
                                  fields);
        }
        ++r;
    }
    xmlFreeDoc(doc);
    return fields;
}

class ScenarioRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(ScenarioRoundTrip, ReopensAsTyped) {
    const RoundTrip& trip = GetParam();
    const fs::path dir = qmtest::freshFolder("quillmark-round-trip");
    const fs::path typed = dir / "typed.X09", reopened = dir / "reopened.X09";
    const fs::path script = dir / "script.qms", output = dir / "output.txt";
    {
        std::ofstream out(script);
        out << readText(scenarioFolder / trip.scenario) << "\nmessages\n";
        if (!trip.province.empty()) out << "set ID dec31_province " << trip.province << "\n";
        out << "get ID dec31_province\n"
            << "save " << typed.string() << "\nopen " << typed.string() << "\nsave " << reopened.string()
            << "\nmessages\n";
    }
    const int status = runDriver(script, (scenarioFolder / trip.scenario).parent_path(), output);
    const std::string said = readText(output);
    const auto typedFields = fieldsOf(typed), reopenedFields = fieldsOf(reopened);
    fs::remove_all(dir);

    ASSERT_EQ(status, 0) << said;
    // Nothing is shown from the save to the second save (the province line is the marker).
    const std::size_t from = said.rfind("ID dec31_province = ");
    ASSERT_NE(from, std::string::npos) << said;
    EXPECT_EQ(said.find("message:", from), std::string::npos) << said.substr(from);
    ASSERT_FALSE(typedFields.empty());

    std::vector<std::string> differences;
    for (const auto& [key, value] : typedFields) {
        auto it = reopenedFields.find(key);
        if (it == reopenedFields.end()) differences.push_back(key + ": " + value + ", reopened none");
        else if (it->second != value) differences.push_back(key + ": " + value + ", reopened " + it->second);
    }
    for (const auto& [key, value] : reopenedFields)
        if (!typedFields.count(key)) differences.push_back(key + ": none, reopened " + value);
    std::string listed;
    for (const std::string& d : differences) listed += "\n  " + d;
    EXPECT_TRUE(differences.empty()) << differences.size() << " fields differ:" << listed;
}

std::string tripName(const testing::TestParamInfo<RoundTrip>& info) {
    std::string name = info.param.scenario.substr(0, info.param.scenario.size() - 4);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return info.param.province.empty() ? name : name + "_moved_to_" + info.param.province;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioRoundTrip, testing::ValuesIn(roundTrips()), tripName);

}  // namespace
