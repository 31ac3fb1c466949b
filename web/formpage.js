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
// The first box a person can type in of the block that starts at a cell: in
// that cell and the cells after it in its row, up to the one that closes the
// block (each word of a cell's id opens a block, "END" closes one).
function qmBlockBox(cell, block) {
  var words = cell.id.split(' ');
  var open = 1;
  for (var w = words.indexOf(block) + 1; w < words.length; w++) open += words[w] === 'END' ? -1 : 1;
  for (var c = cell; c; c = c.nextElementSibling) {
    if (c.tagName !== 'TD') continue;
    if (c !== cell) {
      var ids = c.id ? c.id.split(' ') : [];
      for (var k = 0; k < ids.length; k++) open += ids[k] === 'END' ? -1 : 1;
    }
    var boxes = c.querySelectorAll('input, select');
    for (var b = 0; b < boxes.length; b++) {
      var box = boxes[b];
      if (box.name && !box.disabled && !box.readOnly && box.type !== 'hidden') return box;
    }
    if (open <= 0) break;
  }
  return null;
}
function scrollToElement(block) {
  var cells = qmFields('td');
  for (var i = 0; i < cells.length; i++) {
    if (cells[i].id && cells[i].id.split(' ').indexOf(block) >= 0) {
      if (cells[i].scrollIntoView) cells[i].scrollIntoView({ block: 'nearest' });
      // A link to a block lands in its box, or else in the block's first box:
      // the person types there at once.
      var box = qmNamed(block) || qmBlockBox(cells[i], block);
      if (box && box.focus) box.focus();
      return;
    }
  }
}
