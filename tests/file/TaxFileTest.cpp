// The tax file: its shape as written, reading it back, refusing damaged files,
// and the File commands of the work book around it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <vector>

#include "file/FileCommands.h"
#include "file/XmlFile.h"

#include "file/FileTestModel.h"
#include "platform/UserDefaults.h"
#include "support/SavePlaces.h"

namespace qmtest {

using TaxFile = FileTestModel;

// The written document after its document type: elements only.
static std::string body(const std::string& xml) {
    // The declarations inside the document type end at the first "]>", and the 2 steps over those
    // two characters. What is left of a written file begins with the line break before the root
    // element, which the first test counts on. A text without such declarations comes back whole.
    auto end = xml.find("]>");
    return end == std::string::npos ? xml : xml.substr(end + 2);
}

TEST_F(TaxFile, TemplateAndAFreshReturnValidate) {
    // The template's empty return is valid under its own document type.
    EXPECT_TRUE(loadXML(taxFileTemplatePath()));
    std::string path = (dir / "fresh.X09").string();
    ASSERT_TRUE(writeXML(path));
    std::string xml = readFile(path);
    // Searching backwards from position 0 can match at the very start and nowhere else, so 0u
    // means that the text begins with this declaration. A plain find would go through the whole
    // file and could report a later place.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    EXPECT_NE(xml.find("<!DOCTYPE file ["), std::string::npos);
    // A fresh interview has shown its identification page.
    EXPECT_EQ(body(xml).rfind("\n<file decimalSep=\".\" groupSep=\",\"><return><interviewFlag/><interviewPage>"
                              "<page name=\"I2mn1\" showed=\"-1\"/></interviewPage><form name=\"ID\">",
                              0),
              0u);
    // Reading the file just written puts the writer's output through the reader's own checks. The
    // empty alert list then shows that neither loading the template, nor saving, nor reading back
    // had anything to report.
    EXPECT_TRUE(loadXML(path));
    EXPECT_TRUE(ui.alerts.empty());
}

// The values are put into the model directly and the file is then read as plain text, not through
// loadXML. A mistake that writer and reader share would cancel out in a round trip, but shows up
// here.
TEST_F(TaxFile, WritesInputsCalculatedValuesFlagsAndPagesAsShown) {
    use("T4");
    type("T4", "box14", "12345.5");
    type("ID", "first_name", "Ben & <Jerry>");
    // One flag is only set and the other only disabled, so a writer that mixed up the two
    // attributes would be caught: the first must give set -1 and disabled 0, the second set 0 and
    // disabled -1.
    taxpayers[0]->interviewFlags("OtherEmployementIncome")->flag = true;
    taxpayers[0]->interviewFlags("only_person")->disabled = true;
    taxpayers[0]->interviewPages->setShowed("I3mn01");
    std::string path = (dir / "shape.X09").string();
    ASSERT_TRUE(writeXML(path));
    std::string xml = body(readFile(path));

    EXPECT_FALSE(std::regex_search(xml, std::regex(">\\s+<"))) << "whitespace between elements";
    EXPECT_NE(xml.find("<interviewFlag><flag name=\"OtherEmployementIncome\" set=\"-1\" disabled=\"0\"/>"
                       "<flag name=\"only_person\" set=\"0\" disabled=\"-1\"/></interviewFlag>"),
              std::string::npos);
    EXPECT_NE(xml.find("<interviewPage><page name=\"I2mn1\" showed=\"-1\"/><page name=\"I3mn01\" showed=\"-1\"/>"
                       "</interviewPage>"),
              std::string::npos);
    EXPECT_NE(xml.find("<form name=\"T4\"><formData index=\"1\">"), std::string::npos);
    // The amount was typed as 12345.5 and is saved the way the box shows it, with a group
    // separator and two decimals. Type 0 goes with the typed boxes here, while the calculated
    // line101 below carries type 1.
    EXPECT_NE(xml.find("<field name=\"box14\" type=\"0\">12,345.50</field>"), std::string::npos);
    EXPECT_NE(xml.find("<field name=\"first_name\" type=\"0\">Ben &amp; &lt;Jerry&gt;</field>"), std::string::npos);
    // A calculated line is written as calculated.
    EXPECT_TRUE(std::regex_search(xml, std::regex("<field name=\"line101\" type=\"1\">12,345")));
    // An optional form not in use is not written even though its fields hold values.
    EXPECT_EQ(xml.find("<form name=\"LOSS\">"), std::string::npos);
}

// The whole listing of the model is compared from before the save to after the reopening, so a
// value need not be named here to be covered. The sole difference allowed for is the number of the
// T4 copy that moves up.
TEST_F(TaxFile, SavedAndReopenedReturnHasTheSameInputsAndLines) {
    use("T4");
    use("T4");
    use("T4");
    type("T4", "box14", "42000", 0);
    type("T4", "box22", "6100", 0);
    type("T4", "box14", "1500.5", 2);  // copy 1 stays empty and is not written
    type("ID", "first_name", "Anne");
    type("ID", "last_name", "O'Neil & <Sons>");
    type("ID", "dec31_province", "ON");
    adjustSheets(currProvince);  // as the identification form's change handler does
    use("T2125");
    currFormIndex = 0;
    // The child form sits in slot 3 of the T2125, while the T4 copy 2 is also written with index
    // 3. The two equal numbers must part ways on the second save, as the T4 copy gets a new index
    // and the child does not.
    coupleForms("motor", "X", "T2125", "MOTOR", 3);
    taxpayers[0]->interviewFlags("Employement")->flag = true;
    taxpayers[0]->interviewPages->setShowed("I1mn2");
    taxpayers[0]->interviewPages->setShowed("I2mn1");
    const std::string before = listing();
    // Without this line in the listing the comparison at the end would prove little: the
    // replacement of the copy number would find nothing to change, and two listings that both lack
    // the copy could still be equal.
    ASSERT_NE(before.find("0 T4 2 box14 = 1,500.50"), std::string::npos) << before;

    std::string path = (dir / "round.X09").string();
    ASSERT_TRUE(writeXML(path));
    fileCommands().newTaxFile();
    // The new file must hold nothing of the old return. Otherwise the values found after the
    // reopening could be leftovers in memory and not what was read from the file.
    ASSERT_EQ(listing().find("box14"), std::string::npos);
    ui.openPaths.push_back(path);
    fileCommands().openTaxFile();

    std::string after = listing();
    // Copies are read in document order: the empty copy 1 was not written, so copy 2 moves up.
    std::string expected = std::regex_replace(before, std::regex("0 T4 2 "), "0 T4 1 ");
    // The text expected is the old listing with one number changed: "0 T4 2 box14 = 1,500.50" has
    // to come back as "0 T4 1 box14 = 1,500.50", and every other line as it was.
    EXPECT_EQ(after, expected);
    EXPECT_TRUE(taxpayers[0]->interviewFlags("Employement")->flag);
    EXPECT_TRUE(taxpayers[0]->interviewPages->findPage2("I2mn1")->showed);
    EXPECT_EQ(currProvince, "ON");
    EXPECT_EQ(thisWorkBook->taxFileName, path);
    EXPECT_TRUE(thisWorkBook->taxFileSaved);
    EXPECT_TRUE(thisWorkBook->saved);
    EXPECT_EQ(ui.title, "Quillmark 2009 - " + fs::path(path).filename().string());
    EXPECT_TRUE(ui.hasEvent("setTaxpayerItem:1 Anne O'Neil & <Sons>"));
    EXPECT_TRUE(ui.hasEvent("setTaxpayerItem:2 Add spouse return"));
    EXPECT_EQ(ui.status, "");

    // Saving the reopened file again writes the same document.
    std::string again = (dir / "again.X09").string();
    // The T4 copy saved with index 3 is now copy 1 and so gets index 2. The pattern below names
    // line5549, the first field of that copy, to tell it from the child form with the same index;
    // changing each index 3 would also change the slot, which has to stay.
    ASSERT_TRUE(writeXML(again));
    // Only the slip copy moved up; the child form keeps its slot number.
    EXPECT_EQ(body(readFile(again)), std::regex_replace(body(readFile(path)),
                                                         std::regex("formData index=\"3\">(<field name=\"line5549\")"),
                                                         "formData index=\"2\">$1"));
}

// The claim box of Schedule 6 starts ticked; the file's text, or nothing, replaces that
// start in every copy, and reading a later copy leaves the earlier copies as read.
TEST_F(TaxFile, StartingClaimBoxTakesWhatEachCopySaved) {
    struct Case {
        std::vector<const char*> boxes;  // line391_yes of copies 0, 1, ... as saved
    };
    // The order of the copies matters as much as their values. With "X" then "" the later empty
    // box must not clear the first copy, and with "" then "X" the first copy must not come back
    // ticked.
    const Case cases[] = {{{"X"}}, {{""}}, {{"X", ""}}, {{"", "X"}}, {{"X", "X", ""}}};
    for (const Case& c : cases) {
        fileCommands().newTaxFile();
        for (std::size_t k = 0; k < c.boxes.size(); ++k) {
            // A new file already has copy 0 of S6, so use is called for the later copies alone.
            // Three saved boxes mean two calls, and the file must come back with three copies.
            if (k > 0) use("S6");
            type("S6", "line391_yes", c.boxes[k], static_cast<int>(k));
        }
        std::string path = (dir / "claim.X09").string();
        ASSERT_TRUE(writeXML(path));
        fileCommands().newTaxFile();
        ASSERT_TRUE(loadXML(path));
        // A copy whose box was cleared still has to be written, unlike a T4 copy in which nothing
        // was entered. If it were dropped, the boxes "X" and "" would come back as one copy, and
        // the cleared box would be lost.
        ASSERT_EQ(taxpayers[0]->form("S6")->copyCount(), c.boxes.size());
        for (std::size_t k = 0; k < c.boxes.size(); ++k)
            EXPECT_EQ(shown("S6", "line391_yes", static_cast<int>(k)), c.boxes[k]) << c.boxes.size() << " copies, copy " << k;
    }
}

// The fixture goes straight to loadXML, without the Open command around it. The events checked at
// the end therefore show that the load itself brings up the identification form and the interview
// page.
TEST_F(TaxFile, ReadsTheFixtureWithOneReturn) {
    ASSERT_TRUE(loadXML(fixture("one-return.X09"))) << (ui.alerts.empty() ? "" : ui.alerts[0].message);
    EXPECT_EQ(shown("ID", "first_name"), "Anne");
    EXPECT_EQ(shown("T4", "box14", 0), "42,000.00");
    EXPECT_EQ(shown("T4", "box14", 1), "1,500.50");
    EXPECT_EQ(taxpayers[0]->form("T4")->copyCount(), 2u);
    EXPECT_TRUE(taxpayers[0]->formList.find("T4")->used);
    EXPECT_TRUE(taxpayers[0]->formList.find("ON428")->used);
    EXPECT_TRUE(taxpayers[0]->interviewFlags("Employement")->flag);
    EXPECT_TRUE(taxpayers[0]->interviewFlags("OtherEmployementIncome")->flag);
    EXPECT_TRUE(taxpayers[0]->interviewFlags("OtherEmployementIncome")->disabled);
    EXPECT_FALSE(taxpayers[0]->interviewFlags("only_person")->flag);
    EXPECT_TRUE(taxpayers[0]->interviewPages->findPage2("I3mn01")->showed);
    // The calculated line of the file is not read: the model computes it.
    EXPECT_NE(shown("T1", "line150"), "999.00");
    EXPECT_EQ(taxpayerNumber, 1);
    EXPECT_TRUE(ui.hasEvent("showForm:ID 0 1"));
    EXPECT_TRUE(ui.hasEvent("loadInterviewPage:I2mn1"));
}

TEST_F(TaxFile, ReadsTextsAsWrittenWhateverTheLayout) {
    // The file has no document type and no interview elements, has line breaks between its
    // elements, and cuts its texts up with a comment, a CDATA section and a processing
    // instruction. The pieces must be joined: "1,2" and "00.50" make 1,200.50, where the first
    // piece alone would give a quite different amount.
    std::string path = scratch("layout.X09",
                               "<?xml version=\"1.0\"?>\n<!-- saved by hand -->\n<file>\n  <return>\n"
                               "    <form name=\"ID\">\n      <formData index=\"1\">\n"
                               "        <field name=\"first_name\" type=\"0\">Ben &amp; <![CDATA[<Jerry>]]></field>\n"
                               "        <field name=\"last_name\" type=\"0\">O&#39;<!-- x -->Neil</field>\n"
                               "      </formData>\n    </form>\n"
                               "    <form name=\"T4\"><formData index=\"1\"><field name=\"box14\" type=\"0\">"
                               "1,2<?pi x?>00.50</field></formData></form>\n  </return>\n</file>\n");
    ASSERT_TRUE(loadXML(path)) << (ui.alerts.empty() ? "" : ui.alerts[0].message);
    EXPECT_EQ(shown("ID", "first_name"), "Ben & <Jerry>");
    EXPECT_EQ(shown("ID", "last_name"), "O'Neil");
    EXPECT_EQ(shown("T4", "box14"), "1,200.50");
    EXPECT_TRUE(ui.hasEvent("setTaxpayerItem:1 Ben & <Jerry> O'Neil"));
}

TEST_F(TaxFile, CommaDecimalsAreConvertedInOnePass) {
    ASSERT_TRUE(loadXML(fixture("comma-decimals.X09")));
    EXPECT_EQ(shown("T4", "box14"), "42,000.50");
    EXPECT_TRUE(convSep);

    // convertSeparators goes by these two globals, set by hand here in place of a file's
    // attributes. Two replacements in a row would fail: with dots made commas first, 1.234.567,89
    // becomes 1,234,567,89, and the decimal comma can no longer be told from the others. Each
    // character has to be changed once.
    fileDecimalSep = ",";
    fileGroupSep = ".";
    EXPECT_EQ(convertSeparators("1.234.567,89"), "1,234,567.89");
    EXPECT_EQ(convertSeparators("12,5"), "12.5");
}

TEST_F(TaxFile, TwoReturnsAreCoupledEvenWhenTheTwinFollowsAnEmptyCopy) {
    ASSERT_TRUE(loadXML(fixture("two-returns.X09")));
    EXPECT_EQ(taxpayerNumber, 2);
    EXPECT_EQ(thisWorkBook->maritalStatus, 1);
    FormData* mine = taxpayers[0]->form("T4")->copy(0);
    FormData* theirs = taxpayers[1]->form("T4")->copy(0);
    EXPECT_EQ(shown("T4", "box14", 0, 0), "30,000.00");
    // Each copy points at the other, so both directions are checked; a link made on one side alone
    // would pass just one of these lines.
    EXPECT_EQ(mine->spouseForm, theirs);
    EXPECT_EQ(theirs->spouseForm, mine);
    for (int r = 0; r < 2; ++r) {
        EXPECT_TRUE(taxpayers[r]->interviewFlags("spouse_together")->flag);
        EXPECT_TRUE(taxpayers[r]->interviewFlags("spouse_together")->disabled);
    }
    EXPECT_FALSE(taxpayers[0]->interviewFlags("only_person")->flag);
    EXPECT_TRUE(ui.hasEvent("setTaxpayerItem:2 Marie Roy"));
    EXPECT_TRUE(ui.hasEvent("enableSpouseCommand:1"));
}

TEST_F(TaxFile, SpouseCouplingSurvivesSaveAndReopenWithEmptyCopies) {
    ASSERT_TRUE(loadXML(fixture("two-returns.X09")));
    // A second coupled pair whose copies hold nothing at all.
    use("T4", 0);
    use("T4", 1);
    // These two copies are coupled by hand and left blank. A blank copy without a partner is
    // dropped on saving, as the round trip of the T4 shows, so here the coupling alone must keep
    // both in the file. Without that the counts after reopening would be 1.
    FormData* a = taxpayers[0]->form("T4")->copy(1);
    FormData* b = taxpayers[1]->form("T4")->copy(1);
    a->spouseForm = b;
    b->spouseForm = a;
    std::string path = (dir / "couple.X09").string();
    ASSERT_TRUE(writeXML(path));
    fileCommands().newTaxFile();
    ASSERT_TRUE(loadXML(path));
    ASSERT_EQ(taxpayers[0]->form("T4")->copyCount(), 2u);
    ASSERT_EQ(taxpayers[1]->form("T4")->copyCount(), 2u);
    // The pointers themselves are compared, so it is not enough that each copy has some partner:
    // copy 0 must belong to copy 0 and copy 1 to copy 1, and a crossed pair fails.
    for (std::size_t k = 0; k < 2; ++k)
        EXPECT_EQ(taxpayers[0]->form("T4")->copy(k)->spouseForm, taxpayers[1]->form("T4")->copy(k)) << k;
}

TEST_F(TaxFile, ProvincePageBringsItsPagesInBothReturnsAndUnknownPagesAreSkipped) {
    std::vector<std::string> linked;
    // The handler is a global, so the one in place is kept and put back straight after the load,
    // before an assertion can end the test. The replacement refers to the local list, and leaving
    // it installed would let a later load write into a list that is gone.
    auto linking = linkProvPagesHandler;
    linkProvPagesHandler = [&](std::string_view province, int position, int taxpayer) {
        linked.push_back(format("%@ %d %d", std::string(province), position, taxpayer));
    };
    // There is one return in the file, yet the handler must be called for taxpayers 0 and 1. The
    // pages I4mn40XX and nowhere must neither stop the load nor reach the handler, and I3mn01,
    // which comes after both, must still be read.
    std::string path = scratch("pages.X09",
                               "<file><return><interviewFlag/><interviewPage>"
                               "<page name=\"I4mn40XX\" showed=\"-1\"/><page name=\"I4mn40ON\" showed=\"-1\"/>"
                               "<page name=\"nowhere\" showed=\"-1\"/><page name=\"I3mn01\" showed=\"-1\"/>"
                               "</interviewPage></return></file>");
    bool ok = loadXML(path);
    linkProvPagesHandler = linking;
    ASSERT_TRUE(ok) << (ui.alerts.empty() ? "" : ui.alerts[0].message);
    // The province's pages go in right after I4mn36, the root's 19th page.
    EXPECT_EQ(linked, (std::vector<std::string>{"ON 19 0", "ON 19 1"}));
    EXPECT_TRUE(taxpayers[0]->interviewPages->findPage2("I3mn01")->showed);
}

// A damaged file is refused before anything of it is stored: the file open
// before stays open, its values and its name as they were.
TEST_F(TaxFile, DamagedFilesAreRefusedAndLeaveTheOpenFileAsItWas) {
    const std::string good =
        "<file><return><interviewFlag/><interviewPage/><form name=\"T4\"><formData index=\"1\">"
        "<field name=\"box14\" type=\"0\">5</field></formData></form></return></file>";
    // A null message marks a file that has to open without an alert. Otherwise some alert must
    // hold the message, and the last one must end with the detail where a case gives it. A new
    // case needs the message of the stage that refuses it, since failing at an earlier stage
    // counts as a failure of the test.
    struct Case {
        const char* name;
        std::string xml;
        const char* message;
        const char* detail = nullptr;  // the end of the message, naming what was refused
    };
    // Wraps a single value in a file that is otherwise in order, so that the outcome depends on
    // the value. The text goes in as it is, without escaping, so characters such as & or < would
    // change the document itself.
    auto oneField = [](const char* form, const char* field, const std::string& text) {
        return std::string("<file><return><interviewFlag/><interviewPage/><form name=\"") + form +
               "\"><formData index=\"1\"><field name=\"" + field + "\" type=\"0\">" + text +
               "</field></formData></form></return></file>";
    };
    std::string manyCopies = "<file><return><form name=\"T4\">";
    // Running to maxFormCopies + 1 gives one copy too many and no more. The index differs for each
    // copy and starts at 1, because an index of zero or one used twice is refused for a reason of
    // its own, as two cases below show.
    for (std::size_t k = 1; k <= maxFormCopies + 1; ++k) manyCopies += "<formData index=\"" + std::to_string(k) + "\"/>";
    manyCopies += "</form></return></file>";
    // Counted before any value is weighed: the first copy's wrong value is not what refuses it.
    std::string manyCopiesOneWrong = manyCopies;
    // The 21 is the length of the empty element being replaced, <formData index="1"/>. The value
    // -5.00 would be refused by itself as negative, so the message about the number of copies
    // shows which check comes first.
    manyCopiesOneWrong.replace(manyCopiesOneWrong.find("<formData index=\"1\"/>"), 21,
                               "<formData index=\"1\"><field name=\"box14\" type=\"0\">-5.00</field></formData>");
    // The parent copy ticks the box that goes with its child form, and the child in slot 1 holds
    // letters in an amount box. The file calls the form just "child", but the message expected for
    // it names the form T1139, so the reader must know the real form by then.
    const std::string childBox =
        "<file><return><form name=\"T2032\"><formData index=\"1\"><field name=\"reconciliation\" type=\"0\">X</field>"
        "<form name=\"child\"><formData index=\"1\"><field name=\"business1_lineI\" type=\"0\">abc</field>"
        "</formData></form></formData></form></return></file>";
    std::string manyAttributes = "<file><return><form name=\"T4\"";
    // The names are all different because XML forbids the same attribute twice in one element.
    // With equal names the parser would refuse the file for the repetition, whatever their number.
    for (int k = 0; k < 5000; ++k) manyAttributes += " a" + std::to_string(k) + "=\"1\"";
    manyAttributes += "/></return></file>";
    // Thousands of attributes with defaults declared by the file itself, which
    // the parser would add to each element of that name.
    std::string manyDefaults = "<!DOCTYPE file [<!ATTLIST field";
    // These names differ too, as a second declaration of the same attribute would be ignored. The
    // elements after them are the good file unchanged, so nothing but the declarations can be
    // refused, and that is expected from the validation and not from the parser.
    for (int k = 0; k < 4000; ++k) manyDefaults += " d" + std::to_string(k) + " CDATA \"x\"";
    manyDefaults += ">]>" + good;
    // The first words of a message tell the stage that must refuse: parsing for broken XML,
    // validating for elements, attributes and declarations that do not fit, reading for unknown
    // names, impossible indexes and values that a box would not take. The order matters, as a file
    // stopped at one stage does not reach the next.
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2), "Failed to parse "},
        {"not xml", "hello", "Failed to parse ", "\nLine 1: Start tag expected, '<' not found"},
        {"empty", "", "Failed to parse ", "\nLine 1: Document is empty"},
        {"a tag left open on line 3",
         "<file>\n<return>\n<form name=\"T4\"><formData index=\"1\"><field name=\"box14\" type=\"0\">5</formData>\n"
         "</form></return></file>",
         "Failed to parse ", "\nLine 3: Opening and ending tag mismatch: field line 3 and formData"},
        {"an element with thousands of attributes", manyAttributes, "Failed to parse "},
        {"wrong root", "<taxes/>", "Failed to validate ", "\nLine 1: Element \"taxes\" is not one of a tax file."},
        {"a return at the root", "<return/>", "Failed to read ", "The file holds no tax return."},
        {"namespace", "<file xmlns=\"urn:x\"><return/></file>", "Failed to validate ",
         "\nLine 1: Element \"file\" names a namespace."},
        {"entity declared in a file cut short", "<!DOCTYPE file [<!ENTITY x \"y\">]><file><return>", "Failed to parse "},
        {"unknown element", "<file>\n<return>\n<extra/></return></file>", "Failed to validate ",
         "\nLine 3: Element \"extra\" is not one of a tax file."},
        {"three returns", "<file><return/><return/><return/></file>", "Failed to validate ",
         "\nLine 1: Element \"return\" is not allowed here in \"file\"."},
        {"bad field type", "<file><return><form name=\"T4\"><formData index=\"1\"><field name=\"box14\" type=\"7\">5</field></formData></form></return></file>", "Failed to validate ",
         "\nLine 1: Attribute \"type\" of element \"field\" cannot be \"7\"."},
        {"a form without its name", "<file><return><form><formData index=\"1\"/></form></return></file>",
         "Failed to validate ", "\nLine 1: Element \"form\" lacks its attribute \"name\"."},
        {"a file without a return", "<file>\n</file>", "Failed to validate ",
         "\nLine 2: Element \"file\" ends before its content is complete."},
        {"text between elements", "<file><return>words</return></file>", "Failed to validate ",
         "\nLine 1: Element \"return\" holds text between its elements."},
        {"own document type does not count",
         "<!DOCTYPE file [<!ELEMENT file ANY><!ELEMENT extra EMPTY>]><file><extra/></file>", "Failed to validate "},
        {"default attributes declared in the file", manyDefaults, "Failed to validate "},
        {"a default given to an attribute of ours",
         "<!DOCTYPE file [<!ATTLIST field type (0|1|2) \"0\">]>" + good, "Failed to validate ",
         "The file declares attribute \"type\" of element \"field\" otherwise than a tax file does."},
        {"our own declarations repeated", "<!DOCTYPE file [<!ATTLIST form name CDATA #REQUIRED>]>" + good, nullptr},
        {"external entity",
         "<!DOCTYPE file [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><file><return><form name=\"ID\"><formData index=\"1\"><field name=\"first_name\" type=\"0\">&x;</field></formData></form></return></file>",
         "Failed to validate "},
        {"external document type", "<!DOCTYPE file SYSTEM \"http://127.0.0.1:9/return.dtd\"><file><return/></file>", nullptr},
        {"entity expansion",
         "<!DOCTYPE file [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
         "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
         "<file><return><form name=\"ID\"><formData index=\"1\"><field name=\"first_name\" type=\"0\">&e;&e;&e;&e;</field></formData></form></return></file>",
         "Failed to "},
        {"unknown form", "<file><return><form name=\"T99\"><formData index=\"1\"/></form></return></file>", "Failed to read "},
        {"child form at the top", "<file><return><form name=\"MOTOR\"><formData index=\"1\"/></form></return></file>", "Failed to read "},
        {"unknown field", "<file><return><form name=\"T4\"><formData index=\"1\"><field name=\"box99\" type=\"0\">5</field></formData></form></return></file>", "Failed to read "},
        {"unknown flag", "<file><return><interviewFlag><flag name=\"no_such_flag\" set=\"-1\"/></interviewFlag></return></file>", "Failed to read "},
        {"unknown pages are skipped", "<file><return><interviewPage><page name=\"I4mn40XX\" showed=\"-1\"/><page name=\"Zz9\" showed=\"-1\"/></interviewPage></return></file>", nullptr},
        {"copy index zero", "<file><return><form name=\"T4\"><formData index=\"0\"/></form></return></file>", "Failed to read "},
        {"copy index not a number", "<file><return><form name=\"T4\"><formData index=\"x1\"/></form></return></file>", "Failed to read "},
        {"copy index twice", "<file><return><form name=\"T4\"><formData index=\"1\"/><formData index=\"1\"/></form></return></file>", "Failed to read "},
        {"form twice", "<file><return><form name=\"T4\"/><form name=\"T4\"/></return></file>", "Failed to read "},
        {"spouse copy beyond the taxpayer's",
         "<file><return><form name=\"T4\"><formData index=\"1\"/></form></return><return><form name=\"T4\"><formData index=\"1\" spouseForm=\"5\"/></form></return></file>",
         "Failed to read "},
        {"spouse coupling in the taxpayer's return", "<file><return><form name=\"T4\"><formData index=\"1\" spouseForm=\"1\"/></form></return></file>", "Failed to read "},
        {"child slot out of range",
         "<file><return><form name=\"T2125\"><formData index=\"1\"><form name=\"child\"><formData index=\"4\"/></form></formData></form></return></file>", "Failed to read "},
        {"child slot on a form without children",
         "<file><return><form name=\"T4\"><formData index=\"1\"><form name=\"child\"><formData index=\"3\"/></form></formData></form></return></file>", "Failed to read "},
        {"nested child forms",
         "<file><return><form name=\"T2125\"><formData index=\"1\"><form name=\"child\"><formData index=\"3\"><form name=\"child\"/></formData></form></formData></form></return></file>", "Failed to read "},
        // Values pass the checks of typed ones.
        {"day out of range", oneField("ID", "DOB_day", "2147483647"), "Failed to read ",
         "Form \"ID\", field \"DOB_day\": Not a valid day."},
        {"amount beyond a double", oneField("T4", "box14", "1e309"), "Failed to read ",
         "Form \"T4\", field \"box14\": Amount must be a number."},
        {"twenty-digit amount", oneField("T4", "box14", "12,345,678,901,234,567,890.00"), "Failed to read ",
         "Form \"T4\", field \"box14\": Amount can't be larger than 9,999,999,999,999.99."},
        {"negative amount where none is allowed", oneField("T4", "box14", "-5.00"), "Failed to read ",
         "Form \"T4\", field \"box14\": Amount in this field can't be negative."},
        {"SIN failing its check digit", oneField("ID", "SIN", "123-456-789"), "Failed to read ",
         "Form \"ID\", field \"SIN\": SIN is not valid: check its nine digits."},
        {"eleven digits with cents are taken", oneField("T4", "box14", "38,736,088,343.49"), nullptr},
        // A text longer than its box opens (the review names it); one longer than any box was never typed.
        {"a name longer than its box", oneField("ID", "first_name", std::string(25, 'A')), nullptr},
        {"a name of megabytes", oneField("ID", "first_name", std::string(4 << 20, 'A')), "Failed to read ",
         "Form \"ID\", field \"first_name\": The text is longer than the 1000 characters any box takes."},
        {"a name as long as its box, in letters of two bytes", oneField("ID", "first_name", [] {
             std::string s;
             // The two bytes C3 A9 are one letter in UTF-8, so the text has 24 characters in 48
             // bytes, and it has to open without any alert.
             for (int k = 0; k < 24; ++k) s += "\xC3\xA9";
             return s;
         }()),
         nullptr},
        {"more copies than a return holds", manyCopies, "Failed to read ", "Form \"T4\" has more than 1000 copies."},
        {"more copies than a return holds, the first with a wrong value", manyCopiesOneWrong, "Failed to read ",
         "Form \"T4\" has more than 1000 copies."},
        // A child form's box is weighed as a form's is.
        {"a wrong value in a child form's box", childBox, "Failed to read ",
         "Form \"T1139\", field \"business1_lineI\": Amount must be a number."},
    };
    // A previously opened file must never be overwritten by a save after a refusal.
    std::string previous = (dir / "previous.X09").string();
    type("T4", "box14", "777");
    ASSERT_TRUE(writeXML(previous));
    // The bytes are kept apart from the listing because the two checks differ: the listing shows
    // that the return in memory is unchanged, the bytes that the file on the disk was not touched
    // by a refusal.
    const std::string previousBytes = readFile(previous);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.alerts.clear();
        ui.answers.clear();
        // The case before may have ended with its own file open. Marking that as saved lets the
        // previous file be opened without the question about changes, for which no answer is
        // queued.
        thisWorkBook->saved = true;
        ui.openPaths.push_back(previous);
        fileCommands().openTaxFile();
        // Every check after a refusal compares with this file, so the test stops at once if it
        // could not be opened again.
        ASSERT_EQ(thisWorkBook->taxFileName, previous);
        const std::string before = listing();

        std::string path = scratch("damaged.X09", c.xml);
        ui.openPaths.push_back(path);
        fileCommands().openTaxFile();
        if (!c.message) {  // accepted, and nothing was fetched for it
            EXPECT_TRUE(ui.alerts.empty());
            EXPECT_EQ(thisWorkBook->taxFileName, path);
            continue;
        }
        ASSERT_FALSE(ui.alerts.empty());
        EXPECT_TRUE(alerted(c.message)) << ui.alerts.back().message;
        if (c.detail) {
            EXPECT_TRUE(ui.alerts.back().message.ends_with(c.detail)) << ui.alerts.back().message;
        }
        // The alert must name the refused file by its full path, not the one that stays open.
        EXPECT_NE(ui.alerts.back().message.find(path), std::string::npos);
        // A refusal has to leave five things alone: the values, the name of the open file, its two
        // saved marks and the batch state. A name already changed to the damaged file would send
        // the next save of the old return to the wrong place.
        EXPECT_EQ(listing(), before);
        EXPECT_EQ(thisWorkBook->taxFileName, previous);
        EXPECT_TRUE(thisWorkBook->taxFileSaved);
        EXPECT_TRUE(thisWorkBook->saved);
        EXPECT_FALSE(inBatch);
        EXPECT_EQ(readFile(previous), previousBytes);
    }
}

TEST_F(TaxFile, FailedSaveIsReportedAndTheFileStaysUnsaved) {
    thisWorkBook->saved = false;
    // A folder that cannot be made: a file stands in its place.
    const std::string path = (fs::path(scratch("not-a-folder", "")) / "x.X09").string();
    ui.savePaths.push_back(path);
    fileCommands().saveTaxFile();
    EXPECT_TRUE(alerted("Failed to save " + path + "\nNot a directory"));
    // The changes must still count as unsaved after the failure. If this mark turned true, the
    // question about saving would no longer come up and the work could be lost on the next New or
    // Open.
    EXPECT_FALSE(thisWorkBook->saved);
    EXPECT_FALSE(thisWorkBook->taxFileSaved);
    EXPECT_EQ(thisWorkBook->taxFileName, "newtaxfile.X09");
}

// A save never replaces what is no file: a folder or a pipe at the path, or at
// the end of a link there, is kept, and the message names the path.
TEST_F(TaxFile, SaveRefusesWhatIsNoFileAndKeepsIt) {
    fs::create_directories(dir / "folder.X09");
    const std::string pipe = (dir / "pipe.X09").string();
    // Nothing reads from this pipe. Opening a pipe for writing normally waits until there is a
    // reader, so a save that opened it without looking at its kind first would hang here and not
    // merely fail.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink(pipe, dir / "to-pipe.X09");
    for (const char* name : {"folder.X09", "pipe.X09", "to-pipe.X09"}) {
        SCOPED_TRACE(name);
        ui.alerts.clear();
        thisWorkBook->saved = false;
        const std::string path = (dir / name).string();
        ui.savePaths.push_back(path);
        fileCommands().saveAsTaxFile();
        ASSERT_EQ(ui.alerts.size(), 1u);
        // The comparison stops after "It is a ", as the words that follow depend on whether a
        // folder or a pipe is found. For the link, the path named is still the link's own, the one
        // picked in the panel.
        EXPECT_TRUE(ui.alerts[0].message.starts_with("Failed to save " + path + "\nIt is a ")) << ui.alerts[0].message;
        EXPECT_FALSE(thisWorkBook->saved);
        EXPECT_EQ(thisWorkBook->taxFileName, "newtaxfile.X09");
    }
    // Each thing must still be of its kind. Renaming a finished file over the pipe or the link
    // would succeed without an error and leave an ordinary file in its place, so the alerts alone
    // would not be enough.
    EXPECT_TRUE(fs::is_directory(dir / "folder.X09"));
    EXPECT_TRUE(fs::is_empty(dir / "folder.X09"));
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_symlink(dir / "to-pipe.X09"));
}

// A save goes where a save panel would put it: never into a folder it had
// to make, and through a symbolic link into the file the link leads to.
TEST_F(TaxFile, SaveMakesNoFolderAndWritesThroughALink) {
    fs::create_directories(dir / "real");
    const std::string target = scratch("real/target.X09", "old content");
    fs::create_symlink(target, dir / "link.X09");
    // A relative target is resolved from the folder that holds the link and not from the program's
    // working folder. Both links therefore lead to the same file, and a save that resolved it the
    // other way would look for a folder that is not there.
    fs::create_symlink("real/target.X09", dir / "relative.X09");
    fs::create_symlink(dir / "gone" / "x.X09", dir / "dangling.X09");
    // A link can be made before its target exists, which is why the first half of the loop can
    // point at the second. Following either one goes round until the system gives up with the
    // error quoted in the case.
    fs::create_symlink(dir / "loop-b.X09", dir / "loop-a.X09");
    fs::create_symlink(dir / "loop-a.X09", dir / "loop-b.X09");
    struct Case {
        const char* name;
        std::string path;
        std::string refusal;  // "" when saved
    } cases[] = {
        {"a folder that does not exist", (dir / "missing" / "deeper" / "x.X09").string(),
         "The folder " + (dir / "missing" / "deeper").string() + " does not exist."},
        {"a link to a folder that does not exist", (dir / "dangling.X09").string(),
         "The folder " + (dir / "gone").string() + " does not exist."},
        {"a loop of links", (dir / "loop-a.X09").string(),
         "Failed to save " + (dir / "loop-a.X09").string() + "\nToo many levels of symbolic links"},
        {"a link", (dir / "link.X09").string(), ""},
        {"a relative link", (dir / "relative.X09").string(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.alerts.clear();
        // The path is asked for only while the file has no name, so each case starts again as a
        // new file. The second save further down queues no path, as it has to use the name taken
        // from the first.
        fileCommands().becomeNewFile(true);
        // The label of the case is the name typed, so finding it in the target shows that this
        // round did the writing and not the round before, which went to the same file.
        type("ID", "first_name", c.name);
        thisWorkBook->saved = false;
        ui.savePaths.push_back(c.path);
        fileCommands().saveTaxFile();
        if (!c.refusal.empty()) {
            ASSERT_FALSE(ui.alerts.empty());
            EXPECT_EQ(ui.alerts.back().message, c.refusal);
            EXPECT_FALSE(thisWorkBook->saved);
            EXPECT_EQ(thisWorkBook->taxFileName, "newtaxfile.X09");
            continue;
        }
        EXPECT_TRUE(ui.alerts.empty());
        EXPECT_TRUE(thisWorkBook->saved);
        EXPECT_EQ(thisWorkBook->taxFileName, c.path);
        EXPECT_TRUE(fs::is_symlink(c.path));
        EXPECT_NE(readFile(target).find(c.name), std::string::npos);
        // Saved again under its name, it goes through the link again.
        type("ID", "last_name", "Again");
        fileCommands().saveTaxFile();
        EXPECT_TRUE(fs::is_symlink(c.path));
        EXPECT_NE(readFile(target).find("Again"), std::string::npos);
    }
    // Neither missing folder may have been made on the way to the refusal, not even as an empty
    // one.
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_FALSE(fs::exists(dir / "gone"));
    EXPECT_TRUE(fs::is_symlink(dir / "loop-a.X09"));
    // The folder of the target must hold the target alone. The saves through both links end here,
    // so a scratch file they left beside it would be listed as a second name.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir / "real")) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"target.X09"});
}

// The places the filing file's save is tested on too: one rule for both.
TEST_F(TaxFile, SavePlacesFollowTheOneRuleOfEveryWriter) {
    const std::vector<SavePlace> places = makeSavePlaces(dir / "places", ".X09");
    // Root may write into a folder whose permissions forbid it, so a refusal for the locked folder
    // could not be seen by a test running as root. An ASSERT inside the lambda ends the lambda and
    // not the test, and the checks after the call still run.
    asPersonHeldByPermissions(dir, [&] {
        for (const SavePlace& place : places) {
            SCOPED_TRACE(place.kind);
            ui.alerts.clear();
            fileCommands().becomeNewFile(true);
            type("ID", "first_name", "Placed");
            thisWorkBook->saved = false;
            ui.savePaths.push_back(place.path);
            fileCommands().saveAsTaxFile();
            if (!place.refusal.empty()) {
                ASSERT_EQ(ui.alerts.size(), 1u);
                EXPECT_EQ(ui.alerts[0].message, place.refusal);
                EXPECT_FALSE(thisWorkBook->saved);
                continue;
            }
            EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
            EXPECT_EQ(thisWorkBook->taxFileName, place.path);
            EXPECT_NE(readFile(place.written).find("Placed"), std::string::npos);
            // The path picked and the file written differ where the path is a link. In those
            // places the link must still be there after the save, and elsewhere none may have
            // appeared.
            EXPECT_EQ(fs::is_symlink(place.path), place.path != place.written);
        }
    });
    EXPECT_TRUE(fs::is_directory(dir / "places" / "folder.X09"));
    EXPECT_TRUE(fs::is_fifo(dir / "places" / "pipe.X09"));
    EXPECT_TRUE(fs::is_symlink(dir / "places" / "to-pipe.X09"));
    EXPECT_TRUE(fs::is_socket(dir / "places" / "socket.X09"));
    EXPECT_TRUE(fs::is_symlink(dir / "places" / "into-locked.X09"));
    // Even a save that was refused may not leave its scratch file in the locked folder.
    EXPECT_TRUE(fs::is_empty(dir / "places" / "locked"));
}

TEST_F(TaxFile, SaveReplacesTheOldFileAndLeavesNoScratchFile) {
    std::string path = scratch("old.X09", "old content");
    ASSERT_TRUE(writeXML(path));
    EXPECT_NE(readFile(path).find("<file "), std::string::npos);
    int files = 0;
    // A count of 1 means that the new content took the place of the old file and nothing was left
    // beside it; a forgotten scratch file would make it 2.
    for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(TaxFile, SaveClearsKilledSavesKeepsTheModeAndReportsTheSizeLimit) {
    std::string path = scratch("x.X09", "old content");
    // The group's right to read is the telling bit: a file newly made for its owner alone and
    // moved into place would lose it, and the check after the save would fail.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // What saves killed part way left, beside what is no scratch file of this one.
    const std::string stale = scratch("x.X09.saving-AbC123", "<file>half a return");
    // The stale name is the file's own name, ".saving-" and six characters. Each neighbour breaks
    // that pattern in one way: seven characters, another file's name, another ending. A looser
    // match would delete files that belong to something else.
    const std::vector<std::string> kept = {scratch("x.X09.saving-AbC1234", "a"), scratch("y.X09.saving-AbC123", "b"),
                                           scratch("x.X09.bak", "c")};
    // A save still running holds its scratch file locked; it is left alone.
    const std::string running = scratch("x.X09.saving-Run999", "");
    int lock = ::open(running.c_str(), O_RDONLY);
    // A lock of this kind belongs to the opened file and not to the process, so a second open in
    // the same process finds it taken. That lets the test play the other, running save by itself;
    // the descriptor has to stay open until the write is over, since closing it gives up the lock.
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    ASSERT_TRUE(writeXML(path));
    ::close(lock);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running));
    for (const auto& k : kept) EXPECT_TRUE(fs::exists(k)) << k;
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A save beyond the file-size limit is reported; the last good file and the process live on.
    const std::string good = readFile(path);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Just the soft limit is lowered. It can be raised again up to the hard one, while a lowered
    // hard limit could not be put back without special rights and would stay for all tests that
    // follow.
    small.rlim_cur = 1000;
    // Writing past the limit sends a signal that ends the process by default. The save has to hold
    // that signal off, so that the write fails with an error instead, and the alert quotes the
    // system's text for it.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    type("ID", "first_name", "Anne");
    // The result is stored and not checked on the spot, so that the limit is lifted before any
    // check can fail. Output of the test itself, when it goes to a file, falls under the same
    // limit.
    const bool written = writeXML(path);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    EXPECT_TRUE(alerted("Failed to save " + path + "\nFile too large"));
    EXPECT_EQ(readFile(path), good);
    // The lock on Run999 was given up before this second save, so the check leaves open whether
    // that file is still there. What it rules out is any other scratch name, such as one left by
    // the save that failed.
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("x.X09.saving-", 0) == 0) {
            EXPECT_TRUE(name == "x.X09.saving-Run999" || name == "x.X09.saving-AbC1234") << name;
        }
    }
}

TEST_F(TaxFile, AFileLargerThanAnyReturnIsRefusedUnread) {
    std::string path = scratch("huge.X09", "");
    // Resizing makes the file one byte larger than the limit, the smallest size that must be
    // refused, without writing 32 MB. The added bytes are zeros and no XML, so it is the message
    // about the size that shows the file was turned away before being parsed.
    fs::resize_file(path, static_cast<std::uintmax_t>(maxXmlFileSize) + 1);
    ui.openPaths.push_back(path);
    fileCommands().openTaxFile();
    EXPECT_TRUE(alerted("The file \"" + path + "\" is larger than any tax file (32 MB) and was not opened."));
    expectNewFile();
}

TEST_F(TaxFile, MissingTemplateRefusesToWrite) {
    std::string saved = dataFolder();
    // The test's own folder has no template in it, so the save finds none to start from. The real
    // folder is put back right after the call, ahead of the checks, and the old content of the
    // file must be intact.
    setDataFolder(dir.string());
    std::string path = scratch("keep.X09", "keep");
    EXPECT_FALSE(writeXML(path));
    setDataFolder(saved);
    EXPECT_EQ(readFile(path), "keep");
    EXPECT_FALSE(ui.alerts.empty());
}

// ---- Work book

TEST_F(TaxFile, WorkBookStartsAsANewSavedFile) {
    EXPECT_EQ(ui.title, "Quillmark 2009 - newtaxfile.X09");
    EXPECT_TRUE(thisWorkBook->saved);
    EXPECT_FALSE(thisWorkBook->taxFileSaved);
    EXPECT_EQ(decimalSep, ".");
    EXPECT_EQ(groupSep, ",");
    // A work book made again (the model's start after the window's) is the new file too.
    startWorkBook();
    thisWorkBook->saved = false;
    // An answer is the position of the button: 0 for Yes, 1 for No, 2 for Cancel, the order that
    // the next test checks in the alert.
    ui.answers = {2};
    EXPECT_FALSE(fileCommands().checkSaved());
    ASSERT_FALSE(ui.alerts.empty());
    // The question up to its question mark has 59 characters. The rest of the message, the
    // reminder shown for a file not yet named, is cut off before comparing.
    EXPECT_EQ(ui.alerts.back().message.substr(0, 59), "Do you want to save the changes you made to newtaxfile.X09?");
}

TEST_F(TaxFile, CheckSavedAsksAndFollowsTheAnswer) {
    thisWorkBook->saved = false;
    ui.answers = {0};  // Yes, then the save panel is cancelled
    // A Yes whose save panel is then cancelled has saved nothing, so the command must not go on; a
    // result of true would let New or Open throw the changes away.
    EXPECT_FALSE(fileCommands().checkSaved());
    EXPECT_FALSE(thisWorkBook->saved);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].message,
              "Do you want to save the changes you made to newtaxfile.X09?\n\n(You will need the .X09 file to review the tax return.)");
    EXPECT_EQ(ui.alerts[0].buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));
    EXPECT_EQ(ui.saveName, "newtaxfile.X09");

    // No: the changes are given up only once the command goes ahead.
    ui.answers = {1};
    // One object is kept for both calls. The No given to checkSaved lets the command go on but
    // leaves the changes marked as unsaved, and leave is what drops them; a command that stops in
    // between, say at a cancelled panel, still has them.
    FileCommands givingUp = fileCommands();
    EXPECT_TRUE(givingUp.checkSaved());
    EXPECT_FALSE(thisWorkBook->saved);
    givingUp.leave();
    EXPECT_TRUE(thisWorkBook->saved);

    thisWorkBook->saved = false;
    ui.answers = {2};  // Cancel
    EXPECT_FALSE(fileCommands().checkSaved());

    // A named file: no reminder, and Yes writes it at once.
    std::string path = (dir / "named 100%.X09").string();
    // The percent sign would come out wrong, or draw in a missing argument, if the name were
    // itself used as a format string. It has to appear unchanged in both the title and the
    // question.
    ui.savePaths.push_back(path);
    fileCommands().saveAsTaxFile();
    ASSERT_TRUE(thisWorkBook->taxFileSaved);
    thisWorkBook->saved = false;
    ui.alerts.clear();
    ui.answers = {0};
    // No path is queued this time, so the result of true shows that the file was written under the
    // name it had, without a panel.
    EXPECT_TRUE(fileCommands().checkSaved());
    // The file as the title names it, without its folder.
    EXPECT_EQ(ui.title, "Quillmark 2009 - named 100%.X09");
    EXPECT_EQ(ui.alerts[0].message, "Do you want to save the changes you made to named 100%.X09?");
    EXPECT_TRUE(thisWorkBook->saved);
}

TEST_F(TaxFile, OpenPanelStartsWhereTheLastFileWas) {
    std::string sub = (dir / "returns").string();
    fs::create_directories(sub);
    ui.savePaths.push_back(sub + "/mine.X09");
    fileCommands().saveAsTaxFile();
    EXPECT_EQ(UserDefaults::stringForKey("StartingDirectory"), sub);
    // An empty path is how the test's window reports a panel that was cancelled.
    ui.openPaths.push_back("");
    fileCommands().openTaxFile();
    ASSERT_FALSE(ui.openDirs.empty());
    EXPECT_EQ(ui.openDirs.back(), sub);
    EXPECT_EQ(thisWorkBook->taxFileName, sub + "/mine.X09");  // the cancelled panel changed nothing
}

TEST_F(TaxFile, SaveAsStartsBesideTheOpenFile) {
    // The last panel was elsewhere; the file opened from the fixtures is saved as beside itself.
    std::string sub = (dir / "elsewhere").string();
    fs::create_directories(sub);
    ui.savePaths.push_back(sub + "/other.X09");
    fileCommands().saveAsTaxFile();
    thisWorkBook->saved = true;
    const std::string opened = fixture("one-return.X09");
    ui.openPaths.push_back(opened);
    fileCommands().openTaxFile();
    ASSERT_EQ(thisWorkBook->taxFileName, opened);
    // Opening the fixture may have changed the remembered folder, so it is set to the other one
    // again. With the two folders different, the check shows that the panel starts at the open
    // file's folder and not at the remembered one.
    UserDefaults::setObject(sub, "StartingDirectory");
    fileCommands().saveAsTaxFile();  // cancelled
    EXPECT_EQ(ui.saveDir, folderOf(opened));
    EXPECT_EQ(ui.saveName, "one-return.X09");

    // A file never saved starts where the last panel was.
    fileCommands().newTaxFile();
    fileCommands().saveAsTaxFile();
    EXPECT_EQ(ui.saveDir, sub);
}

TEST_F(TaxFile, DeletableForms) {
    currProvince = "AB";
    // The label carries the copy in brackets, counted from 1: the first S3 has to stay and the
    // second may go. With the province set to AB, AB428 is kept while ON428 can be deleted, and
    // ABIL shows that starting with the province's letters is not enough to be kept.
    struct Case {
        const char* label;
        bool deletable;
    } cases[] = {{"ID", false}, {"T1", false}, {"S3 (1)", false}, {"S3 (2)", true}, {"AB428", false},
                 {"ABIL", true}, {"ON428", true}, {"T4", true}, {"S12", false}};
    for (const auto& c : cases) EXPECT_EQ(thisWorkBook->deletable(c.label), c.deletable) << c.label;
}

TEST_F(TaxFile, NewFileClearsAndResetsTheNames) {
    type("T4", "box14", "100");
    thisWorkBook->saved = false;
    ui.answers = {1};  // No: the changes are given up
    fileCommands().newTaxFile();
    // The box itself is still there after New and must show nothing, so the value typed before may
    // not survive in it.
    EXPECT_EQ(shown("T4", "box14"), "");
    expectNewFile();
    EXPECT_TRUE(taxpayers[0]->interviewPages->findPage2("I2mn1")->showed);
    EXPECT_TRUE(ui.hasEvent("setTaxpayerItem:2 Add spouse return"));
}

// What is saved depends on the file alone, never on the return open before:
// opened after a return with a name and an address, a file without them saves
// as it does when it is the first opened (no name box holding one blank).
TEST_F(TaxFile, WhatIsSavedDoesNotDependOnTheReturnOpenBefore) {
    // The bytes of the whole file are returned, so the comparison covers each field and attribute
    // without a list of them. The lambda uses EXPECT and not ASSERT because it returns a value,
    // and an ASSERT needs a function that returns nothing.
    auto openAndSave = [&](const char* saved) {
        ui.openPaths.push_back(fixture("loss-carryback-no-name.X09"));
        fileCommands().openTaxFile();
        EXPECT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
        const std::string path = (dir / saved).string();
        EXPECT_TRUE(writeXML(path));
        return readFile(path);
    };
    const std::string first = openAndSave("first.X09");
    ui.openPaths.push_back(fixture("named-return.X09"));
    fileCommands().openTaxFile();
    // These two checks make sure that the return opened in between really filled the boxes.
    // Without a name to be left over, the equality that follows would prove nothing.
    ASSERT_EQ(shown("ID", "first_name"), "ANNE");
    ASSERT_EQ(shown("T1A", "name"), "ANNE ROY");
    EXPECT_EQ(openAndSave("after.X09"), first);
    EXPECT_EQ(shown("T1A", "name"), "");
    EXPECT_EQ(shown("CPT20", "address1"), "");
}

TEST(UserDefaultsTest, StoresTextsThatOutliveTheRun) {
    // mkdtemp writes the chosen letters over the six X, so the template has to be an array that
    // can be changed and not a pointer to a literal.
    char tmpl[] = "/tmp/quillmark-defaults-XXXXXX";
    std::string d = mkdtemp(tmpl);
    // The defaults are looked up under this folder, which is new and empty. That keeps the test
    // away from the settings of whoever runs it and makes the first lookup come back empty; the 1
    // replaces a value already set.
    setenv("XDG_CONFIG_HOME", d.c_str(), 1);
    EXPECT_EQ(qm::UserDefaults::stringForKey("StartingDirectory"), "");
    EXPECT_TRUE(qm::UserDefaults::setObject("/home/a b\tc\nd\\e", "StartingDirectory"));
    // A second key is stored before the first is read back, so adding one entry must not lose or
    // damage another, even one with a tab, a line break and a backslash in its text.
    EXPECT_TRUE(qm::UserDefaults::setObject("x", "Other"));
    EXPECT_EQ(qm::UserDefaults::stringForKey("StartingDirectory"), "/home/a b\tc\nd\\e");
    EXPECT_EQ(qm::UserDefaults::path(), d + "/quillmark/defaults");
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(d);
}

}  // namespace qmtest
