#include "file/CarryForward.h"

#include <unordered_map>

#include <libxml/parser.h>
#include <libxml/xpathInternals.h>

#include <algorithm>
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

// The fields of a dependant on S5.
const char* const dependantFields[] = {"chart2_last_name", "chart2_first_name", "chart2_address1",
                                       "chart2_address2",  "chart2_relationship", "chart2_infirmity",
                                       "chart2_year",      "chart2_month",        "chart2_day"};

// The copy of S5 that takes a dependant of last year's file: the copy not yet
// filled that holds the same person (by name), else the first empty one, else
// a new copy (the number of copies).
std::size_t dependantCopy(FormBase& s5, const std::string& first, const std::string& last,
                          const std::set<std::size_t>& filled) {
    auto same = [](const std::string& a, const std::string& b) { return caseInsensitiveCompare(trim(a), trim(b)) == 0; };
    auto shown = [&](std::size_t k, const char* f) {
        const FieldData* x = s5.copy(k) ? s5.copy(k)->field(f) : nullptr;
        return x ? x->dispValue() : std::string();
    };
    if (!trim(first).empty() || !trim(last).empty())
        for (std::size_t k = 0; k < s5.copyCount(); ++k)
            if (!filled.count(k) && same(shown(k, "chart2_first_name"), first) && same(shown(k, "chart2_last_name"), last))
                return k;
    for (std::size_t k = 0; k < s5.copyCount(); ++k)
        if (!filled.count(k) &&
            std::all_of(std::begin(dependantFields), std::end(dependantFields), [&](const char* f) { return shown(k, f).empty(); }))
            return k;
    return s5.copyCount();
}

}  // namespace

// ---- Storing into this year's return

void LastYearFile::store(std::string_view text, std::string_view field, std::string_view form, int copy) {
    std::string message;
    FieldData* f = findField(field, form, copy, currTaxpayer);
    if (!fileValueValid(f, text, message)) {
        refusedValues.push_back(std::string(form) + " " + std::string(field) + ": " + message);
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
    auto carryProvince = [&](const char* f) {
        const std::string province = xmlFieldValue(f, "ID", 1, r);
        if (trim(province).empty() || isProvinceCode(province)) {
            put(province, f, "ID");
            return true;
        }
        if (FieldData* into = findField(f, "ID", 0, currTaxpayer)) {
            KeptMessage refusal;
            listValid(*into, province);
            refusedValues.push_back(std::string("ID ") + f + ": \"" + province + "\": " + refusal.text());
        }
        return false;
    };
    if (textOf("dec31_province", "ID", currTaxpayer).empty() && carryProvince("dec31_province"))
        idChanged("dec31_province");
    idChanged("DOB_year");
    carryProvince("curr_province");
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
        const std::size_t into = dependantCopy(*s5, lastYear("chart2_first_name"), lastYear("chart2_last_name"), filled);
        const FormItem* row = t->formList.find("S5");
        if (into == s5->copyCount() || (row && row->type != "D" && !row->used)) {
            if (s5->copyCount() >= maxFormCopies) break;
            t->addForm("S5");
        }
        if (into >= s5->copyCount()) break;
        filled.insert(into);
        for (const char* f : dependantFields) put(lastYear(f), f, "S5", static_cast<int>(into));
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
    say("Last year's amounts were worked out without these values of its file, which this year's forms cannot hold:",
        workedOutWithout_);
    say("These claims were more than is left to claim after carry-forward, and were lowered to it:", lowered_);
    refusedValues.clear();
    if (!said.empty()) MsgBox(literalText(said));
}

// ---- Last year's returns worked out

namespace {

// While it lives, the open returns with all that points into them stand
// aside, untouched, with the work book of the open file, and a fresh pair
// built as the program builds them takes their place with a fresh work book;
// when it ends the fresh pair goes and the open returns and their work book
// come back whole. Nothing reaches the windows meanwhile: what would is kept here.
class ReturnsAside {
public:
    ReturnsAside() : services_(services()) {
        const FormCatalogue forms = taxpayers.empty() ? FormCatalogue{} : taxpayers.front()->catalogue();
        setServices(&quiet);
        std::swap(openReturns, aside_);
        const bool batch = inBatch;  // a work book starts the engine's switches over
        book_ = std::make_unique<WorkBook>();
        inBatch = batch;
        book_.swap(thisWorkBook);
        buildReturns(forms);
        tradeSpecimens();
    }
    ~ReturnsAside() {
        tradeSpecimens();
        taxpayers.clear();  // last year's returns go while they are the open ones
        openReturns = std::move(aside_);
        thisWorkBook.swap(book_);
        setServices(&services_);
    }
    ReturnsAside(const ReturnsAside&) = delete;
    ReturnsAside& operator=(const ReturnsAside&) = delete;

    HeadlessServices quiet;

private:
    // The returns built in place of the open ones weigh last year's file
    // against the specimens the open ones made, and hand them back.
    void tradeSpecimens() {
        for (std::size_t r = 0; r < taxpayers.size() && r < aside_.taxpayers.size(); ++r)
            for (FormBase* type : aside_.taxpayers[r]->allForms.array())
                if (FormBase* same = taxpayers[r]->form(type->formName)) type->tradeSpecimens(*same);
    }
    Services& services_;
    OpenReturns aside_;
    std::unique_ptr<WorkBook> book_;
};

// Copy 0 of a form of a worked-out return, put in use as choosing it would
// (it reads its lines afresh); null when the return or the form is missing.
FormData* workedOutCopy(int r, std::string_view form) {
    Taxpayer* t = r <= taxpayerNumber ? taxpayerAt(r - 1) : nullptr;
    FormBase* type = t ? t->form(form) : nullptr;
    if (!type) return nullptr;
    TaxpayerScope person(r - 1);
    const int row = t->formList.indexOf(std::string(form));
    if (row >= 0 && !t->formList.getFormUsed(row)) t->switchFormOn(row);
    return type->copy(0);
}

}  // namespace

// What last year's return left for next year, on CARRY and on T1A. A file
// this build saves holds both forms, whatever their use, with all they show;
// an earlier build kept them only once something was typed on them (or, for
// T1A, once it was in use), though their lines come of the whole return. Such
// a file is opened as this year's file opens, beside the open returns, every
// line calculated, and what is missing is read off the forms it works out;
// fields and values this year's forms cannot hold are left out of it and
// named. What a file that cannot be opened so would have given stays unknown.
void LastYearFile::readLeftForNextYear(int r) {
    carried_.reset();
    t1a_.reset();
    workedOutWithout_.clear();
    lowered_.clear();
    if (xmlFormDataCount(carriedForm, r) > 0) {
        std::vector<std::string> shown;
        for (const CarriedAmount& amount : carriedAmounts()) shown.push_back(xmlFieldValue(amount.shown, carriedForm, 1, r));
        carried_ = std::move(shown);
    }
    if (xmlFormDataCount("T1A", r) > 0) {
        T1AResults results;
        for (const char* f : t1aResultFields) {
            std::string text = xmlFieldValue(f, "T1A", 1, r);
            const double amount = shownAmount(text);
            results[f] = {std::move(text), amount};
        }
        t1a_ = std::move(results);
    }
    if (carried_ && t1a_) return;

    std::string why;
    {
        ReturnsAside aside;
        std::vector<std::string> dropped;
        FormData* carry = nullptr;
        FormData* t1a = nullptr;
        if (!loadXML(path_, [] {}, &dropped))
            why = aside.quiet.alerts.empty() ? std::string("The file could not be read.") : aside.quiet.alerts.back().message;
        else if (!(carry = workedOutCopy(r, carriedForm)) || !(t1a = workedOutCopy(r, "T1A")))
            why = format("The file holds no return %d.", r);
        if (why.empty()) {
            if (!carried_) {
                std::vector<std::string> shown;
                for (const CarriedAmount& amount : carriedAmounts()) {
                    FieldData* f = carry->field(amount.shown);
                    shown.push_back(f ? f->dispValue() : std::string());
                }
                carried_ = std::move(shown);
            }
            if (!t1a_) {
                T1AResults results;
                for (const char* f : t1aResultFields) {
                    FieldData* x = t1a->field(f);
                    results[f] = {x ? x->dispValue() : std::string(), x ? x->numValue : 0};
                }
                t1a_ = std::move(results);
            }
            workedOutWithout_ = std::move(dropped);
        }
    }
    if (why.empty()) return;
    std::string what = carried_ ? std::string() : "CARRY";
    if (!t1a_) what += std::string(what.empty() ? "" : " and ") + "last year's losses (the newest year of each on LOSS)";
    refusedValues.push_back(what + ": the amounts left for next year could not be worked out, so this year's stay as they were: " + why);
}

// ---- Copying steps

// Each amount last year's CARRY left for next year replaces this year's, blank
// included; while they are not known, this year's stay as they are.
void LastYearFile::setCARRYValues(int) {
    if (!carried_) return;
    std::size_t k = 0;
    for (const CarriedAmount& amount : carriedAmounts()) store(carried_->at(k++), amount.nextYear, carriedForm);
}

// After carry-forward no claim on CARRY or LOSS is above what is left to claim
// (nor below nil): one that is comes down to it, and the person is told.
void LastYearFile::holdClaimsToBalances() {
    auto hold = [&](std::string_view form, const EntryCap& cap) {
        FieldData* claim = findField(cap.field, form, 0, currTaxpayer);
        FieldData* balance = findField(cap.limit, form, 0, currTaxpayer);
        if (!claim || !balance || claim->numValue <= std::max(0.0, balance->numValue)) return;
        const double left = std::max(0.0, balance->numValue);
        const std::string before = claim->dispValue();
        setFieldValue(left > 0 ? formatF(left) : std::string(), cap.field, form);
        lowered_.push_back(format("%@ %@: %@, lowered to %@", form, cap.field, before,
                                  left > 0 ? claim->dispValue() : std::string("nil")));
    };
    for (const EntryCap& cap : carryClaimCaps()) hold(carriedForm, cap);
    for (const EntryCap& cap : lossClaimCaps()) hold("LOSS", cap);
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
        if (unreadable == unreadableAmounts_) putAmount(sum, row.field, "SUM");
    }
}

// ---- Losses of other years

// Every balance carry-forward maps is written, a nil one blank: what is carried
// replaces what this year's LOSS held before, so nothing typed before stays
// beside last year's figures.

void LastYearFile::setLOSSValues(int r) {
    // Each kind as LOSS keeps it: the pools alone; the years or periods, whose
    // newest then takes last year's loss of the kind as T1A left it (the net
    // capital losses add it to their last period as incurred).
    for (const LossLine::Kind& kind : lossKinds()) {
        if (kind.kept == LossLine::Kept::inPools) {
            setLPLvalues(r);
            continue;
        }
        // A kind whose balances or claim cannot be read stays as this year's LOSS holds it.
        if (!setCommonValues(r, kind.prefix, static_cast<int>(kind.balances.size()))) continue;
        // Last year's loss of the kind stays as this year's LOSS holds it while it is not known.
        if (!t1a_) continue;
        const T1AResult& result = t1a_->find(kind.t1aResult)->second;
        if (kind.kept == LossLine::Kept::byYear) {
            store(result.text, kind.balances.back(), "LOSS");
            continue;
        }
        const std::string& newest = kind.periods.back().incurred;
        FieldData* incurred = findField(newest, "LOSS");
        putAmount(result.amount + (incurred ? incurred->numValue : 0), newest, "LOSS");
    }
}

// What last year's line took of a kind: the claims as it counted them (each up
// to the sum of the kind's balances, and up to what limits the kind besides),
// its amount shared out as it took them. The rest of a claim stays. A line of
// nil is not saved: when the file lacks the line, it is worked out from last
// year's lines as the file holds them, never taken as claimed. A return with no
// income holds no T1 at all: its lines work out to nil and took nothing.
double LastYearFile::takenLastYear(int r, std::string_view kind) {
    const LossLine& line = lossLineOf(kind);
    // A kind's total is the sum of its balances as the file holds them.
    const ReturnLine amount = [&](std::string_view field, std::string_view form) {
        if (form == "LOSS")
            for (const LossLine::Kind& k : line.kinds)
                if (field == k.total) {
                    double balance = 0;
                    for (const std::string& f : k.balances) balance += xmlFieldAmount(f, "LOSS", 1, r);
                    return balance;
                }
        return xmlFieldAmount(field, form, 1, r);
    };
    const ReturnLine total = [&](std::string_view field, std::string_view form) { return xmlFieldTotal(field, form, r); };
    if (xmlHasField(line.line, line.form, 1, r))
        return shareLossLine(line, amount, total, amount(line.line, line.form)).takenOf(kind);
    return workOutLossLine(line, amount, total).takenOf(kind);
}

bool LastYearFile::setCommonValues(int r, std::string_view key, int count) {
    const LossLine::Kind& kind = lossKindOf(key);
    // What the kind's balances become, written once all of it could be read.
    const int unreadable = unreadableAmounts_;
    std::vector<std::pair<std::string, double>> written;
    const auto write = [&](double amount, const std::string& field) { written.emplace_back(field, amount); };
    // Only what the kind's line took comes off the years; the rest of the claim stays.
    double claim = takenLastYear(r, key);
    // Net capital losses of 2000 are converted at the person's own inclusion
    // rate of 2000. While last year's file has none a 2000 return could have,
    // they counted for nothing and nothing was taken of them: they stay as
    // incurred, for the rate to be entered.
    const double rate2000 = knownRate2000(doubleValue(strip(xmlFieldValue("IR", "CARRY", 1, r), "%")) / 100);
    for (int i = 1; i <= count; ++i) {
        const std::string& balance = kind.balances.at(static_cast<std::size_t>(i - 1));
        const LossLine::Period* period = kind.periods.empty() ? nullptr : &kind.periods.at(static_cast<std::size_t>(i - 1));
        // The newest period takes last year's loss of the year too: while that
        // is not known, it stays as this year's LOSS holds it.
        if (period && i == count && !t1a_) continue;
        if (period && period->ownRate2000() && rate2000 == 0) {
            write(xmlFieldAmount(period->incurred, "LOSS", 1, r), period->incurred);
            continue;
        }
        const double v = xmlFieldAmount(balance, "LOSS", 1, r);
        if (claim > v) {
            // Used up: nothing of it is left for this year.
            claim -= v;
            if (period) write(0, period->incurred);
            else if (i > 1) write(0, kind.balances.at(static_cast<std::size_t>(i - 2)));
            continue;
        }
        const double rest = v - claim;
        const double taken = claim;
        claim = 0;
        if (!period) {
            if (i > 1) write(rest, kind.balances.at(static_cast<std::size_t>(i - 2)));
            continue;
        }
        // A period of net capital losses is kept as incurred: only what the
        // claim took of it (converted to last year's rate) goes back to the
        // period's own rate and comes off, so a period the claim did not reach
        // keeps its amount to the cent. A file made by hand that holds the
        // converted amount alone has it brought back whole.
        const double incurred = xmlHasField(period->incurred, "LOSS", 1, r)
                                    ? xmlFieldAmount(period->incurred, "LOSS", 1, r)
                                    : period->toIncurred(v, rate2000);
        const double left =
            taken == 0 ? incurred : rest == 0 ? 0 : std::max(0.0, incurred - period->toIncurred(taken, rate2000));
        write(left, period->incurred);
    }
    return writeIfReadable(unreadable, written);
}

// The older pool first, then the other; nothing is added to them, and a pool
// the claim used up is left with nothing.
void LastYearFile::setLPLvalues(int r) {
    const std::vector<std::string>& pools = lossBalances("limit");
    const int unreadable = unreadableAmounts_;
    std::vector<std::pair<std::string, double>> written;
    double claim = takenLastYear(r, "limit");
    for (const std::string& pool : {pools[0], pools[1]}) {
        const double left = xmlFieldAmount(pool, "LOSS", 1, r) - claim;
        claim = std::max(0.0, -left);
        written.emplace_back(pool, std::max(0.0, left));
    }
    writeIfReadable(unreadable, written);
}

// Writes a kind's new LOSS balances, unless an amount they were worked out
// from could not be read since `unreadable` was counted: then the kind is not
// known and keeps what this year's LOSS holds.
bool LastYearFile::writeIfReadable(int unreadable, const std::vector<std::pair<std::string, double>>& written) {
    if (unreadable != unreadableAmounts_) return false;
    for (const auto& [field, amount] : written) putAmount(amount, field, "LOSS");
    return true;
}

}  // namespace qm
