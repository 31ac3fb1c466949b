// Form search: the list follows the province and the search text, and a
// double-clicked row opens its form unless a rule refuses it.
#include <nlohmann/json.hpp>

#include "EditorFixture.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormCommands.h"
#include "model/FormBase.h"
#include "model/Taxpayer.h"
#include "ui/ViewSearch.h"

namespace qmtest {
namespace {

class Search : public EditorTest {
protected:
    std::map<std::string, std::string> pages() override {
        auto p = EditorTest::pages();
        for (const char* f : {"T4", "T5", "T1163", "MOTOR"}) p[f] = formPage({"box14"});
        return p;
    }

    qm::ViewSearch& search() { return main->search; }
    qm::formlist& formList() { return qm::currentTaxpayer()->formList; }

    // The person types into the search box.
    void typeSearch(const std::string& text) {
        search().Text1.handleEvent({{"type", "change"}, {"value", text}});
        settle();
    }
    std::vector<std::string> listedForms() {
        std::vector<std::string> out;
        for (int r = 0; r < search().ListView1.numberOfRows(); ++r) out.push_back(search().ListView1.cellText(r, 0));
        return out;
    }
    bool listed(const std::string& form) {
        auto l = listedForms();
        return std::find(l.begin(), l.end(), form) != l.end();
    }
    int rowOf(const std::string& form) {
        auto l = listedForms();
        auto it = std::find(l.begin(), l.end(), form);
        return it == l.end() ? -1 : static_cast<int>(it - l.begin());
    }
    void doubleClick(const std::string& form) {
        int r = rowOf(form);
        ASSERT_GE(r, 0) << form;
        search().ListView1.handleEvent({{"type", "doubleClick"}, {"row", r}});
        settle();
    }
    void openSheet() {
        edit().mnuFormSearch_Click();
        settle();
    }
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& a : hb->alerts()) out.push_back(a.message);
        return out;
    }
};

TEST_F(Search, TheCommandNeedsTheIdentificationFormAndStartsWithTheWholeList) {
    openSheet();
    EXPECT_EQ(messages(), std::vector<std::string>{"Please select your marital status on Dec. 31."});
    EXPECT_FALSE(search().viewSearchLocal.isVisible());

    completeID("ON");
    search().Text1.setStringValue("old text");
    openSheet();
    EXPECT_TRUE(search().viewSearchLocal.isVisible());
    EXPECT_EQ(search().Text1.stringValue(), "");
    // Every row of the form list but the other provinces' forms, in list order, titles with blanks.
    std::vector<std::string> expected;
    for (const qm::FormItem& item : formList().items)
        if (item.type != "P" || item.name.rfind("ON", 0) == 0) expected.push_back(item.name);
    EXPECT_EQ(listedForms(), expected);
    EXPECT_TRUE(listed("ON428"));
    EXPECT_FALSE(listed("AB428"));
    EXPECT_TRUE(listed("MOTOR"));  // child forms are listed too
    int t4 = rowOf("T4");
    ASSERT_GE(t4, 0);
    EXPECT_EQ(search().ListView1.cellText(t4, 1), "Statement of Remuneration Paid");

    search().cmdClose_Click();
    EXPECT_FALSE(search().viewSearchLocal.isVisible());
}

TEST_F(Search, TheSearchTextNarrowsTheList) {
    completeID("ON");
    openSheet();
    typeSearch("t4");
    ASSERT_FALSE(listedForms().empty());
    EXPECT_TRUE(listed("T4"));
    EXPECT_TRUE(listed("T4A"));
    for (std::size_t r = 0; r < search().tableDatas.size(); ++r) {
        const qm::TableData& d = search().tableDatas[r];
        std::string text = d.form + " " + d.title;
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_NE(text.find("T4"), std::string::npos) << d.form;
    }
    // A title matches as well as a name, in any case.
    typeSearch("remuneration");
    EXPECT_TRUE(listed("T4"));
    // The list joins a title's words with "_": a blank between them finds nothing.
    typeSearch("of Remuneration");
    EXPECT_TRUE(listedForms().empty());
    typeSearch("");
    EXPECT_GT(listedForms().size(), 100u);
}

TEST_F(Search, S10AsAProvincialFormIsListedForQuebecOnly) {
    qm::FormItem* s10 = formList().find("S10");
    ASSERT_NE(s10, nullptr);
    s10->type = "P";
    for (const char* prov : {"QC", "ON", "AB"}) {
        qm::currProvince = prov;
        search().generateList();
        EXPECT_EQ(listed("S10"), std::string(prov) == "QC") << prov;
    }
}

TEST_F(Search, DoubleClickOpensTheFormUnlessARuleRefusesIt) {
    completeID("ON");
    openSheet();

    // A programme statement of the other kind: refused, the sheet stays open for another choice.
    doubleClick("T1273");
    EXPECT_EQ(messages(), std::vector<std::string>{"Use form T1163/T1164 instead of T1273/T1274."});
    EXPECT_TRUE(search().viewSearchLocal.isVisible());
    EXPECT_FALSE(formList().find("T1273")->used);

    // A child form: refused as well, the sheet open for another choice.
    doubleClick("MOTOR");
    EXPECT_EQ(messages().back().rfind("You cannot directly add a child form", 0), 0u);
    EXPECT_TRUE(search().viewSearchLocal.isVisible());
    search().cmdClose_Click();

    // A form not in use is switched on and shown.
    openSheet();
    doubleClick("T1163");
    EXPECT_TRUE(formList().find("T1163")->used);
    EXPECT_EQ(qm::currForm, "T1163");
    EXPECT_EQ(shownFile(), "T1163.htm");
    EXPECT_FALSE(search().viewSearchLocal.isVisible());
    EXPECT_EQ(messages().size(), 2u);

    // Outside the rows: nothing.
    openSheet();
    search().ListView1.handleEvent({{"type", "doubleClick"}, {"row", -1}});
    settle();
    EXPECT_TRUE(search().viewSearchLocal.isVisible());
}

TEST_F(Search, ProgrammeStatementRule) {
    struct Case {
        const char* province;
        const char* form;
        const char* message;  // "" when allowed
    };
    const Case cases[] = {
        {"BC", "T1163", "Use form T1273/T1274 instead of T1163/T1164."},
        {"YT", "T1164", "Use form T1273/T1274 instead of T1163/T1164."},
        {"ON", "T1274", "Use form T1163/T1164 instead of T1273/T1274."},
        {"QC", "T1163", "Residents of QC can't use AgriStability and AgriInvest Programs form."},
        {"NT", "T1273", "Residents of NT can't use AgriStability and AgriInvest Programs form."},
        {"ON", "T1163", ""},
        {"BC", "T1273", ""},
        {"QC", "T5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.province) + " " + c.form);
        EXPECT_EQ(qm::programmeStatementRefusal(c.form, c.province), c.message);
    }
}

}  // namespace
}  // namespace qmtest
