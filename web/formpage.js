// The page functions of a form page that the program calls, and the three
// calls the page makes to "EditForward". The page generator inlines this file
// into every form page it writes. A tick box takes or loses its "X" when
// clicked, as typed.
function qmFields(tag) { return document.getElementsByTagName(tag); }
function qmCall(method, name) { if (window.EditForward) window.EditForward[method](name); }
function qmNamed(name) {
  var list = qmFields('input');
  for (var i = 0; i < list.length; i++) if (list[i].name === name) return list[i];
  list = qmFields('select');
  for (var j = 0; j < list.length; j++) if (list[j].name === name) return list[j];
  return null;
}
function registerEventHandler() {
  var inputs = qmFields('input');
  for (var i = 0; i < inputs.length; i++) {
    var el = inputs[i];
    if (!el.name) continue;
    el.onblur = function () {
      // A tick box's click has sent its value already: leaving it sends it
      // only when it changed since, so a refusal is not shown twice.
      if (this.className === 'tick' && this.qmClicked === this.value) return;
      qmCall('eventBlur', this.name);
    };
    el.ondblclick = function () { qmCall('eventDblclick', this.name); };
    if (el.className === 'tick') el.onclick = function () {
      if (this.readOnly) return;
      this.value = this.value === '' ? 'X' : '';
      this.qmClicked = this.value;
      qmCall('eventBlur', this.name);
    };
    if (el.className === 'tick') el.oninput = function () { this.qmClicked = null; };
  }
  var selects = qmFields('select');
  for (var j = 0; j < selects.length; j++) {
    if (!selects[j].name) continue;
    selects[j].onchange = function () { qmCall('eventSelect', this.name); };
  }
}
function setInputElementFocus(name) {
  var list = qmFields('input');
  for (var i = 0; i < list.length; i++) if (list[i].name === name) { list[i].focus(); list[i].select(); return; }
}
function forceBlur() {
  var el = document.activeElement;
  if (el && (el.tagName === 'INPUT' || el.tagName === 'SELECT')) el.blur();
}
function scrollToField(name) {
  var el = qmNamed(name);
  if (el && el.scrollIntoView) el.scrollIntoView({ block: 'nearest' });
}
function scrollToElement(block) {
  var cells = qmFields('td');
  for (var i = 0; i < cells.length; i++) {
    if (cells[i].id && cells[i].id.split(' ').indexOf(block) >= 0) {
      if (cells[i].scrollIntoView) cells[i].scrollIntoView({ block: 'nearest' });
      // A link to a box lands in it: the person types there at once.
      var box = qmNamed(block);
      if (box && box.focus) box.focus();
      return;
    }
  }
}
