/*
 * Checks which typed values are accepted and which message a refusal shows. Most tests hand text
 * straight to a check function through tables of cases that runCases works through. The field
 * tests put the text into the global validValue instead, where the check for the field's type
 * reads it first and the form's own form_validate sees it afterwards. The rest cover committing a
 * value still being typed and finding the first gap in the identification form. Globals such as
 * groupSep, taxpayerNumber and the services pointer affect the answers, so the fixture sets them
 * before each test.
 */
#include "model/Validation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Access.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "support/KeptGlobal.h"

namespace {

using namespace qm;

// Installs headless services and a known model state for each test.
class ValidationTest : public ::testing::Test {
protected:
    HeadlessServices h;
    // A test that refuses an entry leaves no refused entry behind it.
    qmtest::KeptGlobal<bool> keptError{validationError, false};
    // Resets the globals a check may read or write, so a result does not depend on which test ran
    // before. The services come first, since a refusal reports its message through them.
    void SetUp() override {
        setServices(&h);
        // The amount cases are written with commas, as in 1,234.56, and are read with this
        // separator.
        groupSep = ",";
        taxpayerNumber = 1;
        taxpayers.clear();
        clearModelFaults();
        currInitForm = nullptr;  // fields below are declared straight into their own copy
        currForm.clear();
        currFormIndex = 0;
        currTaxpayer = 0;
    }
    void TearDown() override {
        setServices(nullptr);
        // Some tests raise this to 2 and do not lower it themselves.
        taxpayerNumber = 1;
    }
};

// One row of a table: a check ready to be called and the answer expected of it. The message is
// compared only when accepted is false.
struct Case {
    const char* what;
    // Takes no arguments, so checks with different parameters fit one table; the helpers below
    // bind the values beforehand.
    std::function<bool()> check;
    bool accepted;
    std::string message;  // shown when refused
};

// Each case must give its answer and, when refused, exactly one alert with a single OK button. A
// second alert for the same entry would fail the count.
void runCases(HeadlessServices& h, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.alerts.clear();
        EXPECT_EQ(c.check(), c.accepted);
        if (c.accepted) {
            // The text after << is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(h.alerts.empty()) << h.alerts.front().message;
        } else {
            // Leaves runCases at once when the count is wrong, because the following lines read
            // element 0. The remaining rows of that table are then not run.
            ASSERT_EQ(h.alerts.size(), 1u);
            EXPECT_EQ(h.alerts[0].message, c.message);
            EXPECT_EQ(h.alerts[0].buttons, std::vector<std::string>{"OK"});
        }
    }
}

// Captures s by copy. The check runs after this function has returned, so a reference to the
// parameter would no longer be valid.
auto text(std::string s, int sub) {
    return [s, sub] { return textValid(s, sub); };
}

// É is two bytes in UTF-8 but one character, and a refusal must name the whole character. Letters
// are taken from code 192 up: Ł is 321 and passes, ¿ is 191 and does not. The leading space and
// period rules come before the subtype's own, so " K1A0B1" is refused for its space and not for
// its length.
TEST_F(ValidationTest, TextChecksCountCharactersNotBytes) {
    // The hex escapes put a single raw byte into the string. "\xC9milie" works because m is not a
    // hex digit; a letter from a to f there would be read as part of the escape.
    runCases(h, {
        {"accented name", text("Émilie O'Neil-Smith", subTypeName), true, ""},
        {"accented spouse name", text("Zoë Brontë", subTypeSpouseName), true, ""},
        {"letters beyond Latin-1", text("Łukasz Żółć", subTypeName), true, ""},
        {"lower case letters", text("anne marie", subTypeName), true, ""},
        {"digit in a name", text("John2", subTypeName), false, "Invalid character: 2"},
        {"code below 192 is refused whole", text("Jos¿", subTypeName), false, "Invalid character: ¿"},
        {"stray Latin-1 byte taken as its letter", text("\xC9milie", subTypeName), true, ""},
        {"stray Latin-1 byte below 192", text("a\xBF", subTypeName), false, "Invalid character: ¿"},
        {"general text", text("Smith & Sons (1999), Inc./Ltd", subTypeNone), true, ""},
        {"percent sign in general text", text("50% off", subTypeNone), false, "Invalid character: %"},
        {"street", text("12 rue Saint-Hubert, app. 3", subTypeStreet), false, "Invalid character: ,"},
        {"street with slash", text("12/14 Côte-des-Neiges", subTypeStreet), true, ""},
        {"city", text("St. John's", subTypeCity), true, ""},
        {"city refuses slash", text("A/B", subTypeCity), false, "Invalid character: /"},
        {"free text", text("#$%*!", subTypeFreeText), true, ""},
        {"empty name", text("", subTypeName), true, ""},
        {"leading space before the subtype", text(" K1A0B1", subTypePostalCode), false, "Can't have leading space."},
        {"leading period", text(".Bob", subTypeName), false, "Can't have leading period."},
        {"leading period in free text", text(".", subTypeFreeText), false, "Can't have leading period."},
    });
}

// Length is checked before shape, and each has its own message. Length counts characters: É1A0B1
// is seven bytes but six characters, so it fails on shape. These functions take text as it is, so
// a blank inside a postal code is refused here, while enterValue removes it beforehand.
TEST_F(ValidationTest, ShapeChecks) {
    auto postal = [](std::string s) { return [s] { return postalCodeValid(s); }; };
    auto partner = [](std::string s) { return [s] { return PartnerNumValid(s); }; };
    // Looser than partner: A12345678 with one letter passes here and is refused there. A letter at
    // the end, as in AB123456X, is refused by this one too.
    auto dual = [](std::string s) { return [s] { return PartnerNumDualValid(s); }; };
    const std::string postalLength = "Postal Code must be six characters (letter, digit, letter, digit, letter, digit).";
    const std::string postalFormat =
        "Postal Code must be a letter, a digit, a letter, a digit, a letter and a digit, such as K1A 0B1.";
    const std::string partnerLength = "Partnership Number must be nine digits.";
    const std::string partnerFormat = "The format of Partnership Number must be AANNNNNNN.";
    const std::string dualFormat = "The format of Partnership Number must be AANNNNNNN or NNNNNNNNN.";
    runCases(h, {
        {"postal lower case", postal("k1a0b1"), true, ""},
        {"postal with blank", postal("k1a 0b1"), false, postalLength},
        {"postal short", postal("K1A0B"), false, postalLength},
        {"postal wrong shape", postal("K1A0BB"), false, postalFormat},
        {"postal accented letter is six characters", postal("É1A0B1"), false, postalFormat},
        {"partner", partner("AB1234567"), true, ""},
        {"partner too long", partner("1234567890"), false, partnerLength},
        {"partner one letter", partner("A12345678"), false, partnerFormat},
        {"partner accented letter is nine characters", partner("ÉB1234567"), false, partnerFormat},
        {"dual letters", dual("AB1234567"), true, ""},
        {"dual one letter", dual("A12345678"), true, ""},
        {"dual digits", dual("123456789"), true, ""},
        {"dual too long", dual("1234567890"), false, partnerLength},
        {"dual letter late", dual("AB123456X"), false, dualFormat},
        {"postal code through the text check", text("k1a 0b1", subTypePostalCode), false, postalLength},
    });
}

// Follows an amount through three questions: is it a plain number, is it within the limit, and may
// it be negative. Exponents are refused even when small, as with 1e3. A minus sign passes by
// subtype, or because the field has a source, except that a spouse field with a source still
// counts as typed in while there is one return.
TEST_F(ValidationTest, AmountChecks) {
    // The two flags say whether the field has a declared source and whether it is a spouse field.
    auto money = [](std::string s, int sub, bool src, bool spouse) { return [=] { return moneyValid(s, sub, src, spouse); }; };
    // Passes false for the spouse flag, so these rows cover only the source flag; percent below
    // passes false for both.
    auto number = [](std::string s, int sub, bool src) { return [=] { return numberValid(s, sub, src, false); }; };
    auto percent = [](std::string s, int sub) { return [=] { return percentValid(s, sub, false, false); }; };
    const std::string moneyNeg = "Amount in this field can't be negative.";
    const std::string numberNeg = "Number in this field can't be negative.";
    // The limit is 9,999,999,999,999.99 and 10000000000000.00 is the first cent above it. Doubles
    // of that size lie about 0.002 apart, so a cent can still be told there. The limit also holds
    // below zero: the twenty-digit negative amount is refused although its subtype allows a minus
    // sign.
    runCases(h, {
        {"grouped amount", money("1,234.56", 0, false, false), true, ""},
        {"empty amount", money("", 0, false, false), true, ""},
        {"not a number", money("12abc", 0, false, false), false, "Amount must be a number."},
        {"exponent", money("1e3", 0, false, false), false, "Amount must be a number."},
        {"beyond a double", money("1e309", 0, false, false), false, "Amount must be a number."},
        {"eleven digits with cents", money("38736088343.49", 0, false, false), true, ""},
        {"largest amount held to the cent", money("9,999,999,999,999.99", 0, false, false), true, ""},
        {"a cent more", money("10000000000000.00", 0, false, false), false,
         "Amount can't be larger than 9,999,999,999,999.99."},
        {"twenty digits", money("12345678901234567890", 0, false, false), false,
         "Amount can't be larger than 9,999,999,999,999.99."},
        {"twenty digits below zero", money("-12345678901234567890", subTypeNegative, false, false), false,
         "Amount can't be larger than 9,999,999,999,999.99."},
        {"number beyond the largest", number("99999999999999999", 0, false), false,
         "Number can't be larger than 9,999,999,999,999.99."},
        {"negative input", money("-5", subTypeNone, false, false), false, moneyNeg},
        {"negative allowed by subtype 7", money("-5", subTypeNegative, false, false), true, ""},
        {"negative allowed by subtype 9", money("-5", subTypePercentageNegative, false, false), true, ""},
        {"negative calculated field", money("-5", subTypeNone, true, false), true, ""},
        {"negative spouse field typed in", money("-5", subTypeNone, false, true), false, moneyNeg},
        {"negative calculated spouse field, one return", money("-5", subTypeNone, true, true), false, moneyNeg},
        {"number grouped", number("1,234", 0, false), true, ""},
        {"number not numeric", number("x", 0, false), false, "Field must be a number."},
        {"number negative", number("-1", 0, false), false, numberNeg},
        {"number negative calculated", number("-1", 0, true), true, ""},
        {"percent sign", percent("12%", 0), true, ""},
        {"percent grouped", percent("1,000%", 0), true, ""},
        {"percent text", percent("abc", 0), false, "Field must be a number."},
        {"percent negative", percent("-3%", 0), false, numberNeg},
        {"percent negative subtype 7", percent("-3%", subTypeNegative), true, ""},
    });
    // With two returns a spouse field that has a source is calculated, so -5 now passes; without a
    // source it is still an input and is refused.
    taxpayerNumber = 2;
    runCases(h, {
        {"negative calculated spouse field, two returns", money("-5", subTypeNone, true, true), true, ""},
        {"negative spouse input, two returns", money("-5", subTypeNone, false, true), false, moneyNeg},
    });
}

TEST_F(ValidationTest, DateParts) {
    // Takes the check as a plain function pointer, which works because all the date checks share
    // one signature.
    auto f = [](bool (*v)(std::string_view), std::string s) { return [=] { return v(s); }; };
    // Each range is tried at its ends and just outside: 1000 to 9999 for a year, 0 to 99 for a
    // two-digit year, 1 to 12 for a month and 1 to 31 for a day. Text gets a different message
    // from a number out of range. dayValid sees only the day, so it cannot refuse 31 for a short
    // month.
    runCases(h, {
        {"year", f(yearValid, "2009"), true, ""},
        {"year low bound", f(yearValid, "1000"), true, ""},
        {"year high bound", f(yearValid, "9999"), true, ""},
        {"year three digits", f(yearValid, "999"), false, "Not a valid year."},
        {"year five digits", f(yearValid, "10000"), false, "Not a valid year."},
        {"year letters", f(yearValid, "20o9"), false, "Year must be a number."},
        {"two-digit year zero", f(year2dValid, "0"), true, ""},
        {"two-digit year 99", f(year2dValid, "99"), true, ""},
        {"two-digit year 100", f(year2dValid, "100"), false, "Not a valid year (last 2 digits)."},
        {"two-digit year text", f(year2dValid, "x"), false, "Year must be a number."},
        {"month 12", f(monthValid, "12"), true, ""},
        {"month 0", f(monthValid, "0"), false, "Not a valid month."},
        {"month 13", f(monthValid, "13"), false, "Not a valid month."},
        {"month name", f(monthValid, "Jan"), false, "Month must be a number."},
        {"day 31", f(dayValid, "31"), true, ""},
        {"day 32", f(dayValid, "32"), false, "Not a valid day."},
        {"day 0", f(dayValid, "0"), false, "Not a valid day."},
        {"day text", f(dayValid, "d"), false, "Day must be a number."},
    });
}

// Every second digit is doubled, and 9 is taken off a result above 9. For 046454486 this gives
// 0+8+6+8+5+8+4+7 = 46, so 4 is needed and the 6 is refused. For the PIN 1234567 it gives
// 2+2+6+4+1+6+5 = 26, so the eighth digit must be 4.
TEST_F(ValidationTest, CheckDigits) {
    auto f = [](bool (*v)(std::string_view), std::string s) { return [=] { return v(s); }; };
    const std::string pin = "AgriStability and AgriInvest Programs PIN";
    runCases(h, {
        {"SIN plain", f(SINValid, "046454286"), true, ""},
        {"SIN with dashes", f(SINValid, "046-454-286"), true, ""},
        {"SIN without its leading zero", f(SINValid, "46454286"), true, ""},
        {"SIN with a letter", f(SINValid, "046 454 28a"), false, "SIN must be a number."},
        {"SIN check digit wrong", f(SINValid, "046454287"), false, "SIN is not valid: check its nine digits."},
        {"SIN computed 4 against 6", f(SINValid, "046454486"), false, "SIN is not valid: check its nine digits."},
        {"SIN too long", f(SINValid, "1234567890"), false, "SIN must be 9 digits long."},
        {"SIN one digit", f(SINValid, "1"), false, "SIN must be 9 digits long."},
        {"PIN", f(NISAPINValid, "12345674"), true, ""},
        {"PIN check digit wrong", f(NISAPINValid, "12345670"), false, pin + " is not valid: check its eight digits."},
        {"PIN seven digits", f(NISAPINValid, "1234567"), false, pin + " must be 8 digits long."},
        {"PIN letter", f(NISAPINValid, "1234567a"), false, pin + " must be a number."},
    });
    // The result is the digit the number should end with, not a yes or no; here it matches the
    // last 6.
    EXPECT_EQ(mod10("046454286"), 6);
    EXPECT_EQ(mod10("46454286"), 6);  // padded with a leading zero
    // The sum over the first ten digits is 67, and 3 more reach 70, which matches the last digit.
    EXPECT_EQ(mod10_1("79927398713"), 3);
}

// A form whose own rule records what it saw and answers as told.
class RuleForm : public FormData {
public:
    // Set to false to make the form refuse a value that already passed the check for its type.
    bool answer = true;
    int calls = 0;
    std::string seen;
    // Copies validValue at the moment of the call, which shows the text in the form the rule
    // receives it. It raises its own message when it refuses, since the caller adds none.
    bool form_validate(FieldData* field) override {
        ++calls;
        seen = validValue;
        if (!answer) setMsgBox("Line 102 on form T1 cannot be greater than line 101.");
        return answer;
    }
};

// Gives each type a value its check must refuse, and uses the call count to show that the form's
// rule was not reached.
TEST_F(ValidationTest, FieldValidatesByItsTypeThenByTheFormRule) {
    RuleForm form;
    struct TypeCase {
        int type, sub;
        const char* entry;
        const char* message;
    };
    const TypeCase refused[] = {
        {fieldTypeText, subTypeName, "John2", "Invalid character: 2"},
        {fieldTypeText, subTypePostalCode, "K1A0B", "Postal Code must be six characters (letter, digit, letter, digit, letter, digit)."},
        {fieldTypeMoney, subTypeNone, "-5", "Amount in this field can't be negative."},
        {fieldTypeNumber, subTypeNone, "x", "Field must be a number."},
        {fieldTypePercent, subTypeNone, "-1%", "Number in this field can't be negative."},
        {fieldTypeSIN, subTypeNone, "12", "SIN is not valid: check its nine digits."},
        {fieldTypeYear, subTypeNone, "99", "Not a valid year."},
        {fieldTypeYear2d, subTypeNone, "100", "Not a valid year (last 2 digits)."},
        {fieldTypeMonth, subTypeNone, "13", "Not a valid month."},
        {fieldTypeDay, subTypeNone, "32", "Not a valid day."},
        {fieldTypeNISAPIN, subTypeNone, "1", "AgriStability and AgriInvest Programs PIN must be 8 digits long."},
        {fieldTypePartnerNum, subTypeNone, "A12345678", "The format of Partnership Number must be AANNNNNNN."},
        {fieldTypePartnerNumDual, subTypeNone, "1234567890", "Partnership Number must be nine digits."},
    };
    int n = 0;
    for (const TypeCase& c : refused) {
        SCOPED_TRACE(c.entry);
        // The counter gives every field its own name (f0, f1 and so on), as all of them are
        // declared on one form.
        FieldData* f = form.new_field("f" + std::to_string(n++), c.type, c.sub);
        h.alerts.clear();
        // validate takes no argument; it reads the text from this global, so it has to be set
        // before each call.
        validValue = c.entry;
        EXPECT_FALSE(f->validate());
        ASSERT_EQ(h.alerts.size(), 1u);
        EXPECT_EQ(h.alerts[0].message, c.message);
    }
    EXPECT_EQ(form.calls, 0) << "the form's rule runs only after the type check passed";

    // Strings and telephone numbers take any text.
    for (int type : {fieldTypeString, fieldTypePhone}) {
        FieldData* f = form.new_field("any" + std::to_string(type), type);
        // Starts with a blank and then a period, both of which the text check would refuse at the
        // start.
        validValue = " .%#";
        EXPECT_TRUE(f->validate());
    }
    // One call for each of the two types just tried. Since the refused rows added none, the rule
    // ran exactly for the accepted values.
    EXPECT_EQ(form.calls, 2);
}

// For money and number fields validate takes the separators out of validValue before the form's
// rule runs, so 12,345.67 is seen as 12345.67. A percent field is different: its rule sees 1,000%
// with both the comma and the sign, and must allow for them.
TEST_F(ValidationTest, FormRuleSeesAmountsWithoutGroupSeparators) {
    RuleForm form;
    FieldData* money = form.new_field("line101", fieldTypeMoney);
    FieldData* number = form.new_field("count", fieldTypeNumber);
    FieldData* percent = form.new_field("rate", fieldTypePercent);

    validValue = "1,234";
    EXPECT_TRUE(number->validate());
    EXPECT_EQ(form.seen, "1234");
    validValue = "12,345.67";
    EXPECT_TRUE(money->validate());
    EXPECT_EQ(form.seen, "12345.67");
    validValue = "1,000%";
    EXPECT_TRUE(percent->validate());
    EXPECT_EQ(form.seen, "1,000%");

    // The rule refuses: its message is the only one, and validValue keeps the stripped text.
    form.answer = false;
    h.alerts.clear();
    validValue = "2,500";
    EXPECT_FALSE(money->validate());
    // The stripping is not undone when the rule refuses, so a caller that needs the text as typed
    // has to keep its own copy.
    EXPECT_EQ(validValue, "2500");
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0].message, "Line 102 on form T1 cannot be greater than line 101.");
}

TEST_F(ValidationTest, CalculatedFieldMayBeNegative) {
    RuleForm form;
    FieldData* src = form.new_field("line236", fieldTypeMoney);
    FieldData* calc = form.new_field("line260", fieldTypeMoney);
    // An entry in srcField is what makes a field count as calculated. It is set by hand here, so
    // no calculation has to run.
    calc->calculationLocal.srcField.set("line236", src);
    // Has the same source as line260 but also the spouse flag in the last argument, so the two
    // differ only in that.
    FieldData* spouse = form.new_field("spouse_net", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    spouse->calculationLocal.srcField.set("line236", src);

    validValue = "-100";
    EXPECT_TRUE(calc->validate());
    // line236 is a source for others but has none itself, so it is an input and may not be
    // negative.
    EXPECT_FALSE(src->validate());
    EXPECT_FALSE(spouse->validate()) << "with one return the spouse figure is typed in";
    // The same field and text now pass: only the number of returns changed.
    taxpayerNumber = 2;
    EXPECT_TRUE(spouse->validate());
}

// Services whose editor answers the commit of the value being typed as told.
class CommitServices : public HeadlessServices {
public:
    bool accept = true;
    int commits = 0;
    // Counts the requests, so the test can show that each validation asks the editor once.
    bool validateField() override {
        ++commits;
        return accept;
    }
};

// Both functions ask the services to commit and record a refusal in validationError. Only
// validateField also closes the review window, and an accepted commit clears an error left from
// before.
TEST_F(ValidationTest, ValidateFieldCommitsTheTypedValue) {
    CommitServices s;
    setServices(&s);

    // Starts from an earlier error, so that false afterwards proves the accepted commit reset it.
    validationError = true;
    EXPECT_TRUE(validateField());
    EXPECT_FALSE(validationError);
    EXPECT_TRUE(s.hasEvent("closeReview:"));

    s.accept = false;
    // The accepted call above recorded closeReview, which would spoil the check that
    // validateField1 does not.
    s.events.clear();
    EXPECT_FALSE(validateField1());
    EXPECT_TRUE(validationError);
    EXPECT_FALSE(s.hasEvent("closeReview:")) << "validateField1 leaves the review window open";
    EXPECT_FALSE(validateField());
    // One commit from each of the three calls, refused ones included.
    EXPECT_EQ(s.commits, 3);
}

// An identification form with the fields the check reads.
class FormIDStub : public FormData {
public:
    void add_fields() override {
        FormData::add_fields();
        for (const char* f : {"married", "common_law", "widowed", "divorced", "separated", "single", "dec31_province"})
            new_field(f, fieldTypeText);
        new_field("DOB_year", fieldTypeYear);
        new_field("DOB_month", fieldTypeMonth);
        new_field("DOB_day", fieldTypeDay);
    }
};

class FormIDStubs : public FormTypeOf<FormIDStub> {
public:
    // Names the type ID, the name the test looks it up by, and makes the one copy the test fills
    // in.
    void init() override {
        FormBase::init();
        formName = "ID";
        add_formData();
    }
};

// The steps build on each other: what one enters stays for the next, so every check gets one part
// further. The order is marital status, date of birth, province, and only the first gap is
// reported.
TEST_F(ValidationTest, CheckIDNamesTheFirstMissingPart) {
    taxpayers.clear();
    taxpayers.push_back(std::make_unique<Taxpayer>());
    taxpayers[0]->add_form(makeFormType<FormIDStubs>(), "ID");
    currTaxpayer = 0;
    FormData* id = taxpayers[0]->form("ID")->copy(0);

    struct Step {
        const char* field;  // entered before the check, or null
        const char* value;
        bool passes;
        const char* block;
        const char* message;
    };
    // A month alone settles the date of birth here: after DOB_month is 7 the check moves on to the
    // province, with year and day still empty.
    const Step steps[] = {
        {nullptr, "", false, "marital_status", "Please select your marital status on Dec. 31."},
        {"widowed", "X", false, "date_of_birth", "Please enter your date of birth."},
        {"DOB_month", "7", false, "province", "Please enter your province of residence on Dec. 31."},
        {"dec31_province", "ON", true, "", ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.message);
        // The first step has a null field and checks the form with nothing entered.
        if (s.field) id->field(s.field)->setFieldValue(s.value);
        h.alerts.clear();
        h.events.clear();
        EXPECT_EQ(checkID(), s.passes);
        if (s.passes) {
            EXPECT_TRUE(h.alerts.empty());
        } else {
            ASSERT_EQ(h.alerts.size(), 1u);
            EXPECT_EQ(h.alerts[0].message, s.message);
            // A refusal also records an event naming the block of the form where the missing part
            // belongs.
            EXPECT_TRUE(h.hasEvent(std::string("setNamedSpan:") + s.block));
        }
    }
    EXPECT_TRUE(modelFaults().empty());
    // The forms here belong to a global list, so they are removed before the test ends.
    taxpayers.clear();
}

}  // namespace
