// What starts the model brings, with each work book, the review, the filing
// interpreter and the print-all run: the tests and the benchmarks install them
// as the programs do, before their first model (once; a second call does nothing).
#pragma once

#include "file/PrintAll.h"
#include "filing/Interpreter.h"

namespace qmtest {

inline void installWorkBookJobs() {
    qm::installInterpreter();
    qm::installPrintRun();
}

}  // namespace qmtest
