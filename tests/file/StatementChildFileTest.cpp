// A statement's child forms in the tax file: saved inside their parent copy,
// attached again when the file is opened, and their results back in the parent.
#include "file/FileCommands.h"
#include "file/FileTestModel.h"
#include "model/Entry.h"
#include "support/Entry.h"

using namespace qm;
using namespace qmtest;

namespace {

class StatementChildFile : public FileTestModel {};

// A field that can't be found gives -1, so the check for 0 after New can't pass merely because
// line137 is missing.
double amount(const char* form, const char* field, int copy = 0) {
    FieldData* f = findField(field, form, copy);
    return f ? f->numValue : -1;
}

// Types into a child's field as the editor does.
void typeChild(const char* form, int slot, const char* field, const char* text) {
    // Slots are counted from 1 here and from 0 by getChildForm: slot 3 of T776 is child 2, the
    // number the test asks for after reopening.
    FormDataChild* c = getChildForm(taxpayers[0]->form(form)->copy(0), slot - 1);
    ASSERT_NE(c, nullptr) << form << " slot " << slot;
    ASSERT_TRUE(enterValue(c, c->field(field), text)) << field;
}

}  // namespace

TEST_F(StatementChildFile, ChildFormsComeBackAttachedWithTheirResults) {
    type("ID", "dec31_province", "ON");
    use("T2032");
    for (auto [field, text] : {std::pair{"line_a", "36500"}, {"fiscal_from_year", "2008"}, {"fiscal_from_month", "7"},
                               {"fiscal_from_day", "1"}, {"fiscal_to_year", "2009"}, {"fiscal_to_month", "6"},
                               {"fiscal_to_day", "30"}, {"reconciliation", "X"}})
        ASSERT_TRUE(qmtest::enter("T2032", field, text));
    typeChild("T2032", 1, "business1_lineI", "400");
    use("T776");
    ASSERT_TRUE(qmtest::enter("T776", "property1_gross_rent", "5000"));
    ASSERT_TRUE(qmtest::enter("T776", "motor", "X"));
    typeChild("T776", 3, "chartA_line1", "1");
    typeChild("T776", 3, "chartA_line2", "2");
    typeChild("T776", 3, "chartA_line3", "1000");
    // The child's lineG holds 18400 and 400 is typed against it, so the line must reach 36500 +
    // 18400 - 400 = 54500.
    ASSERT_EQ(amount("T1", "line137"), 54500);
    // The rent of 5000 less the chart's 1000 × 1 / 2 = 500 gives 4500.
    ASSERT_EQ(amount("T1", "line126"), 4500);

    std::string path = (dir / "children.X09").string();
    ASSERT_TRUE(writeXML(path));
    fileCommands().newTaxFile();
    ASSERT_EQ(amount("T1", "line137"), 0);
    ui.openPaths.push_back(path);
    fileCommands().openTaxFile();

    EXPECT_EQ(amount("T1", "line137"), 54500);
    EXPECT_EQ(amount("T1", "line126"), 4500);
    FormDataChild* reconciliation = getChildForm(taxpayers[0]->form("T2032")->copy(0), 0);
    ASSERT_NE(reconciliation, nullptr);
    EXPECT_EQ(reconciliation->parentForm, taxpayers[0]->form("T2032")->copy(0));
    EXPECT_EQ(reconciliation->field("business1_lineG")->numValue, 18400);
    ASSERT_NE(getChildForm(taxpayers[0]->form("T776")->copy(0), 2), nullptr);
    // The reopened child still follows its parent.
    ASSERT_TRUE(qmtest::enter("T2032", "line_a", "73000"));
    // Twice the line_a of before makes lineG twice 18400, while the 400 read from the file stays:
    // 109400 in all. A child attached but not calculated again would still add 18400.
    EXPECT_EQ(amount("T1", "line137"), 73000 + 36800 - 400);
}
