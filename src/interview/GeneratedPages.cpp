// Pages generated from templates just before the interview panel loads them.
#include "interview/Interview.h"
#include "model/InterviewFlags.h"

namespace qm {

void InterviewPages::genPage(const std::string& name) { (void)name; }

std::string interviewPageFile(std::string_view name) { return "Interview/" + std::string(name) + ".htm"; }

}  // namespace qm
