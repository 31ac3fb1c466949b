// The form commands of the editor: opening a form by name, the summary,
// deleting the copy shown (the forms that stay, the questions, a copy split
// with the spouse) and splitting a joint slip between the two returns.
#include <functional>

#include "EditorFixture.h"
#include "model/Access.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormCommands.h"
#include "model/InterviewFlags.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "ui/ViewNavigate.h"

namespace qmtest {
namespace {

class FormCommands : public EditorTest {
protected:
    std::map<std::string, std::string> pages() override {
        auto p = EditorTest::pages();
        for (const char* f : {"T3", "T4", "T5", "S3", "S3A", "SUM", "ABIL", "ON428", "AB428", "MOTOR", "T2209", "T2036"})
            p[f] = formPage({"box13", "percentage"});
        return p;
    }

    qm::Taxpayer* taxpayer(int r = 0) { return qm::taxpayerAt(r); }
    qm::FormBase* type(const std::string& form, int r = 0) { return taxpayer(r)->form(form); }
    bool used(const std::string& form, int r = 0) { return taxpayer(r)->formList.find(form)->used; }
    qm::FieldData* field(const std::string& form, const std::string& name, int copy = 0, int r = 0) {
        return type(form, r)->copy(static_cast<std::size_t>(copy))->field(name);
    }

    // A form in use with `copies` copies.
    void useForm(const std::string& form, int copies = 1, int r = 0) {
        qm::TaxpayerScope owner(r);
        if (!used(form, r) && taxpayer(r)->formList.find(form)->type != "D") taxpayer(r)->addForm(form);
        while (static_cast<int>(type(form, r)->copyCount()) < copies) taxpayer(r)->addForm(form);
    }
    // Two returns in use, the way a file with the spouse's return is.
    void twoReturns() {
        qm::taxpayerNumber = 2;
        qm::recal_spouse();
    }
    std::vector<std::string> navRows() {
        std::vector<std::string> out;
        for (int k = 0; k < main->navigate.matrixCount; ++k) out.push_back(main->navigate.cellText(k));
        return out;
    }
    bool listed(const std::string& row) {
        auto r = navRows();
        return std::find(r.begin(), r.end(), row) != r.end();
    }
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& a : hb->alerts()) out.push_back(a.message);
        return out;
    }
    void deleteShown(const std::string& form, int copy, const std::vector<std::string>& answers = {}) {
        qm::currForm = form;
        qm::currFormIndex = copy;
        hb->clearRecords();
        hb->answerAlerts(answers);
        edit().mnuFormDelete_Click();
        settle();
    }
};

// ----- deleting the copy shown -----

TEST_F(FormCommands, DeleteRulesAndQuestions) {
    struct Case {
        const char* province;
        const char* form;
        int copies;  // copies in use before (0: not switched on)
        int copy;    // the copy shown
        const char* answer;
        const char* message;
        bool deleted;
    };
    const Case cases[] = {
        {"ON", "S3", 1, 0, "", "You cannot delete form S3 (1).", false},
        {"ON", "S3", 2, 1, "Yes", "S3 (2) will be permanently deleted.", true},
        {"ON", "S3", 2, 1, "No", "S3 (2) will be permanently deleted.", false},
        {"ON", "T1", 1, 0, "", "You cannot delete form T1.", false},
        {"ON", "ON428", 1, 0, "", "You cannot delete form ON428.", false},
        {"AB", "AB428", 1, 0, "", "You cannot delete form AB428.", false},
        {"ON", "AB428", 1, 0, "Yes", "AB428 will be permanently deleted.", true},
        {"AB", "ABIL", 1, 0, "Yes", "ABIL will be permanently deleted.", true},
        {"ON", "T5", 3, 1, "Yes", "T5 (2) will be permanently deleted.", true},
        {"ON", "MOTOR", 0, 0, "",
         "You cannot directly delete a child form. To remove the child form, turn off the corresponding flag in its "
         "parent form.",
         false},
        {"ON", "BLANK", 0, 0, "", "Please first go to the form you want to delete.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.province) + " " + c.form + " copy " + std::to_string(c.copy));
        qm::currProvince = c.province;
        if (c.copies > 0) useForm(c.form, c.copies);
        qm::FormBase* t = type(c.form);
        std::size_t before = t ? t->copyCount() : 0;
        deleteShown(c.form, c.copy, *c.answer ? std::vector<std::string>{c.answer} : std::vector<std::string>{});
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0], c.message);
        if (!t) continue;
        if (before > 1) {
            EXPECT_EQ(t->copyCount(), c.deleted ? before - 1 : before);
        } else if (c.copies > 0 && taxpayer()->formList.find(c.form)->type != "D") {
            EXPECT_EQ(used(c.form), !c.deleted);
        }
        if (c.deleted) {
            EXPECT_FALSE(qm::thisWorkBook->saved);
        }
        qm::thisWorkBook->saved = true;
    }
    EXPECT_TRUE(qm::modelFaults().empty());
}

TEST_F(FormCommands, DeletingTheOnlyCopyOfAnOptionalFormEmptiesItAndShowsTheNextForm) {
    qm::currProvince = "AB";
    useForm("T5");
    enter("T5", "box13", "120");
    show("T5");
    ASSERT_TRUE(listed("T5 (1)"));
    deleteShown("T5", 0, {"Yes"});
    EXPECT_EQ(messages(), std::vector<std::string>{"T5 (1) will be permanently deleted."});
    EXPECT_FALSE(used("T5"));
    EXPECT_EQ(type("T5")->copyCount(), 1u);
    EXPECT_EQ(field("T5", "box13")->dispValue(), "");
    EXPECT_FALSE(listed("T5 (1)"));
    // The next form the list shows becomes current, and the editor shows it.
    const std::string next = taxpayer()->formList.forwardOne("T5");
    EXPECT_EQ(qm::currForm, next);
    EXPECT_EQ(qm::currFormIndex, 0);
    EXPECT_EQ(shownFile(), edit().idFormName(next) + ".htm");
}

TEST_F(FormCommands, DeletingASplitCopyOffersToDeleteTheSpouseCopy) {
    qm::currProvince = "ON";
    twoReturns();
    useForm("T5");
    enter("T5", "percentage", "60");
    hb->answerAlerts({"Yes"});
    ASSERT_EQ(edit().split2Spouse("T5", 0), 0);
    ASSERT_TRUE(used("T5", 1));

    // No to the spouse's copy: it stays, uncoupled, without its percentage.
    useForm("T5", 2);
    qm::FormData* twin = type("T5", 1)->copy(0);
    type("T5")->copy(1)->spouseForm = twin;
    twin->spouseForm = type("T5")->copy(1);
    deleteShown("T5", 1, {"Yes", "No"});
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1],
              "You have split the T5 with your spouse. Do you also want to delete it from your spouse return?");
    EXPECT_TRUE(used("T5", 1));
    EXPECT_EQ(twin->spouseForm, nullptr);
    EXPECT_EQ(twin->field("percentage")->dispValue(), "");

    // Yes: both go.
    twin->spouseForm = type("T5")->copy(0);
    type("T5")->copy(0)->spouseForm = twin;
    deleteShown("T5", 0, {"Yes", "Yes"});
    EXPECT_FALSE(used("T5"));
    EXPECT_EQ(qm::currForm, taxpayer()->formList.forwardOne("T5"));
    EXPECT_FALSE(used("T5", 1));
    EXPECT_EQ(qm::currTaxpayer, 0);
    EXPECT_TRUE(qm::modelFaults().empty());
}

TEST_F(FormCommands, DeleteRefusedWhileTheInterviewWorksOnACopyOfTheForm) {
    qm::currProvince = "ON";
    useForm("T5", 2);
    qm::InterviewPages* pages = taxpayer()->interviewPages.get();
    qm::InterviewPages* page = pages->addChild("I3mn05");
    page->formName = "T5";
    page->fixFormIndex = true;
    pages->currPage = "I3mn05";
    deleteShown("T5", 1, {"Yes"});
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Cannot delete form T5 while using a copy of the same form in Interview."});
    EXPECT_EQ(type("T5")->copyCount(), 2u);

    // A page of the same form on its first copy only, or a fixed copy of another form, holds nothing.
    for (auto [form, fixed] : {std::pair{"T5", false}, std::pair{"T3", true}}) {
        page->formName = form;
        page->fixFormIndex = fixed;
        useForm("T5", 2);
        deleteShown("T5", 1, {"Yes"});
        EXPECT_EQ(messages(), std::vector<std::string>{"T5 (2) will be permanently deleted."}) << form;
        EXPECT_EQ(type("T5")->copyCount(), 1u) << form;
    }
}

// The rules are the model's: the script driver deletes through the same function.
TEST_F(FormCommands, DeleteRulesWithoutTheEditor) {
    qm::currProvince = "ON";
    useForm("S3", 2);
    hb->answerAlerts({"Yes"});
    EXPECT_FALSE(qm::deleteFormCopy("S3", 0));
    EXPECT_TRUE(qm::deleteFormCopy("S3", 1));
    EXPECT_EQ(type("S3")->copyCount(), 1u);
    EXPECT_EQ(qm::formRowText("S3", 0), "S3 (1)");
    EXPECT_EQ(qm::formRowText("ON428", 0), "ON428");
    EXPECT_EQ(qm::formRowText("BLANK", 0), "");
}

// ----- splitting a joint slip -----

TEST_F(FormCommands, SplittingAT5At60PercentMakesTheSpouseCopyAt40) {
    qm::currProvince = "ON";
    twoReturns();
    useForm("T5");
    enter("T5", "box13", "1000");
    enter("T5", "box21", "Bank of Somewhere");
    enter("T5", "percentage", "60");
    show("T5");
    hb->clearRecords();
    hb->answerAlerts({"Yes"});
    edit().mnuFormSpouse_Click();
    settle();

    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0], "Do you want to split the T5 between you and your spouse?");
    EXPECT_EQ(messages()[1],
              "Form T5 is copied to spousal return.\n\nYour percentage: 60.00%\n\nYour spouse's percentage: 40.00%");
    ASSERT_TRUE(used("T5", 1));
    qm::FormData* mine = type("T5")->copy(0);
    qm::FormData* twin = type("T5", 1)->copy(0);
    EXPECT_EQ(mine->spouseForm, twin);
    EXPECT_EQ(twin->spouseForm, mine);
    EXPECT_EQ(twin->field("percentage")->dispValue(), "40.00%");
    EXPECT_EQ(mine->field("percentage")->dispValue(), "60.00%");
    // The same boxes; each return counts its own share of them.
    EXPECT_EQ(twin->field("box13")->dispValue(), mine->field("box13")->dispValue());
    EXPECT_EQ(twin->field("box21")->dispValue(), "Bank of Somewhere");
    EXPECT_DOUBLE_EQ(twin->field("box13")->numValue, 400);
    EXPECT_DOUBLE_EQ(mine->field("box13")->numValue, 600);
    EXPECT_EQ(qm::currTaxpayer, 0);
    EXPECT_EQ(qm::currForm, "T5");
    EXPECT_EQ(shownFile(), "T5.htm");

    // A second split of either copy is refused.
    hb->clearRecords();
    EXPECT_EQ(edit().split2Spouse("T5", 0), -1);
    {
        qm::TaxpayerScope spouse(1);
        EXPECT_EQ(edit().split2Spouse("T5", 0), -1);
    }
    EXPECT_EQ(messages(), std::vector<std::string>(2, "This form has been split to spousal return already."));
    EXPECT_EQ(type("T5", 1)->copyCount(), 1u);
    EXPECT_TRUE(qm::modelFaults().empty());
}

TEST_F(FormCommands, SplittingAT3WithoutPercentageAsksAboutTheEqualSplit) {
    qm::currProvince = "ON";
    twoReturns();
    useForm("T3");
    const std::string equal =
        "You didn't designate Your Percentage in form T3. By default, the T3 will be split equally between you and "
        "your spouse.\nDo you want to continue?";

    hb->answerAlerts({"Yes", "No"});
    EXPECT_EQ(edit().split2Spouse("T3", 0), -1);
    EXPECT_EQ(messages().back(), equal);
    EXPECT_FALSE(used("T3", 1));
    EXPECT_EQ(type("T3")->copy(0)->spouseForm, nullptr);

    hb->clearRecords();
    hb->answerAlerts({"Yes", "Yes"});
    EXPECT_EQ(edit().split2Spouse("T3", 0), 0);
    EXPECT_EQ(messages()[1], equal);
    EXPECT_EQ(messages()[2],
              "Form T3 is copied to spousal return.\n\nYour percentage: 50.00%\n\nYour spouse's percentage: 50.00%");
    EXPECT_EQ(field("T3", "percentage")->dispValue(), "50.00%");
    EXPECT_EQ(field("T3", "percentage", 0, 1)->dispValue(), "50.00%");
}

TEST_F(FormCommands, SplitRefusals) {
    qm::currProvince = "ON";
    useForm("T5");
    useForm("T4");
    EXPECT_EQ(edit().split2Spouse("T5", 0), -1);  // one return
    twoReturns();
    EXPECT_EQ(edit().split2Spouse("T4", 0), -1);
    hb->answerAlerts({"No"});
    EXPECT_EQ(edit().split2Spouse("T5", 0), -1);
    EXPECT_EQ(messages(), (std::vector<std::string>{"You can use this feature only if you have spousal return.",
                                                    "Only T3, T5 and S3A can be split to spouse.",
                                                    "Do you want to split the T5 between you and your spouse?"}));
    EXPECT_FALSE(used("T5", 1));
    EXPECT_EQ(type("T5")->copy(0)->spouseForm, nullptr);
}

// ----- opening by name and the summary -----

TEST_F(FormCommands, OpeningAFormByName) {
    qm::currProvince = "ON";
    // A child form, and a programme statement of the other kind, are refused.
    EXPECT_FALSE(edit().selector("MOTOR"));
    EXPECT_FALSE(edit().selector("T1273"));
    settle();
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "You cannot directly add a child form (MOTOR, T1139 or T1175).\n\nTo add a child form, "
                              "turn on the corresponding flag in its parent form (self-employment or rental).",
                              "Use form T1163/T1164 instead of T1273/T1274."}));
    EXPECT_EQ(qm::currForm, "ID");
    EXPECT_FALSE(used("T1273"));

    // A form not in use is switched on and shown.
    edit().selector("ABIL");
    settle();
    EXPECT_TRUE(used("ABIL"));
    EXPECT_TRUE(listed("ABIL"));
    EXPECT_EQ(shownFile(), "ABIL.htm");

    // A used multi-copy form opens at copy 0 and gets no copy.
    useForm("T5", 2);
    edit().selector("T5");
    settle();
    EXPECT_EQ(type("T5")->copyCount(), 2u);
    EXPECT_EQ(qm::currForm, "T5");
    EXPECT_EQ(qm::currFormIndex, 0);
    EXPECT_EQ(shownFile(), "T5.htm");

    // The form shown: said so, slip or form.
    hb->clearRecords();
    edit().selector("T5");
    show("S3");
    edit().selector("S3");
    edit().selector("NOSUCHFORM");
    EXPECT_EQ(messages(), (std::vector<std::string>{"You are currently at slip T5.", "You are currently at form S3."}));
}

// Adding T2036, which follows T2209, makes no copy on its own: whether it is in
// use or not, the window's Add gives the refusal and stays on the form shown.
// T2209 put in use brings it.
TEST_F(FormCommands, AddingAFormThatFollowsAnotherAloneIsRefused) {
    completeID("ON");
    show("T1");
    for (int federalCopies : {0, 1, 2}) {
        if (federalCopies > 0) useForm("T2209", federalCopies);
        EXPECT_EQ(used("T2036"), federalCopies > 0) << federalCopies;
        hb->clearRecords();
        main->navigate.selectForm("T2036");
        settle();
        EXPECT_EQ(messages(), std::vector<std::string>{"You cannot directly add form T2036. To add it, add form T2209, "
                                                       "which it follows."})
            << federalCopies;
        EXPECT_EQ(type("T2036")->copyCount(), static_cast<std::size_t>(std::max(1, federalCopies)));
        EXPECT_EQ(used("T2036"), federalCopies > 0);
        EXPECT_EQ(qm::currForm, "T1");
    }
}

TEST_F(FormCommands, SummaryNeedsTheIdentificationForm) {
    edit().mnuSummary_Click();
    settle();
    EXPECT_EQ(messages(), std::vector<std::string>{"Please select your marital status on Dec. 31."});
    EXPECT_EQ(qm::currForm, "ID");
    completeID("ON");
    hb->clearRecords();
    edit().mnuSummary_Click();
    settle();
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(used("SUM"));
    EXPECT_EQ(shownFile(), "SUM.htm");
}

// A form with no page: whichever road opens it, one message names the form
// (never a path), the form is neither switched on nor given a copy, and the
// editor, its label and the status line stay on the form shown.
TEST_F(FormCommands, AFormWithoutAPageSaysSoAndTheEditorStays) {
    completeID();
    useForm("T2125");
    show("T1");
    struct Road { const char* name; std::function<void()> open; const char* form; };
    const std::vector<Road> roads = {
        {"by name", [&] { edit().selector("S2"); }, "S2"},
        {"add a form", [&] { main->navigate.selectForm("T776"); }, "T776"},
        {"add a copy", [&] { main->navigate.selectForm("T2125"); }, "T2125"},
    };
    for (const Road& road : roads) {
        hb->clearRecords();
        const bool wasUsed = used(road.form);
        const std::size_t copies = type(road.form)->copyCount();
        road.open();
        settle();
        ASSERT_EQ(messages().size(), 1u) << road.name;
        EXPECT_EQ(messages()[0], std::string("Form ") + road.form +
                                     " can't be shown: this version of Quillmark has no page for it yet.");
        EXPECT_EQ(messages()[0].find('/'), std::string::npos);
        EXPECT_EQ(used(road.form), wasUsed) << road.name;
        EXPECT_EQ(type(road.form)->copyCount(), copies) << road.name;
        EXPECT_EQ(qm::currForm, "T1") << road.name;
        EXPECT_EQ(shownFile(), "T1.htm");
        EXPECT_EQ(edit().lblPage.stringValue(), "T1");
        EXPECT_EQ(edit().infoBox.stringValue(), "");
    }
}

}  // namespace
}  // namespace qmtest
