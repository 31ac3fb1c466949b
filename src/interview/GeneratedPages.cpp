// Pages generated from templates just before the interview panel loads them.
//
// A template ("Interview/templat/<page>.htm" of the data folder) is copied
// line by line into the page file, keeping or dropping the blocks it marks:
// a marker line "<span id="showfield_NAME">", "<span id="showfunction_NAME">"
// or "<span id="showpagefunction_NAME">" opens a block, which runs to the next
// line starting "</span"; neither of the two lines is written. The block is
// kept when the field NAME of the page's copy is not 0 or empty, or when the
// block condition NAME answers yes for the page's copy (showfunction) or for
// the current page (showpagefunction).
//
// The page is written into the user's folder of generated pages, never into
// the data folder (which may be read-only and is shared by every user). So
// that the page still finds its script and images, a <base> naming the data
// folder's interview folder is written after the template's <head> line.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "interview/Interview.h"
#include "interview/InterviewCallbacks.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "platform/Files.h"
#include "platform/Foundation.h"
#include "platform/Html.h"
#include "platform/UserDefaults.h"

namespace qm {

namespace {

// A line without its spaces and tabs at both ends.
std::string_view trimmed(std::string_view line) {
    std::size_t b = line.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    return line.substr(b, line.find_last_not_of(" \t") - b + 1);
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool isMarkerLine(std::string_view t) { return t.size() >= 6 && startsWith(t, "<span"); }
bool isClosingLine(std::string_view t) { return t.size() >= 7 && startsWith(t, "</span"); }

// The name of a marker line: from after its first "_" up to its last two
// characters (the id's closing quote and the end of the tag).
std::string markerName(std::string_view t) {
    std::size_t us = t.find('_');
    if (us == std::string_view::npos || t.size() < us + 3) return {};
    return std::string(t.substr(us + 1, t.size() - us - 3));
}

// The copy of its form a generated page shows: the chosen copy on a page that
// keeps one or for a form the editor does not show, else the editor's copy.
int copyIndexFor(const InterviewPages* current, const InterviewPages* page) {
    int index;
    if (current && current->fixFormIndex) index = interviewFormIndex;
    else if (page->formName.empty()) index = currFormIndex;
    else if (page->formName != currForm) index = interviewFormIndex;
    else index = currFormIndex;
    return index == kNoInterviewCopy ? 0 : index;  // no copy chosen reads copy 0
}

// A field keeps its block when its number is not 0 or its text not empty; a
// field the copy does not have (a form not yet set up) drops it.
bool fieldKeeps(FormData* copy, const std::string& name) {
    FieldData* f = copy ? copy->field(name) : nullptr;
    if (!f) return false;
    Value v = f->fieldValue();
    return v.isNumber() ? v.doubleValue() != 0 : !v.text().empty();
}

// The answer of a block condition (of the page's copy or of the current page);
// a name that no callback has drops the block.
template <class Fn, class Arg>
bool conditionKeeps(Fn fn, Arg* arg, std::string_view kind, const std::string& name) {
    if (!fn || !interview_callbacks) {
        reportFault("no " + std::string(kind) + " " + name);
        return false;
    }
    return (interview_callbacks->*fn)(arg);
}

}  // namespace

std::string generatedPagesFolder() { return userCacheFolder() + "Interview/"; }

std::string InterviewPages::genPage(const std::string& name) {
    // Only pages of the tree: a name from a request never builds another path.
    InterviewPages* page = findPage2(name);
    if (!page || name.empty()) return {};
    InterviewPages* current = currPageNode();
    const int index = copyIndexFor(current, page);
    FormData* copy = nullptr;
    if (!page->formName.empty()) {
        Taxpayer* t = currentTaxpayer();
        FormBase* type = t ? t->form(page->formName) : nullptr;
        copy = type ? type->copy(static_cast<std::size_t>(index)) : nullptr;
    }

    // A page that cannot be made anew is not left as it was: the panel would show it as current.
    const std::string path = generatedPagesFolder() + name + ".htm";
    std::string text;
    if (!readWholeFile(dataFolder() + "Interview/templat/" + name + ".htm", text)) {
        std::remove(path.c_str());
        reportFault("no template of the interview page " + name);
        return {};
    }
    const std::string base = "<base href=\"" +
                             escapeHTML(fileAddress(std::filesystem::absolute(dataFolder() + "Interview/").string())) +
                             "\">";

    std::string out;
    out.reserve(text.size() + base.size() + 2);
    bool baseWritten = false;
    const std::vector<std::string> lines = splitText(text, "\r\n");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view t = trimmed(lines[i]);
        bool keep = false;
        if (isMarkerLine(t) && t.find("showfield") != std::string_view::npos) {
            keep = fieldKeeps(copy, markerName(t));
        } else if (isMarkerLine(t) && t.find("showfunction") != std::string_view::npos) {
            const std::string callback = markerName(t);
            keep = conditionKeeps(Interview_callbacks::findBlockCondition(callback), copy, "block condition", callback);
        } else if (isMarkerLine(t) && t.find("showpagefunction") != std::string_view::npos) {
            const std::string callback = markerName(t);
            keep = conditionKeeps(Interview_callbacks::findPageBlockCondition(callback), current, "page block condition", callback);
        } else {
            // Any other line, a span without a marker among them, is text.
            out += lines[i] + "\r\n";
            if (!baseWritten && t.size() >= 5 && equalsIgnoreCase(t.substr(0, 5), "<head")) {
                out += base + "\r\n";
                baseWritten = true;
            }
            continue;
        }
        // The block: up to the next closing line, or to the end of the template.
        for (++i; i < lines.size() && !isClosingLine(trimmed(lines[i])); ++i)
            if (keep) out += lines[i] + "\r\n";
    }

    std::string error;
    if (!writeFileAtomically(path, out, error)) {
        std::remove(path.c_str());
        reportFault("the interview page " + name + " cannot be written: " + error);
    }
    return out;
}

std::string interviewPageFile(std::string_view name) {
    // Page names are letters and digits: nothing else ever names a file here.
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return {};
    Taxpayer* t = currentTaxpayer();
    InterviewPages* page = t && t->interviewPages ? t->interviewPages->findPage2(name) : nullptr;
    if (page && page->dynamic) return generatedPagesFolder() + std::string(name) + ".htm";
    return dataFolder() + "Interview/" + std::string(name) + ".htm";
}

}  // namespace qm
