// A total over the copies of a form is kept by the difference of each changed
// copy: after adding, deleting, editing and clearing copies, and after opening
// a file, it is the total the copies sum to, summed again from every copy.
#include <cmath>

#include "file/FileTestModel.h"

namespace qmtest {

namespace {

class KeptTotal : public FileTestModel {
protected:
    // T1212's line 6520 reads the total of box 53 over the T4 copies.
    static double kept() {
        FieldData* reader = findField("line6520", "T1212", 0, 0);
        EXPECT_NE(reader, nullptr);
        FieldData* was = currCalculationField;
        currCalculationField = reader;
        const double total = fieldSumValue("box53", "T4");
        currCalculationField = was;
        return total;
    }
    // The exact total of the copies, in millionths.
    static double summed() {
        long long micros = 0;
        for (FormData* c : taxpayers[0]->form("T4")->formDatas)
            if (FieldData* f = c->field("box53")) micros += std::llround(f->numValue * 1e6);
        return static_cast<double>(micros) / 1e6;
    }
    void expectKept(const char* after) {
        const double k = kept();
        EXPECT_EQ(k, summed()) << after;
        taxpayers[0]->form("T4")->copiesChanged();  // summed again from every copy
        EXPECT_EQ(kept(), k) << after;
        EXPECT_EQ(kept(), k) << after << ", kept again";
    }
    static void box53(int copy, const char* text) { type("T4", "box53", text, copy); }
};

}  // namespace

TEST_F(KeptTotal, IsTheSumOfTheCopiesThroughEveryChange) {
    use("T4");
    expectKept("nothing typed");
    for (int k = 1; k < 6; ++k) use("T4");
    const char* amounts[] = {"0.1", "0.2", "1,234.56", "0.07", "99,999,999.99", "0.3"};
    for (int k = 0; k < 6; ++k) box53(k, amounts[k]);
    expectKept("typed");
    box53(2, "17.01");
    box53(0, "");
    box53(5, "0.3");  // unchanged
    expectKept("edited");
    use("T4");
    box53(6, "5.55");
    expectKept("added");
    deleForm("T4", 1);
    expectKept("deleted copy 1");
    deleForm("T4", 0);
    expectKept("deleted copy 0");
    box53(0, "3.33");
    expectKept("edited the new copy 0");
    clearFields("T4", 2);
    expectKept("cleared copy 2");

    const std::string path = (dir / "kept.X09").string();
    ASSERT_TRUE(writeXML(path));
    clearForms();
    expectKept("cleared");
    ASSERT_TRUE(loadXML(path));
    EXPECT_EQ(taxpayers[0]->form("T4")->copyCount(), 5u);
    expectKept("opened");
    EXPECT_NE(kept(), 0.0);
    box53(4, "1");
    expectKept("edited after opening");
    EXPECT_EQ(shown("T1212", "line6520"), formatNumber(summed(), 2));
}

}  // namespace qmtest
