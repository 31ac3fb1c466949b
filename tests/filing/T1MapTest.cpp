// The T1 filing field map: its rows, its rule accessors, and the T1 codes of
// the filing files of two filled tax files checked against the returns' lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "filing/Filing.h"
#include "filing/Interpreter.h"
#include "forms/federal/FormField.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "review/Review.h"
#include "support/FullReturns.h"
#include "support/Scratch.h"
#include "support/ModelTest.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

// Fixture shared by the map tests and, through T1FileTest, by the filing tests. Its helpers work
// on the global model that qmtest::ModelTest sets up, and a return is picked by its index in
// `taxpayers`.
class T1MapTest : public qmtest::ModelTest {
protected:
    // The default of -1 means the current return; 0 and up index `taxpayers`. The cast is to a
    // reference, so a copy of another type throws std::bad_cast here rather than handing a null to
    // the tests.
    FormField& sheet(int r = -1) {
        Taxpayer* t = r < 0 ? currentTaxpayer() : taxpayers[static_cast<std::size_t>(r)].get();
        return dynamic_cast<FormField&>(*t->form("Field")->copy(0));
    }
    // Takes the bare code: "101" asks for "$line101" on the current return's sheet. A name without
    // an answer becomes a text that no expected answer equals, so it fails as a mismatch that can
    // be read in the output.
    std::string accessor(const std::string& code) {
        return callTextAccessor(sheet(), "$line" + code).value_or("<no accessor>");
    }
    // A form of the current return ready to take entries in copy `copy`.
    void use(const std::string& form, int copy) {
        Taxpayer* t = currentTaxpayer();
        FormBase* type = t->form(form);
        // A fatal assertion returns from `use` alone, not from the calling test, so callers that
        // go on to need a field check for it themselves.
        ASSERT_NE(type, nullptr) << form;
        // A type still flagged internalField gets one addForm whatever its copy count. The loop
        // below then adds copies until index `copy` exists: for copy 1 it stops at a count of 2.
        if (type->internalField) t->addForm(form);
        while (static_cast<int>(type->copyCount()) <= copy) t->addForm(form);
    }
};

// Returns by value, so a result kept in a variable is a snapshot that later walks and rebuilds of
// the map leave alone.
std::vector<FormDataSFD::Row> rows(const FormDataSFD& map) { return map.rows(); }

TEST_F(T1MapTest, TheMapHoldsOneRowPerCodeInFilingOrder) {
    FormField& map = sheet();
    ASSERT_EQ(map.fieldCount, 214);
    EXPECT_EQ(map.getNetfileFieldName(214), "");

    // The value types decide how an amount is written, as checkFile spells out: "$" without cents,
    // "$/C" times 100, "N" as a whole number after an extra star, "A" not at all.
    const std::set<std::string> kinds = {"$", "$/C", "N", "A"};
    std::vector<int> codes;
    std::vector<std::string> marked, literals;
    for (const auto& row : rows(map)) {
        // Columns of a row: 0 the code, 1 the value type, 2 the source of the value. Columns 3 to
        // 5 are filled for a mandatory row: its mark, the place named in the failure message, and
        // the field and form to answer.
        const std::string& source = row[2];
        ASSERT_FALSE(source.empty()) << row[0];
        EXPECT_TRUE(kinds.count(row[1])) << row[0] << " has the value type " << row[1];
        codes.push_back(std::stoi(row[0]));
        // Every field or accessor is the line of the row's own code; the one
        // fixed value stands for itself.
        if (source[0] == '$') {
            EXPECT_EQ(source, "$line" + row[0]);
        } else if (source[0] == '(') {
            // rfind from position 0 is a starts-with test. The comma belongs to the prefix so that
            // a longer line name, such as line1010 for code 101, does not pass.
            EXPECT_EQ(source.rfind("(line" + row[0] + ",", 0), 0u) << source;
        } else {
            literals.push_back(row[0] + "=" + source);
        }
        // Joins the four columns into one text, so that a single comparison after the loop shows
        // both which rows are marked and what they say.
        if (!row[3].empty()) marked.push_back(row[0] + "|" + row[3] + "|" + row[4] + "|" + row[5]);
    }
    EXPECT_EQ(literals, (std::vector<std::string>{"490=2"}));
    EXPECT_EQ(marked, (std::vector<std::string>{"266|M|Field 266 at top of form T1|foreign_property_yes,T1"}));
    // Ties a position to a code: a row added or dropped ahead of 266 shifts this index even if the
    // sorted order still holds.
    EXPECT_EQ(map.getNetfileFieldName(98), "266");

    // Ascending, each code once, except that 366 and 367 follow 369.
    std::vector<int> order = codes;
    std::sort(order.begin(), order.end());
    // Equal codes are neighbours once sorted, so finding no equal pair next to each other proves
    // that no code occurs twice.
    EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end());
    // The end of the erased range is exclusive, so 366 and 367 go and 368 stays: 366 367 368 369
    // turns into 368 369 366 367 after the insert. Codes 368 and 369 must both be in the map,
    // because a failed find gives end() and the range would run through the rest of the list.
    order.erase(std::find(order.begin(), order.end(), 366), std::find(order.begin(), order.end(), 368));
    order.insert(std::find(order.begin(), order.end(), 369) + 1, {366, 367});
    EXPECT_EQ(codes, order);

    // Rows whose form, type or literal stand out from their neighbours.
    const std::vector<std::vector<std::string>> samples = {
        {"101", "$", "(line101,T1)"}, {"158", "$", "(line158,S3)"}, {"222", "$/C", "(line222,T1)"},
        {"223", "$/C", "$line223"},   {"240", "$", "(line240,S7)"}, {"320", "$", "(line320,S11)"},
        {"337", "$", "(line337,S9)"}, {"366", "N", "(line366,S1)"}, {"406", "$/C", "(line406,S1)"},
        {"433", "$", "$line433"},     {"460", "A", "$line460"},     {"490", "N", "2"},
        {"495", "A", "$line495"}};
    for (const auto& row : rows(map)) {
        for (const auto& s : samples)
            if (row[0] == s[0]) {
                EXPECT_EQ((std::vector<std::string>{row[0], row[1], row[2]}), s);
            }
    }
}

TEST_F(T1MapTest, EverySourceOfTheMapIsAnsweredAndARebuildRestoresTheRows) {
    FormField& map = sheet();
    // Taken before anything is walked, as the reference for both comparisons at the end of the
    // test.
    const auto built = rows(map);
    for (const auto& row : built) {
        const std::string& source = row[2];
        if (source[0] == '$') {
            EXPECT_TRUE(callTextAccessor(map, source).has_value()) << source;
        } else if (source[0] == '(') {
            // Drops the parentheses: "(line101,T1)" becomes "line101,T1", and the part after the
            // comma, "T1", is the form that must have a copy before its field can be resolved.
            const std::string inner = source.substr(1, source.size() - 2);
            use(inner.substr(inner.find(',') + 1), 0);
            const FieldSource f = resolveFieldSource(inner, &map);
            EXPECT_TRUE(f.known && f.data) << source;
        }
    }
    // A walk writes the values over the sources; the next build starts from the sources again.
    setFieldValue("X", "foreign_property_no", "T1");
    // Gives code 101 an amount that is not zero, so the walk has something to send for it and the
    // expected start of the walk is known.
    setFieldValue("1200", "line101", "T1");
    Interpreter& wb = *thisInterpreter;
    // The walk keeps its position in these members of the shared interpreter. They go back to zero
    // so that it begins at the first row.
    wb.fieldCurr = wb.subFieldCurr = wb.in_field = 0;
    std::string code, amount, walked;
    // Each turn asks for two names in a fixed order, first the code and then its amount. The walk
    // ends when the first call no longer returns 0 or in_field has left 1.
    while (wb.find_Variable("TIA_3_817", code) == 0 && wb.in_field == 1) {
        ASSERT_EQ(wb.find_Variable("TIA_3_782", amount), 0);
        walked += "*" + code + "*" + amount;
    }
    // The star after 1200 is the start of the next pair, so this also requires a second code and
    // rules out a longer amount such as 12000.
    EXPECT_EQ(walked.rfind("*101*1200*", 0), 0u) << walked;
    // Shows that the walk did change the rows; without this, the equality after the rebuild would
    // prove nothing.
    EXPECT_NE(rows(map), built);
    map.add_netfile_fields();
    EXPECT_EQ(rows(map), built);
}

// One case of the accessors: entries "FORM field=value" (copy n of a slip
// "FORM#n field=value"), made in order, and the answers "code=text" expected.
// An entry into a calculated line comes after the entries it depends on.
struct Case {
    const char* what;
    // Put into currProvince before the entries are made, so that entries and answers both see it.
    const char* province;
    // Split at semicolons. Nothing after the equals sign enters an empty text, as in "S3
    // line131=".
    const char* entries;
    // Split at blanks, so an expected text cannot hold one. "460=" expects an empty answer.
    const char* answers;
};

// Empty pieces are dropped, so an empty text gives no words. One leading blank is removed as well:
// in "a=1; b=2" the second piece would otherwise start with a blank, and the entry parser takes
// the text before the first blank as the form.
std::vector<std::string> words(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; std::getline(in, w, separator);)
        if (!w.empty()) out.push_back(w[0] == ' ' ? w.substr(1) : w);
    return out;
}

TEST_F(T1MapTest, AccessorsAnswerByTheirRules) {
    const Case cases[] = {
        // An amount of zero is sent as "1" when its paired line or a filed statement shows the activity.
        {"paired lines empty", "ON", "", "106=0.00 107=0.00 126=0.00 141=0.00"},
        {"one line of a pair", "ON", "S3 line107=500", "106=1 107=500.00"},
        {"both lines of a pair", "ON", "S3 line154=20; S3 line155=30", "154=20.00 155=30.00"},
        {"reserve of T1170", "ON", "T1170 line6822=75; S3 line131=", "131=1 132=1 151=0.00"},
        {"rental statement filed", "ON", "T776 netfile=1", "126=1 160=1 135=0.00"},
        {"business part of a T2125 filed", "ON", "T2125#1 netfile135=1", "135=1 162=1 137=0.00 139=0.00"},
        {"programme statement filed", "ON", "T1274 netfile=1", "141=1 168=1"},
        {"gross fishing income", "ON", "T1 line170=900", "143=1 170=900.00"},
        // Lines that follow the province of residence.
        {"resident of Ontario", "ON",
         "T1 line223=50; T4 box55=10; S10 line377=20; S1 line310=40; S1 line312=45; S1 line378=30; T1 line448=60; "
         "T1 line479=70; T1 line441=15; T1 line438_QC=5; T1 line440_QC=6; T1 line437=11; T1 line437_QC=12; "
         "T1 line101=1000; S8 sl_line12=7; S8 line373=8; S8 line373_QC=9; T1 line465=90; T1 line466=0",
         "223=0 375=0 376=0 377=0 378=0 379=0 380=0 438=0 440=0 441=0 310=40.00 312=0 448=60.00 479=70.00 "
         "465=90.00 466=1 437=11.00 373=8.00"},
        {"Ontario fund from the refund", "ON", "T1 line465=90; T1 line466=35", "466=35.00"},
        {"no Ontario fund", "ON", "T1 line466=35; T1 line465=0", "465=0.00 466=0"},
        {"employment insurance without parental premiums", "ON", "S1 line312=45", "312=45.00"},
        {"resident of Quebec", "QC",
         "T1 line223=50; T4 box55=200; T4#1 box55=200.5; S10 line377=20; S1 line310=40; S1 line312=45; "
         "S1 line378=30; T1 line448=60; T1 line479=70; T1 line465=90; T1 line437=11; T1 line437_QC=12; "
         "T1 line476_QC=13; T1 line438_QC=5; T1 line101=1000; S8 line373=8; S8 line373_QC=9; S10 line16=100; "
         "S10 line380=0",
         "223=50.00 375=300.08 376=100.00 377=20.00 378=30.00 380=1 310=0 312=45.00 448=0 479=0 465=0 466=0 "
         "437=12.00 476=13.00 438=5.00 373=9.00 308=0 379=0"},
        {"Quebec parental insurance under the maximum", "QC", "T4 box55=120; S10 line380=80; T1 line101=0",
         "375=120.00 380=0"},
        {"Quebec pension contribution on a slip", "QC",
         "S8 sl_line22=7; T1 line101=1000; S10 line380=80; S10 line379=0", "379=1.00 371=1 380=80.00"},
        {"Quebec pension amount of S10", "QC", "S8 sl_line12=7; S10 line379=25", "379=25.00"},
        {"resident of Yukon", "YT", "T1 line441=15", "441=15.00"},
        // Line 252: the losses taken off, never below zero.
        {"losses above line 252", "ON", "LOSS farm_thisyear=150; LOSS farm_total=150; T1 line252=100", "252=0.00"},
        {"losses taken off line 252", "ON",
         "APPENDIX line115_1=50; APPENDIX line232_1=25; LOSS nonCapital_thisyear=275; LOSS nonCapital_total=275; "
         "LOSS restrictFarm_thisyear=25; LOSS restrictFarm_total=25; T1 line141=25; T1 line252=300",
         "252=200.00"},
        // A farm loss claimed above what is left of it counts as line 252 takes it.
        {"farm losses held at their balances", "ON",
         "LOSS nonCapital_thisyear=170; LOSS nonCapital_total=170; LOSS farm_thisyear=150; LOSS farm_total=100; "
         "LOSS restrictFarm_thisyear=80; LOSS restrictFarm_total=30; T1 line141=30; T1 line252=300",
         "252=170.00"},
        // Yes/no answers as codes.
        {"questions unanswered", "ON", "", "266=0 259=0 264=0 487=0 488=0"},
        {"foreign property both boxes", "ON", "T1 foreign_property_yes=X; T1 foreign_property_no=X", "266=1"},
        {"answers given", "ON",
         "T1 foreign_property_no=X; S7 line259=X; S7 line264=X; APPENDIX volunteer=X; APPENDIX refundCarry=X",
         "266=2 259=1 264=1 487=1 488=1"},
        // Spouse transfers: a couple, or a change of status, with an amount on S2 line 10.
        {"single person with S2 amounts", "ON", "S2 line6=40; S2 line353=50; S2 line361=60; S2 line10=100",
         "351=0 353=0 361=0"},
        {"married", "ON", "ID married=X; S2 line6=40; S2 line353=50; S2 line361=60; S2 line10=100",
         "351=1 353=50.00 355=0.00 361=60.00"},
        {"change of marital status", "ON", "APPENDIX marriageChange=X; S2 line351=70; S2 line10=100", "351=70.00"},
        {"common-law without S2 line 10", "ON", "ID common_law=X; S2 line6=40; S2 line353=50; S2 line10=0",
         "351=0 353=0"},
        // Working Income Tax Benefit: only with an amount on S6 line 28 or 42.
        {"Schedule 6 without line 28 or 42", "ON",
         "S6 line381_yes=X; S6 line382_yes=X; S6 line383=100; S6 line28=0; S6 line42=0",
         "381=0 382=0 383=0 387=0 391=0"},
        {"Schedule 6 with line 42", "ON",
         "S6 line381_yes=X; S6 line382_no=X; S6 line391_yes=; S6 line383=100; S6 line390=40; S6 line42=5",
         "381=1 382=2 383=100.00 387=0.00 390=40.00 391=0"},
        {"eligible spouse without line 387", "ON", "S6 line382_yes=X; S6 line387=0; S6 line28=5",
         "387=1 382=1 391=1 394=0"},
        // Totals over copies; line 308 the smaller amount of T2204; line 371 against the slips.
        {"foreign tax credits of two countries", "ON",
         "T2209 line431=10; T2209#1 line431=20.5; T2209#1 line433=7", "431=30.50 433=7.00"},
        {"self-employed CPP", "ON", "T2204 part1_line4=300; T2204 part1_line5=250", "308=250.00"},
        {"self-employed CPP with a slip contribution", "ON",
         "T4#1 box17=10; T2204 part1_line4=300; T2204 part1_line5=250", "308=0"},
        {"Schedule 8 as the slips", "ON", "T4 box81=30; T4#1 box81=50; S8 line1=80", "371=1"},
        {"Schedule 8 not as the slips", "ON", "T4 box81=30; S8 line1=80", "371=0"},
        {"Quebec Schedule 8 amount", "QC", "T4 box81=10; S8 line371_QC=30", "371=30.00"},
        {"Quebec Schedule 8 as the slips", "QC", "T4 box81=30; S8 line371_QC=30", "371=1"},
        {"Quebec partnership income", "QC", "S4 partnership_income11=30; S8 line371_QC=0", "371=1"},
        // The direct-deposit rows are text rows that the walk never sends.
        {"direct deposit", "ON", "T1-DD line460=12345", "460= 495="},
    };
    // The province is a global that outlives the loop; it is kept here and put back after the last
    // case.
    const std::string province = currProvince;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        currProvince = c.province;
        // Old values of the fields a case touches, in order of entry. The cases share one return,
        // so without the undo one case's amounts would leak into the next. Copies added by `use`
        // remain, with their fields set back.
        std::vector<std::pair<FieldData*, std::string>> before;
        for (const std::string& entry : words(c.entries, ';')) {
            // "T4#1 box55=200.5" splits at the first blank and the first equals sign into form
            // "T4#1", field "box55" and value "200.5"; the hash then gives form "T4" and copy 1.
            // Without a hash the copy is 0.
            const std::size_t blank = entry.find(' '), equals = entry.find('=');
            std::string form = entry.substr(0, blank);
            const std::string field = entry.substr(blank + 1, equals - blank - 1);
            int copy = 0;
            if (const std::size_t hash = form.find('#'); hash != std::string::npos) {
                copy = std::stoi(form.substr(hash + 1));
                form.resize(hash);
            }
            use(form, copy);
            FieldData* f = findField(field, form, copy);
            ASSERT_NE(f, nullptr) << entry;
            // Must come before the entry, which overwrites the value being saved.
            before.emplace_back(f, f->value);
            setFieldValue(entry.substr(equals + 1), field, form, copy);
        }
        for (const std::string& answer : words(c.answers, ' ')) {
            const std::size_t equals = answer.find('=');
            // Compares texts, not numbers: "0" and "0.00" are different answers, and the cases
            // tell them apart on purpose.
            EXPECT_EQ(accessor(answer.substr(0, equals)), answer.substr(equals + 1)) << "code " << answer;
        }
        // Undone from last to first, so a field entered twice would end with the value it had
        // before the first entry.
        for (auto it = before.rbegin(); it != before.rend(); ++it) it->first->setFieldValue(it->second);
    }
    currProvince = province;
}

// ---- The T1 codes of the filing file

std::string readFile(const fs::path& p) {
    // Binary mode keeps the bytes as written, with no translation of line ends. A file that cannot
    // be opened reads as an empty text.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The code and amount texts of the groups "T1" whose code has three digits, in file order.
std::vector<std::string> t1Codes(const std::string& file) {
    std::vector<std::string> out;
    std::size_t at = 0;
    // A group ends at "!"; text after the last one is ignored. The step `at = end + 1` also runs
    // on `continue`, so skipped groups do not stall the loop.
    for (std::size_t end; (end = file.find('!', at)) != std::string::npos; at = end + 1) {
        const std::string group = file.substr(at, end - at);
        if (group.rfind("T1*", 0) != 0) continue;
        const std::size_t star = group.find('*', 3);
        const std::string code = group.substr(3, star - 3);
        // "T1*101*1200" gives "101 1200". A number row has a second star, which stays with the
        // amount: "T1*266**2" gives "266 *2", the form checkFile builds for type "N".
        if (code.size() == 3) out.push_back(code + " " + group.substr(star + 1));
    }
    return out;
}

class T1FileTest : public T1MapTest {
protected:
    fs::path dir, out;
    void SetUp() override {
        // The base goes first, since the workbook opened next belongs to the model it sets up;
        // TearDown runs the other way round.
        T1MapTest::SetUp();
        thisWorkBook->Workbook_Open();
        dir = qmtest::freshFolder("qm-t1map");
        out = dir / "return.tax";
    }
    void TearDown() override {
        fs::remove_all(dir);
        T1MapTest::TearDown();
    }
    // The return filled, its statements left out of the filing, the foreign property question answered.
    void prepare(int r, const char* foreignProperty) {
        // Left set on return, so the entries a test makes after prepare(r, ...) land in return r
        // until currTaxpayer is changed.
        currTaxpayer = r;
        // A statement marked for filing turns zero lines into "1", as the accessor cases show.
        // Clearing the mark on every copy of these forms keeps that out of the expected codes.
        for (const char* form : {"T776", "T2124", "T2125", "T2032", "T2121", "T2042", "T1163", "T1164", "T1273",
                                 "T1274", "T5013", "T5013A", "T777", "TL2"})
            for (FormData* copy : currentTaxpayer()->form(form)->formDatas)
                if (FieldData* f = copy->field("netfile")) f->setFieldValue("");
        setFieldValue("X", foreignProperty, "T1");
    }
    // The filing file of return r holds the T1 codes that the return's lines give, in map order.
    // Answers the codes written.
    std::vector<std::string> checkFile(int r) {
        currTaxpayer = r;
        Taxpayer* t = currentTaxpayer();
        t->returnReviewed = t->reviewDone = true;
        // Queued before the call, as the answer to where the file is to be saved.
        headless.savePaths.push_back(out.string());
        thisInterpreter->output_netfile();
        EXPECT_TRUE(fs::exists(out)) << thisInterpreter->netfileFailure;
        const std::vector<std::string> written = t1Codes(readFile(out));
        // The path is used again for the next return; a file left behind could pass for the output
        // of a later call that wrote none.
        fs::remove(out);

        FormField& map = sheet(r);
        // Writing the file has walked the map and replaced its sources by values, so the rows are
        // rebuilt before they are read as sources.
        map.add_netfile_fields();
        std::vector<std::string> expected;
        for (const auto& row : rows(map)) {
            const std::string& source = row[2];
            std::string value = source;
            if (source[0] == '$') {
                value = accessor(row[0]);
            } else if (source[0] == '(') {
                const std::string inner = source.substr(1, source.size() - 2);
                const std::size_t comma = inner.find(',');
                FieldData* f = findField(inner.substr(0, comma), inner.substr(comma + 1), 0, r);
                // A field that is not found counts as zero, becomes "0.00" and is skipped below
                // like any other empty line.
                value = formatFixed(f ? f->fieldRoundValue().doubleValue() : 0, 2);
            }
            // Text rows and zero values are not expected in the file. A "1" standing for a zero
            // amount is not skipped, which is how such a line still gets sent.
            if (row[1] == "A" || value == "" || value == "0" || value == "0.00") continue;
            const double amount = doubleValue(value);
            // An amount of 50.25 in a "$/C" row is expected as 5025. The leading star of the last
            // case matches the second star that t1Codes leaves in a number row's text.
            const std::string text = row[1] == "$"     ? formatF0(amount)
                                     : row[1] == "$/C" ? formatF0(amount * 100)
                                                       : "*" + std::to_string(intValue(value));
            expected.push_back(row[0] + " " + text);
        }
        EXPECT_EQ(written, expected);
        // Two empty lists would also be equal; this makes sure a well-filled return was really
        // compared.
        EXPECT_GT(written.size(), 100u);
        std::vector<std::string> codes;
        for (const std::string& w : written) codes.push_back(w.substr(0, 3));
        return codes;
    }
};

bool holds(const std::vector<std::string>& codes, const char* code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Spouse transfers on S2 are sent for a couple only; an Ontario resident's
// file holds the Ontario lines and none of Quebec or Yukon.
TEST_F(T1FileTest, TheFileOfASinglePersonHoldsTheReturnsLines) {
    qmtest::fillReturn(0);
    prepare(0, "foreign_property_no");
    setFieldValue("X", "single", "ID");
    setFieldValue("250", "line10", "S2");
    // The absence of 223, 375 and 441 below rests on the residence, so a filled return of another
    // province has to stop the test here.
    ASSERT_EQ(currProvince, "ON");
    const std::vector<std::string> codes = checkFile(0);
    for (const char* code : {"351", "353", "355", "357", "360", "361", "223", "375", "441", "460"})
        EXPECT_FALSE(holds(codes, code)) << code;
    // 490 has the fixed value 2 in the map, so it is sent whatever the return holds.
    for (const char* code : {"101", "266", "465", "490"}) EXPECT_TRUE(holds(codes, code)) << code;
}

TEST_F(T1FileTest, TheFilesOfACoupleHoldEachReturnsLines) {
    qmtest::fillBothReturns();
    for (int r = 0; r < 2; ++r) {
        prepare(r, r == 0 ? "foreign_property_yes" : "foreign_property_no");
        setFieldValue("X", "married", "ID");
    }
    // The loop above leaves return 1 current. The S2 amount must go to return 0 alone, since the
    // check below expects 351 in that file and not in the other.
    currTaxpayer = 0;
    setFieldValue("250", "line10", "S2");
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        const std::vector<std::string> codes = checkFile(r);
        EXPECT_EQ(holds(codes, "351"), r == 0);
    }
}

// The foreign property question unanswered: no file, and an error at the question.
TEST_F(T1FileTest, AFileWithoutTheForeignPropertyAnswerIsRefused) {
    setFieldValue("1200", "line101", "T1");
    // Set just as in checkFile, so the unanswered question is the difference under test.
    currentTaxpayer()->returnReviewed = currentTaxpayer()->reviewDone = true;
    headless.savePaths.push_back(out.string());
    thisInterpreter->output_netfile();
    EXPECT_FALSE(fs::exists(out));
    ASSERT_FALSE(headless.alerts.empty());
    EXPECT_EQ(headless.alerts.back().message, "The netfile " + out.string() +
                                                  " was not written: Mandatory field is missing: Field 266 at top of "
                                                  "form T1");
    // The key is form, field and copy joined by "+", naming the field from the last column of the
    // mandatory row.
    EXPECT_EQ(thisReview->added_review_fields.count("T1+foreign_property_yes+0"), 1u);
}

}  // namespace
