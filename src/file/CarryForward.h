// Carry-forward from last year's tax file (".X08"): the file is parsed as
// plain XML, without its document type, and read by XPath queries. Each
// carry-forward is a LastYearFile of its own, holding that file's document
// until it is done. The command, the reading and the copying steps are in
// CarryForward.cpp; what an earlier build's file does not hold is worked out
// in LastYearWorkedOut.cpp; the losses of other years in LossesCarried.cpp.
#pragma once

#include <libxml/xpath.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The form whose amounts next year's carry-forward reads: a saved file keeps
// it whenever it shows one, in use or not.
inline constexpr std::string_view carriedForm = "CARRY";

class LastYearFile {
public:
    // `goingAhead` runs once the file read passes its checks, before the
    // first value is carried (the windows end what shows the return as it
    // stands); a cancelled panel or a refused file never runs it.
    explicit LastYearFile(std::function<void()> goingAhead = {}) : goingAhead_(std::move(goingAhead)) {}
    ~LastYearFile() { cleanupXpath(); }
    LastYearFile(const LastYearFile&) = delete;
    LastYearFile& operator=(const LastYearFile&) = delete;

    // --- The query layer.
    // Parses the file and makes a query context (a document read before is
    // freed first); false after a message ("Error: unable to parse file
    // \"...\"." or "Error: unable to create new XPath context.").
    bool createXpathFromFile(const std::string& path);
    // Frees the previous result and evaluates the query; false after a message.
    bool evaluateXpathExpression(const std::string& query);
    // The first node of the result, or null.
    xmlNodePtr selectSingleNode(const std::string& query);
    // The result's node set, or null when the evaluation failed.
    xmlNodeSetPtr selectNodes(const std::string& query);
    // Frees the result, the context and the document.
    void cleanupXpath();

    // --- The command: the open panel, then the return chosen from the file.
    void openCarryForward();
    void openPanelDidEnd1(const std::string& path);
    void getTaxpayer(const std::string& path);
    void openCarryForward1(int r);
    // Whether a carry-forward of this file ran to its end (one refused with a message did not).
    bool carriedForward() const { return carriedForward_; }

    // --- Last year's fields, in return r (1 or 2) of the file.
    std::string xmlFieldValue(std::string_view field, std::string_view form, int copy, int r);
    // A field node of last year's file as xmlFieldValue reads it ("" for none).
    std::string xmlNodeValue(xmlNodePtr node, std::string_view field, std::string_view form) const;
    std::string xmlFieldValue(std::string_view field, std::string_view form) { return xmlFieldValue(field, form, 1, 1); }
    double xmlFieldAmount(std::string_view field, std::string_view form, int copy, int r);
    // A field's amounts added over every copy of the form in return r.
    double xmlFieldTotal(std::string_view field, std::string_view form, int r);
    // Whether return r of the file holds the field in that copy of the form.
    bool xmlHasField(std::string_view field, std::string_view form, int copy, int r);
    int xmlFormDataCount(std::string_view form, int r);
    // What return r of last year's file left for next year on CARRY and T1A:
    // read from the file where it holds the form, else from last year's
    // returns worked out as the file opens. What cannot be known stays unknown
    // (and is named in the closing message).
    void readLeftForNextYear(int r);
    void setCARRYValues(int r);
    void setSUMValues(int r);
    void setLOSSValues(int r);
    void setLPLvalues(int r);
    // False when the kind could not be read from the file: it then keeps what this year's LOSS holds.
    bool setCommonValues(int r, std::string_view key, int count);
    // What last year's line took of a kind of losses ("nonCapital"), which
    // comes off that kind's balances.
    double takenLastYear(int r, std::string_view kind);
    // After the amounts are carried, every claim on CARRY and LOSS above what
    // is left to claim comes down to it.
    void holdClaimsToBalances();
    // Last year's T1A results by their field names ("sectionI_result" to
    // "sectionV_result"): the text of each, as setLOSSValues copies it, and its amount.
    struct T1AResult {
        std::string text;
        double amount = 0;
        bool known = true;  // false for a damaged amount
    };
    using T1AResults = std::map<std::string, T1AResult, std::less<>>;

private:
    std::function<void()> goingAhead_;
    // The file carried forward.
    std::string path_;
    // Last year's document, its root, the query context and the last result.
    xmlDocPtr xmlDocLastYear = nullptr;
    xmlNodePtr rootNode = nullptr;
    xmlXPathContextPtr xpathCtx = nullptr;
    xmlXPathObjectPtr xpathObj = nullptr;
    // The values of last year's file that a typed entry could not hold, as
    // "FORM field: message"; they are named once the carry-forward is done.
    std::vector<std::string> refusedValues;
    // What last year's CARRY shows for next year (in the order of
    // carriedAmounts()) and what its T1A leaves; none while not known.
    std::optional<std::vector<std::string>> carried_;
    std::optional<T1AResults> t1a_;
    // The fields and values of last year's file its returns were worked out without.
    std::vector<std::string> workedOutWithout_;
    // The claims lowered to what is left of their balances, as "FORM field: before, lowered to after".
    std::vector<std::string> lowered_;
    bool carriedForward_ = false;
    // Last year's returns were worked out with a province that is none, so
    // what they leave of the provincial amounts is not known.
    bool provinceUnknown_ = false;
    // The inclusion rate of 2000 on last year's CARRY as a fraction (0 while
    // not known), or none when the file's rate is damaged.
    std::optional<double> rate2000(int r);
    // How many amounts of last year's file could not be read (see readableAmount).
    int unreadableAmounts_ = 0;
    double readableAmount(const std::string& text, std::string_view field, std::string_view form);
    bool writeIfReadable(int unreadable, const std::vector<std::pair<std::string, double>>& written,
                         std::string_view form);

    // Stores a text into a copy of a form of the current return when it passes
    // the checks of a typed value and fits its box.
    // A refused text is named by `fileField`, the field of last year's file it
    // comes from, when that is another.
    void store(std::string_view text, std::string_view field, std::string_view form, int copy = 0,
               std::string_view fileField = {});
    void putAmount(double amount, std::string_view field, std::string_view form);
    // An amount as last year's file shows it, rounded to cents; 0 for none.
    static double shownAmount(std::string text);
    // A text copy: a value missing from last year's file leaves this year's as it is.
    void put(std::string_view text, std::string_view field, std::string_view form, int copy = 0);
};

}  // namespace qm
