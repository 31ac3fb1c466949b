/*
 * Builds the two trees of the interview, answer flags and pages, from constant tables, and
 * searches and resets them. In both, a row's level decides its parent: the builders remember the
 * latest node of each level and hang a deeper row below it, so the order of the rows is part of
 * the data. The root page makes the common pages, then the province sets, then the closing pages.
 * Province topics stay outside the tree until one set is linked into the slot kept for it, and
 * searches by name reach linked pages only.
 */
#include "model/InterviewFlags.h"

#include <utility>

#include "model/Provinces.h"

namespace qm {

// ----- answer flags -----

namespace {

// The flag table: one flag a row, its level below the root (1 to 3) and the
// page it leads to; a flag's parent is the nearest row above it one level up.
struct FlagRow {
    // Used as an index into the four-place array of init_flags, where place 0 is the root, so a
    // level above 3 would write past it.
    int level;
    const char* name;
    // Empty when the flag leads to no page; otherwise spelled as a page name of the tables further
    // down.
    const char* page;
};

// Moving a row can change its parent without any error: "Qualified" hangs below "CapitalGains"
// because that is the last level 2 row before it, and would hang below "Dividends" if that row
// came between them.
constexpr FlagRow kFederalFlags[] = {
    {1, "spouse_together", ""}, {1, "maritalStatus", ""},
    {1, "Employement", "I3mn01"},
    {2, "OtherEmployementIncome", ""}, {2, "ClergyResidenceDeduction", "I3mn3"}, {2, "EmploymentExpenses", "I3mn1"},
    {2, "ElectPayCPP", ""}, {2, "MealsLodgingExpenses", ""}, {2, "SecurityOptionsBenefits", ""},
    {1, "Self-employement", ""},
    {2, "Business", ""}, {2, "Professional", ""}, {2, "Farming", ""}, {2, "Fishing", ""}, {2, "ITC", ""},
    {1, "Rental", ""},
    {1, "Investment", ""},
    {2, "CapitalGains", ""},
    {3, "Qualified", ""}, {3, "CapitalGift", ""}, {3, "Stock", ""}, {3, "CapitalReserve", ""},
    {2, "Dividends", ""}, {2, "Interest", ""}, {2, "InterestExpenses", ""}, {2, "CCEE", ""}, {2, "CNIL", ""},
    {2, "ITC1", ""},
    {1, "Retirement", ""}, {1, "Student", ""}, {1, "Dec31", ""}, {1, "fiscalYearChange", ""}, {1, "CAIS", ""},
    {1, "CCA", ""}, {1, "Motor", ""}, {1, "supportPayments", ""}, {1, "spouseRRSP", ""},
    {1, "foreign", ""},
    {2, "multiCountry", ""},
    {1, "otherIncome", ""},
    {1, "RRSP", ""},
    {2, "RRSPDeduction", ""}, {2, "RPPDeduction", ""}, {2, "HBPRepay", ""}, {2, "LLPRepay", ""}, {2, "HBPWD", ""},
    {2, "LLPWD", ""},
    {1, "disability", ""},
    {1, "childCare", ""},
    {2, "only_person", ""}, {2, "higher_income", ""}, {2, "partC_yes", ""},
    {1, "northern", ""}, {1, "moving", ""}, {1, "taxShelter", ""}, {1, "loss", ""}, {1, "ABIL", ""},
    {1, "carryBack", ""}, {1, "supportPayment", ""}, {1, "splitPension", ""}, {1, "otherExpense", ""},
    {1, "foreignPension1", ""}, {1, "foreignPension2", ""}, {1, "foreignPension3", ""}, {1, "AMT", ""},
    {1, "RESPTax", ""}, {1, "splitTax", ""}, {1, "spouseAmount", ""}, {1, "spouseTransfer", ""},
    {1, "tuition", ""}, {1, "disabilityAmount", ""}, {1, "donation", ""}, {1, "union", ""},
    {1, "political", ""}, {1, "studentLoan", ""}, {1, "logging", ""}, {1, "pension", ""}, {1, "overseas", ""},
    {1, "medical", ""}, {1, "labour", ""}, {1, "publicTransit", ""}, {1, "under18", ""}, {1, "WITB", ""},
    {1, "renovation", ""}, {1, "homeBuyer", ""},
};

// The topic flags that each province's topics page asks, all at the top level.
constexpr const char* kTopicFlags[] = {
    // AB
    "ABRoyalty", "ABPolitical", "ABStock",
    // BC
    "BCVenture", "BCPolitical", "BCMining", "BCMining1", "BCITC", "BCShare", "BCBasic", "BCLogging",
    "BCTraining1", "BCTraining2",
    // MB
    "MBPolitical", "MBLabour", "MBMineral", "MBPersonal", "MBFamily", "MBEducation", "MBSchool", "MBCoop",
    "MBOdour", "MBTuition", "MBGreen", "MBDevelopment", "MBInvestment", "MBBook", "MBCaregiver",
    // NB
    "NBLowIncome", "NBPolitical", "NBSmallBusiness", "NBCapital",
    // NL
    "NLPolitical", "NLCapital", "NLLowIncome", "NLEquity", "NLRD", "NLResort",
    // NS
    "NSYoungChild", "NSChildrenSport", "NSLowIncome", "NSEquity", "NSPolitical", "NSLabour", "NSGraduate",
    "NSFirefighter", "NSRetention",
    // NT
    "NTCost", "NTPolitical", "NTITC",
    // NU
    "NUYoungChild", "NUCost", "NUPolitical", "NUITC", "NUFirefighter", "NUTraining",
    // ON
    "ONLSIF", "ONSales", "ONShare", "ONPolitical", "ONSelfEmploy", "ONFund", "ONApplication",
    // PE
    "PEYoungChild", "PETeacher", "PELowIncome", "PEPolitical",
    // QC
    "QCTransfer", "QCLogging",
    // SK
    "SKPolitical", "SKGraduate", "SKMineral", "SKLabour", "SKTool", "SKRoyalty", "SKSPP", "SKChild",
    "SKGraduate1", "SKGraduate2", "SKActive",
    // YT
    "YTPolitical", "YTITC", "YTLabour", "YTMining", "YTRD", "YTFirstNation",
};

}  // namespace

// The node is held by pointer, so the address returned stays good while `children` grows;
// init_flags relies on this when it keeps parents across later additions. A name given twice makes
// two nodes.
InterviewFlags* InterviewFlags::addChild(std::string_view name, std::string_view page) {
    auto node = std::make_unique<InterviewFlags>();
    node->flagName = name;
    node->pageName = page;
    node->parent = this;
    children.push_back(std::move(node));
    return children.back().get();
}

// Looks at direct children only and returns the first match; a flag of level 2 or 3 has to be
// asked of its own parent.
InterviewFlags* InterviewFlags::child(std::string_view name) const {
    for (const auto& c : children)
        if (c->flagName == name) return c.get();
    return nullptr;
}

void InterviewFlags::init_flags() {
    // The latest node of each level, with the root at place 0. "Employement" is stored at place 1,
    // and the level 2 rows after it become its children until the next level 1 row replaces it.
    // Nothing is emptied first, so a second call on the same root would add the flags again.
    InterviewFlags* last[4] = {this, nullptr, nullptr, nullptr};
    for (const FlagRow& row : kFederalFlags) last[row.level] = last[row.level - 1]->addChild(row.name, row.page);
    for (const char* name : kTopicFlags) addChild(name);
}

// The three nested loops match the deepest level of the flag table; a fourth level would need
// another loop. The nodes stay in place, so pointers to them remain good, and the root's own two
// marks are left as they are.
void InterviewFlags::clearAll() {
    for (const auto& a : children) {
        a->flag = a->disabled = false;
        for (const auto& b : a->children) {
            b->flag = b->disabled = false;
            for (const auto& c : b->children) c->flag = c->disabled = false;
        }
    }
}

// ----- interview pages -----

namespace {

// The page tables, one page a line, two blanks of indentation a level:
// NAME [FORM] ATTRIBUTES: "Title". "(empty)" is the placeholder of the
// province slot, which has no name and is stored under the key "I4mn40".
constexpr const char* kCommonPages = R"table(
I1mn1 [ID]: "Start"
I1mn2 [ID]: "Introduction"
I2mn1 [ID] S: "Identification"
  I2mn2 C
  I2mn5 [ID] C
  I2mn3 [ID] S
  I2mn6 [T1] S
  I2mn4 B: "Marital Status"
    I2mn41 [APPENDIX] S C
I3mn001 B: "Income and Deductions Topics"
I3mn002 S: "Enter Tax Slips"
I3mn01 C B G: "Employment Topics"
  I3mn7 [APPENDIX] S C
  I3mn1 S M C: "Employment Expenses"
    I3mn2 [T777] F N
  I3mn101 [APPENDIX] S C
  I3mn3 [T1223] S C
  I3mn4 S M C: "Meals and Lodging Expenses"
    I3mn8 [TL2] F N
  I3mn5 [CPT20] S C
  I3mn6 [T1212] S C
I3mn02 S C B G: "Self-employment Topics"
  I3mn021 S M C: "Business/Commission or Professional Activity"
    I3mn022 [T2125] F N
    I3mn023 [T2125] F N
    I3mn024 [T2125] F C N
    I3mn025 [T2125] F C H1 N
    I3mn026 [T2125] F C H1 N
    I3mn027 [T2125] F N
  I3mn031 S M C: "Professional Activity"
    I3mn033 [T2125] F N
    I3mn034 [T2125] F C N
    I3mn035 [T2125] F C H1 N
    I3mn036 [T2125] F C H1 N
    I3mn037 [T2125] F N
  I3mn041 C B G
  I3mn042 S M C: "AgriStability and AgriInvest Programs Farming Activity"
    I3mn0421 F C N
    I3mn0422 F C N
    I3mn0423 F C N
    I3mn0451 F C N
    I3mn0452 F C N
    I3mn0453 F C N
    I3mn0454 F C N
    I3mn0455 F C N
    I3mn0424 F C N
    I3mn0425 F C H1 N
    I3mn0426 F C H1 N
    I3mn0427 F C N
    I3mn0428 F C N
  I3mn044 S M C: "AgriStability and AgriInvest Programs Farming Activity"
    I3mn0441 F C N
    I3mn0442 F C N
    I3mn0443 F C N
    I3mn0449 F C N
    I3mn0450 F C N
    I3mn0461 F C N
    I3mn0462 F C N
    I3mn0463 F C N
    I3mn0464 F C N
    I3mn0465 F C N
    I3mn0444 F C N
    I3mn0445 F C H1 N
    I3mn0446 F C H1 N
    I3mn0447 F C N
    I3mn0448 F C N
  I3mn043 S M C: "Farming Activity"
    I3mn0431 F N
    I3mn0436 F C N
    I3mn0437 F C N
    I3mn0432 F C N
    I3mn0433 F C H1 N
    I3mn0434 F C H1 N
    I3mn0435 F N
  I3mn051 S M C: "Fishing Activity"
    I3mn053 F N
    I3mn054 F C N
    I3mn055 F C H1 N
    I3mn056 F C H1 N
    I3mn057 F N
  I3mn061 [T2038(IND)] S C
I3mn11 S C B G: "Investment Topics"
  I3mn111 C B G: "Capital Gains Topics"
    I3mn110 S M C Q: "Capital Gain Calculation"
      I3mn112 [S3] F N
    I3mn113 [T657] S C
    I3mn114 [T936] S C
    I3mn115 S M C Q: "Capital Gain Calculation"
      I3mn116 [S3] F N
    I3mn117 S M C: "Additional Mutual Funds and Stocks Transactions"
      I3mn118 [S3] F N
    I3mn120 [T2017] S M C
    I3mn121 [T1170] S M C
  I3mn122 [S4] S C
  I3mn123 [S4] S C
  I3mn124 [S4] S C
  I3mn126 [T2038(IND)] S C
  I3mn125 [T1229] S C
  I3mn119 [T936] S C
I3mn21 S M C: "Real Estate Rentals"
  I3mn22 F N
  I3mn221 F C N
  I3mn222 F C N
  I3mn23 F N
I3mn24 S B: "Other Income"
  I3mn25 [T1] S C
  I3mn26 [T2205] S C
  I3mn30 S C: "Multiple Foreign Countries"
    I3mn301 [T2209] C
    I3mn302 M C: "Foreign Income / Federal Foreign Tax Credits"
      I3mn303 [T2209] F N
    I3mn304 M C: "Provincial / Territorial Foreign Tax Credits"
      I3mn305 [T2036] F N
  I3mn27 [APPENDIX] S C
I3mn28 [T1] S G: "Total Income Summary"
I3mn31 S B: "Tax Deduction Topics"
  I3mn311 C B G: "RRSP, RPP, HBP and LLP"
    I3mn313 [S7] S C
    I3mn314 [S7] S C
    I3mn315 [S7] S C
    I3mn316 [S7] S C
    I3mn312 [S7] S C
    I3mn317 [RPP] S C
    I3mn3111 [RC267] S C
    I3mn3112 [RC268] S C
    I3mn3113 [RC269] S C
    I3mn318 [S7] S C G
  I3mn032 [T778] C
  I3mn0321 [T778] S C
  I3mn0322 [T778] S C
  I3mn32 [T778] S C: "Total Child Care Expenses"
    I3mn321 [T778] C
  I3mn322 [T778] S C
  I3mn33 S M C: "Moving Expenses Deduction"
    I3mn331 [T1-M] F N
    I3mn332 [T1-M] F N
  I3mn42 [CARRY] S C
  I3mn34 [T929] S C
  I3mn35 [T2222] S C
  I3mn36 [T5004] S C
  I3mn37 [LOSS] S C
  I3mn38 [ABIL] S C
  I3mn39 [T1A] S C
  I3mn40 [T1] S C
  I3mn43 [T1032] S C
  I3mn41 [APPENDIX] S C
I3mn50 [T1] S G: "Tax Deduction Summary"
I4mn01 S B: "Special Taxes Topics"
  I4mn02 [T691] S C: "Alternative Minimum Tax (AMT)"
    I4mn03 [T691] C
    I4mn04 [T691] C
    I4mn05 [T691] C
  I4mn06 [T1172] S C
  I4mn07 [T1206] S C
I4mn20 S B: "Tax Credit Topics"
  I4mn15 [S1] S C
  I4mn34 [S1] S C
  I4mn16 [S1] S C
  I4mn17 [APPENDIX] S C
  I4mn19 [APPENDIX] S C
  I4mn37 [S6] S C
  I4mn38 [S12] S C
  I4mn39 [S1] S C
  I4mn18 [APPENDIX] S C
  I4mn21 [DONATION] S C
  I4mn211 [DONATION] S C
  I4mn22 [S1] S C
  I4mn25 [WS] S C
  I4mn33 [S11] S C
  I4mn32 [S2] S C
  I4mn26 [T626] S C
  I4mn29 S M C: "Medical Expenses"
    I4mn27 F N
  I4mn31 [T1] S C
  I4mn28 [S1] S C
I4mn1 S M: "Dependants/Children's Fitness Amount/Adopted Children"
  I4mn2 [S5] F N
  I4mn3 [S5] F N
  I4mn7 [S5] F C N
  I4mn8 [S5] F C N
  I4mn10 [S5] F C N
  I4mn11 [S5] F C N
  I4mn12 [S5] F C N
  I4mn9 [S5] F N G
I4mn30 [S1] S G: "Federal Tax Credit Summary"
I4mn35 S C: "Select Province"
I4mn36 S C: "Init Province"
(empty) S C: "Empty"
)table";

// Kept apart from the common pages because they are added last, which puts them behind the
// province slot among the root's children.
constexpr const char* kClosingPages = R"table(
I5mn1 [T1] S: "Tax Paid by Instalments"
I5mn10 [T1] S: "Tax Return Summary"
I6mn1 [T1] S: "Review Tax Return"
I6mn4 [T1] S: "Create Netfile"
I6mn2 [T1] S: "Upload Netfile"
I6mn3 S M: "Thank You"
)table";

// The province page sets in the order of the thirteen codes; each starts with
// its topics page.
constexpr const char* kProvincePages = R"table(
I4mn40AB B: "Alberta Tax and Credits Topics"
  I4mn41AB [AB428] S C
  I4mn42AB [AB428] S C
  I4mn43AB [T89] S C
  I4mn50AB [AB428] S G
I4mn40BC B: "British Columbia Tax and Credits Topics"
  I4mn42BC [BC428] S C
  I4mn43BC [BC428] S C
  I4mn44BC [BC479] S C
  I4mn45BC [BC479] S C
  I4mn46BC [T88] S C
  I4mn53BC [T1249] S C
  I4mn47BC [T1231] S C
  I4mn48BC [APPENDIX] S C
  I4mn49BC [T1014] S C
  I4mn51BC S M C: "British Columbia Training Tax Credit (Employers)"
    I4mn52BC F N
  I4mn50BC [BC428] S G
I4mn40MB B: "Manitoba Tax and Credits Topics"
  I4mn41MB [MB428] S C
  I4mn42MB [MB428] S C
  I4mn43MB [T1241] S C
  I4mn44MB [MB479] S C
  I4mn47MB [MB479] S C
  I4mn45MB [MB479] S C
  I4mn46MB [MB428] S C
  I4mn48MB [MB479] S C
  I4mn49MB [T4164] S C
  I4mn51MB [T1005] S C
  I4mn52MB [MB479] S C
  I4mn53MB [T1256] S C
  I4mn54MB [T1256-1] S C
  I4mn55MB [T1299] S C
  I4mn56MB [MB479] S C
  I4mn50MB [MB428] S C G
I4mn40NB B: "New Brunswick Tax and Credits Topics"
  I4mn41NB [NB428] S C
  I4mn42NB [NB428] S C
  I4mn44NB [NB428] S C
  I4mn43NB [T1258] S C
  I4mn50NB [NB428] S G
I4mn40NL B: "Newfoundland and Labrador Tax and Credits Topics"
  I4mn45NL [ID] S
  I4mn41NL [NL428] S C
  I4mn43NL [NL428] S C
  I4mn44NL [NL428] S C
  I4mn42NL [T1272] S C
  I4mn46NL [T1129] S C
  I4mn47NL [T1297] S C
  I4mn50NL [NL428] S G
I4mn40NS B: "Nova Scotia Tax and Credits Topics"
  I4mn46NS [NS428] S C
  I4mn45NS [NS428] S C
  I4mn41NS [NS428] S C
  I4mn42NS [NS428] S C
  I4mn43NS [NS428] S C
  I4mn44NS [T1285] S C
  I4mn47NS [NS428] S C
  I4mn49NS [NS428] S C
  I4mn48NS [NS428] S C
  I4mn50NS [NS428] S C G
I4mn40NT B: "Northwest Territories Tax and Credits Topics"
  I4mn44NT [ID] S
  I4mn41NT [NT479] S C
  I4mn42NT [NT428] S C
  I4mn43NT [NT428] S C
  I4mn50NT [NT428] S C G
I4mn40NU B: "Nunavut Tax and Credits Topics"
  I4mn44NU [NU428] S C
  I4mn45NU [NU428] S C
  I4mn41NU [NU479] S C
  I4mn42NU [NU479] S C
  I4mn43NU [NU479] S C
  I4mn46NU [T1317] S C
  I4mn50NU [NU428] S C G
I4mn40ON B: "Ontario Tax and Credits Topics"
  I4mn49ON [ON428] S
  I4mn41ON [ON428] S C
  I4mn51ON [ON479] S C
  I4mn42ON [ON479] S C
  I4mn43ON [ON479] S C
  I4mn45ON [T1221] S C
  I4mn46ON [ON479] S C
  I4mn48ON [T1] S C
  I4mn50ON [ON428] S C G
I4mn40PE B: "Prince Edward Island Tax and Credits Topics"
  I4mn44PE [PE428] S C
  I4mn41PE [PE428] S C
  I4mn42PE [PE428] S C
  I4mn43PE [PE428] S C
  I4mn50PE [PE428] S G
I4mn40QC B: "Quebec Tax and Credits Topics"
  I4mn41QC [T1] S C
  I4mn42QC [APPENDIX] S C
I4mn40SK B: "Saskatchewan Tax and Credits Topics"
  I4mn47SK [SK428] S C
  I4mn42SK [SK428] S C
  I4mn43SK [SK428] S C
  I4mn44SK [SK428] S C
  I4mn51SK [SK428] S C
  I4mn49SK [SK479] S C
  I4mn52SK [SK479] S C
  I4mn45SK [SK428] S C
  I4mn48SK [T1284] S C
  I4mn41SK [SK428] S C
  I4mn46SK [T1] S C
  I4mn50SK [SK428] S G
I4mn40YT B: "Yukon Tax and Credits Topics"
  I4mn41YT [YT479] S C
  I4mn42YT [YT479] S C
  I4mn43YT [YT479] S C
  I4mn45YT [T1232] S C
  I4mn46YT [ID] S C
  I4mn50YT [YT428] S C G
)table";

// The key of the slot among the root's children, not a page name: the placeholder's name is empty
// and a linked topics page keeps its own, such as "I4mn40AB". Searching the pages for "I4mn40"
// therefore finds nothing.
constexpr const char* kProvinceSlot = "I4mn40";

struct PageLine {
    int level = 0;
    std::string name, form, title;
    InterviewPages::Attributes attributes;
    // Set for the nameless row, whose `name` stays empty; init_pages then stores the page under
    // the slot's key instead.
    bool placeholder = false;
};

PageLine parseLine(std::string_view line) {
    PageLine p;
    // The line must hold something besides blanks, or the position found is npos and the prefix
    // cannot be removed; buildPages skips blank lines first. Four blanks before "I3mn2" give level
    // 2.
    std::size_t indent = line.find_first_not_of(' ');
    p.level = static_cast<int>(indent / 2);
    line.remove_prefix(indent);
    // The title is cut off before the words are split, so its blanks and capital letters are not
    // read as attributes. In I1mn1 [ID]: "Start" the colon is at 10 and the line is 19 long, so 5
    // characters from 13 are taken. The closing quote must be the last character of the line.
    if (std::size_t q = line.find(": \""); q != std::string_view::npos) {
        p.title = std::string(line.substr(q + 3, line.size() - q - 4));
        line = line.substr(0, q);
    }
    std::size_t start = 0;
    bool first = true;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        std::string_view word = line.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        InterviewPages::Attributes& a = p.attributes;
        if (first) {
            first = false;
            if (word == "(empty)") p.placeholder = true;
            else p.name = std::string(word);
        } else if (word.front() == '[') {
            // Drops the two brackets, so "[T2038(IND)]" gives "T2038(IND)". A form name cannot
            // hold a blank, as the line is split at blanks.
            p.form = std::string(word.substr(1, word.size() - 2));
        } else if (word == "S") a.spousePage = true;
        else if (word == "M") a.multiCopy = true;
        else if (word == "F") a.fixFormIndex = true;
        else if (word == "C") a.condition_show = true;
        else if (word == "B") a.bothTaxPayers = true;
        else if (word == "N") a.noJump = true;
        else if (word == "G") a.dynamic = true;
        else if (word == "Q") a.QJreRun = true;
        else if (word.size() == 2 && word[0] == 'H') {
            a.childForm = true;
            a.childFormNum = word[1] - '0';
        }
    }
    return p;
}

// Builds the pages of a table. A page of level 0 goes below `top` (or into
// the province set that `topOf` chooses for it); deeper pages below the
// nearest page one level up.
template <class TopOf>
void buildPages(const char* table, TopOf topOf) {
    // The latest page of each level, 0 to 3. The common table uses the whole depth, as with
    // I3mn11, I3mn111, I3mn110 and I3mn112, so one more level of indentation would need a larger
    // array and a deeper search in findPage2.
    InterviewPages* last[4] = {};
    std::string_view text = table;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        // Each table opens with a line break right after its opening mark, which gives an empty
        // first line.
        if (line.find_first_not_of(' ') == std::string_view::npos) continue;
        PageLine p = parseLine(line);
        // Null for a page of level 0, which tells `topOf` to choose the place itself. Entries are
        // not emptied between pages, so a row may go only one level deeper than the row before it;
        // a larger jump would take a parent from an earlier branch, or null.
        InterviewPages* parent = p.level == 0 ? nullptr : last[p.level - 1];
        last[p.level] = topOf(p, parent);
    }
}

}  // namespace

InterviewPages* InterviewPages::newPage(std::string_view name, std::string_view form, std::string_view pageTitle,
                                        const Attributes& a, std::string_view key) {
    auto node = std::make_unique<InterviewPages>();
    node->pageName = name;
    node->formName = form;
    node->title = pageTitle;
    node->parent = this;
    node->spousePage = a.spousePage;
    node->multiCopy = a.multiCopy;
    node->fixFormIndex = a.fixFormIndex;
    node->condition_show = a.condition_show;
    node->childForm = a.childForm;
    node->childFormNum = a.childFormNum;
    node->bothTaxPayers = a.bothTaxPayers;
    node->noJump = a.noJump;
    node->dynamic = a.dynamic;
    node->QJreRun = a.QJreRun;
    // Read before the page is added, so it is the page's own place: the first child gets 0.
    // linkProvPages and provinceSlot depend on this number matching the place in `children`.
    node->currIndex = static_cast<int>(children.count());
    InterviewPages* page = node.get();
    // Ownership goes to `owned_`, while `children` gets a plain pointer. A page taken out of
    // `children` therefore lives on as long as the page that made it, which is what lets
    // linkProvPages exchange topics pages.
    owned_.push_back(std::move(node));
    // An empty key means the page is stored under its name; the nameless placeholder needs the
    // explicit one.
    children.setObject(page, std::string(key.empty() ? name : key));
    return page;
}

InterviewPages* InterviewPages::addChild(std::string_view name) { return newPage(name, "", "", {}); }

// Builds the whole page tree and belongs to the root. I2mn1 can be marked only after the common
// table is built, because setShowed has to find it. The province and closing pages come last, so
// the indexes of the common pages, and with them the province slot, do not depend on them.
void InterviewPages::init_pages() {
    buildPages(kCommonPages, [this](const PageLine& p, InterviewPages* parent) {
        InterviewPages* above = parent ? parent : this;
        return above->newPage(p.name, p.form, p.title, p.attributes, p.placeholder ? kProvinceSlot : "");
    });
    currPage = "I1mn1";
    setShowed("I2mn1");
    init_province();
}

// Matches by position: the sets stand in the order of the codes in `provinces`, so "AB", the
// first, gives ABPages. A change to that list has to be made here in the same order, and it must
// not outgrow this array. An unknown code gives null.
MutableOrderedDictionary<InterviewPages>* InterviewPages::provincePages(std::string_view code) {
    MutableOrderedDictionary<InterviewPages>* sets[] = {&ABPages, &BCPages, &MBPages, &NBPages, &NLPages,
                                                        &NSPages, &NTPages, &NUPages, &ONPages, &PEPages,
                                                        &QCPages, &SKPages, &YTPages};
    for (std::size_t i = 0; i < provinces.size(); ++i)
        if (code == provinces[i].code) return sets[i];
    return nullptr;
}

void InterviewPages::init_province() {
    buildPages(kProvincePages, [this](const PageLine& p, InterviewPages* parent) {
        // Deeper province pages are ordinary children of their topics page, so linking that one
        // page brings them all into the tree.
        if (parent) return parent->newPage(p.name, p.form, p.title, p.attributes);
        // A topics page: made by the root, kept in its province's set, not
        // among the root's children until its province is linked.
        auto node = std::make_unique<InterviewPages>();
        node->pageName = p.name;
        node->title = p.title;
        // Name, title and this one attribute are what a topics page takes from its row, enough for
        // the present rows; a form or another attribute added to such a row would not reach the
        // page. currIndex gets its place when the province is linked.
        node->bothTaxPayers = p.attributes.bothTaxPayers;
        node->parent = this;
        InterviewPages* page = node.get();
        owned_.push_back(std::move(node));
        // The last two letters of the name choose the set, so "I4mn40AB" goes into ABPages. The
        // result is used without a test: a topics page has to end in a code that provincePages
        // knows.
        provincePages(p.name.substr(p.name.size() - 2))->setObject(page, p.name);
        return page;
    });
    // These rows go straight below the root whatever their indentation, as the parent offered is
    // not used.
    buildPages(kClosingPages, [this](const PageLine& p, InterviewPages*) {
        return newPage(p.name, p.form, p.title, p.attributes);
    });
    addGoPages();
}

// Gives a form the one page to open for it, even where several pages show the form: T2125 leads to
// I3mn022, though I3mn023 and others show it too. The pages named here carry F and stand below a
// page that carries M. The names are not checked against the tree, and I4mn52BC can be found by
// findPage2 only while the BC pages are linked.
void InterviewPages::addGoPages() {
    static constexpr const char* kGo[][2] = {
        {"S5", "I4mn2"},       {"T1274", "I3mn0443"}, {"T776", "I3mn22"},    {"T777", "I3mn2"},
        {"T2042", "I3mn0431"}, {"T1-M", "I3mn331"},   {"TL2", "I3mn8"},      {"T2121", "I3mn053"},
        {"T2209", "I3mn303"},  {"T2125", "I3mn022"},  {"S3", "I3mn112"},     {"T2036", "I3mn305"},
        {"T1163", "I3mn0421"}, {"S3A", "I3mn118"},    {"MEDICAL", "I4mn27"}, {"T1164", "I3mn0423"},
        {"T1273", "I3mn0441"}, {"T1014WS", "I4mn52BC"},
    };
    for (const auto& [form, page] : kGo) goPageName[form] = page;
}

// Takes the mark off this page and the pages below it, including the one init_pages put on I2mn1.
// It follows `children`, so province sets that are not linked are not visited.
void InterviewPages::clearAll() {
    showed = false;
    for (InterviewPages* c : children) c->clearAll();
}

// Puts a province's topics page, with the pages below it, at a place among the root's children. An
// unknown code, an empty set or a place outside the list gives false and changes nothing. One page
// leaves and one enters at the same place, so the siblings' currIndex values stay right.
bool InterviewPages::linkProvPages(std::string_view code, int position) {
    MutableOrderedDictionary<InterviewPages>* set = provincePages(code);
    if (!set || set->count() == 0 || position < 0 || static_cast<std::size_t>(position) >= children.count())
        return false;
    // The page leaves before the new one enters because, at the province slot, both use the same
    // key. It is not destroyed: the root still owns it, and a topics page also stays in its
    // province's set, ready to be linked again.
    children.removeObjectAtIndex(static_cast<std::size_t>(position));
    InterviewPages* topics = set->objectAtIndex(0);
    children.setObject(topics, kProvinceSlot, static_cast<std::size_t>(position));
    topics->currIndex = position;
    return true;
}

// The slot is the place right behind I4mn36, whether it holds the placeholder or a linked
// province. With the present table I4mn36 has index 18, so the answer is 19. The two rows must
// stay neighbours in the common table. The -1 given without that page is refused by linkProvPages.
int InterviewPages::provinceSlot() const {
    for (InterviewPages* page : children)
        if (page->pageName == "I4mn36") return page->currIndex + 1;
    return -1;
}

namespace {
// The step is kept in a function so that it exists by the time of the first call, even one made
// while other globals are being constructed. There is one for the whole program, and setting
// another replaces it.
std::function<std::string(InterviewPages&, std::string_view)>& nextPageStep() {
    static std::function<std::string(InterviewPages&, std::string_view)> step;
    return step;
}
}  // namespace

void setNextPageHandler(std::function<std::string(InterviewPages&, std::string_view)> step) {
    nextPageStep() = std::move(step);
}

// Gives an empty name while no step is set, so a caller has to be ready for one.
std::string nextPageOf(InterviewPages& root, std::string_view name) {
    return nextPageStep() ? nextPageStep()(root, name) : std::string();
}

// Goes depth first and compares a page before the pages below it, so the first match in table
// order wins. `levels` counts the generations still allowed: from the root with 4, I3mn112 is met
// on the last one.
static InterviewPages* findBelow(InterviewPages* node, std::string_view name, int levels) {
    if (levels == 0) return nullptr;
    for (InterviewPages* c : node->children) {
        if (c->pageName == name) return c;
        if (InterviewPages* p = findBelow(c, name, levels - 1)) return p;
    }
    return nullptr;
}

// An empty name is refused first, since the province placeholder has an empty name and would
// otherwise match. The depth of 4 covers table levels 0 to 3 when the search starts at the root.
InterviewPages* InterviewPages::findPage2(std::string_view name) {
    return name.empty() ? nullptr : findBelow(this, name, 4);
}

bool InterviewPages::setShowed(std::string_view name) {
    InterviewPages* page = findPage2(name);
    if (!page) return false;
    page->showed = true;
    return true;
}

// False stands both for a page not yet shown and for one not in the tree, such as a page of a
// province that is not linked; the result of setShowed tells whether a page exists.
bool InterviewPages::getShowed(std::string_view name) {
    InterviewPages* page = findPage2(name);
    return page && page->showed;
}

}  // namespace qm
