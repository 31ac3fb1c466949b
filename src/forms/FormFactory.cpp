/*
 * Creates a form type object from its name and gives out the list of names that can be asked for.
 * A request looks the name up in a constant table of creating functions and calls the one it
 * finds, so no form type is built before it is asked for, and an unknown name gives a null
 * pointer. The list and the table are kept separately but hold the same 176 names in the same
 * order. Nothing here compares them, so a form that is added, renamed or removed has to be changed
 * in both.
 */
#include "forms/FormFactory.h"

#include <unordered_map>

#include "forms/federal/FormABIL.h"
#include "forms/federal/FormAPPENDIX.h"
#include "forms/federal/FormBLANK.h"
#include "forms/federal/FormCARRY.h"
#include "forms/federal/FormCPT20.h"
#include "forms/federal/FormDONATION.h"
#include "forms/federal/FormField.h"
#include "forms/federal/FormGST370.h"
#include "forms/federal/FormID.h"
#include "forms/federal/FormLOSS.h"
#include "forms/federal/FormMEDICAL.h"
#include "forms/federal/FormRC267.h"
#include "forms/federal/FormRC268.h"
#include "forms/federal/FormRC269.h"
#include "forms/federal/FormRC71.h"
#include "forms/federal/FormRPP.h"
#include "forms/federal/FormS1.h"
#include "forms/federal/FormS10.h"
#include "forms/federal/FormS11.h"
#include "forms/federal/FormS12.h"
#include "forms/federal/FormS2.h"
#include "forms/federal/FormS3.h"
#include "forms/federal/FormS3A.h"
#include "forms/federal/FormS4.h"
#include "forms/federal/FormS5.h"
#include "forms/federal/FormS6.h"
#include "forms/federal/FormS7.h"
#include "forms/federal/FormS8.h"
#include "forms/federal/FormS9.h"
#include "forms/federal/FormSUM.h"
#include "forms/federal/FormSfield.h"
#include "forms/federal/FormT1.h"
#include "forms/federal/FormT1032.h"
#include "forms/federal/FormT1043.h"
#include "forms/federal/FormT1170.h"
#include "forms/federal/FormT1172.h"
#include "forms/federal/FormT1206.h"
#include "forms/federal/FormT1212.h"
#include "forms/federal/FormT1223.h"
#include "forms/federal/FormT1229.h"
#include "forms/federal/FormT1A.h"
#include "forms/federal/FormT1_DD.h"
#include "forms/federal/FormT1_M.h"
#include "forms/federal/FormT2017.h"
#include "forms/federal/FormT2036.h"
#include "forms/federal/FormT2038_IND_.h"
#include "forms/federal/FormT2204.h"
#include "forms/federal/FormT2205.h"
#include "forms/federal/FormT2209.h"
#include "forms/federal/FormT2222.h"
#include "forms/federal/FormT626.h"
#include "forms/federal/FormT657.h"
#include "forms/federal/FormT691.h"
#include "forms/federal/FormT746.h"
#include "forms/federal/FormT777.h"
#include "forms/federal/FormT778.h"
#include "forms/federal/FormT929.h"
#include "forms/federal/FormT936.h"
#include "forms/federal/FormTL2.h"
#include "forms/federal/FormWS.h"
#include "forms/federal/FormX12.h"
#include "forms/provincial/FormAB428.h"
#include "forms/provincial/FormAB_S11_.h"
#include "forms/provincial/FormAB_S2_.h"
#include "forms/provincial/FormAB_WS_.h"
#include "forms/provincial/FormBC428.h"
#include "forms/provincial/FormBC479.h"
#include "forms/provincial/FormBC_S11_.h"
#include "forms/provincial/FormBC_S2_.h"
#include "forms/provincial/FormBC_WS_.h"
#include "forms/provincial/FormMB428.h"
#include "forms/provincial/FormMB479.h"
#include "forms/provincial/FormMB_S11_.h"
#include "forms/provincial/FormMB_S2_.h"
#include "forms/provincial/FormMB_WS_.h"
#include "forms/provincial/FormNB428.h"
#include "forms/provincial/FormNB_S11_.h"
#include "forms/provincial/FormNB_S2_.h"
#include "forms/provincial/FormNB_WS_.h"
#include "forms/provincial/FormNL428.h"
#include "forms/provincial/FormNL_S11_.h"
#include "forms/provincial/FormNL_S2_.h"
#include "forms/provincial/FormNL_WS_.h"
#include "forms/provincial/FormNS428.h"
#include "forms/provincial/FormNS_S11_.h"
#include "forms/provincial/FormNS_S2_.h"
#include "forms/provincial/FormNS_WS_.h"
#include "forms/provincial/FormNT428.h"
#include "forms/provincial/FormNT479.h"
#include "forms/provincial/FormNT_S11_.h"
#include "forms/provincial/FormNT_S2_.h"
#include "forms/provincial/FormNT_WS_.h"
#include "forms/provincial/FormNU428.h"
#include "forms/provincial/FormNU479.h"
#include "forms/provincial/FormNU_S11_.h"
#include "forms/provincial/FormNU_S2_.h"
#include "forms/provincial/FormNU_WS_.h"
#include "forms/provincial/FormON428.h"
#include "forms/provincial/FormON479.h"
#include "forms/provincial/FormON_S11_.h"
#include "forms/provincial/FormON_S2_.h"
#include "forms/provincial/FormON_WS_.h"
#include "forms/provincial/FormPE428.h"
#include "forms/provincial/FormPE_S11_.h"
#include "forms/provincial/FormPE_S2_.h"
#include "forms/provincial/FormPE_WS_.h"
#include "forms/provincial/FormSK428.h"
#include "forms/provincial/FormSK479.h"
#include "forms/provincial/FormSK_S11_.h"
#include "forms/provincial/FormSK_S2_.h"
#include "forms/provincial/FormSK_WS_.h"
#include "forms/provincial/FormT1005.h"
#include "forms/provincial/FormT1014.h"
#include "forms/provincial/FormT1014_1.h"
#include "forms/provincial/FormT1014_1WS.h"
#include "forms/provincial/FormT1129.h"
#include "forms/provincial/FormT1221.h"
#include "forms/provincial/FormT1231.h"
#include "forms/provincial/FormT1232.h"
#include "forms/provincial/FormT1237.h"
#include "forms/provincial/FormT1241.h"
#include "forms/provincial/FormT1249.h"
#include "forms/provincial/FormT1256.h"
#include "forms/provincial/FormT1256_1.h"
#include "forms/provincial/FormT1258.h"
#include "forms/provincial/FormT1272.h"
#include "forms/provincial/FormT1284.h"
#include "forms/provincial/FormT1285.h"
#include "forms/provincial/FormT1297.h"
#include "forms/provincial/FormT1299.h"
#include "forms/provincial/FormT1317.h"
#include "forms/provincial/FormT4164.h"
#include "forms/provincial/FormT88.h"
#include "forms/provincial/FormT89.h"
#include "forms/provincial/FormYT428.h"
#include "forms/provincial/FormYT432.h"
#include "forms/provincial/FormYT479.h"
#include "forms/provincial/FormYT_S11_.h"
#include "forms/provincial/FormYT_S2_.h"
#include "forms/provincial/FormYT_WS_.h"
#include "forms/slips/FormRC210.h"
#include "forms/slips/FormRC62.h"
#include "forms/slips/FormRL_1.h"
#include "forms/slips/FormT101.h"
#include "forms/slips/FormT2202A.h"
#include "forms/slips/FormT3.h"
#include "forms/slips/FormT4.h"
#include "forms/slips/FormT4A.h"
#include "forms/slips/FormT4A_OAS_.h"
#include "forms/slips/FormT4A_P_.h"
#include "forms/slips/FormT4A_RCA.h"
#include "forms/slips/FormT4E.h"
#include "forms/slips/FormT4F.h"
#include "forms/slips/FormT4PS.h"
#include "forms/slips/FormT4RIF.h"
#include "forms/slips/FormT4RSP.h"
#include "forms/slips/FormT5.h"
#include "forms/slips/FormT5003.h"
#include "forms/slips/FormT5004.h"
#include "forms/slips/FormT5007.h"
#include "forms/slips/FormT5008.h"
#include "forms/slips/FormT5013.h"
#include "forms/slips/FormT5013A.h"
#include "forms/statements/FormMotor.h"
#include "forms/statements/FormT1139.h"
#include "forms/statements/FormT1163.h"
#include "forms/statements/FormT1164.h"
#include "forms/statements/FormT1175.h"
#include "forms/statements/FormT1273.h"
#include "forms/statements/FormT1274.h"
#include "forms/statements/FormT2032.h"
#include "forms/statements/FormT2042.h"
#include "forms/statements/FormT2121.h"
#include "forms/statements/FormT2124.h"
#include "forms/statements/FormT2125.h"
#include "forms/statements/FormT776.h"

namespace qm {

// Listing creates nothing: a caller that wants the objects passes the names on to
// makeFormTypeNamed. The two sides fail differently when they don't agree. A name listed here
// without a row in makers comes back from there as a null pointer, while a row there without a
// name here can still be created by name but is passed over by whatever walks this list.
const std::vector<std::string>& allFormNames() {
    // Built at the first call rather than at program start, so code running during static
    // initialisation elsewhere can already use it; the language lets one thread build it while
    // others wait. Positions count from 0 in reading order, eight names to a line: "BLANK" is 0,
    // "S4" is 8, "AB428" is 17 and "X12" is 175. The order is not sorted ("T4" stands before
    // "T3"), so a binary search would miss names, and inserting a name shifts the position of
    // those after it. A name entered twice would stay in the list twice.
    static const std::vector<std::string> names = {
        "BLANK", "ID", "T1", "WS", "S1", "S2", "S3", "S3A",
        "S4", "S5", "S6", "S7", "S8", "S9", "S10", "S11",
        "S12", "AB428", "AB(WS)", "AB(S2)", "AB(S11)", "BC428", "BC479", "BC(WS)",
        "BC(S2)", "BC(S11)", "MB428", "MB479", "MB(WS)", "MB(S2)", "MB(S11)", "NB428",
        "NB(WS)", "NB(S2)", "NB(S11)", "NL428", "NL(WS)", "NL(S2)", "NL(S11)", "NS428",
        "NS(WS)", "NS(S2)", "NS(S11)", "NT428", "NT479", "NT(WS)", "NT(S2)", "NT(S11)",
        "NU428", "NU479", "NU(WS)", "NU(S2)", "NU(S11)", "ON428", "ON479", "ON(WS)",
        "ON(S2)", "ON(S11)", "PE428", "PE(WS)", "PE(S2)", "PE(S11)", "SK428", "SK479",
        "SK(WS)", "SK(S2)", "SK(S11)", "YT428", "YT479", "YT432", "YT(WS)", "YT(S2)",
        "YT(S11)", "ABIL", "APPENDIX", "CARRY", "DONATION", "LOSS", "MEDICAL", "RPP",
        "CPT20", "GST370", "RC210", "RC267", "RC268", "RC269", "RC62", "RC71",
        "RL-1", "SUM", "T101", "T2202A", "T4", "T3", "T4A", "T4A(OAS)",
        "T4A(P)", "T4A-RCA", "T4E", "T4F", "T4PS", "T4RIF", "T4RSP", "T5",
        "T5003", "T5007", "T5008", "T5013", "T5013A", "T1005", "T1014", "T1014-1",
        "T1014WS", "T1032", "T1043", "T1129", "T1139", "T1163", "T1164", "T1170",
        "T1172", "T1175", "T1206", "T1212", "T1221", "T1223", "T1229", "T1231",
        "T1232", "T1237", "T1241", "T1249", "T1256", "T1256-1", "T1258", "T1272",
        "T1273", "T1274", "T1284", "T1285", "T1297", "T1299", "T1317", "T1A",
        "T1-DD", "T1-M", "T2017", "T2032", "T2036", "T2038(IND)", "T2042", "T2121",
        "T2124", "T2125", "T2204", "T2205", "T2209", "T2222", "T4164", "T5004",
        "T626", "T657", "T691", "T746", "T776", "T777", "T778", "T88",
        "T89", "T929", "T936", "TL2", "MOTOR", "Field", "Sfield", "X12",
    };
    // The vector is static, so the reference stays valid until the program ends, and callers may
    // keep it or views into its strings. It is constant: a caller that wants another order or a
    // selection has to make its own copy.
    return names;
}

namespace {

using MakeFn = std::unique_ptr<FormBase> (*)();

// Holds addresses of functions, not form types, so filling the table constructs no form. The keys
// are views and own no characters, which works because each one points to a string literal that
// lives as long as the program; a key made from a temporary std::string would be left pointing to
// freed memory. With views as keys, a search needs no std::string to be built from the name asked
// for.
const std::unordered_map<std::string_view, MakeFn>& makers() {
    // Each row names one instance of makeFormType, and all of them share the signature MakeFn
    // because they hand their object over as a FormBase. Class names follow the form names, with
    // parentheses and hyphens turned into underscores and an "s" added: "AB(WS)" gives FormAB_WS_s
    // and "T4A-RCA" gives FormT4A_RCAs. Two rows depart from this: "T1014WS" makes FormT1014_1WSs
    // and "MOTOR" makes FormMotors. A new row also needs its header included above. The compiler
    // checks that the class exists, not that it belongs to the name beside it, and of two rows
    // with the same name just one would be kept, without a message.
    static const std::unordered_map<std::string_view, MakeFn> table = {
        {"BLANK", &makeFormType<FormBLANKs>},
        {"ID", &makeFormType<FormIDs>},
        {"T1", &makeFormType<FormT1s>},
        {"WS", &makeFormType<FormWSs>},
        {"S1", &makeFormType<FormS1s>},
        {"S2", &makeFormType<FormS2s>},
        {"S3", &makeFormType<FormS3s>},
        {"S3A", &makeFormType<FormS3As>},
        {"S4", &makeFormType<FormS4s>},
        {"S5", &makeFormType<FormS5s>},
        {"S6", &makeFormType<FormS6s>},
        {"S7", &makeFormType<FormS7s>},
        {"S8", &makeFormType<FormS8s>},
        {"S9", &makeFormType<FormS9s>},
        {"S10", &makeFormType<FormS10s>},
        {"S11", &makeFormType<FormS11s>},
        {"S12", &makeFormType<FormS12s>},
        {"AB428", &makeFormType<FormAB428s>},
        {"AB(WS)", &makeFormType<FormAB_WS_s>},
        {"AB(S2)", &makeFormType<FormAB_S2_s>},
        {"AB(S11)", &makeFormType<FormAB_S11_s>},
        {"BC428", &makeFormType<FormBC428s>},
        {"BC479", &makeFormType<FormBC479s>},
        {"BC(WS)", &makeFormType<FormBC_WS_s>},
        {"BC(S2)", &makeFormType<FormBC_S2_s>},
        {"BC(S11)", &makeFormType<FormBC_S11_s>},
        {"MB428", &makeFormType<FormMB428s>},
        {"MB479", &makeFormType<FormMB479s>},
        {"MB(WS)", &makeFormType<FormMB_WS_s>},
        {"MB(S2)", &makeFormType<FormMB_S2_s>},
        {"MB(S11)", &makeFormType<FormMB_S11_s>},
        {"NB428", &makeFormType<FormNB428s>},
        {"NB(WS)", &makeFormType<FormNB_WS_s>},
        {"NB(S2)", &makeFormType<FormNB_S2_s>},
        {"NB(S11)", &makeFormType<FormNB_S11_s>},
        {"NL428", &makeFormType<FormNL428s>},
        {"NL(WS)", &makeFormType<FormNL_WS_s>},
        {"NL(S2)", &makeFormType<FormNL_S2_s>},
        {"NL(S11)", &makeFormType<FormNL_S11_s>},
        {"NS428", &makeFormType<FormNS428s>},
        {"NS(WS)", &makeFormType<FormNS_WS_s>},
        {"NS(S2)", &makeFormType<FormNS_S2_s>},
        {"NS(S11)", &makeFormType<FormNS_S11_s>},
        {"NT428", &makeFormType<FormNT428s>},
        {"NT479", &makeFormType<FormNT479s>},
        {"NT(WS)", &makeFormType<FormNT_WS_s>},
        {"NT(S2)", &makeFormType<FormNT_S2_s>},
        {"NT(S11)", &makeFormType<FormNT_S11_s>},
        {"NU428", &makeFormType<FormNU428s>},
        {"NU479", &makeFormType<FormNU479s>},
        {"NU(WS)", &makeFormType<FormNU_WS_s>},
        {"NU(S2)", &makeFormType<FormNU_S2_s>},
        {"NU(S11)", &makeFormType<FormNU_S11_s>},
        {"ON428", &makeFormType<FormON428s>},
        {"ON479", &makeFormType<FormON479s>},
        {"ON(WS)", &makeFormType<FormON_WS_s>},
        {"ON(S2)", &makeFormType<FormON_S2_s>},
        {"ON(S11)", &makeFormType<FormON_S11_s>},
        {"PE428", &makeFormType<FormPE428s>},
        {"PE(WS)", &makeFormType<FormPE_WS_s>},
        {"PE(S2)", &makeFormType<FormPE_S2_s>},
        {"PE(S11)", &makeFormType<FormPE_S11_s>},
        {"SK428", &makeFormType<FormSK428s>},
        {"SK479", &makeFormType<FormSK479s>},
        {"SK(WS)", &makeFormType<FormSK_WS_s>},
        {"SK(S2)", &makeFormType<FormSK_S2_s>},
        {"SK(S11)", &makeFormType<FormSK_S11_s>},
        {"YT428", &makeFormType<FormYT428s>},
        {"YT479", &makeFormType<FormYT479s>},
        {"YT432", &makeFormType<FormYT432s>},
        {"YT(WS)", &makeFormType<FormYT_WS_s>},
        {"YT(S2)", &makeFormType<FormYT_S2_s>},
        {"YT(S11)", &makeFormType<FormYT_S11_s>},
        {"ABIL", &makeFormType<FormABILs>},
        {"APPENDIX", &makeFormType<FormAPPENDIXs>},
        {"CARRY", &makeFormType<FormCARRYs>},
        {"DONATION", &makeFormType<FormDONATIONs>},
        {"LOSS", &makeFormType<FormLOSSs>},
        {"MEDICAL", &makeFormType<FormMEDICALs>},
        {"RPP", &makeFormType<FormRPPs>},
        {"CPT20", &makeFormType<FormCPT20s>},
        {"GST370", &makeFormType<FormGST370s>},
        {"RC210", &makeFormType<FormRC210s>},
        {"RC267", &makeFormType<FormRC267s>},
        {"RC268", &makeFormType<FormRC268s>},
        {"RC269", &makeFormType<FormRC269s>},
        {"RC62", &makeFormType<FormRC62s>},
        {"RC71", &makeFormType<FormRC71s>},
        {"RL-1", &makeFormType<FormRL_1s>},
        {"SUM", &makeFormType<FormSUMs>},
        {"T101", &makeFormType<FormT101s>},
        {"T2202A", &makeFormType<FormT2202As>},
        {"T4", &makeFormType<FormT4s>},
        {"T3", &makeFormType<FormT3s>},
        {"T4A", &makeFormType<FormT4As>},
        {"T4A(OAS)", &makeFormType<FormT4A_OAS_s>},
        {"T4A(P)", &makeFormType<FormT4A_P_s>},
        {"T4A-RCA", &makeFormType<FormT4A_RCAs>},
        {"T4E", &makeFormType<FormT4Es>},
        {"T4F", &makeFormType<FormT4Fs>},
        {"T4PS", &makeFormType<FormT4PSs>},
        {"T4RIF", &makeFormType<FormT4RIFs>},
        {"T4RSP", &makeFormType<FormT4RSPs>},
        {"T5", &makeFormType<FormT5s>},
        {"T5003", &makeFormType<FormT5003s>},
        {"T5007", &makeFormType<FormT5007s>},
        {"T5008", &makeFormType<FormT5008s>},
        {"T5013", &makeFormType<FormT5013s>},
        {"T5013A", &makeFormType<FormT5013As>},
        {"T1005", &makeFormType<FormT1005s>},
        {"T1014", &makeFormType<FormT1014s>},
        {"T1014-1", &makeFormType<FormT1014_1s>},
        {"T1014WS", &makeFormType<FormT1014_1WSs>},
        {"T1032", &makeFormType<FormT1032s>},
        {"T1043", &makeFormType<FormT1043s>},
        {"T1129", &makeFormType<FormT1129s>},
        {"T1139", &makeFormType<FormT1139s>},
        {"T1163", &makeFormType<FormT1163s>},
        {"T1164", &makeFormType<FormT1164s>},
        {"T1170", &makeFormType<FormT1170s>},
        {"T1172", &makeFormType<FormT1172s>},
        {"T1175", &makeFormType<FormT1175s>},
        {"T1206", &makeFormType<FormT1206s>},
        {"T1212", &makeFormType<FormT1212s>},
        {"T1221", &makeFormType<FormT1221s>},
        {"T1223", &makeFormType<FormT1223s>},
        {"T1229", &makeFormType<FormT1229s>},
        {"T1231", &makeFormType<FormT1231s>},
        {"T1232", &makeFormType<FormT1232s>},
        {"T1237", &makeFormType<FormT1237s>},
        {"T1241", &makeFormType<FormT1241s>},
        {"T1249", &makeFormType<FormT1249s>},
        {"T1256", &makeFormType<FormT1256s>},
        {"T1256-1", &makeFormType<FormT1256_1s>},
        {"T1258", &makeFormType<FormT1258s>},
        {"T1272", &makeFormType<FormT1272s>},
        {"T1273", &makeFormType<FormT1273s>},
        {"T1274", &makeFormType<FormT1274s>},
        {"T1284", &makeFormType<FormT1284s>},
        {"T1285", &makeFormType<FormT1285s>},
        {"T1297", &makeFormType<FormT1297s>},
        {"T1299", &makeFormType<FormT1299s>},
        {"T1317", &makeFormType<FormT1317s>},
        {"T1A", &makeFormType<FormT1As>},
        {"T1-DD", &makeFormType<FormT1_DDs>},
        {"T1-M", &makeFormType<FormT1_Ms>},
        {"T2017", &makeFormType<FormT2017s>},
        {"T2032", &makeFormType<FormT2032s>},
        {"T2036", &makeFormType<FormT2036s>},
        {"T2038(IND)", &makeFormType<FormT2038_IND_s>},
        {"T2042", &makeFormType<FormT2042s>},
        {"T2121", &makeFormType<FormT2121s>},
        {"T2124", &makeFormType<FormT2124s>},
        {"T2125", &makeFormType<FormT2125s>},
        {"T2204", &makeFormType<FormT2204s>},
        {"T2205", &makeFormType<FormT2205s>},
        {"T2209", &makeFormType<FormT2209s>},
        {"T2222", &makeFormType<FormT2222s>},
        {"T4164", &makeFormType<FormT4164s>},
        {"T5004", &makeFormType<FormT5004s>},
        {"T626", &makeFormType<FormT626s>},
        {"T657", &makeFormType<FormT657s>},
        {"T691", &makeFormType<FormT691s>},
        {"T746", &makeFormType<FormT746s>},
        {"T776", &makeFormType<FormT776s>},
        {"T777", &makeFormType<FormT777s>},
        {"T778", &makeFormType<FormT778s>},
        {"T88", &makeFormType<FormT88s>},
        {"T89", &makeFormType<FormT89s>},
        {"T929", &makeFormType<FormT929s>},
        {"T936", &makeFormType<FormT936s>},
        {"TL2", &makeFormType<FormTL2s>},
        {"MOTOR", &makeFormType<FormMotors>},
        {"Field", &makeFormType<FormFields>},
        {"Sfield", &makeFormType<FormSfields>},
        {"X12", &makeFormType<FormX12s>},
    };
    // The map is hashed, so the order of the rows has no effect on a lookup; keeping it the same
    // as in allFormNames just makes the two easy to compare. Walking this map would give the names
    // in no fixed order, so code that needs an order has to use the list.
    return table;
}

}  // namespace

// The caller becomes the sole owner of the result: no pointer to it is kept here, and the object
// ends with the caller's unique_ptr unless ownership is passed on. The creating function is called
// again on each request, even for a name asked for before. Callers have to test for null before
// use, since an unknown name is reported in no other way. The table itself is local to this file,
// so other code reaches it through this function.
std::unique_ptr<FormBase> makeFormTypeNamed(std::string_view name) {
    // The match is exact in case, punctuation and blanks, and nothing is trimmed: "AB(S2)" is
    // found, while "ab(s2)", "AB S2" and "AB(S2) " are not. Capitals are not uniform either:
    // "MOTOR" is in capitals, but "Field" and "Sfield" are not. An empty name matches no row. The
    // characters behind `name` are needed only during the search, so a view of a temporary string
    // is enough.
    auto it = makers().find(name);
    // The end test must come first, because end() has no row whose function could be called. "T4"
    // finds the row of FormT4s, and the brackets after `second` call that row's function and pass
    // its result straight out. "T6" has no row, so the nullptr becomes an empty unique_ptr.
    return it == makers().end() ? nullptr : it->second();
}

}  // namespace qm
