// How each field type parses, rounds, stores and displays a text.
#include <gtest/gtest.h>

#include "model/InitFormScope.h"
#include "model/ValueChanges.h"
#include "support/TestForms.h"

using namespace qm;
using namespace qmtest;

namespace {

struct StoreCase {
    int type;
    int subType;
    int dec;
    const char* text;
    const char* value;
    double num;
    double round;
    const char* disp;
};

class FieldStore : public ::testing::Test {
protected:
    TestModel model;
    // A new field each call (a second field of the same name replaces the first).
    FieldData* make(int type, int subType, int dec) {
        FormData* copy = taxpayers[0]->form("TA")->copy(0);
        InitFormScope declaring(copy);
        return copy->new_field("probe" + std::to_string(++probes), type, subType, dec);
    }
    int probes = 0;
};

}  // namespace

TEST_F(FieldStore, EachTypeParsesRoundsAndDisplays) {
    const StoreCase cases[] = {
        {fieldTypeMoney, 0, -1, "$123.565", "123.565", 123.57, 123.57, "123.57"},
        {fieldTypeMoney, 0, 0, "$123.565", "123.565", 123.57, 124, "123.57"},
        {fieldTypeMoney, subTypeDecimals, 0, "$123.565", "123.565", 123.57, 124, "124"},
        {fieldTypeMoney, 0, -1, "$1,234", "1234", 1234, 1234, "1,234.00"},
        // An exact half cent goes away from zero as its decimal text shows it, whatever its double.
        {fieldTypeMoney, 0, -1, "2513.095000", "2513.095000", 2513.10, 2513.10, "2,513.10"},
        {fieldTypeMoney, 0, -1, "-1.005", "-1.005", -1.01, -1.01, "-1.01"},
        {fieldTypeMoney, 0, -1, "1.0049999", "1.0049999", 1.00, 1.00, "1.00"},
        {fieldTypeNumber, 0, 2, "1.005", "1.005", 1.01, 0, "1.01"},
        {fieldTypeMoney, 0, -1, "-0.5", "-0.5", -0.5, -0.5, "-0.50"},
        {fieldTypeMoney, 0, -1, "0", "0", 0, 0, ""},
        {fieldTypeMoney, 0, -1, "abc", "abc", 0, 0, ""},
        {fieldTypeMoney, 0, -1, "", "", 0, 0, ""},
        {fieldTypeNumber, 0, 0, "2.5", "2.5", 3, 0, "3"},
        {fieldTypeNumber, 0, 0, "-2.5", "-2.5", -3, 0, "-3"},
        {fieldTypeNumber, 0, 2, "1,234.5", "1234.5", 1234.5, 0, "1,234.50"},
        {fieldTypePercent, 0, 0, "12.5%", "12.5", 0.13, 0, "13%"},
        {fieldTypePercent, 0, 0, "0", "0", 0, 0, "0%"},
        {fieldTypePercent, 0, 4, "1.2345", "1.2345", 0.012345, 0, "1.2345%"},
        {fieldTypeString, 0, -1, "12", "12", 0, 0, "12"},
        {fieldTypeSIN, 0, -1, "123-456-789", "123456789", 123456789, 0, "123-456-789"},
        {fieldTypeSIN, 0, -1, "000000000", "000000000", 0, 0, ""},
        {fieldTypeSIN, 0, -1, "46454286", "46454286", 46454286, 0, "046-454-286"},
        {fieldTypeYear, 0, -1, "7", "7", 7, 0, "0007"},
        {fieldTypeYear, 0, -1, "0", "0", 0, 0, ""},
        {fieldTypeYear2d, 0, -1, "0", "0", 0, 0, "00"},
        {fieldTypeMonth, 0, -1, "7", "7", 7, 0, "07"},
        {fieldTypeDay, 0, -1, "0", "0", 0, 0, ""},
        {fieldTypePhone, 0, -1, "(416) 555-1234 ext 5", "4165551234", 4165551234.0, 0, "(416) 555-1234"},
        {fieldTypePhone, 0, -1, "555-1234", "5551234", 5551234, 0, "(000) 555-1234"},
        {fieldTypeNISAPIN, 0, -1, "00000000", "", 0, 0, ""},
        {fieldTypeNISAPIN, 0, -1, "1234", "1234", 1234, 0, "00001234"},
        {fieldTypeText, 0, -1, "X", "X", 0, 0, "X"},
        {fieldTypePartnerNum, 0, -1, "123456789RZ0001", "123456789RZ0001", 0, 0, "123456789RZ0001"},
    };
    for (const auto& c : cases) {
        FieldData* f = make(c.type, c.subType, c.dec);
        f->setFieldValue(c.text);
        SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + " text " + c.text);
        EXPECT_EQ(f->value, c.value);
        EXPECT_DOUBLE_EQ(f->numValue, c.num);
        if (c.type == fieldTypeMoney) {
            EXPECT_DOUBLE_EQ(f->roundValue, c.round);
        }
        EXPECT_EQ(f->dispValue(), c.disp);
    }
}

// An amount's text is written when it is read: whatever the stores in
// between, it shows the last one, blank or not.
TEST_F(FieldStore, ShownTextFollowsTheLastStoreBeforeItIsRead) {
    struct Step { const char* stored; const char* shown; };  // shown: nullptr for no read
    const Step steps[] = {
        {"5", nullptr}, {"", ""},  {"5", "5.00"},       {"0", ""},       {"7", nullptr},
        {"8.5", "8.50"}, {"0", nullptr}, {"-1234.5", "-1,234.50"}, {"abc", ""}, {"2513.095", "2,513.10"},
    };
    FieldData* money = make(fieldTypeMoney, 0, -1);
    FieldData* number = make(fieldTypeNumber, 0, 1);
    FieldData* whole = make(fieldTypeMoney, subTypeDecimals, 0);
    for (const Step& s : steps) {
        for (FieldData* f : {money, number, whole}) f->setFieldValue(s.stored);
        if (!s.shown) continue;
        SCOPED_TRACE(s.stored);
        EXPECT_EQ(money->dispValue(), s.shown);
        // The same number as another field of its type shows it.
        FieldData* fresh = make(fieldTypeNumber, 0, 1);
        fresh->setFieldValue(s.stored);
        EXPECT_EQ(number->dispValue(), fresh->dispValue());
        FieldData* freshWhole = make(fieldTypeMoney, subTypeDecimals, 0);
        freshWhole->setFieldValue(s.stored);
        EXPECT_EQ(whole->dispValue(), freshWhole->dispValue());
    }
    EXPECT_EQ(number->dispValue(), "2,513.1");
    EXPECT_EQ(whole->dispValue(), "2,513");
}

TEST_F(FieldStore, DeclarationDefaults) {
    FieldData* money = make(fieldTypeMoney, 0, -1);
    EXPECT_EQ(money->fieldDec, 2);
    EXPECT_EQ(make(fieldTypeNumber, 0, -1)->fieldDec, 0);
    EXPECT_EQ(make(fieldTypeMoney, 0, 0)->fieldDec, 0);
    EXPECT_EQ(money->valueType, valueTypeInput);
    FormData* copy = taxpayers[0]->form("TA")->copy(0);
    InitFormScope declaring(copy);
    FieldData* withDefault = copy->new_field("rate", fieldTypePercent, 0, 2, "15");
    EXPECT_EQ(withDefault->valueType, valueTypeDefault);
    EXPECT_DOUBLE_EQ(withDefault->numValue, 0.15);
}

TEST_F(FieldStore, NoAutoClearShowsZeroExceptWhileClearing) {
    FieldData* f = make(fieldTypeMoney, 0, -1);
    f->noAutoClear = true;
    f->setFieldValue("0");
    EXPECT_EQ(f->dispValue(), "0.00");
    clearing = true;
    f->setFieldValue("0");
    clearing = false;
    EXPECT_EQ(f->dispValue(), "");
}

TEST_F(FieldStore, ScaledAmountKeepsItsEntry) {
    FieldData* pct = model.f("TS", "percentage_internal");
    FieldData* amt = model.f("TS", "amt");
    pct->setFieldValue("50");
    amt->setFieldValue("1,000.00");
    EXPECT_DOUBLE_EQ(amt->numValue, 500);
    EXPECT_EQ(amt->dispValue(), "1,000.00");
    EXPECT_TRUE(amt->fieldValue().isText());
    EXPECT_EQ(amt->fieldValue().text(), "1000.00");
    // A percentage of 0 scales the amount to nothing but must not lose the entry.
    pct->setFieldValue("0");
    EXPECT_DOUBLE_EQ(amt->numValue, 0);
    EXPECT_EQ(amt->dispValue(), "1,000.00");
    pct->setFieldValue("100");
    EXPECT_DOUBLE_EQ(amt->numValue, 1000);
    // Half of 2.01 is 1.005 exactly: 1.01, though the binary product lies below the half.
    pct->setFieldValue("50");
    amt->setFieldValue("2.01");
    EXPECT_EQ(amt->numValue, 1.01);
}

TEST_F(FieldStore, ValueReaders) {
    FieldData* money = make(fieldTypeMoney, 0, 0);
    money->setFieldValue("12.50");
    EXPECT_TRUE(money->fieldValue().isNumber());
    EXPECT_DOUBLE_EQ(money->fieldValue().doubleValue(), 12.5);
    EXPECT_DOUBLE_EQ(money->fieldRoundValue().doubleValue(), 13);
    FieldData* sin = make(fieldTypeSIN, 0, -1);
    sin->setFieldValue("123-456-789");
    EXPECT_EQ(sin->fieldValue().stringValue(), "123456789");
    EXPECT_EQ(sin->fieldRoundValue().stringValue(), "123456789");
}

// The count of value changes, by which a pool worked out over many fields is
// taken again as it stands: every store that changes what a field reads as
// moves it, a text whose number stays 0 included (a loss type "P" made "N"),
// and a store that changes nothing leaves it.
TEST_F(FieldStore, ValueChangesCountEveryChangeOfWhatAFieldReadsAs) {
    struct Case {
        int type;
        const char* from;
        const char* to;
        bool counted;
    };
    const Case cases[] = {
        {fieldTypeText, "P", "N", true},         // the same number (0), another text
        {fieldTypeText, "P", "", true},
        {fieldTypeText, "", "Partial", true},
        {fieldTypeText, "P", "P", false},
        {fieldTypeMoney, "100", "250", true},
        {fieldTypeMoney, "100", "100.00", false},  // another text of the same amount
        {fieldTypeMoney, "0", "", false},
        {fieldTypeNumber, "2", "3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        FieldData* f = make(c.type, 0, -1);
        f->setFieldValue(c.from);
        const unsigned long long before = valueChanges;
        f->setFieldValue(c.to);
        EXPECT_EQ(valueChanges != before, c.counted);
    }
}
