#include "file/CarryForward.h"

#include <unordered_map>

#include <libxml/parser.h>
#include <libxml/xpathInternals.h>

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

#include "file/TaxFile.h"
#include "file/XmlFile.h"
#include "forms/federal/FormCARRY.h"
#include "forms/federal/FormLOSS.h"
#include "forms/federal/FormT1A.h"
#include "forms/federal/LossClaims.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"
#include "platform/Rounding.h"
#include "platform/UserDefaults.h"

namespace qm {

// ---- Query layer

bool LastYearFile::createXpathFromFile(const std::string& path) {
    cleanupXpath();
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    XmlParseError err;
    xmlDocLastYear = parseXmlFileSafely(ctxt, path, err);
    if (ctxt) xmlFreeParserCtxt(ctxt);
    if (!xmlDocLastYear) {
        MsgBox(err == XmlParseError::TooLarge ? tooLargeMessage(path)
                                              : "Error: unable to parse file \"" + literalText(path) + "\".");
        cleanupXpath();
        return false;
    }
    xpathCtx = xmlXPathNewContext(xmlDocLastYear);
    if (!xpathCtx) {
        MsgBox("Error: unable to create new XPath context.");
        cleanupXpath();
        return false;
    }
    return true;
}

bool LastYearFile::evaluateXpathExpression(const std::string& query) {
    if (xpathObj) xmlXPathFreeObject(xpathObj);
    xpathObj = xpathCtx ? xmlXPathEvalExpression(xc(query.c_str()), xpathCtx) : nullptr;
    if (!xpathObj) {
        MsgBox("Error: unable to evaluate xpath expression \"" + literalText(query) + "\".");
        return false;
    }
    return true;
}

xmlNodePtr LastYearFile::selectSingleNode(const std::string& query) {
    if (!evaluateXpathExpression(query)) return nullptr;
    xmlNodeSetPtr set = xpathObj->type == XPATH_NODESET ? xpathObj->nodesetval : nullptr;
    return set && set->nodeNr > 0 ? set->nodeTab[0] : nullptr;
}

xmlNodeSetPtr LastYearFile::selectNodes(const std::string& query) {
    if (!evaluateXpathExpression(query)) return nullptr;
    return xpathObj->type == XPATH_NODESET ? xpathObj->nodesetval : nullptr;
}

void LastYearFile::cleanupXpath() {
    if (xpathObj) xmlXPathFreeObject(xpathObj);
    xpathObj = nullptr;
    if (xpathCtx) xmlXPathFreeContext(xpathCtx);
    xpathCtx = nullptr;
    if (xmlDocLastYear) xmlFreeDoc(xmlDocLastYear);
    xmlDocLastYear = nullptr;
    rootNode = nullptr;
}

namespace {

// Names that go into a query are the program's own; anything that could
// change the query's meaning is never put into one.
bool queryName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (c == '\'' || c == '"' || c == '[' || c == ']') return false;
    return true;
}

std::string fieldQuery(std::string_view field, std::string_view form, int copy, int r) {
    return format("/file/return[%d]/form[@name='%@']/formData[@index='%d']/field[@name='%@']", r, form, copy, field);
}

bool isLastYearFile(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    return caseInsensitiveCompare(std::string_view(path).substr(dot + 1), lastYearFileSuffix) == 0;
}

FormData* idCopy() {
    Taxpayer* t = currentTaxpayer();
    FormBase* id = t ? t->form("ID") : nullptr;
    return id ? id->copy(0) : nullptr;
}

// Form ID's after-edit reaction for one of its fields.
void idChanged(std::string_view field) {
    if (FormData* id = idCopy())
        if (FieldData* f = id->field(field)) id->Form_Change(f);
}

std::string textOf(std::string_view field, std::string_view form, int taxpayer) {
    FieldData* f = findField(field, form, 0, taxpayer);
    return f ? f->value : std::string();
}

// Whether a value the file was worked out without ("Form \"ID\", field
// \"DOB_year\": ...") is one named as not carried ("ID DOB_year: ...").
bool namesSameField(const std::string& workedOut, const std::string& named) {
    const auto space = named.find(' ');
    const auto colon = named.find(':');
    if (space == std::string::npos || colon == std::string::npos || colon < space) return false;
    const std::string form = named.substr(0, space), field = named.substr(space + 1, colon - space - 1);
    return workedOut.starts_with("Form \"" + form + "\", field \"" + field + "\":");
}

// The fields of a dependant on S5.
const char* const dependantFields[] = {"chart2_last_name", "chart2_first_name", "chart2_address1",
                                       "chart2_address2",  "chart2_relationship", "chart2_infirmity",
                                       "chart2_year",      "chart2_month",        "chart2_day"};

// The copy of S5 that takes a dependant of last year's file (its fields in the
// order of dependantFields): the copy not yet filled that holds the same
// person (every field alike, a dependant without a name too), else one that
// holds a dependant of that name, else the first empty one, else a new copy
// (the number of copies).
std::size_t dependantCopy(FormBase& s5, const std::vector<std::string>& lastYear, const std::set<std::size_t>& filled) {
    auto same = [](const std::string& a, const std::string& b) { return caseInsensitiveCompare(trim(a), trim(b)) == 0; };
    auto shown = [&](std::size_t k, const char* f) {
        const FieldData* x = s5.copy(k) ? s5.copy(k)->field(f) : nullptr;
        return x ? x->dispValue() : std::string();
    };
    auto holds = [&](std::size_t k, std::initializer_list<std::size_t> fields) {
        return std::all_of(fields.begin(), fields.end(),
                           [&](std::size_t f) { return same(shown(k, dependantFields[f]), lastYear[f]); });
    };
    auto first = [&](auto&& fits) {
        for (std::size_t k = 0; k < s5.copyCount(); ++k)
            if (!filled.count(k) && fits(k)) return k;
        return s5.copyCount();
    };
    std::size_t k = first([&](std::size_t c) { return holds(c, {0, 1, 2, 3, 4, 5, 6, 7, 8}); });
    const bool named = !trim(lastYear[0]).empty() || !trim(lastYear[1]).empty();
    if (k == s5.copyCount() && named) k = first([&](std::size_t c) { return holds(c, {0, 1}); });
    if (k == s5.copyCount())
        k = first([&](std::size_t c) {
            return std::all_of(std::begin(dependantFields), std::end(dependantFields),
                               [&](const char* f) { return shown(c, f).empty(); });
        });
    return k;
}

}  // namespace

// ---- Storing into this year's return

void LastYearFile::store(std::string_view text, std::string_view field, std::string_view form, int copy,
                         std::string_view fileField) {
    std::string message;
    FieldData* f = findField(field, form, copy, currTaxpayer);
    if (!fileValueValid(f, text, message)) {
        refusedValues.push_back(std::string(form) + " " + std::string(fileField.empty() ? field : fileField) + ": " +
                                message);
        return;
    }
    setFieldValue(text, field, form, copy);
}
void LastYearFile::putAmount(double amount, std::string_view field, std::string_view form) {
    store(formatF(amount), field, form);
}
void LastYearFile::put(std::string_view text, std::string_view field, std::string_view form, int copy) {
    if (!trim(text).empty()) store(text, field, form, copy);
}

// ---- Reading last year's fields

std::string LastYearFile::xmlFieldValue(std::string_view field, std::string_view form, int copy, int r) {
    if (!queryName(field) || !queryName(form)) return {};
    return xmlNodeValue(selectSingleNode(fieldQuery(field, form, copy, r)), field, form);
}

std::string LastYearFile::xmlNodeValue(xmlNodePtr node, std::string_view field, std::string_view form) const {
    if (!node) return {};
    FieldData* model = findField(field, form, 0, 0);
    std::string text = xmlText(node);
    if (model && convSep &&
        (model->fieldType == fieldTypeMoney || model->fieldType == fieldTypeNumber || model->fieldType == fieldTypePercent))
        return convertSeparators(text);
    // A word of the field's list is read as the list spells it, as on opening.
    return model && model->parent ? model->parent->storedText(*model, text) : text;
}

double LastYearFile::xmlFieldAmount(std::string_view field, std::string_view form, int copy, int r) {
    return readableAmount(xmlFieldValue(field, form, copy, r), field, form);
}

// An amount of last year's file that this year's field would refuse (a
// damaged "3x000.00") is not known: it counts as nil here, is named once among
// the values not carried, and what was worked out from it is not carried.
double LastYearFile::readableAmount(const std::string& text, std::string_view field, std::string_view form) {
    std::string message;
    // The amount as shownAmount reads it, its dollar sign aside.
    if (fileValueValid(findField(field, form, 0, currTaxpayer), strip(text, "$"), message)) return shownAmount(text);
    ++unreadableAmounts_;
    std::string named = std::string(form) + " " + std::string(field) + ": " + message;
    if (std::find(refusedValues.begin(), refusedValues.end(), named) == refusedValues.end())
        refusedValues.push_back(std::move(named));
    return 0;
}

double LastYearFile::shownAmount(std::string text) {
    text = strip(strip(text, groupSep), "$");
    if (text.empty()) return 0;
    return roundShown(text, doubleValue(text), 2);
}

double LastYearFile::xmlFieldTotal(std::string_view field, std::string_view form, int r) {
    if (!queryName(field) || !queryName(form)) return 0;
    xmlNodeSetPtr set = selectNodes(format("/file/return[%d]/form[@name='%@']/formData/field[@name='%@']", r, form, field));
    double total = 0;
    for (int i = 0; set && i < set->nodeNr; ++i) total += readableAmount(xmlNodeValue(set->nodeTab[i], field, form), field, form);
    return total;
}

bool LastYearFile::xmlHasField(std::string_view field, std::string_view form, int copy, int r) {
    return queryName(field) && queryName(form) && selectSingleNode(fieldQuery(field, form, copy, r)) != nullptr;
}

int LastYearFile::xmlFormDataCount(std::string_view form, int r) {
    if (!queryName(form)) return 0;
    xmlNodeSetPtr set = selectNodes(format("/file/return[%d]/form[@name='%@']/formData", r, form));
    return set ? set->nodeNr : 0;
}

// ---- The command

void LastYearFile::openCarryForward() {
    openPanelDidEnd1(services().openPanel(startingDirectory(), {lastYearFileSuffix}));
}

void LastYearFile::openPanelDidEnd1(const std::string& path) {
    if (path.empty()) return;
    UserDefaults::setObject(folderOf(path), "StartingDirectory");
    getTaxpayer(path);
}

void LastYearFile::getTaxpayer(const std::string& path) {
    // Only last year's file (".X08") is carried forward: this year's file, or any other,
    // holds other years' figures and changes nothing.
    if (!isLastYearFile(path)) {
        MsgBox("The file \"" + literalText(path) + "\" is not last year's tax file (." + lastYearFileSuffix +
               ").\nCan't load carry forward information.");
        return;
    }
    if (!createXpathFromFile(path)) return;
    path_ = path;
    rootNode = xmlDocGetRootElement(xmlDocLastYear);
    convSep = false;
    // Each file's separators are its own; a missing attribute counts as the one in use.
    fileDecimalSep = rootNode && xmlHasAttr(rootNode, "decimalSep") ? xmlAttr(rootNode, "decimalSep") : decimalSep;
    fileGroupSep = rootNode && xmlHasAttr(rootNode, "groupSep") ? xmlAttr(rootNode, "groupSep") : groupSep;
    convSep = fileDecimalSep != decimalSep || fileGroupSep != groupSep;

    // Anything but a tax file (another XML document, a web page) changes nothing.
    xmlNodeSetPtr returns = selectNodes("/file/return");
    const int returnCount = returns ? returns->nodeNr : 0;  // the result lasts until the next query
    if (!xmlIs(rootNode, "file") || returnCount == 0) {
        MsgBox("The file \"" + literalText(path) + "\" is not a tax file.\nCan't load carry forward information.");
        cleanupXpath();
        return;
    }
    // Nor does a file with more copies of a form than a return holds.
    xmlNodeSetPtr crowded = selectNodes(format("/file/return/form[count(formData) > %d]", static_cast<int>(maxFormCopies)));
    if (crowded && crowded->nodeNr > 0) {
        MsgBox(format("The file \"%@\" holds more than %d copies of form %@.\nCan't load carry forward information.",
                      literalText(path), static_cast<int>(maxFormCopies), xmlAttr(crowded->nodeTab[0], "name")));
        cleanupXpath();
        return;
    }
    int r = 1;
    if (returnCount == 2) {
        // Buttons stand from the last to the first: the taxpayer, the spouse,
        // then Cancel, the default.
        std::vector<std::string> buttons{"Cancel"};
        for (int k = 2; k >= 1; --k) {
            std::string name = joinNonBlank({xmlFieldValue("first_name", "ID", 1, k), xmlFieldValue("last_name", "ID", 1, k)});
            if (name.empty()) name = format("Taxpayer %d", k);
            buttons.push_back(joinNonBlank({name, bracketed(xmlFieldValue("SIN", "ID", 1, k))}));
        }
        std::string message = "Two taxpayers found in file \n    " + path +
                              ".\nPlease select the taxpayer that you want to load into current tax return.";
        const int chosen = services().alert(message, buttons);
        if (chosen != 1 && chosen != 2) {
            cleanupXpath();
            return;
        }
        r = chosen == 2 ? 1 : 2;
    }
    openCarryForward1(r);
    cleanupXpath();
}

void LastYearFile::openCarryForward1(int r) {
    Taxpayer* t = currentTaxpayer();
    if (!t) return;
    refusedValues.clear();
    const std::string lastSIN = strip(xmlFieldValue("SIN", "ID", 1, r), "-");
    const std::string thisSIN = textOf("SIN", "ID", currTaxpayer);
    if (thisSIN != lastSIN && !trim(thisSIN).empty() && !trim(lastSIN).empty()) {
        MsgBox("Different SIN found: " + thisSIN + " - " + lastSIN + "\nCan't load carry forward information.");
        services().restoreValue();
        return;
    }
    if (taxpayerNumber == 2) {
        const std::string spouseSIN = textOf("SIN", "ID", getSpouse());
        if (lastSIN == spouseSIN && !trim(lastSIN).empty()) {
            MsgBox("SIN can't be the same as spouse's SIN: " + lastSIN + " - " + spouseSIN +
                   "\nCan't load carry forward information.");
            services().restoreValue();
            return;
        }
    }
    // What last year's return left for next year; what cannot be known of it
    // leaves this year's forms as they are, and the person is told.
    readLeftForNextYear(r);
    if (goingAhead_) goingAhead_();

    // Identification. A group of tick boxes is copied whole when last year's
    // file ticks one of them (a file holds no empty field), else left as it is.
    auto putGroup = [&](std::initializer_list<const char*> group) {
        std::vector<std::string> texts;
        for (const char* f : group) texts.push_back(xmlFieldValue(f, "ID", 1, r));
        if (std::all_of(texts.begin(), texts.end(), [](const std::string& x) { return trim(x).empty(); })) return;
        std::size_t k = 0;
        for (const char* f : group) store(texts[k++], f, "ID");
    };
    for (const char* f : {"first_name", "last_name", "street", "PO_box", "city", "prov", "postal_code", "SIN",
                          "DOB_year", "DOB_month", "DOB_day"})
        put(xmlFieldValue(f, "ID", 1, r), f, "ID");
    putGroup({"language_english", "language_french"});
    // Both provinces are carried alike: a code in another case is the code;
    // any other text would name a provincial form that is none (and the
    // residence names this year's provincial forms), so it is not carried and
    // the person is told, with the words the list refuses it in.
    auto carryProvince = [&](const char* f, bool write) {
        const std::string province = xmlFieldValue(f, "ID", 1, r);
        if (trim(province).empty() || isProvinceCode(province)) {
            if (write) put(province, f, "ID");
            return true;
        }
        if (FieldData* into = findField(f, "ID", 0, currTaxpayer)) {
            KeptMessage refusal;
            listValid(*into, province);
            refusedValues.push_back(std::string("ID ") + f + ": \"" + province + "\": " + refusal.text());
        }
        return false;
    };
    // Last year's residence is named when it is no province, even where
    // this year's stands: the amounts worked out from it are not known.
    const bool noResidence = textOf("dec31_province", "ID", currTaxpayer).empty();
    if (carryProvince("dec31_province", noResidence) && noResidence) idChanged("dec31_province");
    idChanged("DOB_year");
    carryProvince("curr_province", true);
    if (taxpayerNumber == 1) {
        putGroup({"married", "common_law", "widowed", "divorced", "separated", "single"});
        for (const char* f : {"spouse_SIN", "spouse_first_name", "spouse_DOB_year", "spouse_DOB_month", "spouse_DOB_day"})
            put(xmlFieldValue(f, "ID", 1, r), f, "ID");
    }

    // Dependants, as many as a return can hold. Their copies are found by
    // index once, not searched again for each field, so the time grows only
    // with their number. A dependant this year's S5 already holds (carried
    // before, or typed) keeps its copy; the others take an empty copy, or a
    // new one.
    std::unordered_map<std::string, xmlNodePtr> dependantCopies;
    if (xmlNodeSetPtr set = selectNodes(format("/file/return[%d]/form[@name='S5']/formData", r)))
        for (int k = 0; k < set->nodeNr; ++k) dependantCopies.emplace(xmlAttr(set->nodeTab[k], "index"), set->nodeTab[k]);
    const int dependants = xmlFormDataCount("S5", r);
    FormBase* s5 = t->form("S5");
    std::set<std::size_t> filled;
    for (int i = 1; i <= dependants && s5; ++i) {
        auto copy = dependantCopies.find(std::to_string(i));
        auto lastYear = [&](const char* f) {
            xmlNodePtr node = nullptr;
            if (copy != dependantCopies.end())
                for (xmlNodePtr c = copy->second->children; c && !node; c = c->next)
                    if (xmlIs(c, "field") && xmlAttr(c, "name") == f) node = c;
            return xmlNodeValue(node, f, "S5");
        };
        std::vector<std::string> texts;
        for (const char* f : dependantFields) texts.push_back(lastYear(f));
        // A copy of last year's S5 that tells nothing (none of that number) adds no dependant.
        if (std::all_of(texts.begin(), texts.end(), [](const std::string& x) { return trim(x).empty(); })) continue;
        const std::size_t into = dependantCopy(*s5, texts, filled);
        const FormItem* row = t->formList.find("S5");
        if (into == s5->copyCount() || (row && row->type != "D" && !row->used)) {
            if (s5->copyCount() >= maxFormCopies) break;
            t->addForm("S5");
        }
        if (into >= s5->copyCount()) break;
        filled.insert(into);
        for (std::size_t f = 0; f < std::size(dependantFields); ++f)
            put(texts[f], dependantFields[f], "S5", static_cast<int>(into));
    }

    // The forms that receive the amounts.
    for (int row = 0; row < t->formList.iFormcount(); ++row) {
        const std::string& name = t->formList.getForm(row);
        if ((name == "CARRY" || name == "LOSS" || name == "SUM") && !t->formList.getFormUsed(row)) t->addForm(name);
    }

    setCARRYValues(r);
    setLOSSValues(r);
    setSUMValues(r);
    holdClaimsToBalances();

    // Window.
    if (std::string name = personName(currTaxpayer); !name.empty()) services().setTaxpayerItem(currTaxpayer + 1, name);
    services().refreshChart();
    services().restoreValue();
    services().refreshChart();

    if (thisWorkBook) thisWorkBook->saved = false;
    carriedForward_ = true;
    services().generateFormList();
    std::string province = textOf("dec31_province", "ID", currTaxpayer);
    if (!province.empty()) addProv(province);
    // What was not carried, and what changed besides what was carried.
    std::string said;
    auto say = [&](const char* heading, const std::vector<std::string>& items) {
        if (items.empty()) return;
        if (!said.empty()) said += "\n\n";
        said += heading;
        for (const std::string& v : items) said += "\n" + v;
    };
    say("These values of last year's file were not carried forward:", refusedValues);
    // A value named as not carried is not named again as worked out without.
    std::vector<std::string> workedOutWithout;
    for (const std::string& v : workedOutWithout_)
        if (std::none_of(refusedValues.begin(), refusedValues.end(),
                         [&](const std::string& named) { return namesSameField(v, named); }))
            workedOutWithout.push_back(v);
    say("Last year's amounts were worked out without these values of its file, which this year's forms cannot hold:",
        workedOutWithout);
    say("These claims were more than is left to claim after carry-forward, and were lowered to it:", lowered_);
    refusedValues.clear();
    if (!said.empty()) MsgBox(literalText(said));
}

// ---- Copying steps

// Each amount last year's CARRY left for next year replaces this year's, blank
// included; while they are not known, this year's stay as they are.
void LastYearFile::setCARRYValues(int) {
    if (!carried_) return;
    std::size_t k = 0;
    for (const CarriedAmount& amount : carriedAmounts()) {
        const std::string& text = carried_->at(k++);
        if (provinceUnknown_ && std::string_view(amount.nextYear) == "provincialTuition1") {
            refusedValues.push_back(std::string("CARRY ") + amount.shown +
                                    ": it could not be worked out without last year's province, so this year's stays as it was.");
            continue;
        }
        store(text, amount.nextYear, carriedForm, 0, amount.shown);
    }
}

std::optional<double> LastYearFile::rate2000(int r) {
    std::string text = xmlFieldValue("IR", carriedForm, 1, r);
    std::string message;
    if (!fileValueValid(findField("IR", carriedForm, 0, currTaxpayer), text, message)) return std::nullopt;
    return knownRate2000(doubleValue(strip(text, "%")) / 100);
}

void LastYearFile::setSUMValues(int r) {
    struct Row {
        const char* field;
        std::vector<const char*> lines;
        const char* form = "T1";
    };
    static const std::vector<Row> rows = {
        {"employment_income4", {"line101", "line104"}},
        {"pension_income4", {"line113", "line114", "line115", "line116"}},
        {"EI4", {"line119"}},
        {"investment_income4", {"line120", "line121"}},
        {"partner_income4", {"line122"}},
        {"rental_income4", {"line126"}},
        {"capital_gain4", {"line127"}},
        {"support_payment4", {"line128"}},
        {"RRSP_income4", {"line129"}},
        {"other_income4", {"line117", "line130", "line125"}},
        {"selfEmployment_income4", {"line135", "line137", "line139", "line141", "line143"}},
        {"social_assistance4", {"line147"}},
        {"total_income4", {"line150"}},
        {"RPP_deduction4", {"line207", "line208", "line209", "line210"}},
        {"union4", {"line212"}},
        {"child_care4", {"line214"}},
        {"disability_support4", {"line215"}},
        {"ABIL4", {"line217"}},
        {"moving4", {"line219"}},
        {"supportPayment4", {"line220"}},
        {"carrying_charge4", {"line221"}},
        {"selfEmploy_CPP4", {"line222", "line223"}},
        {"EDE4", {"line224"}},
        {"employment_expenses4", {"line229"}},
        {"clergy_residence4", {"line231"}},
        {"social_benefits4", {"line235"}},
        {"net_income4", {"line236"}},
        {"security_options4", {"line249"}},
        {"other_year_losses4", {"line251", "line252", "line253"}},
        {"capital_gains_deduction4", {"line254"}},
        {"northern_residents4", {"line255"}},
        {"other_deductions4", {"line213", "line232", "line244", "line248", "line250", "line256"}},
        {"taxable_income4", {"line260"}},
        {"federal_credits4", {"line350"}, "S1"},
        {"provincial_credits4", {}},  // the provincial tax form, below
        {"federal_tax4", {"line420"}},
        {"selfEmployment_CPP4", {"line421"}},
        {"socialBenefits_repayment4", {"line422"}},
        {"provincial_tax4", {"line428"}},
        {"total_payable4", {"line435"}},
        {"tax_deducted4", {"line437"}},
        {"cppEI_overpayment4", {"line448", "line450"}},
        {"medial_supplement4", {"line452"}},
        {"other_credits4", {"line441", "line453", "line454", "line456", "line457"}},
        {"instalments4", {"line476"}},
        {"provincal_credits4", {"line479"}},
        {"total_credits4", {"line482"}},
        {"balance4", {"line484_485"}},
    };
    for (const Row& row : rows) {
        const int unreadable = unreadableAmounts_;
        double sum = 0;
        if (row.lines.empty()) {
            // Line 6150 of last year's provincial tax form; the province must be one of the thirteen codes.
            std::string province = xmlFieldValue("dec31_province", "ID", 1, r);
            if (!hasProvincialForms(province)) continue;
            sum = xmlFieldAmount("line6150", province + "428", 1, r);
        }
        for (const char* line : row.lines) sum += xmlFieldAmount(line, row.form, 1, r);
        // A row that adds an amount which is no number is not known.
        writeIfReadable(unreadable, {{row.field, sum}}, "SUM");
    }
}

}  // namespace qm
