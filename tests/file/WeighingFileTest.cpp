// Opening a tax file weighs every value it would store before anything is
// stored, a form's and a child form's alike, against specimens of the forms:
// a refused file leaves the return as it was, its forms not yet set up included.
#include "file/FileCommands.h"
#include "file/FileTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class WeighingFile : public FileTestModel {};

}  // namespace

// A value the form works out, typed into a hand-edited file, is made again on
// opening: on T1 as in the reconciliation child form of a statement.
TEST_F(WeighingFile, ACalculatedValueIsMadeAgainOnAFormAndOnAChildFormAlike) {
    const std::string path = fixture("calculated-typed.X09");
    ui.openPaths.push_back(path);
    fileCommands().openTaxFile();
    ASSERT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
    EXPECT_EQ(thisWorkBook->taxFileName, path);
    EXPECT_EQ(field("T1", "line150")->numValue, 36500 - 400 + 18400);
    FormDataChild* reconciliation = getChildForm(taxpayers[0]->form("T2032")->copy(0), 0);
    ASSERT_NE(reconciliation, nullptr);
    // The fiscal period ends on June 30: line B takes nothing.
    EXPECT_EQ(reconciliation->field("business1_lineB")->numValue, 0);
    EXPECT_NE(reconciliation->field("business1_lineB")->dispValue(), "abc");
    EXPECT_EQ(reconciliation->field("business1_lineI")->numValue, 400);
}

// A file refused for a value of a later form sets up none of the forms it names
// before it, and leaves the review state and every value as they were.
TEST_F(WeighingFile, ARefusedFileSetsUpNoFormAndKeepsTheReviewState) {
    Taxpayer* t = taxpayers[0].get();
    FormBase* deferred = nullptr;
    for (FormBase* type : t->allForms.array())
        if (type->internalField && (type->formType == "N" || type->formType == "P") && type->copy(0) &&
            !type->copy(0)->fields().empty()) {
            deferred = type;
            break;
        }
    ASSERT_NE(deferred, nullptr) << "no form is set up on first use";
    const std::size_t fields = deferred->copy(0)->fields().size();
    const unsigned version = deferred->copiesVersion;
    type("T4", "box14", "777");
    t->returnReviewed = true;
    t->reviewDone = true;
    thisWorkBook->saved = true;
    const std::string before = listing();

    const std::string xml = "<file><return><form name=\"" + deferred->formName +
                            "\"><formData index=\"1\"><field name=\"" +
                            std::string(deferred->copy(0)->fields().front()->fieldName) +
                            "\" type=\"1\">1</field></formData></form><form name=\"T4\"><formData index=\"1\">"
                            "<field name=\"box14\" type=\"0\">-5.00</field></formData></form></return></file>";
    ui.openPaths.push_back(scratch("refused.X09", xml));
    fileCommands().openTaxFile();
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_TRUE(ui.alerts[0].message.ends_with("Form \"T4\", field \"box14\": Amount in this field can't be negative."))
        << ui.alerts[0].message;
    SCOPED_TRACE(deferred->formName);
    EXPECT_TRUE(deferred->internalField);
    EXPECT_EQ(deferred->copy(0)->fields().size(), fields);
    EXPECT_EQ(deferred->copiesVersion, version);
    EXPECT_TRUE(t->returnReviewed);
    EXPECT_TRUE(t->reviewDone);
    EXPECT_EQ(listing(), before);
}
