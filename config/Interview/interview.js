// The script of every interview page. The page never navigates by itself:
// the program sets its script object "InterviewForward" on the page after
// each load and calls registerEventHandler(), and every click, drag start
// and drop is handed to that object, which decides what it means.
function interviewObject() {
  return window.InterviewForward || null;
}

// An element goes to the program as its tag and its index among the page's
// elements of that tag (a text node as its parent element).
function elementAddress(el) {
  if (el && el.nodeType !== 1) el = el.parentNode;
  if (!el || !el.tagName) return null;
  var list = document.getElementsByTagName(el.tagName);
  for (var i = 0; i < list.length; i++) if (list[i] === el) return [el.tagName.toLowerCase(), String(i)];
  return null;
}

function send(method, el, extra) {
  var forward = interviewObject();
  var address = elementAddress(el);
  if (!forward || !address) return;
  forward[method](address[0], address[1], extra || "");
}

// A link that holds only an icon stands for its icon: Enter on the link (its
// click lands on the link, not on the icon) does what a click on the icon does.
function iconOf(el) {
  if (el && el.nodeType === 1 && el.tagName === "A" && el.children.length === 1 &&
      el.children[0].tagName === "IMG" && !el.textContent.trim()) return el.children[0];
  return el;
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
    if (tag === "A" || tag === "IMG" || tag === "INPUT" || tag === "BUTTON")
      send("eventLinkClick", iconOf(el), el.checked ? "1" : "0");
  }, true);
  // Space on a link does what Enter and a click do.
  document.addEventListener("keydown", function (e) {
    if (e.key !== " " || e.altKey || e.ctrlKey || e.metaKey || !e.target || e.target.tagName !== "A") return;
    e.preventDefault();
    e.target.click();
  }, true);
  document.addEventListener("dragstart", function (e) {
    var el = e.target;
    if (e.dataTransfer) e.dataTransfer.setData("text/plain", el.textContent || "");
    send("eventDragStart", el);
  }, true);
  document.addEventListener("dragover", function (e) {
    if (e.target && e.target.id === "bin") e.preventDefault();
  }, true);
  document.addEventListener("drop", function (e) {
    e.preventDefault();
    send("eventDrop", e.target);
  }, true);
  document.addEventListener("focusin", function () {
    forward.setFocus();
  }, true);
}

function goBack() {
  history.back();
}
