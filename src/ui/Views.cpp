/*
 * Holds one global pointer for each window controller, through which the controllers reach one
 * another. All start as null, so code that uses one must allow for a window not yet made.
 */
#include "ui/Views.h"

namespace qm {

ViewEdit* viewEdit = nullptr;
ViewInterview* viewInterview = nullptr;
ViewChart* viewChart = nullptr;
ViewQuickJump* viewQuickJump = nullptr;
ViewReview* viewReview = nullptr;
ViewHelp* viewHelp = nullptr;
ViewPrint* viewPrint = nullptr;
ViewSearch* viewSearch = nullptr;

// The setters only replace the pointer: the previous controller is not deleted, and null clears
// the entry.
void setViewEdit(ViewEdit* controller) { viewEdit = controller; }
void setViewInterview(ViewInterview* controller) { viewInterview = controller; }
void setViewChart(ViewChart* controller) { viewChart = controller; }
void setViewQuickJump(ViewQuickJump* controller) { viewQuickJump = controller; }
void setViewReview(ViewReview* controller) { viewReview = controller; }
void setViewHelp(ViewHelp* controller) { viewHelp = controller; }
void setViewPrint(ViewPrint* controller) { viewPrint = controller; }
void setViewSearch(ViewSearch* controller) { viewSearch = controller; }

}  // namespace qm
