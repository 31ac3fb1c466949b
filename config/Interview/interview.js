// The script of every interview page. The page never navigates by itself:
// the program sets its script object "InterviewForward" on the page after
// each load and calls registerEventHandler(), and every click, drag start
// and drop is handed to that object, which decides what it means.
function interviewObject() {
  return window.InterviewForward || null;
}

function registerEventHandler() {
  var forward = interviewObject();
  if (!forward || document.body.getAttribute("data-registered") === "1") return;
  document.body.setAttribute("data-registered", "1");
  document.addEventListener("click", function (e) {
    var el = e.target;
    var tag = el.nodeType === 1 ? el.tagName : (el.parentNode ? el.parentNode.tagName : "");
    // Links and icons never navigate the page themselves.
    if (tag === "A" || tag === "IMG") {
      var link = el.nodeType === 1 && tag === "IMG" ? el.parentNode : (tag === "A" ? (el.nodeType === 1 ? el : el.parentNode) : null);
      if (!(link && link.getAttribute("href") === "javascript:history.back()")) e.preventDefault();
    }
    if (tag === "A" || tag === "IMG" || tag === "INPUT" || tag === "BUTTON") forward.eventLinkClick(el);
  }, true);
  document.addEventListener("dragstart", function (e) {
    var el = e.target;
    if (e.dataTransfer) e.dataTransfer.setData("text/plain", el.textContent || "");
    forward.eventDragStart(el);
  }, true);
  document.addEventListener("dragover", function (e) {
    if (e.target && e.target.id === "bin") e.preventDefault();
  }, true);
  document.addEventListener("drop", function (e) {
    e.preventDefault();
    forward.eventDrop(e.target);
  }, true);
  document.addEventListener("focusin", function () {
    forward.setFocus();
  }, true);
}

function goBack() {
  history.back();
}
