// Saving and opening a tax file with both returns and many forms in use.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "file/TaxFile.h"
#include "forms/FormFactory.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"

namespace {

using namespace qm;

// Both returns, every optional and provincial form of Ontario in use, several
// slip copies, and an amount or a text in every input field of every copy.
std::string fullFile() {
    static HeadlessServices ui;
    setServices(&ui);
    startModel(returnForms());
    thisWorkBook->Workbook_Open();
    taxpayerNumber = 2;
    for (int r = 0; r < 2; ++r) {
        currTaxpayer = r;
        Taxpayer* t = taxpayers[static_cast<std::size_t>(r)].get();
        setFieldValue("ON", "dec31_province", "ID");
        for (int row = 0; row < t->formList.iFormcount(); ++row) {
            const std::string& type = t->formList.getFormType(row);
            const std::string& name = t->formList.getForm(row);
            if (type == "C" || (type == "P" && name.compare(0, 2, "ON") != 0)) continue;
            t->addForm(name);
            if (t->formList.getMulti(row) != "N" && type != "D") {
                t->addForm(name);
                t->addForm(name);
            }
        }
        int n = 0;
        for (FormBase* type : t->allForms.array()) {
            if (type->isChild()) continue;
            for (FormData* copy : type->formDatas)
                for (const auto& f : copy->fields()) {
                    if (!f->calculationLocal.srcField.empty() || f->valueType == valueTypeDefault) continue;
                    if (f->fieldType == fieldTypeMoney) f->setFieldValue(formatF(100 + (n++ % 97)));
                    else if (f->fieldType == fieldTypeText && f->fieldSubType == subTypeName) f->setFieldValue("Name");
                }
        }
    }
    currTaxpayer = 0;
    char name[] = "/tmp/quillmark-bench-XXXXXX";
    int fd = mkstemp(name);
    close(fd);
    writeXML(name);
    return name;
}

const std::string& benchPath() {
    static std::string path = fullFile();
    static const int removed = std::atexit([] { std::remove(benchPath().c_str()); });
    (void)removed;
    return path;
}

void BM_SaveTaxFile(benchmark::State& state) {
    const std::string& path = benchPath();
    for (auto _ : state) benchmark::DoNotOptimize(writeXML(path));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::fseek(f, 0, SEEK_END);
    state.counters["bytes"] = static_cast<double>(std::ftell(f));
    std::fclose(f);
}
BENCHMARK(BM_SaveTaxFile)->Unit(benchmark::kMillisecond);

void BM_OpenTaxFile(benchmark::State& state) {
    const std::string path = benchPath();
    std::string copy = path + ".open";
    writeXML(copy);
    for (auto _ : state) {
        state.PauseTiming();
        clearForms();
        state.ResumeTiming();
        benchmark::DoNotOptimize(loadXML(copy));
    }
    std::remove(copy.c_str());
}
BENCHMARK(BM_OpenTaxFile)->Unit(benchmark::kMillisecond);

}  // namespace
