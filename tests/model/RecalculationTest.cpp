// Push recalculation along the declared links, and the source readers.
#include <gtest/gtest.h>

#include "model/LifeCycle.h"
#include "support/TestForms.h"

using namespace qm;
using namespace qmtest;

namespace {
class Recalc : public ::testing::Test {
protected:
    TestModel model;
};
}  // namespace

TEST_F(Recalc, ChangesPushDepthFirstAcrossForms) {
    model.f("TA", "a")->setFieldValue("100");
    model.f("TA", "b")->setFieldValue("23.456");
    EXPECT_EQ(model.f("TA", "sum")->dispValue(), "123.46");
    EXPECT_EQ(model.f("ON428", "tax")->dispValue(), "12.35");  // recalculated from the rounded sum
    EXPECT_TRUE(modelFaults().empty());
}

TEST_F(Recalc, DeferredPushesRecalculateEachDestinationOnceFromTheFinalValues) {
    currProvince = "ON";
    model.addCopy("TM");
    beginDeferredPush();
    model.f("TA", "a")->setFieldValue("100");
    model.f("TA", "b")->setFieldValue("23.456");
    model.f("TA", "a")->setFieldValue("200");
    model.f("TM", "own", 1)->setFieldValue("5");
    calcCount = 0;
    EXPECT_EQ(model.f("TA", "sum")->dispValue(), "");  // nothing pushed yet
    endDeferredPush();
    EXPECT_EQ(calcCount, 1);  // sum has two changed sources but is recalculated once
    EXPECT_EQ(model.f("TA", "sum")->dispValue(), "223.46");
    EXPECT_EQ(model.f("ON428", "tax")->dispValue(), "22.35");  // the chain goes on from the new sum
    EXPECT_EQ(model.f("TM", "dest", 0)->dispValue(), "200.00");
    EXPECT_EQ(model.f("TM", "dest", 1)->dispValue(), "205.00");
    // Pushes are immediate again afterwards.
    model.f("TA", "b")->setFieldValue("0");
    EXPECT_EQ(model.f("TA", "sum")->dispValue(), "200.00");
    EXPECT_EQ(model.f("ON428", "tax")->dispValue(), "20.00");
    EXPECT_TRUE(modelFaults().empty());
}

TEST_F(Recalc, DeferredPushesRecalculateAFieldAfterTheSourcesItWaitsOn) {
    // A change of a lists net before sum, and net reads sum as well: net waits
    // until sum is recalculated, and is recalculated once, from the new sum.
    model.f("TA", "b")->setFieldValue("30");
    beginDeferredPush();
    model.f("TA", "a")->setFieldValue("100");
    netCount = 0;
    calcCount = 0;
    endDeferredPush();
    EXPECT_EQ(calcCount, 1);
    EXPECT_EQ(netCount, 1);
    EXPECT_EQ(model.f("TA", "net")->dispValue(), "30.00");
    // Immediate pushes reach the same values.
    model.f("TA", "a")->setFieldValue("50");
    EXPECT_EQ(model.f("TA", "sum")->dispValue(), "80.00");
    EXPECT_EQ(model.f("TA", "net")->dispValue(), "30.00");
    EXPECT_TRUE(modelFaults().empty());
}

TEST_F(Recalc, AnUnchangedValueDoesNotPush) {
    model.f("TA", "a")->setFieldValue("1000");
    calcCount = 0;
    model.f("TA", "a")->setFieldValue("1,000");
    model.f("TA", "a")->setFieldValue("1000.001");
    EXPECT_EQ(calcCount, 0);
    model.f("TA", "a")->noAutoClear = true;
    model.f("TA", "a")->setFieldValue("1000");
    EXPECT_EQ(calcCount, 1);
}

TEST_F(Recalc, ProvincialFormsOfOtherProvincesAreSkipped) {
    currProvince = "ON";
    model.f("TA", "a")->setFieldValue("500");
    EXPECT_EQ(model.f("ON428", "tax")->dispValue(), "50.00");
    EXPECT_EQ(model.f("AB428", "tax")->dispValue(), "");
    // While clearing, a visited province is recalculated.
    thisWorkBook->VisitedProvince.insert("AB");
    clearing = true;
    model.f("TA", "a")->setFieldValue("600");
    clearing = false;
    EXPECT_EQ(model.f("AB428", "tax")->dispValue(), "60.00");
}

TEST_F(Recalc, MultiCopyDestinationsAreRecalculatedInEveryCopy) {
    model.addCopy("TM");
    model.addCopy("TM");
    model.f("TM", "own", 2)->setFieldValue("5");
    model.f("TA", "a")->setFieldValue("10");
    EXPECT_EQ(model.f("TM", "dest", 0)->dispValue(), "10.00");
    EXPECT_EQ(model.f("TM", "dest", 1)->dispValue(), "10.00");
    EXPECT_EQ(model.f("TM", "dest", 2)->dispValue(), "15.00");
    // A same-form destination is recalculated only in its own copy.
    model.f("TM", "own", 0)->setFieldValue("1");
    EXPECT_EQ(model.f("TM", "dest", 0)->dispValue(), "11.00");
    EXPECT_EQ(model.f("TM", "dest", 2)->dispValue(), "15.00");
}

TEST_F(Recalc, AChangeInOneCopyRecalculatesThatCopyAndTheTotalsOverCopiesOnly) {
    model.addCopy("TM");
    model.addCopy("TM");
    model.f("TA", "a")->setFieldValue("10");
    destCount = 0;
    model.f("TM", "own", 0)->setFieldValue("1");
    EXPECT_EQ(destCount, 1);
    model.f("TM", "own", 2)->setFieldValue("5");
    EXPECT_EQ(destCount, 2);  // the other copies' sources did not change
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(model.f("TM", "dest", k)->dispValue(), k == 0 ? "11.00" : k == 1 ? "10.00" : "15.00") << k;
        EXPECT_EQ(model.f("TM", "total", k)->dispValue(), "6.00") << k;  // read by the form's name: every copy
    }
    // A copy taken out no longer takes part; the copies made afterwards do.
    currTaxpayer = 0;
    deleForm("TM", 1);
    model.f("TM", "own", 1)->setFieldValue("7");
    EXPECT_EQ(model.f("TM", "total", 0)->dispValue(), "8.00");
    clearForms();
    model.addCopy("TM");
    model.f("TM", "own", 1)->setFieldValue("2");
    EXPECT_EQ(model.f("TM", "total", 0)->dispValue(), "2.00");
    EXPECT_EQ(model.f("TM", "total", 1)->dispValue(), "2.00");
    EXPECT_TRUE(modelFaults().empty());
}

TEST_F(Recalc, SumsOverSlipCopiesFollowEveryCopyAndItsPercentage) {
    model.addCopy("TS");
    model.addCopy("TS");
    model.f("TS", "amt", 0)->setFieldValue("100");
    model.f("TS", "amt", 2)->setFieldValue("50");
    EXPECT_EQ(model.f("TA", "slips")->dispValue(), "150.00");
    model.f("TS", "percentage_internal", 2)->setFieldValue("40");
    EXPECT_EQ(model.f("TS", "amt", 2)->numValue, 20);
    EXPECT_EQ(model.f("TS", "scaled_copy", 2)->dispValue(), "20.00");
    EXPECT_EQ(model.f("TA", "slips")->dispValue(), "120.00");
    EXPECT_TRUE(modelFaults().empty());
}

TEST_F(Recalc, SpouseFieldsWaitForTheSecondReturn) {
    FieldData* before = currCalculationField;
    model.f("TA", "a", 0, 1)->setFieldValue("70");
    EXPECT_EQ(model.f("TA", "spouse_a", 0, 0)->dispValue(), "");
    EXPECT_EQ(currCalculationField, before);
    taxpayerNumber = 2;
    recal_spouse();
    EXPECT_EQ(model.f("TA", "spouse_a", 0, 0)->dispValue(), "70.00");
    model.f("TA", "a", 0, 1)->setFieldValue("80");
    EXPECT_EQ(model.f("TA", "spouse_a", 0, 0)->dispValue(), "80.00");
    EXPECT_EQ(model.f("TA", "spouse_a", 0, 1)->dispValue(), "");
}

TEST_F(Recalc, ChartCellsRunTheirRowMethod) {
    model.f("TA", "a")->setFieldValue("1");
    EXPECT_EQ(model.f("TA", "gain1")->dispValue(), "101.00");
    EXPECT_EQ(model.f("TA", "gain2")->dispValue(), "201.00");
    EXPECT_EQ(model.f("TA", "gain12")->dispValue(), "1,201.00");
}

TEST_F(Recalc, ReviewFlagsClearOnlyAfterStartUp) {
    taxpayers[0]->returnReviewed = true;
    model.f("TA", "b")->setFieldValue("3");
    EXPECT_TRUE(taxpayers[0]->returnReviewed);
    initDone = true;
    model.f("TA", "b")->setFieldValue("4");
    EXPECT_FALSE(taxpayers[0]->returnReviewed);
    EXPECT_EQ(model.headless.status, "");  // "Calculating..." shown only during the store
}

TEST_F(Recalc, StatusLineShowsCalculatingDuringTheOutermostStore) {
    initDone = true;
    struct Spy : HeadlessServices {
        std::vector<std::string> texts;
        void info(const std::string& t) override { texts.push_back(t); }
    } spy;
    setServices(&spy);
    model.f("TA", "a")->setFieldValue("9");
    ASSERT_EQ(spy.texts.size(), 2u);
    EXPECT_EQ(spy.texts[0], "Calculating...");
    EXPECT_EQ(spy.texts[1], "");
    {
        BatchScope batch;
        { BatchScope inner; }  // a batch inside a batch does not end the outer one
        model.f("TA", "a")->setFieldValue("10");
    }
    EXPECT_EQ(spy.texts.size(), 2u);
    EXPECT_FALSE(inBatch);
    setServices(&model.headless);
}

TEST_F(Recalc, ReadersOverCopies) {
    model.addCopy("TS");
    model.addCopy("TS");
    model.f("TS", "box", 0)->setFieldValue("-5");
    model.f("TS", "box", 1)->setFieldValue("-2");
    model.f("TS", "mark", 0)->setFieldValue("X");
    model.f("TS", "mark", 2)->setFieldValue("X");
    EXPECT_DOUBLE_EQ(getFieldMaxValue("box", "TS"), 0);
    EXPECT_DOUBLE_EQ(getFieldSumValue("box", "TS"), -7);
    EXPECT_DOUBLE_EQ(getFieldCountValue("mark", "TS"), 2);
    model.f("TS", "box", 2)->setFieldValue("12.50");
    EXPECT_DOUBLE_EQ(getFieldCountValue("box", "TS"), 3);
    model.f("TS", "box", 0)->setFieldValue("0");
    EXPECT_DOUBLE_EQ(getFieldCountValue("box", "TS"), 2);
    // Inside a calculation method the same readers work through the calculated field's declared sources.
    FormBase* ta = taxpayers[0]->form("TA");
    calculationFormIndex = 0;
    ta->add_field_src("slips", "mark", "TS");
    ta->add_field_src("slips", "box", "TS");
    ta->add_field_src("slips", "sum");
    currCalculationField = model.f("TA", "slips");
    EXPECT_DOUBLE_EQ(fieldCountValue("mark", "TS"), 2);
    EXPECT_DOUBLE_EQ(fieldMaxValue("box", "TS"), 12.5);
    EXPECT_DOUBLE_EQ(fieldSumValue("box", "TS"), 10.5);
    EXPECT_DOUBLE_EQ(fieldSumValue("sum"), 0);
    EXPECT_EQ(fieldValue1_Call(taxpayers[0]->form("TS")->copy(2), "box").doubleValue(), 12.5);
    EXPECT_EQ(fieldValue1_Call(nullptr, "mark", "TS", "0").stringValue(), "X");
}

TEST_F(Recalc, AnUndeclaredSourceIsAFault) {
    // TA sum declares a and b of its own copy only; every reader of another source faults and reads nothing.
    currCalculationField = model.f("TA", "sum");
    model.f("TS", "box")->setFieldValue("4");
    EXPECT_EQ(fieldValue("nothing").doubleValue(), 0);
    EXPECT_EQ(fieldSumValue("box", "TS"), 0);
    EXPECT_EQ(fieldCountValue("box", "TS"), 0);
    EXPECT_EQ(fieldMaxValue("box", "TS"), 0);
    EXPECT_EQ(fieldSumValue("a", "TA"), 0) << "the own form named is another source than the bare field";
    EXPECT_EQ(modelFaults().size(), 5u);
    EXPECT_EQ(fieldSumValue("a"), 0);
    EXPECT_EQ(modelFaults().size(), 5u) << "a declared source reads without a fault";
}

TEST_F(Recalc, CalExternalRecalculatesFieldsReadingOtherCopies) {
    model.f("TA", "a")->setFieldValue("7");
    FormData* copy = model.addCopy("TM");
    EXPECT_EQ(copy->field("dest")->dispValue(), "7.00");
}

TEST_F(Recalc, LaterCopiesReadCopyZeroOfOtherForms) {
    // A link declared for copy 2 of TM still reads copy 0 of TA.
    model.addCopy("TM");
    FormData* c2 = model.addCopy("TM");
    EXPECT_EQ(c2->field("dest")->calculationLocal.srcField.find("TA+a"), model.f("TA", "a"));
}

// A calculation reads its sources by name in any order and as often as it
// likes; each read finds the field the links name at that moment, also after
// a source is declared, re-pointed (a new copy, the spouse's return) or removed.
TEST_F(Recalc, SourcesAreFoundByNameInAnyOrderAndAsTheLinksChange) {
    FormBase* ta = taxpayers[0]->form("TA");
    calculationFormIndex = 0;
    ta->add_field_src("slips", "a");
    ta->add_field_src("slips", "b");
    model.f("TA", "a")->setFieldValue("3");
    model.f("TA", "b")->setFieldValue("5");
    model.f("TS", "amt")->setFieldValue("7");
    model.f("TS", "box")->setFieldValue("4");
    currCalculationField = model.f("TA", "slips");  // declared TS+amt, then a and b
    auto read = [](const char* field, const char* form = "") { return fieldValue(field, form).doubleValue(); };
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(read("amt", "TS") + 10 * read("a") + 100 * read("b"), 537);
        EXPECT_EQ(read("b") + 10 * read("a") + 100 * read("amt", "TS") + 1000 * read("b"), 5735);
    }
    EXPECT_TRUE(modelFaults().empty());
    EXPECT_EQ(read("box", "TS"), 0) << "not declared yet";
    ta->add_field_src("slips", "box", "TS");
    EXPECT_EQ(read("box", "TS"), 4);
    EXPECT_EQ(read("box"), 0) << "the bare name is another source";
    EXPECT_EQ(modelFaults().size(), 2u);

    // Past eight sources the table keeps an index; every one is still found, in any order.
    const char* own[] = {"z_count", "gain12", "sum", "gain1", "z", "spouse_a", "gain2"};
    for (const char* name : own) ta->add_field_src("slips", name);
    model.f("TA", "z")->setFieldValue("11");
    currCalculationField = model.f("TA", "slips");
    for (int round = 0; round < 2; ++round)
        for (const char* name : {"gain2", "a", "z", "sum", "z_count", "b", "gain1", "spouse_a", "gain12"})
            EXPECT_EQ(read(name), model.f("TA", name)->numValue) << name;
    EXPECT_EQ(read("z_count"), 12);

    // Re-pointed to a new copy and to the spouse's return, removed: the reads follow.
    LinkTable& sources = currCalculationField->calculationLocal.srcField;
    model.addCopy("TS")->field("box")->setFieldValue("9");
    currCalculationField = model.f("TA", "slips");
    sources.set("TS+box", model.f("TS", "box", 1));
    EXPECT_EQ(read("box", "TS"), 9);
    model.f("TA", "b", 0, 1)->setFieldValue("6");
    currCalculationField = model.f("TA", "slips");
    sources.set("b", model.f("TA", "b", 0, 1));
    EXPECT_EQ(read("b"), 6);
    sources.erase("a");
    EXPECT_EQ(read("b") + read("a") + read("z"), 17);
    EXPECT_EQ(modelFaults().size(), 3u) << "a is no source any more";
}
