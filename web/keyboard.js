// Who holds the keyboard and where it goes back, in one place. The main
// window holds it when nothing else does; each window, sheet, alert or panel
// that appears is pushed on one stack of holders with the place the keyboard
// was when it appeared, and gives the keyboard back there when it goes. An
// alert or a panel holds every window's keyboard; a sheet the main window's;
// a window of its own (the review's, help) only its own. Nothing behind the
// holder takes a key (the shell stops its own keys, a page's bridge asks
// `blocked`), Tab goes round the holder's own controls, and a box the program
// gives the keyboard to behind a holder gets it when the holder goes.
(function () {
  'use strict';
  var holders = [];  // bottom first: {el, back: place}

  // ----- places -----
  // A place is {outer, inner, name, select}: the element of the shell that has
  // the keyboard (a page's frame when the keyboard is in the page), the box
  // of the page it is in, or the box named `name` there, its text chosen
  // when `select` is set.
  function frameFocus(f) {
    try {
      var d = f && f.tagName === 'IFRAME' ? f.contentDocument : null;
      return d && d.activeElement && d.activeElement !== d.body ? d.activeElement : null;
    } catch (e) { return null; }
  }
  function inMenuBar(x) { return !!(x && x.closest && x.closest('#menubar')); }

  // Where the keyboard is (outside `except`), with the box it is in when that
  // is in a page's frame: the box the program took it from to finish its
  // entry (before a command, a message or a sheet) counts as that box.
  function where(except) {
    var a = document.activeElement;
    // The menu or the button that a click took it to, for the command it runs.
    if (beforeClick && (!a || a === document.body || inMenuBar(a) || a === beforeClick.by) &&
        beforeClick.kept.outer && beforeClick.kept.outer.isConnected) return beforeClick.kept;
    // A menu walked to with the keys: where the person was before setting off.
    if (inMenuBar(a) && rest && rest.outer.isConnected && rest.outer.getClientRects().length) return rest;
    var outer = a && a !== document.body && !(except && a.closest(except)) ? a : null;
    var inner = frameFocus(outer);
    if (!inner && outer && blurredBox.outer === outer && blurredBox.inner.isConnected) inner = blurredBox.inner;
    return { outer: outer, inner: inner };
  }
  function boxNamed(f, name) {
    try {
      var list = f.contentDocument ? f.contentDocument.getElementsByName(name) : [];
      for (var i = 0; i < list.length; i++) if (list[i].tagName === 'INPUT') return list[i];
    } catch (e) { /* another document */ }
    return null;
  }
  // Gives the keyboard back to a place, unless it went on somewhere else
  // meanwhile. A box named by the place takes it whatever box of its page had it.
  // A box whose text the program wrote since it was left (the entry taken,
  // its amount shown with its cents) comes back with its text chosen, as
  // after Tab: the next key replaces the amount, never lands after its cents.
  // A box as it was left keeps its caret where it was.
  function giveBack(kept) {
    var a = document.activeElement;
    if (!kept || !kept.outer || !kept.outer.isConnected || !kept.outer.getClientRects().length) return;
    if (a && a !== document.body && a.isConnected && !(a === kept.outer && !frameFocus(a))) return;
    var box = kept.name ? boxNamed(kept.outer, kept.name) : null;
    var inner = kept.inner && kept.inner.isConnected && kept.inner.ownerDocument === frameDocument(kept.outer) ? kept.inner : null;
    var coming = box || frameFocus(kept.outer) || inner;
    var choose = !!(coming && (coming.qmRewritten || (box && kept.select)));
    kept.outer.focus();
    if (box) {
      box.focus();
      given = { outer: kept.outer, name: kept.name, left: false };
    } else if (inner && !frameFocus(kept.outer)) {
      inner.focus();
    } else if (kept.inner && !inner && !frameFocus(kept.outer)) {
      // The page of the box was replaced meanwhile (a planner showing its
      // form): the keyboard lands in the page shown now.
      landIn(kept.outer, kept.inner.getAttribute('name'), kept.inner.id);
    }
    if (choose && frameFocus(kept.outer) === coming && coming.select) coming.select();
  }
  function frameDocument(f) {
    try { return f && f.tagName === 'IFRAME' ? f.contentDocument : null; } catch (e) { return null; }
  }

  // ----- a page shown in place of the one the keyboard was in -----
  // A command that shows another page where the person was typing (Summary,
  // a planner showing its form as it closes, a new or opened return) leaves
  // the keyboard in a box of that page, whether it was chosen by the keys or
  // by the mouse: the box of the same name, else the page's first box a
  // person types in. The next key lands there, never on the page's body.
  var landing = null;  // {outer, name, id}: the frame whose next page takes the keyboard, and the box's name or id
  function landingBox(f, name, id) {
    var d = frameDocument(f);
    if (!d || !d.body) return null;
    var stops = tabStops(d);
    // A control the page names by its id (a question of the interview).
    var byId = id ? d.getElementById(id) : null;
    if (byId && stops.indexOf(byId) >= 0) return byId;
    var named = name ? d.getElementsByName(name) : [];
    for (var i = 0; i < named.length; i++) {
      var b = named[i];
      if (/^(INPUT|SELECT|TEXTAREA)$/.test(b.tagName) && !b.disabled && b.type !== 'hidden') return b;
    }
    var first = stops.filter(function (x) { return /^(INPUT|SELECT|TEXTAREA)$/.test(x.tagName) && !x.readOnly; })[0];
    // A question answered by a pair of buttons is reached at its answer, as Tab reaches it.
    var answer = first && first.type === 'radio' && first.name ? stops.filter(function (x) {
      return x.type === 'radio' && x.name === first.name && x.checked;
    })[0] : null;
    return answer || first || stops.filter(function (x) { return x.tagName === 'A' && /(^|\s)next(\s|$)/i.test(x.rel); })[0] || null;
  }
  // Lands the keyboard in the frame's page, or in the next page it shows when this one is not in yet.
  function landIn(f, name, id) {
    var box = landingBox(f, name, id);
    if (box) { landing = null; box.focus(); } else landing = { outer: f, name: name, id: id };
  }

  // ----- the stack of holders -----
  function find(el) {
    for (var i = 0; i < holders.length; i++) if (holders[i].el === el) return i;
    return -1;
  }
  function shown(h) { return !h.el.classList.contains('hidden'); }
  // An element that appears takes the keyboard from where it is: a message
  // about a box of a page (its refusal) gives it back to that box.
  function open(el) {
    if (find(el) >= 0) return;
    closeList();
    var back = where(el.id === 'modal' ? '#modal' : null);
    if (el.id === 'modal') {
      if (refusal) back = refusal;
      given = null;  // a message about a box asks anew for its return
    }
    refusal = null;
    holders.push({ el: el, back: back });
  }
  function close(el) {
    var i = find(el);
    if (i < 0) return;
    var h = holders.splice(i, 1)[0];
    if (el.contains(document.activeElement)) document.activeElement.blur();
    giveBack(h.back);
  }
  // The holder of the keyboard: an alert or a panel, else the sheet in front.
  function holder() {
    var sheet = null;
    for (var i = holders.length - 1; i >= 0; i--) {
      var h = holders[i];
      if (!shown(h)) continue;
      if (h.el.id === 'modal') return h.el;
      if (!sheet && h.el.classList.contains('sheet')) sheet = h.el;
    }
    return sheet;
  }
  // A sheet holds the main window's keyboard only: a window of its own (the
  // review's, help) takes its keys and clicks as ever.
  function heldBehind(target) {
    var h = holder();
    if (!h || !target || h.contains(target)) return false;
    return h.id === 'modal' || !(target.closest && target.closest('#windows .window:not(.sheet)'));
  }
  function focusHolder() {
    var h = holder();
    if (!h) return;
    if (h.id === 'modal') { if (!h.contains(document.activeElement)) modalTab(h, false); } else focusInWindow(h);
  }
  // The first holder over the main window: where a place of the main window
  // given meanwhile waits until the holders go.
  function overMain() {
    for (var i = 0; i < holders.length; i++) {
      var h = holders[i];
      if (shown(h) && (h.el.id === 'modal' || h.el.classList.contains('sheet'))) return h;
    }
    return null;
  }

  // ----- the program's returns of the keyboard to a box -----
  // The box of a page whose entry was sent last, by page (web view id): the
  // program's message about an entry is about that box.
  var lastLeft = {};
  var refusal = null;   // the place a message coming gives the keyboard back to
  var given = null;     // {outer, name, left}: the box last given back, and whether the person left it since
  function pageCall(ev, frame) {
    if (!ev || ev.event !== 'call' || !ev.args || !ev.args.length) return;
    var name = String(ev.args[0]);
    lastLeft[ev.view] = name;
    if (given && given.outer === frame && given.name === name) given.left = true;
  }
  // The program gives the keyboard to a page before it shows a message about
  // the entry being left: when the message is answered, the keyboard goes
  // back to that box, its text chosen, once.
  function firstResponder(view, frame) {
    refusal = frame && lastLeft[view] ? { outer: frame, name: lastLeft[view], select: true } : null;
  }
  // The program gives the keyboard back to a box (after its refusal): behind a
  // holder, once the holder goes; a box that has it already keeps it as it
  // is, and a box the person has left since it was given back is not taken
  // back to. True when the page's own function is not to run.
  function programFocus(frame, name) {
    if (!frame) return true;
    var h = overMain();
    if (h) { h.back = { outer: frame, name: name, select: true }; return true; }
    var box = boxNamed(frame, name);
    if (box && document.activeElement === frame && frameFocus(frame) === box) return true;
    if (given && given.outer === frame && given.name === name && given.left) return true;
    given = { outer: frame, name: name, left: false };
    return false;
  }

  // The box the program takes the keyboard from to finish its entry: its
  // entry is the one a message coming is about.
  var blurredBox = {};
  // The box the command under way took the keyboard from, until the person
  // presses a key or the mouse: the command gives it back when it is done.
  var commandBox = null;
  function programBlur(view, frame) {
    var box = frame && document.activeElement === frame ? frameFocus(frame) : null;
    if (!box) return;
    blurredBox = { outer: frame, inner: box };
    commandBox = blurredBox;
    takenEntry = typeof box.selectionStart === 'number' ? {
      outer: frame, inner: box, text: box.value, start: box.selectionStart, end: box.selectionEnd,
      direction: box.selectionDirection || 'none'
    } : null;
    if (box.name) lastLeft[view] = box.name;
  }
  // The entry a command took from a box, as the person left it: its text and
  // its caret (or the part chosen). Forgotten once the person types or
  // presses the mouse in a page.
  var takenEntry = null;
  // A command dropped at its question about saving (Cancel): the box it took
  // the entry from, when it has the keyboard back and nothing was typed in it
  // since, is as it was: its text as typed, not as the program wrote it, the
  // caret where it stood, nothing chosen. The page tells the program the text.
  function entryBack(frame) {
    var t = takenEntry;
    takenEntry = null;
    if (!t || t.outer !== frame || !t.inner.isConnected || t.inner.ownerDocument !== frameDocument(frame)) return;
    if (document.activeElement !== frame || frameFocus(frame) !== t.inner) return;
    var box = t.inner;
    if (box.value !== t.text) {
      box.value = t.text;
      box.dispatchEvent(new Event('input', { bubbles: true }));
    }
    box.qmRewritten = false;
    box.setSelectionRange(t.start, t.end, t.direction);
  }
  // A command that shows nothing of its own is done (Save): the box it took
  // the keyboard from gets it back, its text chosen where the program wrote
  // it, as after a sheet or a panel. One that shows a message, a panel or a
  // sheet leaves that to them; and the keyboard that went on meanwhile stays.
  function commandDone(frame) {
    var kept = commandBox;
    commandBox = null;
    if (!kept || kept.outer !== frame || overMain()) return;
    giveBack(kept);
  }

  // ----- where the person rests, and clicks -----
  // Tab and Shift+Tab pass through places; a click, a key typed or the
  // program put the keyboard where the person works: a menu walked to with
  // the keys gives the keyboard back there.
  var tabbing = false;
  var rest = null;
  function noteKey(ev, doc) {
    refusal = null;
    commandBox = null;
    landing = null;
    if (ev.key === 'Tab') {
      tabbing = true;
      setTimeout(function () { tabbing = false; }, 0);
      return;
    }
    if (/^(Shift|Control|Alt|Meta)$/.test(ev.key)) return;
    var a = document.activeElement;
    if (a && a !== document.body && !inMenuBar(a) && !a.closest('#modal')) rest = { outer: a, inner: frameFocus(a) };
  }
  function noteFocus(outer, inner) {
    if (tabbing || !outer || inMenuBar(outer) || outer.closest('#modal') ||
        (outer.classList && outer.classList.contains('tab-edge'))) return;
    rest = { outer: outer, inner: inner };
  }
  // A page's document tells where the person is in it, and takes the
  // shell's keys (`onKey`: Escape and the menus' key equivalents) in the
  // pages it holds in frames of its own (the paper pages of a print preview,
  // where a click leaves the keyboard).
  function watchDocument(doc, frame, nested) {
    if (!doc || doc.qmKeyboard) return;
    doc.qmKeyboard = true;
    watchOpenKeys(doc.defaultView);
    doc.addEventListener('keydown', function (ev) {
      if (!/^(Shift|Control|Alt|Meta)$/.test(ev.key)) takenEntry = null;
      noteKey(ev, doc);
      if (nested && api.onKey && api.onKey(ev)) { ev.preventDefault(); ev.stopPropagation(); }
    }, true);
    doc.addEventListener('mousedown', function () { refusal = null; commandBox = null; takenEntry = null; landing = null; }, true);
    doc.addEventListener('focusin', function (ev) { if (document.activeElement === frame) noteFocus(frame, ev.target); }, true);
    listKeys(doc);
  }
  function watchFrame(f) {
    var doc = null;
    try { doc = f.contentDocument; } catch (e) { doc = null; }
    if (!doc) return;
    watchDocument(doc, f, false);
    var inner = doc.getElementsByTagName('iframe');
    for (var i = 0; i < inner.length; i++) {
      try { watchDocument(inner[i].contentDocument, f, true); } catch (e) { /* another document */ }
    }
  }

  // While a list or a menu is open the keys are its own (`openListKey`,
  // `onMenuKey`), wherever they are typed: the shell's window and the window
  // of every page, of the pages in a page's own frames too, hand each key to
  // the open list or menu first, before anything of theirs sees it (a box, a
  // page's Enter, the shell's keys). A press anywhere closes the open list.
  function watchOpenKeys(win) {
    if (!win || win.qmOpenKeys) return;
    win.qmOpenKeys = true;
    ['keydown', 'keypress', 'beforeinput', 'paste', 'drop'].forEach(function (type) {
      win.addEventListener(type, function (ev) {
        if (!openListKey(ev) && !(api.onMenuKey && api.onMenuKey(ev))) return;
        ev.preventDefault();
        ev.stopImmediatePropagation();
      }, true);
    });
    win.addEventListener('mousedown', pressBeside, true);
  }
  watchOpenKeys(window);

  // A click on a button of the main window takes the keyboard from the box it
  // was in, before the command the click runs (a menu's command takes it as
  // its key equivalent does): the box is kept, so that a panel or a sheet the
  // command shows gives the keyboard back to it. From a menu's title to its
  // item the box of the first click stays.
  var beforeClick = null;  // {by: the control clicked, kept: where()}
  document.addEventListener('mousedown', function (ev) {
    refusal = null;
    commandBox = null;
    // (A press beside an open menu is the menu's alone: it never comes here.)
    var by = ev.target.closest && ev.target.closest('#main button');
    // A press in a menu beside its offered items keeps the place the menu came from.
    if (by || !inMenuBar(ev.target)) {
      var a = document.activeElement;
      var kept = beforeClick && a && (inMenuBar(a) || a === beforeClick.by) ? beforeClick.kept : null;
      beforeClick = null;
      if (by) beforeClick = { by: by, kept: kept || where() };
    }
    // The menus are the application's, live to the mouse as a desktop's: a
    // press on a menu's title, on its items or beside them (on a dimmed one,
    // which the press goes through) leaves the keyboard where it is, in the
    // box being typed in or in the sheet in front. A command chosen takes the
    // entry as its key equivalent does; a menu closed without one leaves the
    // box as it was, every key typed before and after landing in it.
    if (inMenuBar(ev.target)) ev.preventDefault();
  }, true);
  document.addEventListener('keydown', function (ev) { noteKey(ev, document); }, true);
  // Once the keyboard has gone on somewhere else, the box is forgotten.
  document.addEventListener('focusin', function (ev) {
    if (beforeClick && ev.target !== beforeClick.by && !inMenuBar(ev.target)) beforeClick = null;
    if (ev.target.tagName !== 'IFRAME') noteFocus(ev.target, null);
  }, true);
  window.addEventListener('blur', function () { beforeClick = null; });
  // A menu opened, by a click or from the keyboard: its command gives the
  // keyboard back where it was before.
  function menuOpened(by) {
    if (!beforeClick || beforeClick.by !== by) beforeClick = { by: by, kept: where() };
  }
  // A menu closed (Escape, a dimmed command, its title again, a press beside
  // it, or a command chosen from it, before the command runs): the keyboard,
  // when the menu has it, goes back where it was before the menu opened (a
  // menu walked to with the keys: where the person was before setting off).
  function menuClosed() {
    var a = document.activeElement;
    var walked = inMenuBar(a);
    if (!walked && a !== document.body) return;
    var kept = beforeClick ? beforeClick.kept : walked ? rest : null;
    if (!kept) return;
    if (walked) a.blur();
    giveBack(kept);
  }

  // ----- Tab -----
  // Every window keeps its own Tab: Tab and Shift+Tab go round the controls
  // of the window that has the keyboard, the pages it shows included, and
  // never on into another window; a click gives the keyboard to another.
  // Each window begins and ends with an edge that Tab reaches only on its way
  // out of the window, and that sends it round to the other end.
  var tabbable = 'a[href], button, input, select, textarea, iframe, [tabindex]';
  function tabStops(root) {
    return [].slice.call(root.querySelectorAll(tabbable)).filter(function (x) {
      return !x.disabled && x.tabIndex >= 0 && x.type !== 'hidden' && !x.classList.contains('tab-edge') &&
        x.getClientRects().length > 0 && !x.closest('[inert]');
    });
  }
  function tabEdges(w) {
    ['start', 'end'].forEach(function (at) {
      var edge = document.createElement('span');
      edge.className = 'tab-edge';
      edge.tabIndex = 0;
      edge.dataset.edge = at;
      if (at === 'start') w.insertBefore(edge, w.firstChild); else w.appendChild(edge);
    });
  }
  // The element that last had the keyboard in the shell (a page's frame while
  // the keyboard is in the page); null after a click on nothing that takes it.
  var lastFocus = null;
  window.addEventListener('blur', function () { lastFocus = document.activeElement; });
  document.addEventListener('mousedown', function () { lastFocus = null; }, true);
  document.addEventListener('focusin', function (ev) {
    var edge = ev.target;
    var from = lastFocus;
    lastFocus = edge;
    if (!edge.classList || !edge.classList.contains('tab-edge')) return;
    var w = edge.parentNode;
    var stops = tabStops(w);
    if (!stops.length) { edge.blur(); return; }
    // Shift+Tab from its first control goes round to its last; Tab from its
    // last, or into the window from outside, to its first.
    var back = edge.dataset.edge === 'start' && !!from && w.contains(from);
    focusStop(stops[back ? stops.length - 1 : 0], back);
  }, true);
  // A page's frame takes the keyboard at its first box, or its last going back.
  function focusStop(x, last) {
    x.focus();
    if (x.tagName !== 'IFRAME') return;
    var inner = [];
    try { inner = x.contentDocument ? tabStops(x.contentDocument) : []; } catch (e) { inner = []; }
    if (inner.length) inner[last ? inner.length - 1 : 0].focus();
  }
  function modalTab(box, back) {
    var stops = tabStops(box);
    if (!stops.length) return;
    var at = stops.indexOf(document.activeElement);
    var to = at < 0 ? (back ? stops.length - 1 : 0) : (at + (back ? stops.length - 1 : 1)) % stops.length;
    stops[to].focus();
  }

  // ----- windows -----
  // A window that appears takes the keyboard: its first control that can,
  // once the batch that shows it has placed its controls.
  function focusWindow(w) {
    setTimeout(function () { focusInWindow(w); }, 0);
  }
  function focusInWindow(w) {
    if (w.classList.contains('hidden') || w.contains(document.activeElement)) return;
    var body = w.querySelector('.window-body');
    var stops = body ? tabStops(body) : [];
    // Its default button when offered, else a control before a page shown in the window (the print preview).
    var first = stops.filter(function (x) { return x.classList.contains('default'); })[0] ||
      stops.filter(function (x) { return x.tagName !== 'IFRAME'; })[0] || stops[0];
    if (first) first.focus();
  }
  // A window's default button offered again takes the keyboard from wherever
  // it is in that window (Cancel, where it went while the button was dimmed):
  // the keyboard is on it whenever it is offered, so the same keys press it.
  function defaultOffered(b) {
    var w = b.closest('.window:not(.hidden)');
    if (w && (w.contains(document.activeElement) || holder() === w)) b.focus();
  }

  // A control redrawn while it has the keyboard keeps it, at the same place among its own.
  function keyboardIn(e) {
    var a = document.activeElement;
    if (!a || a === e || !e.contains(a)) return -1;
    return [].slice.call(e.querySelectorAll('button, input, select, [tabindex]')).indexOf(a);
  }
  // One that can take it no more (a button now dimmed) leaves it in its
  // window, which gives it to its first control that can: the keyboard never
  // drops out of a window that has it to the window behind.
  function keyboardBack(e, index) {
    if (index < 0 || e.contains(document.activeElement)) return;
    var again = e.querySelectorAll('button, input, select, [tabindex]')[index];
    if (again) {
      again.focus();
      holders.forEach(function (h) { if (h.back && h.back.outer && !h.back.outer.isConnected) h.back.outer = again; });
    }
    var w = e.closest('.window:not(.hidden)');
    if (w && !w.contains(document.activeElement)) focusWindow(w);
  }

  // ----- lists typed by keys -----
  // Typing in a list chooses the item whose shown text begins with what is
  // typed, case aside: the characters typed with short pauses between them
  // make one name ("ON" Ontario, not the first item beginning with N; "T4"
  // the T4, not the first slip beginning with T); the same letter typed
  // again goes on to the next item beginning with it. Backspace takes back
  // the name's last letter; Enter and Escape end the name. A pop-up's title
  // ("Add a form", "Return"), shown as its first item and dimmed, is no item:
  // a name, the arrows and the list's own typing choose among the items only.
  //
  // Two kinds of list take what the keys chose. A list whose every choice
  // is acted on (a form page's, the interview's zoom) takes it once: when
  // the typing pauses (where a new name would begin), at Enter or Escape, or
  // when the list is left. The letters typed together make one choice, which
  // the list's own change then reports, never one for each key. Meanwhile
  // the page tells the program the list's text as it tells a box's being
  // typed, so that a command coming first takes the choice as it takes a
  // box's entry. A list that adds the item chosen (a navigation pop-up)
  // takes it only at Enter, the item shown then whether the keys chose it or
  // not; a name that matches no item takes nothing. A choice not taken so is
  // dropped at Escape or as the list is left, and the list shows the
  // program's item again. There a new name chooses the first item that
  // begins with it, whatever the list showed before: only the item its keys
  // chose counts for a letter typed again.
  //
  // The item chosen follows from the name typed and the item the list showed
  // before it (none, in a list that adds), never from what the list shows
  // meanwhile: the program redrawing the list moves no choice. What the keys
  // chose and the list has not taken yet is held on the list as one record,
  // `qmKeyed`: the item shown before (`from`, `fromIndex`), the name typed,
  // the item chosen (`to`, -1 for none), when the last key came, and the
  // timer of the pause.
  var typeAheadPause = 1000;
  // A list's kind, held on the list: `adds` for a list that adds the item
  // chosen, whose `programs` answers the item the program has it show.
  var actsOnEach = { adds: false, programs: null };
  function kindOf(sel) { return sel.qmKind || actsOnEach; }
  // The name being typed in a list: empty once the typing has paused.
  function nameTyped(k, now) {
    return k && now - k.at <= typeAheadPause ? k.name : '';
  }
  // An item of the list a person can choose: not its title.
  function isItem(sel, i) {
    var o = sel.options[i];
    return !!o && !o.disabled;
  }
  // The item that the name typed so far chooses, `at` being the item its
  // letters before chose (-1: none); -1 when none begins with it.
  function typeStep(sel, at, name) {
    var n = sel.options.length;
    var begins = function (i, text) { return isItem(sel, i) && sel.options[i].text.trim().toLowerCase().indexOf(text) === 0; };
    var first = function (from, text) {
      for (var j = 0; j < n; j++) { var i = (from + j + n) % n; if (begins(i, text)) return i; }
      return -1;
    };
    // A letter (typed again) moves on to the next item beginning with it.
    if (name.split('').every(function (c) { return c === name[0]; }) && !(name.length > 1 && first(0, name) >= 0)) {
      return first(at + 1, name[0]);
    }
    if (kindOf(sel).adds) return first(0, name);
    // A longer name keeps the item shown while it fits, else takes the first that does.
    return at >= 0 && begins(at, name) ? at : first(0, name);
  }
  // What a whole name chooses, typed from the item `from`: {to, shown}. A
  // list that adds takes nothing for a name that matches no item, and shows
  // its title meanwhile; any other list keeps the item its name chose last.
  function chosenBy(sel, name, from) {
    var adds = kindOf(sel).adds;
    var at = adds ? -1 : from;
    var to = at;
    for (var i = 1; i <= name.length; i++) {
      to = typeStep(sel, at, name.slice(0, i));
      if (to >= 0) at = to;
    }
    if (!adds) return { to: at, shown: at };
    return { to: to, shown: to >= 0 ? to : isItem(sel, 0) ? sel.selectedIndex : 0 };
  }
  // The item a key moves a list to, with the name it leaves typed: the
  // arrows, Home, End, Page Up and Page Down, Backspace or a name typed
  // ({name: ''} when Backspace takes back the name's only letter); null for
  // a key that moves no list (Enter, Tab, a key with Ctrl or Alt). From no
  // item (an open list that adds), Down goes to the first item, Up to the last.
  function listMove(sel, ev, k) {
    var n = sel.options.length;
    var at = k ? k.to : sel.selectedIndex;
    var step = function (from, by) {
      for (var i = from + by; i >= 0 && i < n; i += by) if (isItem(sel, i)) return i;
      return from;
    };
    var arrow = function (to) { return { to: to, shown: to, name: '' }; };
    if (ev.key === 'ArrowDown' || ev.key === 'ArrowRight') return arrow(step(at, 1));
    if (ev.key === 'ArrowUp' || ev.key === 'ArrowLeft') return arrow(step(at < 0 ? n : at, -1));
    if (ev.key === 'Home' || ev.key === 'PageUp') return arrow(step(-1, 1));
    if (ev.key === 'End' || ev.key === 'PageDown') return arrow(step(n, -1));
    var typed = nameTyped(k, ev.timeStamp);
    var name;
    if (ev.key === 'Backspace') {
      if (typed === '') return null;
      name = typed.slice(0, -1);
      if (name === '') return { name: '' };
    } else {
      if (ev.key.length !== 1 || (ev.key === ' ' && typed === '')) return null;
      name = typed + ev.key.toLowerCase();
    }
    var chosen = chosenBy(sel, name, k ? k.fromIndex : sel.selectedIndex);
    return { to: chosen.to, shown: chosen.shown, name: name };
  }
  // The keys that open a list.
  function opens(ev, k) {
    if (ev.ctrlKey || ev.metaKey) return false;
    if (ev.altKey) return ev.key === 'ArrowDown' || ev.key === 'ArrowUp';
    return ev.key === 'F4' || (ev.key === ' ' && nameTyped(k, ev.timeStamp) === '');
  }
  // A key in a closed list.
  function listKey(ev) {
    var sel = ev.target;
    if (!sel || sel.tagName !== 'SELECT' || sel.disabled || sel.multiple || dropped) return;
    var adds = kindOf(sel).adds;
    var k = sel.qmKeyed;
    if (opens(ev, k)) { ev.preventDefault(); openList(sel); return; }
    if (ev.altKey || ev.ctrlKey || ev.metaKey) return;
    if (ev.key === 'Enter') {
      if (k || adds) { ev.preventDefault(); takeChoice(sel); }
      return;
    }
    if (ev.key === 'Escape') {
      if (k && adds) dropChoice(sel);
      else if (k) takeChoice(sel);
      return;
    }
    // A key after the pause starts the next choice: the one before is taken first.
    if (k && !adds && ev.timeStamp - k.at > typeAheadPause) { takeChoice(sel); k = null; }
    var move = listMove(sel, ev, k);
    if (move === null) return;
    ev.preventDefault();
    if (!('to' in move)) { dropChoice(sel); return; }
    k = sel.qmKeyed || (sel.qmKeyed = { from: sel.value, fromIndex: sel.selectedIndex });
    k.name = move.name;
    k.to = move.to;
    k.at = ev.timeStamp;
    clearTimeout(k.timer);
    if (!adds) k.timer = setTimeout(function () { if (sel.qmKeyed === k) takeChoice(sel); }, typeAheadPause);
    showItem(sel, move.shown);
  }
  // The list shows an item; a page's list tells its text as it changes.
  function showItem(sel, i) {
    if (i === sel.selectedIndex || i >= sel.options.length) return;
    sel.selectedIndex = i;
    sel.dispatchEvent(new Event('input', { bubbles: true }));
  }
  // The list takes the choice under way, which ends the name: its change
  // reports it when the list shows another item than before, or always in a
  // list that adds the item shown, but for a name that matched no item. The
  // item taken is the one the keys chose, whatever the list was made to show meanwhile.
  function takeChoice(sel) {
    var adds = kindOf(sel).adds;
    var k = sel.qmKeyed;
    delete sel.qmKeyed;
    if (k) clearTimeout(k.timer);
    if (!sel.isConnected) return;
    if (k && k.to < 0) { if (adds) programsItem(sel); return; }
    if (k && k.to !== sel.selectedIndex) sel.selectedIndex = k.to;
    if (sel.selectedIndex < 0 || !(adds || (k && sel.value !== k.from))) return;
    sel.dispatchEvent(new Event('change', { bubbles: true }));
  }
  // The choice under way is dropped: a list that adds shows the program's
  // item again, any other the item it showed before the name.
  function dropChoice(sel) {
    var k = sel.qmKeyed;
    delete sel.qmKeyed;
    if (!k) return;
    clearTimeout(k.timer);
    if (kindOf(sel).adds) programsItem(sel); else showItem(sel, k.fromIndex);
  }
  function programsItem(sel) {
    var programs = kindOf(sel).programs;
    var i = programs ? programs(sel) : -1;
    if (i >= 0 && i < sel.options.length) sel.selectedIndex = i;
  }
  // A choice made otherwise (by script) is taken as ever: none is left
  // waiting, and the list closes when open.
  function choiceMade(ev) {
    var sel = ev.target;
    listRedrawn(sel);
    if (!ev.isTrusted || !sel || !sel.qmKeyed) return;
    clearTimeout(sel.qmKeyed.timer);
    delete sel.qmKeyed;
  }

  // ----- a list opened -----
  // The window draws an open list's items itself, as it draws its menus, so
  // that every key is the program's in any browser. A list opens by a press
  // on it, Space, Alt+Down, Alt+Up or F4 (the choice its keys made closed
  // dropped or taken first, by its kind); its items show under it, or over
  // it where the window has more room there. While it is open the keys are
  // its own, the keyboard staying in the list: a name, Backspace, the arrows,
  // Home and End move the item marked by the rules of the closed list, a
  // list that adds starting from none; Enter (Space between names) or a
  // click takes the item marked, or nothing when none is; Escape, F4,
  // Alt+Down or Alt+Up, Tab (which goes on), a press beside it and a menu's
  // key equivalent (which then runs as from a box) close it taking nothing,
  // the list showing its item as before it opened.
  var dropped = null;  // the open list: {sel, el: its items drawn, k: as `qmKeyed`, the item marked `to`}
  function openList(sel) {
    var k = sel.qmKeyed;
    if (k) { if (kindOf(sel).adds) dropChoice(sel); else takeChoice(sel); }
    closeList();
    var start = kindOf(sel).adds ? -1 : sel.selectedIndex;
    var el = document.createElement('div');
    el.className = 'list-drop';
    el.setAttribute('role', 'listbox');
    [].forEach.call(sel.options, function (o, i) {
      var item = document.createElement('div');
      item.className = isItem(sel, i) ? 'list-item' : 'list-item list-title';
      item.textContent = o.text;
      item.addEventListener('mousedown', function (ev) { ev.preventDefault(); });
      item.addEventListener('mousemove', function () {
        if (dropped && dropped.el === el && isItem(sel, i) && dropped.k.to !== i) { dropped.k.to = i; markItem(); }
      });
      item.addEventListener('click', function () { if (isItem(sel, i)) takeFromList(i); });
      el.appendChild(item);
    });
    document.body.appendChild(el);
    dropped = { sel: sel, el: el, k: { from: sel.value, fromIndex: start, to: start, name: '', at: -Infinity } };
    placeList(el, sel);
    markItem();
  }
  // Where the list is in the window, its page's frames and their zoom counted.
  function windowRect(sel) {
    var r = sel.getBoundingClientRect();
    var x = r.left, y = r.top, w = r.width, h = r.height;
    var win = sel.ownerDocument.defaultView;
    while (win && win !== window && win.frameElement) {
      var f = win.frameElement;
      var fr = f.getBoundingClientRect();
      var scale = win.innerWidth ? (fr.width - 2 * f.clientLeft) / win.innerWidth : 1;
      x = fr.left + f.clientLeft + x * scale;
      y = fr.top + f.clientTop + y * scale;
      w *= scale;
      h *= scale;
      win = f.ownerDocument.defaultView;
    }
    return { left: x, top: y, width: w, height: h };
  }
  function placeList(el, sel) {
    var r = windowRect(sel);
    el.style.minWidth = Math.round(r.width) + 'px';
    var height = el.scrollHeight + 2;
    var below = window.innerHeight - (r.top + r.height) - 4;
    var above = r.top - 4;
    var under = height <= below || below >= above;
    var room = Math.max(under ? below : above, 40);
    var shown = Math.min(height, room);
    el.style.maxHeight = Math.round(room) + 'px';
    el.style.top = Math.round(under ? r.top + r.height : r.top - shown) + 'px';
    el.style.left = Math.round(Math.max(0, Math.min(r.left, window.innerWidth - el.offsetWidth))) + 'px';
  }
  // The item marked (none: -1), kept in view.
  function markItem() {
    var d = dropped;
    [].forEach.call(d.el.children, function (item, i) {
      var on = i === d.k.to;
      item.classList.toggle('active', on);
      item.setAttribute('aria-selected', on ? 'true' : 'false');
      if (on) item.scrollIntoView({ block: 'nearest' });
    });
  }
  // Closes the open list taking nothing; true when one was open.
  function closeList() {
    var d = dropped;
    dropped = null;
    if (d && d.el.parentNode) d.el.parentNode.removeChild(d.el);
    return !!d;
  }
  // Takes an item of the open list, as a choice with the mouse on the closed
  // list would: a list that adds reports every choice, any other a new one.
  function takeFromList(i) {
    var d = dropped;
    closeList();
    if (!d || i < 0 || !isItem(d.sel, i) || !d.sel.isConnected) return;
    var sel = d.sel;
    if (!kindOf(sel).adds && i === sel.selectedIndex) return;
    sel.selectedIndex = i;
    sel.dispatchEvent(new Event('input', { bubbles: true }));
    sel.dispatchEvent(new Event('change', { bubbles: true }));
  }
  // A key while a list is open, wherever it was typed: true when it was the list's.
  function openListKey(ev) {
    var d = dropped;
    if (!d) return false;
    if (!d.sel.isConnected || d.sel.disabled) { closeList(); return false; }
    if (ev.type !== 'keydown' || /^(Shift|Control|Alt|Meta)$/.test(ev.key)) return true;
    if (ev.ctrlKey || ev.metaKey || ev.key === 'Tab') { closeList(); return false; }
    var k = d.k;
    if (ev.key === 'Escape' || ev.key === 'F4' || (ev.altKey && (ev.key === 'ArrowDown' || ev.key === 'ArrowUp'))) {
      closeList();
      return true;
    }
    if (ev.altKey) return true;
    if (ev.key === 'Enter' || (ev.key === ' ' && nameTyped(k, ev.timeStamp) === '')) { takeFromList(k.to); return true; }
    var move = listMove(d.sel, ev, k);
    if (move === null) return true;
    if ('to' in move) { k.to = move.to; k.name = move.name; k.at = ev.timeStamp; } else { k.to = k.fromIndex; k.name = ''; }
    markItem();
    return true;
  }
  // A press on a list opens it, or closes it when open; a press anywhere
  // else closes the open list taking nothing, and goes on.
  function pressList(ev) {
    var sel = ev.target && ev.target.tagName === 'SELECT' ? ev.target : null;
    if (!sel || ev.button !== 0 || sel.disabled || sel.multiple) return;
    ev.preventDefault();
    if (dropped && dropped.sel === sel) { closeList(); return; }
    var win = sel.ownerDocument.defaultView;
    if (win.frameElement && document.activeElement !== win.frameElement) win.frameElement.focus();
    if (sel.ownerDocument.activeElement !== sel) sel.focus();
    openList(sel);
  }
  function pressBeside(ev) {
    if (dropped && !dropped.el.contains(ev.target) && ev.target !== dropped.sel) closeList();
  }
  window.addEventListener('resize', closeList);

  // The keys of a list, or of every list of a page's document. A list that
  // adds the item chosen passes `programs`, which answers the item the
  // program has it show. A list left takes the choice of its keys, or drops
  // it (a list that adds), and closes when open; typing afresh starts a new name.
  function listKeys(target, programs) {
    if (programs) target.qmKind = { adds: true, programs: programs };
    var list = function (ev) { return ev.target && ev.target.tagName === 'SELECT' ? ev.target : null; };
    target.addEventListener('keydown', listKey, true);
    target.addEventListener('focusout', function (ev) {
      var sel = list(ev);
      if (!sel) return;
      if (dropped && dropped.sel === sel) closeList();
      if (!kindOf(sel).adds) { takeChoice(sel); return; }
      dropChoice(sel);
      programsItem(sel);
    }, true);
    target.addEventListener('change', choiceMade, true);
    target.addEventListener('mousedown', pressList, true);
  }
  // A list the program redrew or dimmed closes when open.
  function listRedrawn(sel) {
    if (dropped && dropped.sel === sel) closeList();
  }
  // Whether the keys have chosen in the list what it has not taken yet: the
  // program's state, which it has not been told, does not move it meanwhile.
  function choosing(sel) { return !!sel.qmKeyed; }

  // ----- pages -----
  // A page that takes the place of another while the keyboard is in it
  // gives the keyboard to the control it was on when it has it too (a
  // question of the interview, the page drawn again as it is answered), by
  // its id, else to the box of the same name (the identification of another
  // province, chosen in its list), so Tab goes on from there; else to its
  // first box (the interview's first question), else to its way on (the
  // interview's Forward): the next key lands there, never on the page's body.
  var pageFocus = {};  // web view id -> {generation, name, id} of the page coming
  // The box the command under way took the keyboard from counts as the one it is in.
  function pageLeaving(view, generation, f) {
    var at = document.activeElement === f ? frameFocus(f) || (commandBox && commandBox.outer === f ? commandBox.inner : null) : heldFor(f);
    if (!at) { delete pageFocus[view]; return; }
    var box = /^(INPUT|SELECT|TEXTAREA)$/.test(at.tagName);
    pageFocus[view] = { generation: generation, name: box ? at.getAttribute('name') : null, id: at.id || '' };
  }
  function pageShown(view, generation, f) {
    if (dropped && !dropped.sel.isConnected) closeList();
    if (f) watchFrame(f);
    var kept = pageFocus[view];
    delete pageFocus[view];
    if (kept && kept.generation !== generation) kept = null;
    if (!kept && landing && landing.outer === f) kept = landing;
    landing = null;
    if (!kept || !f || document.activeElement !== f || frameFocus(f)) return;
    var box = landingBox(f, kept.name, kept.id);
    if (box && box.focus) box.focus();
  }
  // The control of the page a message over it gives the keyboard back to
  // once answered (the question about a tick taken back).
  function heldFor(f) {
    for (var i = holders.length - 1; i >= 0; i--) {
      var back = holders[i].back;
      if (shown(holders[i]) && back && back.outer === f && back.inner && back.inner.isConnected) return back.inner;
    }
    return null;
  }
  // The program shows a page for the person to type in (a slip's copy chosen
  // in the interview): the page takes the keyboard, in its first box.
  function pageTakes(f) {
    if (!f || !f.isConnected || overMain()) return;
    f.focus();
    landIn(f, null);
  }

  tabEdges(document.getElementById('main'));
  // A click beside an alert or a panel leaves the keyboard in it.
  document.getElementById('modal').addEventListener('mousedown', function (ev) {
    if (ev.target === ev.currentTarget) ev.preventDefault();
  });

  var api = window.quillmarkKeyboard = {
    where: where, giveBack: giveBack, open: open, close: close, holder: holder, heldBehind: heldBehind,
    focusHolder: focusHolder, modalTab: modalTab, tabStops: tabStops, tabEdges: tabEdges,
    focusWindow: focusWindow, focusInWindow: focusInWindow, defaultOffered: defaultOffered, keyboardIn: keyboardIn, keyboardBack: keyboardBack,
    pageCall: pageCall, firstResponder: firstResponder, programFocus: programFocus, programBlur: programBlur,
    commandDone: commandDone, entryBack: entryBack, pageLeaving: pageLeaving, pageShown: pageShown, pageTakes: pageTakes, menuOpened: menuOpened, menuClosed: menuClosed,
    listKeys: listKeys, choosing: choosing, closeList: closeList, listRedrawn: listRedrawn,
    onKey: null,  // the shell's keys typed in a page (Escape, the menus' key equivalents): true when taken
    onMenuKey: null  // the keys of the menu open, if any: true when the key was the menu's
  };
})();
