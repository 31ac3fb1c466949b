// The window controllers of the program. Each registers itself in its global
// as it is made and clears it as it goes, so that one controller reaches another.
#pragma once

namespace qm {

class ViewEdit;
class ViewInterview;
class ViewChart;
class ViewQuickJump;
class ViewReview;
class ViewHelp;
class ViewPrint;
class ViewSearch;

extern ViewEdit* viewEdit;
extern ViewInterview* viewInterview;
extern ViewChart* viewChart;
extern ViewQuickJump* viewQuickJump;
extern ViewReview* viewReview;
extern ViewHelp* viewHelp;
extern ViewPrint* viewPrint;
extern ViewSearch* viewSearch;

void setViewEdit(ViewEdit* controller);
void setViewInterview(ViewInterview* controller);
void setViewChart(ViewChart* controller);
void setViewQuickJump(ViewQuickJump* controller);
void setViewReview(ViewReview* controller);
void setViewHelp(ViewHelp* controller);
void setViewPrint(ViewPrint* controller);
void setViewSearch(ViewSearch* controller);

}  // namespace qm
