#include "file/TaxFile.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "file/XmlFile.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/FormSetUp.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "model/WorkBook.h"
#include "file/FileCommands.h"
#include "platform/Files.h"
#include "platform/Foundation.h"

namespace qm {

std::string fileDecimalSep;
std::string fileGroupSep;
bool convSep = false;
std::function<void(std::string_view, int, int)> linkProvPagesHandler = [](std::string_view province, int position,
                                                                          int taxpayer) {
    if (Taxpayer* t = taxpayerAt(taxpayer); t && t->interviewPages) t->interviewPages->linkProvPages(province, position);
};

namespace {

// The document being read or written, its root and the parser context.
xmlDocPtr xmlDoc1 = nullptr;
xmlNodePtr rootElement = nullptr;
xmlParserCtxtPtr parserContext = nullptr;

// A file that is well-formed and valid but whose content does not fit the
// model (an unknown name, an index out of range).
struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

xmlNodePtr firstElement(xmlNodePtr node) {
    while (node && node->type != XML_ELEMENT_NODE) node = node->next;
    return node;
}

using XmlElement = XmlTree::Element;

bool isChildFormType(FormBase* type) { return type && (type->isChild() || dynamic_cast<FormBaseChild*>(type)); }

// A fixed form, or an optional or provincial form marked used; never a child form.
bool visibleForm(Taxpayer* t, const std::string& name) {
    const FormItem* row = t->formList.find(name);
    if (!row) return false;
    if (row->type == "D") return true;
    return (row->type == "N" || row->type == "P") && row->used;
}

// The type attribute of a field as written.
const char* writtenType(const FieldData& f, bool childCopy) {
    if (f.calculationLocal.srcField.empty()) return f.valueType == valueTypeDefault ? "2" : "0";
    if (!childCopy && f.spouse_field && taxpayerNumber == 1) return "0";
    return "1";
}

// The document type of the template, read once and kept (again only when the
// data folder moves); null when the template cannot be read.
std::shared_ptr<const XmlDocumentType> shippedType() {
    static std::shared_ptr<const XmlDocumentType> type;
    static std::string readFrom;
    const std::string path = taxFileTemplatePath();
    if (!type || readFrom != path) {
        type = XmlDocumentType::load(path);
        readFrom = path;
    }
    return type;
}

// A decimal number of 1 to 6 digits, or -1.
int smallIndex(std::string_view text) {
    if (text.empty() || text.size() > 6) return -1;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// ---- Checking the file before anything is stored.

struct FileCheck {
    int returns = 0;
    double inputs = 0;  // the fields typed in, for the progress shown while they are stored
    // Per form of return 0: the written copy index to the copy it becomes.
    std::map<std::string, std::map<int, int>> copyOfIndex;
    // When given, a field the forms do not have or a value they refuse is left
    // out and named here, in place of refusing the file; the reader skips the
    // fields left out.
    std::vector<std::string>* dropped = nullptr;
    std::unordered_set<XmlTree::Index> droppedFields;
    // The same for a part of the file's structure that does not fit the
    // model (a return beyond the second, an unknown or repeated form, a copy
    // with a wrong number, an unknown answer flag): left out whole and named.
    std::unordered_set<XmlTree::Index> droppedParts;
    bool kept(XmlElement part) const { return !droppedParts.count(part.index()); }
};

// Weighs one part of the file; a fault in it refuses the file, or, where
// faults are named and left out, leaves the part out.
template <class Weigh>
void weighPart(FileCheck& check, XmlElement part, Weigh&& weigh) {
    try {
        weigh();
    } catch (const DamagedFile& e) {
        if (!check.dropped) throw;
        check.dropped->push_back(e.what());
        check.droppedParts.insert(part.index());
    }
}

std::string modelFormName(std::string_view written) {
    return std::string(written.starts_with("Relev") ? std::string_view("RL-1") : written);
}

// The field of a copy that a file's `field` element is stored into: null for
// a value the program makes again (one not written as an input, a default or
// a calculated value). A name the copy does not have refuses the file. A
// specimen the file is weighed against stands for copy 0 too.
FieldData* inputField(FormData* copy, XmlElement item, bool childCopy) {
    const std::string_view name = item.attr("name");
    FieldData* field = copy->field(name);
    if (!field) throw DamagedFile("Form \"" + copy->formName() + "\" has no field \"" + std::string(name) + "\".");
    if (item.attr("type") != "0") return nullptr;
    // A value the program works out and stores itself (a default-valued
    // field, such as the restricted farm loss) is made again, never read:
    // files written before it was one hold it as an input.
    if (field->valueType == valueTypeDefault) return nullptr;
    if (field->calculationLocal.srcField.empty() || field->spouse_field) return field;
    // Two inputs of T2038(IND) are kept in other fields of copy 0.
    const char* target = nullptr;
    if (!childCopy && name == "line6718") target = "payable1";
    if (!childCopy && name == "line6719") target = "line6719_2";
    return target ? copy->firstOfForm()->field(target) : nullptr;
}

// The text a file's value is stored as: its separators converted.
std::string fileValue(const FieldData* field, std::string_view text) {
    if (convSep && field->fieldType >= fieldTypeMoney && field->fieldType <= fieldTypePercent)
        return convertSeparators(text);
    return std::string(text);
}

// A file's value passes the rules of a typed one, or the file is refused.
// Weighed once, when the file is checked, before anything of it is stored.
void checkFileValue(FieldData* field, std::string_view text) {
    const std::string value = fileValue(field, text);
    std::string message;
    if (!fileValueValid(field, value, message))
        throw DamagedFile("Form \"" + field->parent->formName() + "\", field \"" + std::string(field->fieldName) +
                          "\": " + message);
}

// A field of the file weighed against a specimen of its form: its name, and
// an input's value as a typed one is weighed.
void weighField(FileCheck& check, FormData* sample, XmlElement item, bool childCopy) {
    try {
        if (FieldData* field = inputField(sample, item, childCopy)) checkFileValue(field, item.text());
    } catch (const DamagedFile& e) {
        if (!check.dropped) throw;
        check.dropped->push_back(e.what());
        check.droppedFields.insert(item.index());
    }
}

const char* const childFormNames[] = {"T1139", "T1175", "MOTOR"};

// The type of the child form that a file's child `formData` names by its
// slot, inside a copy of the form written as `written`: the check refuses the
// file here, and the reader, which reads only what the check passed, finds
// the type here too.
FormBaseChild& childFormType(Taxpayer* t, FormData& copy, std::string_view written, XmlElement childData) {
    const int slot = smallIndex(childData.attr("index"));
    if (slot < 1 || slot > 3) throw DamagedFile("Form \"" + std::string(written) + "\" has a wrong child form number.");
    if (!copy.hasChildForm) throw DamagedFile("Form \"" + std::string(written) + "\" cannot hold child forms.");
    auto* type = dynamic_cast<FormBaseChild*>(t->form(childFormNames[slot - 1]));
    if (!type || !dynamic_cast<FormDataChild*>(type->specimen(false)))
        throw DamagedFile(std::string("Child form ") + childFormNames[slot - 1] + " cannot be made.");
    return *type;
}

// One form of a return of the file: its name, its copies and their fields.
void checkForm(Taxpayer* t, std::size_t r, XmlElement part, std::set<std::string>& formsSeen,
               std::map<std::string, std::set<int>>& coupled, FileCheck& check) {
    const std::string written(part.attr("name"));
    const std::string name = modelFormName(written);
    FormBase* type = t->form(name);
    if (!type || isChildFormType(type) || type->formDatas.empty()) throw DamagedFile("Unknown form \"" + written + "\".");
    if (!formsSeen.insert(name).second) throw DamagedFile("Form \"" + written + "\" appears twice.");
    // Too many copies refuse the file before any of their values is weighed.
    std::size_t copies = 0;
    part.eachChild([&](XmlElement) { ++copies; });
    if (copies > maxFormCopies)
        throw DamagedFile(format("Form \"%@\" has more than %d copies.", written, static_cast<int>(maxFormCopies)));
    // The fields of its copies, as reading puts the form in use.
    FormData* sample = nullptr;
    auto sampleCopy = [&] {
        if (!sample) {
            const std::string& letter = t->formList.getFormType(t->formList.indexOf(name));
            sample = type->specimen(letter == "N" || letter == "P");
            if (!sample) throw DamagedFile("Form \"" + written + "\" cannot be made.");
        }
        return sample;
    };
    std::set<int> indexes;
    int position = 0;
    part.eachChild([&](XmlElement data) {
        weighPart(check, data, [&] {
            int index = smallIndex(data.attr("index"));
            if (index < 1 || !indexes.insert(index).second)
                throw DamagedFile("Form \"" + written + "\" has a wrong copy number.");
            if (data.has("spouseForm")) {
                if (r == 0) throw DamagedFile("Form \"" + written + "\" couples a copy in the wrong return.");
                int twin = smallIndex(data.attr("spouseForm"));
                auto& copiesOf = check.copyOfIndex[name];
                if (twin < 1 || !copiesOf.count(twin) || !coupled[name].insert(twin).second)
                    throw DamagedFile("Form \"" + written + "\" couples a copy that does not exist.");
            }
            data.eachChild([&](XmlElement item) {
                if (item.is("field")) {
                    if (item.attr("name").empty()) throw DamagedFile("A field has no name.");
                    if (item.attr("type") == "0") ++check.inputs;
                    weighField(check, sampleCopy(), item, false);
                    return;
                }
                // The child forms of the copy.
                if (item.attr("name") != "child") throw DamagedFile("Unexpected form inside a copy.");
                std::set<int> slots;
                item.eachChild([&](XmlElement childData) {
                    FormData* childSample = childFormType(t, *sampleCopy(), written, childData).specimen(false);
                    if (!slots.insert(smallIndex(childData.attr("index"))).second)
                        throw DamagedFile("Form \"" + written + "\" has a wrong child form number.");
                    if (childData.has("spouseForm")) throw DamagedFile("A child form cannot be coupled with the spouse.");
                    childData.eachChild([&](XmlElement f) {
                        if (!f.is("field") || f.attr("name").empty())
                            throw DamagedFile("Unexpected element inside a child form.");
                        if (f.attr("type") == "0") ++check.inputs;
                        weighField(check, childSample, f, true);
                    });
                });
            });
            // A copy the file keeps: the copy it becomes, counted among those kept.
            if (r == 0) check.copyOfIndex[name][index] = position;
            ++position;
        });
    });
}

// The whole file is weighed against the form types before anything of it is
// stored: its names, its numbers and every value it would store. Each form and
// child form is weighed against a specimen of it, with its fields and links as
// reading the file would give its copies, a main form's and a child form's
// alike; nothing of the open return is touched.
void checkFile(XmlElement root, FileCheck& check) {
    if (!root.is("file")) throw DamagedFile("The file holds no tax return.");
    std::vector<XmlElement> returns;
    root.eachChild([&](XmlElement r) {
        if (!r.is("return")) throw DamagedFile("Unexpected element in the file.");
        if (returns.size() == 2) {
            weighPart(check, r, [] { throw DamagedFile("The file must hold one or two returns: a third was left out."); });
            return;
        }
        returns.push_back(r);
    });
    if (returns.empty()) throw DamagedFile("The file must hold one or two returns.");
    check.returns = static_cast<int>(returns.size());

    std::map<std::string, std::set<int>> coupled;  // copies of return 0 already coupled
    for (std::size_t r = 0; r < returns.size(); ++r) {
        Taxpayer* t = taxpayerAt(static_cast<int>(r));
        if (!t) throw DamagedFile("The returns are not built.");
        std::set<std::string> formsSeen;
        returns[r].eachChild([&](XmlElement part) {
            if (part.is("interviewFlag")) {
                part.eachChild([&](XmlElement flag) {
                    weighPart(check, flag, [&] {
                        const std::string name(flag.attr("name"));
                        if (!t->interviewFlags(name)) throw DamagedFile("Unknown answer flag \"" + name + "\".");
                    });
                });
            } else if (part.is("form")) {
                weighPart(check, part, [&] { checkForm(t, r, part, formsSeen, coupled, check); });
            }
        });
    }
}

// ---- Storing what the file holds.

struct Loader {
    const FileCheck& check;
    bool twoReturns;
    // The copies of each form in the return being read, by form name.
    std::map<std::string, int, std::less<>> copiesInReturn{};
    double progressMax = 0;
    double progressValue = 0;

    void advance() {
        progressValue += 1;
        services().progress(true, 0, progressMax, progressValue);
    }

    // A value from the file (weighed when the file was checked), as a typed
    // one is kept by its form.
    void storeField(FieldData* field, std::string_view text) {
        const std::string value = fileValue(field, text);
        field->setFieldValue(field->parent ? field->parent->storedText(*field, value) : value);
        advance();
    }

    void readFields(FormData* copy, XmlElement data, bool childCopy) {
        data.eachChild([&](XmlElement item) {
            if (!item.is("field") || check.droppedFields.count(item.index())) return;
            if (FieldData* field = inputField(copy, item, childCopy)) storeField(field, item.text());
        });
    }

    void readChildren(FormData* copy, XmlElement childForm) {
        Taxpayer* t = currentTaxpayer();
        childForm.eachChild([&](XmlElement childData) {
            FormBaseChild& childType = childFormType(t, *copy, copy->formName(), childData);
            const int slot = smallIndex(childData.attr("index"));
            auto* child = static_cast<FormDataChild*>(childType.add_hideFormData());
            copy->childForms[static_cast<std::size_t>(slot - 1)] = child;
            child->parentForm = copy;
            child->parentFormName = copy->formName();
            childType.add_formData(child);
            int position = static_cast<int>(childType.formDatas.size()) - 1;
            calculationFormIndex = position;
            childType.add_cal_srcs();
            child->startValues();
            calExternal(childType.formName, position);
            readFields(child, childData, true);
        });
    }

    // A form next year's carry-forward reads is kept in the file whatever its
    // use: a copy of it holding only calculated values does not put it in use.
    static bool keptForNextYearOnly(const FormBase& type, XmlElement data) {
        if (!type.keptForNextYear()) return false;
        bool typed = false;
        data.eachChild([&](XmlElement item) { typed = typed || item.attr("type") != "1"; });
        return !typed;
    }

    void readForm(int r, XmlElement form) {
        Taxpayer* t = currentTaxpayer();
        const std::string name = modelFormName(form.attr("name"));
        FormBase* type = t->form(name);
        // Clearing in these forms empties a field that holds a starting value.
        static const std::map<std::string, const char*, std::less<>> emptiedFirst = {
            {"S6", "line391_yes"}, {"BC479", "line6033"}, {"MB479", "line7"},     {"NB428", "line6157"},
            {"NL428", "line6187"}, {"NS428", "line6195"}, {"NT479", "line7"},     {"ON479", "line6033"},
            {"PE428", "line6339"},
        };
        // A form whose copies follow another's keeps no more copies than that
        // form has (a file saved before they followed may hold more).
        int most = std::numeric_limits<int>::max();
        if (type->leaderForm) {
            auto it = copiesInReturn.find(std::string_view(type->leaderForm));
            most = std::max(1, it == copiesInReturn.end() ? 0 : it->second);
        }
        int position = 0;
        form.eachChild([&](XmlElement data) {
            if (position >= most || !check.kept(data)) return;
            int row = t->formList.indexOf(name);
            if (row >= 0 && !keptForNextYearOnly(*type, data)) {
                const std::string& letter = t->formList.getFormType(row);
                if ((letter == "N" || letter == "P") && !t->formList.getFormUsed(row)) t->formList.setFormUsed(row, true);
            }
            FormData* copy = nullptr;
            if (position == 0) {
                copy = type->copy(0);
            } else {
                type->add_formData();
                int index = static_cast<int>(type->formDatas.size()) - 1;
                calculationFormIndex = index;
                declareLinks(*type);
                copy = type->copy(static_cast<std::size_t>(index));
                if (copy) copy->startValues();
                calExternal(name, index);
            }
            if (!copy) throw DamagedFile("Form \"" + name + "\" cannot take another copy.");
            // Each copy is emptied just before it is read, so that a later copy neither
            // empties what copy 0 read nor keeps its own starting value.
            if (auto it = emptiedFirst.find(name); it != emptiedFirst.end())
                setFieldValue("", it->second, name, static_cast<int>(copy->copyIndex()));

            if (r == 1 && data.has("spouseForm")) {
                int twin = check.copyOfIndex.at(name).at(smallIndex(data.attr("spouseForm")));
                FormBase* twinType = taxpayerAt(0)->form(name);
                FormData* other = twinType ? twinType->copy(static_cast<std::size_t>(twin)) : nullptr;
                if (other) {
                    copy->spouseForm = other;
                    other->spouseForm = copy;
                }
            }
            readFields(copy, data, false);
            data.eachChild([&](XmlElement item) {
                if (item.is("form")) readChildren(copy, item);
            });
            ++position;
        });
    }

    void readReturn(int r, XmlElement ret) {
        currTaxpayer = r;
        Taxpayer* t = currentTaxpayer();
        copiesInReturn.clear();
        ret.eachChild([&](XmlElement part) {
            if (!part.is("form") || !check.kept(part)) return;
            int& n = copiesInReturn[modelFormName(part.attr("name"))];
            part.eachChild([&](XmlElement data) { n += check.kept(data) ? 1 : 0; });
        });
        ret.eachChild([&](XmlElement part) {
            if (part.is("interviewFlag")) {
                part.eachChild([&](XmlElement flag) {
                    if (!check.kept(flag)) return;
                    const std::string name(flag.attr("name"));
                    if (flag.has("set") && flag.attr("set") != "0") setFlagChild(r, name, true);
                    if (flag.has("disabled") && flag.attr("disabled") != "0")
                        if (InterviewFlags* node = t->interviewFlags(name)) node->disabled = true;
                });
            } else if (part.is("interviewPage")) {
                part.eachChild([&](XmlElement page) {
                    // A page the interview does not have is skipped; only a real
                    // province code brings that province's pages in.
                    const std::string name(page.attr("name"));
                    if (name.size() > 6 && name.compare(0, 6, "I4mn40") == 0) {
                        if (!isProvinceCode(name.substr(6))) return;
                        linkProvincePages(name.substr(6), t);
                    }
                    if (t->interviewPages) t->interviewPages->setShowed(name);
                });
            } else if (part.is("form") && check.kept(part)) {
                readForm(r, part);
            }
        });
        // A form whose copies follow another's has one for each of its copies,
        // whatever the file holds of it.
        t->followCopies();
    }

    static void linkProvincePages(const std::string& province, Taxpayer* t) {
        if (!linkProvPagesHandler || !t->interviewPages) return;
        const int position = t->interviewPages->provinceSlot();
        if (position < 0) return;
        linkProvPagesHandler(province, position, 0);
        linkProvPagesHandler(province, position, 1);
    }
};

// ---- Writing: one pass from the model into a buffer kept from one save to the next.

// Writes elements as libxml2 writes a tree it built (no indentation): an
// element stays open to take attributes until it takes content, and one that
// took none closes as "<name .../>". Attribute values and texts are escaped as
// libxml2 escapes them in a document encoded in UTF-8.
class XmlWriter {
public:
    explicit XmlWriter(std::string& out) : out_(out) {}

    void open(const char* name) {
        endStartTag();
        out_ += '<';
        out_ += name;
        open_[depth_++] = name;
        startOpen_ = true;
    }
    void attr(const char* name, std::string_view value) {
        out_ += ' ';
        out_ += name;
        out_ += "=\"";
        for (char c : value) {
            switch (c) {
            case '<': out_ += "&lt;"; break;
            case '>': out_ += "&gt;"; break;
            case '&': out_ += "&amp;"; break;
            case '"': out_ += "&quot;"; break;
            case '\n': out_ += "&#10;"; break;
            case '\r': out_ += "&#13;"; break;
            case '\t': out_ += "&#9;"; break;
            default: out_ += c;
            }
        }
        out_ += '"';
    }
    void attr(const char* name, std::size_t number) {
        char digits[24];
        int n = std::snprintf(digits, sizeof digits, "%zu", number);
        attr(name, std::string_view(digits, static_cast<std::size_t>(n)));
    }
    // Content, even empty: the element is then closed with an end tag.
    void text(std::string_view value) {
        endStartTag();
        std::size_t plain = 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const char* entity = nullptr;
            switch (value[i]) {
            case '<': entity = "&lt;"; break;
            case '>': entity = "&gt;"; break;
            case '&': entity = "&amp;"; break;
            case '\r': entity = "&#13;"; break;
            default: continue;
            }
            out_.append(value.data() + plain, i - plain);
            out_ += entity;
            plain = i + 1;
        }
        out_.append(value.data() + plain, value.size() - plain);
    }
    void close() {
        const char* name = open_[--depth_];
        if (startOpen_) {
            out_ += "/>";
            startOpen_ = false;
            return;
        }
        out_ += "</";
        out_ += name;
        out_ += '>';
    }

private:
    void endStartTag() {
        if (!startOpen_) return;
        out_ += '>';
        startOpen_ = false;
    }
    std::string& out_;
    std::array<const char*, 16> open_{};
    std::size_t depth_ = 0;
    bool startOpen_ = false;
};

// The flag tree three levels deep below its root, each flag before its children.
void writeFlags(XmlWriter& w, const InterviewFlags* node, int depth) {
    if (depth > 3) return;
    for (const auto& c : node->children) {
        if (c->flag || c->disabled) {
            w.open("flag");
            w.attr("name", xmlSafeText(c->flagName));
            w.attr("set", c->flag ? "-1" : "0");
            w.attr("disabled", c->disabled ? "-1" : "0");
            w.close();
        }
        writeFlags(w, c.get(), depth + 1);
    }
}

// The page tree four levels deep below its root, each page before its children.
void writePages(XmlWriter& w, const InterviewPages* node, int depth) {
    if (depth > 4) return;
    for (const InterviewPages* c : node->children) {
        if (c->showed) {
            w.open("page");
            w.attr("name", xmlSafeText(c->pageName));
            w.attr("showed", c->showed ? "-1" : "0");
            w.close();
        }
        writePages(w, c, depth + 1);
    }
}

// A field the file records: one showing a value, or an input emptied where
// its form starts it with a value, so that reading keeps it empty.
bool written(const FieldData& f) {
    return !f.dispValue().empty() || (f.startsFilled && f.isInput());
}

void writeField(XmlWriter& w, const FieldData& f, bool childCopy) {
    w.open("field");
    w.attr("name", f.fieldName);
    w.attr("type", writtenType(f, childCopy));
    w.text(xmlSafeText(f.dispValue()));
    w.close();
}

bool shownChild(const FormDataChild* child) {
    return child && child->parent &&
           std::find(child->parent->formDatas.begin(), child->parent->formDatas.end(), child) != child->parent->formDatas.end();
}

// The content of return `r`'s element.
void writeReturn(XmlWriter& w, int r) {
    Taxpayer* t = taxpayerAt(r);
    w.open("interviewFlag");
    if (t->interviewFlagsTree) writeFlags(w, t->interviewFlagsTree.get(), 1);
    w.close();
    w.open("interviewPage");
    if (t->interviewPages) writePages(w, t->interviewPages.get(), 1);
    w.close();

    // The visible forms, and those next year's carry-forward reads.
    for (FormBase* type : t->allForms.array()) {
        if (isChildFormType(type) || !(visibleForm(t, type->formName) || type->keptForNextYear())) continue;
        bool form = false;
        for (std::size_t k = 0; k < type->formDatas.size(); ++k) {
            FormData* copy = type->formDatas[k];
            bool data = false;
            auto ensureData = [&] {
                if (!form) {
                    w.open("form");
                    w.attr("name", type->formName);
                    form = true;
                }
                if (!data) {
                    w.open("formData");
                    w.attr("index", k + 1);
                    if (r == 1 && copy->spouseForm) {
                        int twin = copy->spouseForm->copyIndex();
                        if (twin >= 0) w.attr("spouseForm", static_cast<std::size_t>(twin) + 1);
                    }
                    data = true;
                }
            };
            for (const auto& f : copy->fields()) {
                if (!written(*f)) continue;
                ensureData();
                writeField(w, *f, false);
            }
            // A copy split with the spouse is written even when empty, so the couple survives.
            if (!data && copy->spouseForm && taxpayerNumber == 2) ensureData();
            // So is the first copy of a form next year's carry-forward reads: a
            // file that holds it, empty or not, shows all it left for next year.
            if (!data && k == 0 && type->keptForNextYear()) ensureData();
            bool children = false;
            for (int slot = 0; slot < 3; ++slot) {
                FormDataChild* child = copy->childForms[static_cast<std::size_t>(slot)];
                if (!shownChild(child)) continue;
                ensureData();
                if (!children) {
                    w.open("form");
                    w.attr("name", "child");
                    children = true;
                }
                w.open("formData");
                w.attr("index", static_cast<std::size_t>(slot) + 1);
                for (const auto& f : child->fields())
                    if (written(*f)) writeField(w, *f, true);
                w.close();
            }
            if (children) w.close();
            if (data) w.close();
        }
        if (form) w.close();
    }
}

// The template as libxml2 writes it with the separators in use and the
// returns' elements in place, cut where the content of each return goes:
// pieces[0], return 0, pieces[1], return 1 (when there is one), the last piece.
// Made again only when the template, the separators or the number of returns
// changed since the last save.
struct TemplatePieces {
    std::string key;
    std::vector<std::string> pieces;
};

std::string readWhole(const std::string& path) {
    std::string text;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return text;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) text.append(chunk, n);
    std::fclose(f);
    return text;
}

const TemplatePieces* templatePieces(int returns, bool& reported) {
    static TemplatePieces kept;
    const std::string path = taxFileTemplatePath();
    std::string key = readWhole(path);
    if (!key.empty()) {
        key += '\0';
        key += path + '\0' + decimalSep + '\0' + groupSep + '\0' + std::to_string(returns);
        if (key == kept.key) return &kept;
    }
    kept.key.clear();
    kept.pieces.clear();
    if (!readXML()) {
        cleanupXML();
        reported = true;  // the template's fault was shown
        return nullptr;
    }
    xmlSetProp(rootElement, xc("decimalSep"), xc(decimalSep.c_str()));
    xmlSetProp(rootElement, xc("groupSep"), xc(groupSep.c_str()));
    static constexpr std::string_view mark = "quillmark: the content of a return goes here";
    for (int r = 0; r < returns; ++r) {
        xmlNodePtr ret = r == 0 ? firstElement(rootElement->children) : nullptr;
        if (!ret) ret = xmlNewChild(rootElement, nullptr, xc("return"), nullptr);
        xmlAddChild(ret, xmlNewComment(xc(std::string(mark).c_str())));
    }
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(xmlDoc1, &mem, &size, "UTF-8", 0);
    cleanupXML();
    if (!mem || size <= 0) {
        if (mem) xmlFree(mem);
        return nullptr;
    }
    const std::string whole(reinterpret_cast<const char*>(mem), static_cast<std::size_t>(size));
    xmlFree(mem);
    const std::string comment = "<!--" + std::string(mark) + "-->";
    std::size_t from = 0;
    for (std::size_t at; (at = whole.find(comment, from)) != std::string::npos; from = at + comment.size())
        kept.pieces.push_back(whole.substr(from, at - from));
    kept.pieces.push_back(whole.substr(from));
    if (kept.pieces.size() != static_cast<std::size_t>(returns) + 1) {
        kept.pieces.clear();
        return nullptr;
    }
    kept.key = std::move(key);
    return &kept;
}

}  // namespace

std::string taxFileTemplatePath() { return dataFolder() + "HelpFiles/return.xml"; }

std::string convertSeparators(std::string_view text) {
    auto replaceAll = [](std::string s, const std::string& from, const std::string& to) {
        if (from.empty()) return s;
        std::string out;
        std::size_t pos = 0;
        for (std::size_t hit; (hit = s.find(from, pos)) != std::string::npos; pos = hit + from.size())
            out.append(s, pos, hit - pos).append(to);
        out.append(s, pos, std::string::npos);
        return out;
    };
    std::string s = replaceAll(std::string(text), fileGroupSep, "*");
    s = replaceAll(s, fileDecimalSep, decimalSep);
    return replaceAll(s, "*", groupSep);
}

namespace {

// Why a file was not read, as the user is told: the refusal, then where and
// why when that is known.
void reportUnreadFile(const std::string& path, XmlParseError err, const std::string& why) {
    const std::string detail = why.empty() ? std::string() : "\n" + literalText(why);
    switch (err) {
    case XmlParseError::None:
        return;
    case XmlParseError::NoContext:
        MsgBox("Failed to allocate parser context\n");
        return;
    case XmlParseError::TooLarge:
        MsgBox(tooLargeMessage(path));
        return;
    case XmlParseError::NotWellFormed:
        MsgBox("Failed to parse " + literalText(path) + "\n" + literalText(why));
        return;
    default:  // entities, or not valid
        MsgBox("Failed to validate " + literalText(path) + detail);
        return;
    }
}

}  // namespace

bool createXMLDocumentFromFile(const std::string& path) {
    cleanupXML();
    parserContext = xmlNewParserCtxt();
    XmlParseError err = XmlParseError::NoContext;
    std::string why;
    xmlDocPtr doc = parserContext ? parseXmlFileSafely(parserContext, path, err, &why) : nullptr;
    if (doc) {
        const auto type = shippedType();
        if (!type || !validateXmlAgainst(doc, type ? type->dtd() : nullptr, &why)) err = XmlParseError::Invalid;
    }
    if (!doc || err != XmlParseError::None) {
        if (doc) xmlFreeDoc(doc);
        reportUnreadFile(path, err, why);
        cleanupXML();
        return false;
    }
    xmlDoc1 = doc;
    return true;
}

bool readXML() {
    if (!createXMLDocumentFromFile(taxFileTemplatePath())) {
        rootElement = nullptr;
        return false;
    }
    rootElement = xmlDocGetRootElement(xmlDoc1);
    return rootElement != nullptr;
}

void cleanupXML() {
    if (xmlDoc1) xmlFreeDoc(xmlDoc1);
    xmlDoc1 = nullptr;
    rootElement = nullptr;
    if (parserContext) xmlFreeParserCtxt(parserContext);
    parserContext = nullptr;
}

bool taxFileBytes(std::string& out, bool& reported) {
    const int number = std::clamp(taxpayerNumber, 1, 2);
    int returns = 0;
    while (returns < number && taxpayerAt(returns)) ++returns;
    reported = false;
    const TemplatePieces* pieces = templatePieces(returns, reported);
    out.clear();
    if (!pieces) return false;
    XmlWriter w(out);
    for (int r = 0; r < returns; ++r) {
        out += pieces->pieces[static_cast<std::size_t>(r)];
        writeReturn(w, r);
    }
    out += pieces->pieces.back();
    return true;
}

bool writeXML(const std::string& path) {
    static std::string bytes;  // its storage serves the next save
    bool reported = false;
    const bool made = taxFileBytes(bytes, reported);
    if (!made && reported) return false;
    std::string reason = "the document could not be written";
    const bool ok = made && writeFileAtomically(path, bytes, reason);
    // A buffer larger than any file that could be opened again is not kept.
    if (bytes.capacity() > static_cast<std::size_t>(maxXmlFileSize)) std::string().swap(bytes);
    if (!ok) {
        MsgBox("Failed to save " + literalText(path) + "\n" + literalText(reason));
        return false;
    }
    if (thisWorkBook) thisWorkBook->saved = true;
    return true;
}

namespace {

// Reads a tax file into a tree, checked against the shipped document type; on
// failure says why and answers false.
bool readTaxFileTree(const std::string& path, XmlTree& tree) {
    std::string why;
    const XmlParseError err = readXmlFileChecked(path, shippedType(), tree, &why);
    if (err == XmlParseError::None) return true;
    reportUnreadFile(path, err, why);
    return false;
}

}  // namespace

bool loadXML(const std::string& path, const std::function<void()>& replacing, std::vector<std::string>* dropped) {
    services().info("Opening file...");
    static XmlTree tree;  // its storage serves the next file opened
    struct ClearAfter {
        ~ClearAfter() { tree.clear(); }
    } clearAfter;
    // A file refused before anything was stored leaves the returns as they
    // were: those of the file open, or cleared by a caller that cleared them first.
    auto refuse = [&](const std::string& message) {
        if (!message.empty()) MsgBox(message);
        services().info("");
        if (thisWorkBook && !replacing) fileCommands().becomeNewFile(false);
        return false;
    };
    if (!readTaxFileTree(path, tree)) return refuse("");
    const XmlElement root = tree.root();

    // The numbers of the file are weighed as they will be read.
    fileDecimalSep = root.has("decimalSep") ? std::string(root.attr("decimalSep")) : decimalSep;
    fileGroupSep = root.has("groupSep") ? std::string(root.attr("groupSep")) : groupSep;
    convSep = fileDecimalSep != decimalSep || fileGroupSep != groupSep;

    FileCheck check;
    check.dropped = dropped;
    try {
        checkFile(root, check);
    } catch (const DamagedFile& e) {
        return refuse("Failed to read " + literalText(path) + "\n" + literalText(e.what()));
    }
    if (replacing) replacing();

    Loader loader{check, check.returns == 2};
    taxpayerNumber = check.returns;
    loader.progressMax = check.inputs;
    services().info("Opening file...");
    services().progress(true, 0, loader.progressMax, 0);

    BatchScope batch;
    if (check.returns == 2) services().enableSpouseCommand(true);
    try {
        DeferredPush readingInputs;
        int r = 0;
        root.eachChild([&](XmlElement ret) {
            if (check.kept(ret)) loader.readReturn(r++, ret);
        });
    } catch (const DamagedFile& e) {
        // Nothing the check passes fails here; the returns read in part are given up.
        services().progress(false, 0, loader.progressMax, loader.progressMax);
        MsgBox("Failed to read " + literalText(path) + "\n" + literalText(e.what()));
        services().info("");
        if (thisWorkBook) fileCommands().becomeNewFile(true);
        return false;
    }

    // The couple.
    if (check.returns == 2) {
        recal_spouse();
        if (thisWorkBook)
            thisWorkBook->maritalStatus = getFieldValue("married", "ID", 0, 0).stringValue().empty() ? 2 : 1;
        for (int r = 0; r < 2; ++r) {
            setFlagChild(r, "spouse_together", true);
            if (InterviewFlags* f = taxpayerAt(r)->interviewFlags("spouse_together")) f->disabled = true;
            if (InterviewFlags* f = taxpayerAt(r)->interviewFlags("only_person")) f->flag = false;
        }
    }

    if (FieldData* prov = findField("dec31_province", "ID", 0, 0)) currProvince = prov->dispValue();
    for (int r = 0; r < taxpayerNumber; ++r) taxpayerAt(r)->useProvinceForms(currProvince);

    currTaxpayer = 0;
    if (thisWorkBook) thisWorkBook->saved = true;
    services().generateFormList();
    if (Taxpayer* t0 = taxpayerAt(0); t0 && t0->interviewPages) t0->interviewPages->currPage = "I2mn1";
    services().loadInterviewPage("I2mn1");
    currForm = "ID";
    currFormIndex = 0;
    currPageIndex = 1;
    services().showForm("ID", 0, 1);

    services().setTaxpayerItem(1, returnTitle(0));
    services().refreshChart();
    if (taxpayerNumber == 2) {
        services().setTaxpayerItem(2, returnTitle(1));
    } else {
        services().setTaxpayerItem(2, "Add spouse return");
    }

    services().info("");
    if (thisWorkBook) {
        thisWorkBook->changeFileName(path);
        thisWorkBook->taxFileSaved = true;
        thisWorkBook->saved = true;
    }
    services().restoreValue();
    services().refreshChart();
    services().progress(false, 0, loader.progressMax, loader.progressMax);
    return true;
}

}  // namespace qm
