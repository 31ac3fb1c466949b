// The browser side of the kit: draws the program's windows and controls from
// their state, sends the person's events back in order, and shows modal
// alerts and panels. All state lives in the program; this draws what it says.
(function () {
  'use strict';
  var keyboard = window.quillmarkKeyboard;
  var token = window.location.pathname.split('/')[1];
  var base = '/' + token + '/';
  var controls = {};      // id -> state
  var elements = {};      // id -> DOM element drawn
  var frames = {};        // web view id -> {generation, ops: [], bridge}
  var shown = {};         // web view id -> the bridge of the document its frame holds, once ready
  var leaving = {};       // web view id -> {generation, ops, frame}: a page kept loading to print
  var seq = 0;
  var waiting = [];        // events held while the one before them travels
  var sending = false;
  var socket = null;       // the open web socket to the program, if any
  var quit = false;
  // This tab's own name: the program takes events only from the tab that
  // loaded its window last, and tells the others the window moved.
  // The name outlives a reload, so what the page sends as it unloads is still
  // taken. Only a reload keeps it: the session storage that holds it is copied
  // into a tab opened from this one (window.open, a link) and into a
  // duplicated tab, which are windows of their own.
  var tab = null;
  try { if (navigationType() === 'reload') tab = sessionStorage.getItem('quillmark-tab'); } catch (e) { tab = null; }
  if (!tab) {
    tab = Math.random().toString(36).slice(2) + Date.now().toString(36);
    try { sessionStorage.setItem('quillmark-tab', tab); } catch (e) { /* a name for this page only */ }
  }
  // How this page came to be loaded: 'reload', or 'navigate', 'back_forward'
  // (a duplicated or restored tab too).
  function navigationType() {
    var nav = window.performance && performance.getEntriesByType ? performance.getEntriesByType('navigation')[0] : null;
    return nav ? nav.type : 'navigate';
  }
  function api(path) { return base + 'api/' + path + (path.indexOf('?') < 0 ? '?' : '&') + 'tab=' + tab; }
  var unacked = [];        // the socket's messages not answered yet, each the list of its events
  var lost = null;         // why the window takes no more typing ('gone', 'restarted', 'moved'), or null

  function post(ev) {
    // In order: the program sees events as they happened. Over the socket
    // each goes at once; without it, one request at a time, and the events
    // that happen meanwhile travel together in the next. Each is answered:
    // one that does not arrive is named to the person as not saved.
    if (lost) { notSaved([ev]); return; }
    waiting.push(ev);
    if (!sending) sendWaiting();
  }
  function sendWaiting() {
    if (waiting.length === 0 || lost) { sending = false; return; }
    var evs = waiting;
    waiting = [];
    var body = JSON.stringify(evs.length === 1 ? evs[0] : evs);
    if (socket && socket.readyState === WebSocket.OPEN) {
      unacked.push(evs);
      socket.send(body);
      sending = false;
      return;
    }
    sending = true;
    fetch(api('event'), { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: body })
      .then(function (r) {
        // Refused, not lost: an event the program could not read, or one
        // larger than a request may be (a very long paste).
        if (r.status === 400 || r.status === 413) refused(evs);
        else if (!r.ok) throw r.status;
        else taken(evs);
      })
      .then(sendWaiting, function (status) { connectionLost(typeof status === 'number' ? status : 0, evs); });
  }
  function controlEvent(id, event) { post({ type: 'control', id: id, event: event }); }

  function el(tag, cls, text) {
    var e = document.createElement(tag);
    if (cls) e.className = cls;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  // ----- drawing each kind of control -----
  var draw = {
    button: function (s, e) {
      var was = e.querySelector('button');
      var offered = s.keyEquivalent === '\r' && s.enabled && !!was && was.disabled;
      e.innerHTML = '';
      if (s.checkBox) {
        var label = el('label');
        var box = el('input');
        box.type = 'checkbox';
        box.checked = !!s.state;
        box.disabled = !s.enabled;
        box.onclick = function (ev) { ev.preventDefault(); controlEvent(s.id, { type: 'click' }); };
        label.appendChild(box);
        label.appendChild(document.createTextNode(' ' + s.title));
        e.appendChild(label);
      } else {
        var b = el('button', s.keyEquivalent === '\r' ? 'default' : null, s.title);
        b.disabled = !s.enabled;
        b.onclick = function () { controlEvent(s.id, { type: 'click' }); };
        e.appendChild(b);
        // A window's default button offered again (Print, once its pages are made) takes the keyboard.
        if (offered) keyboard.defaultOffered(b);
      }
    },
    textField: function (s, e) {
      e.style.color = /^[a-z]*$/.test(s.color || '') ? (s.color || '') : '';
      if (!s.editable) { e.textContent = s.value; e.className = 'kit-label'; return; }
      var input = e.querySelector('input');
      if (!input) {
        e.innerHTML = '';
        input = el('input');
        input.onchange = function () { controlEvent(s.id, { type: 'change', value: input.value }); };
        // A continuous field (a search text) reports every keystroke.
        input.oninput = function () { if (controls[s.id] && controls[s.id].continuous) controlEvent(s.id, { type: 'change', value: input.value }); };
        e.appendChild(input);
      }
      if (document.activeElement !== input) input.value = s.value;
      input.disabled = !s.enabled;
    },
    popUpButton: function (s, e) {
      var sel = e.querySelector('select');
      if (!sel) {
        sel = el('select');
        sel.onchange = function () { controlEvent(s.id, { type: 'select', index: sel.selectedIndex }); };
        // A navigation pop-up adds a form or switches the return at each
        // choice, also of the item shown (a second copy of the same slip):
        // its list opens with no item marked, and from the keyboard Enter
        // takes the item shown; left, it shows the program's item again. Any
        // other (the interview's zoom) takes a choice made with the keys
        // once, as the typing pauses or it is left.
        keyboard.listKeys(sel, s.slot === 'navigation' ? function () { return controls[s.id] ? controls[s.id].selected : -1; } : null);
        e.appendChild(sel);
      }
      // An empty first item is the pop-up's name ("Add a form"), as its tool
      // tip says: its title, dimmed, which no name, arrow or click chooses.
      var titled = s.items.length > 0 && s.items[0] === '' && !!s.toolTip;
      var texts = s.items.map(function (t, i) { return i === 0 && titled ? s.toolTip : t; });
      var drawn = [].map.call(sel.options, function (o) { return o.text; });
      if (JSON.stringify(texts) !== JSON.stringify(drawn)) {
        keyboard.listRedrawn(sel);
        sel.innerHTML = '';
        texts.forEach(function (t, i) {
          var o = el('option', null, t);
          o.value = String(i);
          o.disabled = i === 0 && titled;
          sel.appendChild(o);
        });
        sel.selectedIndex = s.selected;
      }
      // The item the keys are choosing stays until the list takes it.
      if (!keyboard.choosing(sel)) sel.selectedIndex = s.selected;
      sel.disabled = !s.enabled;
      if (sel.disabled) keyboard.listRedrawn(sel);
    },
    comboBox: function (s, e) {
      e.innerHTML = '';
      var input = el('input');
      var listId = 'list-' + s.id;
      input.setAttribute('list', listId);
      input.value = s.value;
      input.disabled = !s.enabled;
      input.onchange = function () { controlEvent(s.id, { type: 'change', value: input.value }); };
      var dl = el('datalist');
      dl.id = listId;
      s.items.forEach(function (t) { var o = el('option'); o.value = t; dl.appendChild(o); });
      e.appendChild(input);
      e.appendChild(dl);
    },
    segmentedControl: function (s, e) {
      e.innerHTML = '';
      e.className = 'segmented';
      s.labels.forEach(function (t, i) {
        var b = el('button', i === s.selected ? 'selected' : '', t);
        b.disabled = !s.enabled;
        b.onclick = function () { controlEvent(s.id, { type: 'select', index: i }); };
        e.appendChild(b);
      });
    },
    slider: function (s, e) {
      var r = e.querySelector('input');
      if (!r) {
        r = el('input');
        r.type = 'range';
        r.moves = 0;
        // Each move is numbered: the program's state tells the last it took.
        r.onchange = function () { controlEvent(s.id, { type: 'change', value: Number(r.value), move: ++r.moves }); };
        e.appendChild(r);
      }
      // Quick arrow presses: a state sent before the program took the later
      // moves leaves the position shown, which the program is about to take.
      var shown = r.value;
      r.min = s.min; r.max = s.max; r.disabled = !s.enabled;
      r.value = (s.moves || 0) < r.moves ? shown : s.value;
      // The frame the program gives it, when it moves or narrows the slider.
      r.style.marginLeft = s.width ? s.left + 'px' : '';
      r.style.width = s.width ? s.width + 'px' : '';
    },
    matrix: function (s, e) {
      e.innerHTML = '';
      for (var r = 0; r < s.rows; r++) {
        var row = el('div');
        for (var c = 0; c < s.columns; c++) {
          (function (r, c) {
            var label = el('label');
            var radio = el('input');
            radio.type = 'radio';
            radio.name = 'm' + s.id;
            radio.checked = r === s.selectedRow && c === s.selectedColumn;
            radio.disabled = !s.enabled;
            radio.onclick = function (ev) { ev.preventDefault(); controlEvent(s.id, { type: 'select', row: r, column: c }); };
            label.appendChild(radio);
            label.appendChild(document.createTextNode(' ' + s.titles[r * s.columns + c] + ' '));
            row.appendChild(label);
          })(r, c);
        }
        e.appendChild(row);
      }
    },
    progressIndicator: function (s, e) {
      e.innerHTML = '';
      var p = el('progress');
      if (!s.indeterminate) { p.max = s.max - s.min; p.value = s.value - s.min; }
      e.appendChild(p);
    },
    tableView: function (s, e) { drawTable(s, e, false); tableKeys(s, e); },
    outlineView: function (s, e) { drawTable(s, e, true); tableKeys(s, e); },
    webView: function (s, e) {
      var f = e.querySelector('iframe:not(.kit-leaving)');
      if (!f) { f = el('iframe'); e.appendChild(f); }
      var known = frames[s.id];
      if (!known || known.generation !== s.generation) {
        if (known && printPending(known)) f = keepLoadingToPrint(s.id, known, f, e);
        frames[s.id] = { generation: s.generation, ops: known && known.generation === s.generation ? known.ops : [], bridge: null };
        if (s.src) showPage(s, f);
      }
      f.style.zoom = String(Math.pow(1.2, s.textSize || 0));
      var fr = frames[s.id];
      if (fr.bridge) fr.bridge.defineObjects(s.objects);
    },
    // A picture the program drew: SVG made from numbers and colour names only.
    drawing: function (s, e) {
      // The SVG has an element of its own: labels placed over the picture are
      // children of the control's element and must outlive a redraw.
      if (e._svg !== s.svg) {
        var pic = e.querySelector(':scope > .picture');
        if (!pic) { pic = el('div', 'picture'); e.insertBefore(pic, e.firstChild); }
        pic.innerHTML = s.svg;
        e._svg = s.svg;
        // The summary chart is as wide as its panel: stretched sideways only,
        // so the labels placed over it keep their heights.
        var svg = pic.querySelector('svg');
        if (svg && s.slot === 'chart') svg.setAttribute('preserveAspectRatio', 'none');
      }
    },
    window: function () {},
    menuItem: function () {}
  };

  function drawTable(s, e, outline) {
    // When only the selection changed, keep the rows: rebuilding them between
    // the two clicks of a double-click would lose the double-click.
    var key = JSON.stringify([s.columns, s.rows, s.levels, s.expand, s.dimmed, s.darkGrey, s.indent]);
    var kept = e._tableKey === key && e.querySelector('table');
    var selected = shownRow(s, e);
    if (kept) {
      var trs = kept.querySelectorAll('tr');
      var offset = trs.length - s.rows.length;
      for (var i = 0; i < s.rows.length; i++) trs[i + offset].classList.toggle('selected', i === selected);
      return;
    }
    e._tableKey = key;
    e.innerHTML = '';
    var t = el('table', 'kit-table');
    if (s.columns.length > 1 || (s.columns[0] && s.columns[0].title)) {
      var head = el('tr');
      s.columns.forEach(function (c) { head.appendChild(el('th', null, c.title)); });
      t.appendChild(head);
    }
    s.rows.forEach(function (cells, r) {
      var tr = el('tr', r === selected ? 'selected' : '');
      if (outline && s.dimmed && s.dimmed[r]) tr.classList.add('dimmed');
      if (s.darkGrey && s.darkGrey[r]) tr.classList.add('dark-grey');
      cells.forEach(function (text, c) {
        var td = el('td');
        if (outline && c === 0) {
          td.style.paddingLeft = (6 + (s.indent === undefined ? 14 : s.indent) * (s.levels[r] || 0)) + 'px';
          var mark = s.expand[r] === 1 ? '\u25b8 ' : (s.expand[r] === 2 ? '\u25be ' : '');
          if (mark) {
            var m = el('span', 'disclosure', mark);
            m.onclick = function (ev) { ev.stopPropagation(); controlEvent(s.id, { type: s.expand[r] === 2 ? 'collapse' : 'expand', row: r }); };
            td.appendChild(m);
          }
        }
        td.appendChild(document.createTextNode(text));
        td.onclick = function () { controlEvent(s.id, { type: 'select', row: r, column: c }); };
        tr.appendChild(td);
      });
      tr.ondblclick = function () {
        controlEvent(s.id, { type: 'doubleClick', row: r });
        // What the row opens shows in the editor: the window steps aside.
        var w = e.closest('.window');
        if (w) moveAside(w);
      };
      t.appendChild(tr);
    });
    e.appendChild(t);
  }

  // ----- tables from the keyboard -----
  // A row chosen with the keys shows at once; until the program has taken
  // that choice, its state (an answer to an earlier key) does not move it back.
  function shownRow(s, e) {
    if ((s.asked || 0) >= (e._ask || 0)) { e._ask = s.asked || 0; return s.selected; }
    return e._askedRow;
  }
  // A table is one Tab stop, a list of rows to assistive technology. The arrow
  // keys (Home, End) choose a row as a click does; Enter opens it as a double
  // click does; Space ticks it where the first column is a tick, else opens
  // it too. In an outline, Right and Left open and close a row's children.
  function tableKeys(s, e) {
    var id = s.id;
    var selected = shownRow(s, e);
    e.tabIndex = 0;
    e.setAttribute('role', 'listbox');
    var t = e.querySelector('table');
    if (t) t.setAttribute('role', 'presentation');
    var trs = rowElements(e);
    trs.forEach(function (tr, r) {
      tr.id = 'ctl-' + id + '-row-' + r;
      tr.setAttribute('role', 'option');
      tr.setAttribute('aria-selected', r === selected ? 'true' : 'false');
    });
    var chosen = trs[selected];
    if (chosen) e.setAttribute('aria-activedescendant', chosen.id); else e.removeAttribute('aria-activedescendant');
    if (e._keys) return;
    e._keys = true;
    e.addEventListener('keydown', function (ev) {
      var st = controls[id];
      if (!st || ev.altKey || ev.ctrlKey || ev.metaKey) return;
      var rows = rowElements(e);
      var at = rows.findIndex(function (tr) { return tr.classList.contains('selected'); });
      var to = null;
      if (ev.key === 'ArrowDown') to = at < 0 ? 0 : Math.min(at + 1, rows.length - 1);
      else if (ev.key === 'ArrowUp') to = at < 0 ? 0 : Math.max(at - 1, 0);
      else if (ev.key === 'Home') to = 0;
      else if (ev.key === 'End') to = rows.length - 1;
      if (to !== null) {
        ev.preventDefault();
        if (to < 0 || to === at) return;
        rows.forEach(function (tr, r) {
          tr.classList.toggle('selected', r === to);
          tr.setAttribute('aria-selected', r === to ? 'true' : 'false');
        });
        e.setAttribute('aria-activedescendant', rows[to].id);
        rows[to].scrollIntoView({ block: 'nearest' });
        // A click on the text, not on a tick.
        e._ask = (e._ask || 0) + 1;
        e._askedRow = to;
        controlEvent(id, { type: 'select', row: to, column: st.tickColumn ? 1 : 0, ask: e._ask });
        return;
      }
      if (at < 0) return;
      if ((ev.key === 'ArrowRight' || ev.key === 'ArrowLeft') && st.expand) {
        var open = ev.key === 'ArrowRight';
        if (st.expand[at] === (open ? 1 : 2)) controlEvent(id, { type: open ? 'expand' : 'collapse', row: at });
        ev.preventDefault();
        return;
      }
      if (ev.key === ' ' && st.tickColumn) {
        ev.preventDefault();
        controlEvent(id, { type: 'select', row: at, column: 0 });
      } else if (ev.key === 'Enter' || ev.key === ' ') {
        ev.preventDefault();
        rows[at].dispatchEvent(new MouseEvent('dblclick', { bubbles: true }));
      }
    });
  }
  function rowElements(e) {
    return [].slice.call(e.querySelectorAll('table.kit-table tr')).filter(function (tr) { return !tr.querySelector('th'); });
  }

  // ----- windows and placement -----
  // The window last clicked into (null: the main window).
  var keyWindow = null;
  document.addEventListener('mousedown', function (ev) {
    if (!ev.target.closest || !ev.target.closest('.window')) keyWindow = null;
  }, true);
  // Focus gone into a page's frame: the main window is the key window.
  window.addEventListener('blur', function () { keyWindow = null; });

  function windowBody(win) {
    if (!win) return null;
    if (win.main) return document.getElementById('main');
    var w = document.getElementById('win-' + win.id);
    if (!w) {
      w = el('div', 'window hidden');
      w.id = 'win-' + win.id;
      var title = el('div', 'window-title');
      var name = el('span', 'window-name');
      name.id = 'win-' + win.id + '-name';
      dialogRole(w, name);
      var close = el('button', null, '\u00d7');
      close.setAttribute('aria-label', 'Close');
      close.onclick = function () { controlEvent(win.id, { type: 'close' }); };
      title.appendChild(name);
      title.appendChild(close);
      title.addEventListener('mousedown', function (ev) { if (ev.target !== close) dragWindow(w, ev); });
      w.appendChild(title);
      w.appendChild(el('div', 'window-body'));
      keyboard.tabEdges(w);
      // A click that makes the window the key window tells a window that asked
      // for it; a click on none of its controls gives it the keyboard: at once
      // on its title, which keeps the keyboard where it is; elsewhere once the
      // click has left it on nothing.
      w.addEventListener('mousedown', function (ev) {
        if (title.contains(ev.target) && ev.target !== close) keyboard.focusInWindow(w); else keyboard.focusWindow(w);
        if (keyWindow === win.id) return;
        keyWindow = win.id;
        var cur = controls[win.id];
        if (cur && cur.notifiesKey) controlEvent(win.id, { type: 'becomeKey' });
      }, true);
      document.getElementById('windows').appendChild(w);
    }
    w.querySelector('.window-name').textContent = win.title;
    var appearing = w.classList.contains('hidden') && win.visible;
    var closing = !w.classList.contains('hidden') && !win.visible;
    if (appearing) keyboard.open(w);
    w.classList.toggle('hidden', !win.visible);
    // A window that closes gives the keyboard back where it was before it appeared.
    if (closing) keyboard.close(w);
    if (appearing) { w.classList.remove('aside'); w.style.left = w.style.top = w.style.width = w.style.right = w.style.bottom = ''; }
    w.classList.toggle('sheet', !!win.sheet);
    if (win.sheet) w.setAttribute('aria-modal', 'true'); else w.removeAttribute('aria-modal');
    if (appearing) keyboard.focusWindow(w);
    showSheetBackdrop();
    return w.querySelector('.window-body');
  }

  // A window, a sheet or a panel is a dialog named by its title.
  function dialogRole(box, title) {
    box.setAttribute('role', 'dialog');
    box.setAttribute('aria-labelledby', title.id);
  }

  // A window is moved by its title bar, as a desktop window is; its title
  // bar stays inside the browser's window.
  function dragWindow(w, ev) {
    if (ev.button !== 0) return;
    ev.preventDefault();
    var r = w.getBoundingClientRect();
    var dx = ev.clientX - r.left, dy = ev.clientY - r.top;
    w.classList.remove('aside');
    // From here on the window keeps its size and goes where it is put.
    w.style.width = r.width + 'px';
    w.style.height = r.height + 'px';
    w.style.right = w.style.bottom = 'auto';
    function move(e) {
      var left = Math.min(Math.max(e.clientX - dx, 40 - r.width), innerWidth - 40);
      var top = Math.min(Math.max(e.clientY - dy, 0), innerHeight - 24);
      w.style.left = left + 'px';
      w.style.top = top + 'px';
    }
    function up() {
      document.removeEventListener('mousemove', move, true);
      document.removeEventListener('mouseup', up, true);
    }
    document.addEventListener('mousemove', move, true);
    document.addEventListener('mouseup', up, true);
  }

  // Puts a window beside the editor (over the side panel), so that the field
  // it opened in the editor is not hidden under it.
  function moveAside(w) {
    var editor = document.querySelector('.editor');
    if (!editor) return;
    var left = editor.getBoundingClientRect().right + 4;
    w.classList.add('aside');
    w.style.height = '';
    w.style.left = left + 'px';
    w.style.width = Math.max(200, innerWidth - left - 8) + 'px';
  }

  // While a sheet is shown, a backdrop takes the clicks meant for the windows behind it.
  function sheetShown() { return !!document.querySelector('#windows .window.sheet:not(.hidden)'); }
  function showSheetBackdrop() {
    var b = document.getElementById('sheet-backdrop');
    if (!b) {
      b = el('div', 'sheet-backdrop');
      b.id = 'sheet-backdrop';
      // A click on it leaves the keyboard in the sheet.
      b.addEventListener('mousedown', function (ev) { ev.preventDefault(); });
      document.body.appendChild(b);
    }
    b.classList.toggle('hidden', !sheetShown());
  }

  // The general pasteboard: the text becomes the browser's clipboard.
  function copyText(text) {
    function fallback() {
      var t = el('textarea');
      t.value = text;
      document.body.appendChild(t);
      t.select();
      try { document.execCommand('copy'); } catch (e) { /* no clipboard */ }
      t.parentNode.removeChild(t);
    }
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(fallback);
    else fallback();
  }

  // A control placed over another: absolutely, from the other's bottom left.
  function placeOver(s, e) {
    var a = elements[s.over.id];
    if (!a) return false;
    a.classList.add('anchor');
    e.classList.add('placed');
    e.style.left = s.over.x + 'px';
    e.style.bottom = s.over.y + 'px';
    e.style.height = e.style.lineHeight = s.over.height + 'px';
    // A label may sit just outside the picture's top or bottom edge: keep that
    // much room free around the picture, so it never covers its neighbours.
    var room = Math.max(parseFloat(a.style.marginTop) || 0, s.over.height) + 'px';
    a.style.marginTop = a.style.marginBottom = room;
    if (e.parentNode !== a) a.appendChild(e);
    return true;
  }

  function place(s, e) {
    if (s.kind === 'menuItem') return;
    if (s.over && placeOver(s, e)) return;
    var win = controls[s.window];
    var container = windowBody(win);
    if (!container) { if (e.parentNode) e.parentNode.removeChild(e); return; }
    var slot = null;
    if (win.main) {
      slot = container.querySelector('[data-slot="' + CSS.escape(s.slot) + '"]') || container.querySelector('[data-slot=""]');
    } else {
      slot = container;
    }
    if (e.parentNode !== slot) slot.appendChild(e);
  }

  function update(s) {
    controls[s.id] = s;
    if (s.kind === 'window') {
      if (s.main) { document.title = s.title || 'Quillmark'; }
      else windowBody(s);
      return;
    }
    var e = elements[s.id];
    if (!e) { e = el('div', 'ctl ctl-' + s.kind); e.id = 'ctl-' + s.id; e.dataset.kind = s.kind; elements[s.id] = e; }
    var kept = keyboard.keyboardIn(e);
    (draw[s.kind] || function () {})(s, e);
    keyboard.keyboardBack(e, kept);
    e.classList.toggle('hidden', !!s.hidden);
    if (s.toolTip) {
      e.title = s.toolTip;
      // The control inside says what it is too (a list showing "0", a "\u25b2" button).
      var inner = e.querySelector('select, button, input');
      if (inner) inner.setAttribute('aria-label', s.toolTip);
    }
    place(s, e);
    // Controls placed over this one that came before it.
    Object.keys(controls).forEach(function (id) {
      var c = controls[id];
      if (c.over && c.over.id === s.id && elements[id] && elements[id].parentNode !== e) placeOver(c, elements[id]);
    });
  }

  function remove(id) {
    var e = elements[id];
    if (e && e.parentNode) e.parentNode.removeChild(e);
    delete elements[id];
    delete controls[id];
    delete frames[id];
    delete shown[id];
    var w = document.getElementById('win-' + id);
    if (w) w.parentNode.removeChild(w);
  }

  // ----- menus -----
  function drawMenus() {
    var bar = document.getElementById('menubar');
    if (!bar) return;  // the window has quit
    var menus = {};
    var order = [];
    var app = { menu: 'Quillmark', items: [{ title: 'Quit Quillmark', enabled: true, quit: true, key: 'q' }] };
    menus.Quillmark = app; order.push('Quillmark');
    Object.keys(controls).map(Number).sort(function (a, b) { return a - b; }).forEach(function (id) {
      var s = controls[id];
      if (s.kind !== 'menuItem' || s.hidden) return;
      if (!menus[s.menu]) { menus[s.menu] = { menu: s.menu, items: [] }; order.push(s.menu); }
      menus[s.menu].items.push(s);
    });
    // The same items change in place (the program enables them as a menu
    // opens): rebuilding the bar under a click in progress would lose the click.
    var shape = JSON.stringify(order.map(function (name) {
      return [name, menus[name].items.map(function (s) { return s.id; })];
    }));
    if (shape === drawnMenus && bar.childElementCount) {
      order.forEach(function (name) { menus[name].items.forEach(showMenuItem); });
      return;
    }
    drawnMenus = shape;
    menuButtons = {};
    bar.innerHTML = '';
    order.forEach(function (name) {
      var m = el('div', 'menu');
      m.dataset.menu = name;
      var b = el('button', null, name);
      var list = el('div', 'menu-items hidden');
      menus[name].items.forEach(function (s) {
        var item = menuButtons[s.id] = el('button');
        item.onclick = function () { chooseFromMenu(s); };
        list.appendChild(item);
        showMenuItem(s);
      });
      b.onclick = function (ev) {
        ev.stopPropagation();
        if (openMenu === name) dismissMenu(); else showMenu(name);
      };
      m.appendChild(b);
      m.appendChild(list);
      if (name === openMenu) { m.classList.add('open'); list.classList.remove('hidden'); }
      bar.appendChild(m);
    });
  }
  function showMenuItem(s) {
    var item = menuButtons[s.id];
    if (!item) return;
    if (item.textContent !== s.title) item.textContent = s.title;
    if (s.key) item.dataset.key = keyLabel(s.key); else delete item.dataset.key;
    item.disabled = !s.enabled;
  }
  var openMenu = null;
  var drawnMenus = null;
  var menuButtons = {};  // menu item id -> its button in the bar
  // "n" is Ctrl+N, "S" Shift+Ctrl+S.
  function keyLabel(key) {
    return (key !== key.toLowerCase() ? 'Shift+' : '') + 'Ctrl+' + key.toUpperCase();
  }
  function menuItemForKey(ev) {
    if (!(ev.ctrlKey || ev.metaKey) || ev.altKey || !ev.key || ev.key.length !== 1) return null;
    var key = ev.shiftKey ? ev.key.toUpperCase() : ev.key.toLowerCase();
    if (key === 'q') return { quit: true, enabled: true };
    var found = null;
    Object.keys(controls).forEach(function (id) {
      var c = controls[id];
      if (c.kind === 'menuItem' && !c.hidden && c.key === key) found = c;
    });
    return found;
  }

  // A menu opens by its title (a click, or Enter on the title reached with
  // Tab) or beside the one open (Left, Right), in place of that one. The
  // program says which of its commands it offers now.
  function showMenu(name) {
    var m = menuNamed(name);
    if (!m) return;
    hideMenus();
    keyboard.menuOpened(m.querySelector(':scope > button'));
    post({ type: 'validateMenus' });
    openMenu = name;
    m.classList.add('open');
    m.querySelector('.menu-items').classList.remove('hidden');
    showMenuCatcher();
  }
  function menuNamed(name) {
    var bar = document.getElementById('menubar');
    return bar ? bar.querySelector('.menu[data-menu="' + CSS.escape(name) + '"]') : null;
  }
  // The three ways a menu closes, each with its own name:
  // a command chosen from it takes the keyboard as the command's key does,
  // from where the person was: chosen with the keys (the menu walked to, or
  // a key equivalent while it is open), the keyboard goes back there first,
  // as it stays there when the mouse chooses;
  function chooseFromMenu(s) {
    var was = openMenu;
    hideMenus();
    if (was) keyboard.menuClosed();
    if (s.quit) post({ type: 'quit' }); else controlEvent(s.id, { type: 'click' });
  }
  // closed without a command (Escape, its title again, a dimmed command, a
  // press beside it), the keyboard goes back where it was before it opened;
  function dismissMenu() {
    var was = openMenu;
    hideMenus();
    if (was) keyboard.menuClosed();
  }
  // and put away as another menu opens, or a message comes that takes the
  // keyboard itself: the keyboard stays where it is.
  function hideMenus() {
    openMenu = null;
    document.querySelectorAll('.menu').forEach(function (m) {
      m.classList.remove('open');
      m.querySelector('.menu-items').classList.add('hidden');
      m.querySelectorAll('.menu-items .active').forEach(function (x) { x.classList.remove('active'); });
    });
    hideMenuCatcher(false);
  }
  // A click beside the offered items (on a dimmed one) chooses nothing.
  document.addEventListener('click', dismissMenu);

  // While a menu is open its keys are its own, wherever the keyboard is (the
  // box behind it gets none of them, and keeps its text and caret): Up and
  // Down walk its commands, the dimmed ones skipped; Left and Right open the
  // menus beside it; Enter (Space) chooses the one shown, or closes the menu
  // when none is; Escape closes it. The menus' key equivalents still work,
  // and in a menu reached with Tab, Tab goes on through its commands. True
  // when a menu is open (the key was the menu's).
  function menuKey(ev) {
    if (!openMenu || quit) return false;
    if (ev.type !== 'keydown') return true;
    if (menuItemForKey(ev)) { handleKey(ev); return true; }
    var m = menuNamed(openMenu);
    if (!m) { hideMenus(); return false; }
    var k = ev.key;
    var a = document.activeElement;
    var walking = !!(a && a.closest && a.closest('#menubar'));
    if (k === 'Tab' && walking) {
      // Tab past its last command or back past its title leaves the menu: it closes,
      // and the keyboard stays where Tab took it.
      setTimeout(function () {
        var open = menuNamed(openMenu);
        if (open && !open.contains(document.activeElement)) hideMenus();
      }, 0);
      return false;
    }
    if (k === 'Escape') dismissMenu();
    else if (k === 'ArrowDown' || k === 'ArrowUp' || k === 'Home' || k === 'End') walkMenu(m, k, walking);
    else if (k === 'ArrowLeft' || k === 'ArrowRight') {
      var names = [].slice.call(document.querySelectorAll('#menubar .menu')).map(function (x) { return x.dataset.menu; });
      var at = names.indexOf(openMenu);
      showMenu(names[(at + (k === 'ArrowRight' ? 1 : names.length - 1)) % names.length]);
      if (walking) menuNamed(openMenu).querySelector(':scope > button').focus();
    } else if (k === 'Enter' || k === ' ') {
      var shown = shownMenuItem(m);
      if (shown && !shown.disabled) shown.click(); else dismissMenu();
    }
    return true;
  }
  // The command the keys have come to: the one walked to, or the one Tab reached.
  function shownMenuItem(m) {
    var a = document.activeElement;
    return a && a.parentNode === m.querySelector('.menu-items') ? a : m.querySelector('.menu-items button.active');
  }
  // In a menu reached with Tab the keyboard walks along.
  function walkMenu(m, k, walking) {
    var items = [].slice.call(m.querySelectorAll('.menu-items button')).filter(function (b) { return !b.disabled; });
    if (!items.length) return;
    var at = items.indexOf(shownMenuItem(m));
    var to = k === 'Home' ? 0 : k === 'End' ? items.length - 1 :
      at < 0 ? (k === 'ArrowDown' ? 0 : items.length - 1) :
      (at + (k === 'ArrowDown' ? 1 : items.length - 1)) % items.length;
    m.querySelectorAll('.menu-items .active').forEach(function (x) { x.classList.remove('active'); });
    items[to].classList.add('active');
    if (walking) items[to].focus();
  }
  keyboard.onMenuKey = menuKey;

  // While a menu is open a catcher lies over the whole window below the menu
  // bar, the pages in their frames too. A press anywhere beside the menu (on
  // the catcher: editor, interview, navigation, form list, toolbar, a window;
  // on the bar beside the titles; where the window has nothing) only closes
  // it, as a desktop menu's does, whatever the button, and the keyboard stays
  // where it is, in the box being typed in. Nothing else gets the press, its
  // click, its context menu or a double-click: the catcher stays until the
  // press and a second one that makes it a double-click are over, or the
  // mouse moves on.
  var catcher = null;
  var pressBeside = null;  // the last press beside the menu: where it was, and whether it has ended
  var catcherTimer = 0;
  function menuCatcher() {
    if (catcher) return catcher;
    catcher = el('div', 'menu-catcher hidden');
    catcher.id = 'menu-catcher';
    catcher.addEventListener('mousemove', function (ev) {
      if (openMenu || !pressBeside || !pressBeside.up) return;
      if (Math.abs(ev.clientX - pressBeside.x) > 4 || Math.abs(ev.clientY - pressBeside.y) > 4) hideMenuCatcher(true);
    });
    document.body.appendChild(catcher);
    return catcher;
  }
  function besideMenu(t) {
    if (!t || !catcher || catcher.classList.contains('hidden')) return false;
    return t === catcher || t === document.documentElement || t === document.body ||
      !!(t.closest && t.closest('#menubar') && !t.closest('#menubar .menu'));
  }
  // Before anything else of the window sees it.
  window.addEventListener('mousedown', function (ev) {
    if (!besideMenu(ev.target)) return;
    ev.preventDefault();
    ev.stopImmediatePropagation();
    clearTimeout(catcherTimer);
    pressBeside = { x: ev.clientX, y: ev.clientY, up: false };
    dismissMenu();
  }, true);
  ['mouseup', 'click', 'dblclick', 'auxclick', 'contextmenu'].forEach(function (type) {
    window.addEventListener(type, function (ev) {
      if (!pressBeside || !besideMenu(ev.target)) return;
      ev.preventDefault();
      ev.stopImmediatePropagation();
      if (type !== 'mouseup') return;
      pressBeside.up = true;
      // A second press as quick as a double-click's still lands here.
      clearTimeout(catcherTimer);
      catcherTimer = setTimeout(function () { hideMenuCatcher(true); }, doubleClickTime);
    }, true);
  });
  var doubleClickTime = 500;
  function showMenuCatcher() {
    clearTimeout(catcherTimer);
    pressBeside = null;
    menuCatcher().classList.remove('hidden');
  }
  // `done`: the press beside the menu is over. Else the menu is put away: a
  // press beside it that closed it keeps the catcher until it is over.
  function hideMenuCatcher(done) {
    if (!catcher || (!done && pressBeside)) return;
    clearTimeout(catcherTimer);
    pressBeside = null;
    catcher.classList.add('hidden');
  }
  // Keys of the main window and of the pages it shows: the menus' key
  // equivalents, and Escape, which closes a menu, an alert's Cancel, a panel
  // or the sheet in front. True when the key was taken.
  function handleKey(ev) {
    var modalShown = !document.getElementById('modal').classList.contains('hidden');
    // While an alert or a panel waits, the menus' key equivalents do nothing;
    // over a sheet they are chosen as with the mouse (the program ends the sheet first).
    var item = menuItemForKey(ev);
    if (item && modalShown) return true;
    if (item) {
      // Whether the command is offered now is the program's to say: the
      // state drawn is that of the last menu opened.
      chooseFromMenu(item);
      return true;
    }
    var box = document.getElementById('modal');
    if (modalShown && ev.key === 'Tab' && !ev.altKey && !ev.ctrlKey && !ev.metaKey) { keyboard.modalTab(box, ev.shiftKey); return true; }
    if (ev.key !== 'Escape') return false;
    if (openMenu) { dismissMenu(); return true; }
    if (modalShown) {
      var buttons = [].slice.call(box.querySelectorAll('.modal-buttons button'));
      var titled = function (t) { return buttons.filter(function (b) { return b.textContent === t; })[0]; };
      // Cancel where there is one; a Yes or No question answers No; a
      // message with only OK closes on Escape as on Enter.
      var cancel = titled('Cancel') || (buttons.length === 2 && titled('Yes') && titled('No'));
      if (!cancel && buttons.length === 1 && buttons[0].textContent === 'OK') cancel = buttons[0];
      if (cancel) cancel.click();
      return true;
    }
    var sheets = [].slice.call(document.querySelectorAll('#windows .window:not(.hidden)'));
    if (sheets.length) {
      // The sheet's own Cancel when it has one, else its close box.
      var a = document.activeElement;
      var sheet = (a && a.closest && a.closest('#windows .window:not(.hidden)')) || keyboard.holder() || sheets[sheets.length - 1];
      var own = [].slice.call(sheet.querySelectorAll('.window-body button')).filter(function (b) {
        return b.textContent === 'Cancel' && !b.disabled;
      })[0];
      if (own) own.click();
      else controlEvent(Number(sheet.id.replace('win-', '')), { type: 'close' });
      return true;
    }
    return false;
  }
  // A menu's key equivalent is a command of the window, not a key for what
  // lies behind a sheet: wherever the keyboard is (in no control at all, as
  // a control it was in is redrawn), it is chosen as with the mouse.
  function commandKey(ev) { return !quit && !!menuItemForKey(ev) && handleKey(ev); }
  // The shell's keys typed in a page (in the page's own window, or in a frame
  // the page holds): Escape and the menus' key equivalents. True when taken.
  function pageKey(ev) { return !quit && (ev.key === 'Escape' || ev.ctrlKey || ev.metaKey) && handleKey(ev); }
  // Enter in a window with a default button (the print sheet's Print) is
  // that button's, wherever the keyboard is in the window; while the button
  // is dimmed (the pages being made) it does nothing, never another button's.
  function defaultButtonKey(ev) {
    if (ev.key !== 'Enter' || ev.altKey || ev.ctrlKey || ev.metaKey || ev.shiftKey) return false;
    if (ev.target && ev.target.tagName === 'SELECT') return false;  // a list takes its own Enter
    var w = ev.target && ev.target.closest ? ev.target.closest('#windows .window:not(.hidden)') : null;
    var b = w ? w.querySelector('.window-body button.default') : null;
    if (!b) return false;
    if (!b.disabled) b.click();
    return true;
  }
  document.addEventListener('keydown', function (ev) {
    if (quit) return;
    if (defaultButtonKey(ev)) { ev.preventDefault(); ev.stopPropagation(); return; }
    // A key meant for what lies behind a message, a panel or a sheet does
    // nothing, but Escape, which is theirs; the keyboard goes back to them.
    if (keyboard.heldBehind(ev.target) && ev.key !== 'Escape') {
      ev.preventDefault();
      ev.stopPropagation();
      keyboard.focusHolder();
      commandKey(ev);
      return;
    }
    if (handleKey(ev)) { ev.preventDefault(); ev.stopPropagation(); }
  }, true);
  keyboard.onKey = pageKey;
  // ----- modal alerts and panels -----
  function showModal(m) {
    var box = document.getElementById('modal');
    if (!m) { box.classList.add('hidden'); box.innerHTML = ''; keyboard.close(box); return; }
    hideMenus();  // a message takes the keyboard and the mouse from an open menu
    keyboard.open(box);
    box.innerHTML = '';
    var d = el('div', 'modal-box');
    d.dataset.modal = m.kind;
    if (m.title && m.title.trim()) d.appendChild(el('div', 'modal-title', m.title));
    // An answered alert or panel is the program's until it answers (a panel
    // stays shown meanwhile): it takes no second answer, and the window is
    // not quiet until the program has taken the first.
    function answer(ev) {
      if (d.dataset.answered) return false;
      d.dataset.answered = 'true';
      d.setAttribute('aria-busy', 'true');
      ev.type = 'modal';
      ev.id = m.id;
      post(ev);
      return true;
    }
    var first = null;
    quietNow(null);
    if (m.kind === 'alert') {
      d.appendChild(el('div', 'modal-message', m.message));
      var buttons = el('div', 'modal-buttons');
      m.buttons.slice().reverse().forEach(function (t, ri) {
        var i = m.buttons.length - 1 - ri;
        var b = el('button', null, t);
        // The message goes as it is answered: it never stays on screen, as if shown again,
        // while a busy program takes the answer.
        b.onclick = function () {
          if (box.classList.contains('hidden') || !answer({ action: 'answer', button: i })) return;
          showModal(null);
        };
        buttons.appendChild(b);
        if (i === 0) first = b;
      });
      d.appendChild(buttons);
    } else {
      // The panel's title, and what it is for (the prompt of the status line).
      if (!(m.title && m.title.trim())) d.appendChild(el('div', 'modal-title', m.kind === 'save' ? 'Save' : 'Open'));
      var status = document.querySelector('[data-slot="status"]');
      var prompt = status ? status.textContent.trim() : '';
      if (prompt) d.appendChild(el('div', 'panel-prompt', prompt));
      var folder = el('div', 'panel-folder', m.folder);
      var list = el('div', 'panel-list');
      list.setAttribute('role', 'list');
      list.setAttribute('aria-label', m.folder);
      var name = el('input', 'panel-name');
      name.value = m.fileName || '';
      var up = el('button', null, 'Up');
      up.onclick = function () { answer({ action: 'cd', path: m.folder.replace(/\/[^\/]*$/, '') || '/' }); };
      m.entries.forEach(function (entry) {
        // A folder is marked by a small folder drawn before its name (no font needed).
        var row = el('div', entry.dir ? 'dir' : null, entry.name);
        row.setAttribute('role', 'listitem');
        row.onclick = function () {
          list.querySelectorAll('.selected').forEach(function (x) { x.classList.remove('selected'); });
          row.classList.add('selected');
          if (!entry.dir || m.chooseFolders) name.value = entry.name;
        };
        row.ondblclick = function () {
          if (entry.dir) answer({ action: 'cd', path: m.folder + '/' + entry.name });
          else answer({ action: 'ok', path: m.folder + '/' + entry.name });
        };
        list.appendChild(row);
      });
      d.appendChild(up);
      d.appendChild(folder);
      d.appendChild(list);
      var nameLabel = el('label', 'panel-name-label');
      nameLabel.appendChild(el('span', null, m.kind === 'save' ? 'Save as:' : 'Name:'));
      nameLabel.appendChild(name);
      d.appendChild(nameLabel);
      var bs = el('div', 'modal-buttons');
      var cancel = el('button', null, 'Cancel');
      cancel.onclick = function () { answer({ action: 'cancel' }); };
      var ok = el('button', null, m.kind === 'save' ? 'Save' : 'Open');
      // The name typed, a name of the folder shown or a full path, is the program's to follow.
      // A blank name chooses nothing: the panel waits on, unanswered.
      ok.onclick = function () { if (!/^[ \t\r\n\f\v]*$/.test(name.value)) answer({ action: 'typed', text: name.value }); };
      bs.appendChild(cancel);
      bs.appendChild(ok);
      if (m.note) d.appendChild(el('div', 'panel-note', m.note));
      d.appendChild(bs);
    }
    modalRole(d, m);
    box.appendChild(d);
    box.classList.remove('hidden');
    if (first) first.focus();
    if (m.kind !== 'alert') {
      // The name box has the focus, its name (not the extension) chosen; Enter saves or opens.
      var nameBox = d.querySelector('.panel-name');
      nameBox.onkeydown = function (ev) { if (ev.key === 'Enter') { ev.preventDefault(); d.querySelector('.modal-buttons button:last-child').click(); } };
      setTimeout(function () {
        nameBox.focus();
        var dot = nameBox.value.lastIndexOf('.');
        nameBox.setSelectionRange(0, dot > 0 ? dot : nameBox.value.length);
      }, 0);
    }
  }

  // An alert or a panel is a dialog named by its title (an alert without one
  // by the program's name) and described by its message.
  function modalRole(d, m) {
    var title = d.querySelector('.modal-title');
    if (title) { title.id = 'modal-' + m.id + '-title'; dialogRole(d, title); } else d.setAttribute('aria-label', 'Quillmark');
    if (m.kind === 'alert') d.setAttribute('role', 'alertdialog');
    d.setAttribute('aria-modal', 'true');
    var message = d.querySelector('.modal-message');
    if (message) { message.id = 'modal-' + m.id + '-message'; d.setAttribute('aria-describedby', message.id); }
  }

  // ----- pages in web views -----
  // A view that reuses its document shows the next page in the document its
  // frame holds, when the page allows it; else the frame loads the page. The
  // program sends the text of such a page with the batch that shows it.
  function showPage(s, f) {
    keyboard.pageLeaving(s.id, s.generation, f);
    var address = base + s.src + '?kv=' + s.id + '&kg=' + s.generation;
    var bridge = s.reusesDocument ? shown[s.id] : null;
    var text = s.page;
    delete s.page;
    var current = null;
    try { current = f.contentWindow && f.contentWindow.quillmarkBridge; } catch (e) { current = null; }
    if (frames[s.id]) frames[s.id].address = address;
    if (!bridge || !bridge.show || bridge !== current) {
      delete shown[s.id];
      loadFrame(f, address);
      return;
    }
    bridge.show(address, s.generation, text).then(function (done) {
      var fr = frames[s.id];
      if (done === null || !fr || fr.generation !== s.generation) return;
      if (done) { window.quillmarkShell.frameReady(s.id, s.generation, bridge); return; }
      delete shown[s.id];
      loadFrame(f, address);
    });
  }

  // A page the program shows replaces the frame's entry in the tab's history,
  // so that the browser's Back and Forward never show a page the program is
  // not on (a frame's first page adds no entry either).
  function loadFrame(f, address) {
    var w = null;
    try { w = f.contentWindow && f.contentWindow.location.href !== 'about:blank' ? f.contentWindow : null; } catch (e) { w = null; }
    if (w) w.location.replace(address); else f.src = address;
  }

  function applyPage(p) {
    var fr = frames[p.view];
    if (!fr || fr.generation !== p.generation) {
      fr = frames[p.view] = { generation: p.generation, ops: [], bridge: null };
    }
    p.ops.forEach(function (op) {
      // The program giving the page the keyboard before a message about its box.
      if (op.function === 'quillmarkFirstResponder') keyboard.firstResponder(p.view, frameOf(p.view));
      else if (fr.bridge) applyOp(p.view, fr.bridge, op);
      else fr.ops.push(op);
    });
  }
  // The keyboard taken from a page's box, or given back to one, goes by the
  // keyboard's own rules; the page then does what it is asked, or not.
  function applyOp(view, bridge, op) {
    // A command done gives the keyboard back to the box it took it from.
    if (op.function === 'quillmarkKeyboardBack') { keyboard.commandDone(frameOf(view)); return; }
    // A command dropped at its question: the box it took the entry from is as it was.
    if (op.function === 'quillmarkEntryBack') { keyboard.entryBack(frameOf(view)); return; }
    // The page shown for the person to type in takes the keyboard.
    if (op.function === 'quillmarkTakeKeyboard') { keyboard.pageTakes(frameOf(view)); return; }
    if (op.function === 'forceBlur') keyboard.programBlur(view, frameOf(view));
    if (op.function === 'setInputElementFocus' && keyboard.programFocus(frameOf(view), String((op.args || [])[0]))) return;
    bridge.apply(op);
  }
  function frameOf(view) {
    return elements[view] ? elements[view].querySelector('iframe:not(.kit-leaving)') : null;
  }

  // Prints a page's document (bridge.js makes it): from a frame of the shell
  // laid out off screen, so closing the page's window does not stop it.
  function printDocument(html) {
    var old = document.getElementById('kit-print');
    if (old) old.parentNode.removeChild(old);
    var kept = keyboard.where();
    var f = el('iframe');
    f.id = 'kit-print';
    f.className = 'kit-print';
    f.onload = function () {
      try { f.contentWindow.print(); } catch (e) { /* nothing to print */ }
      printEnded(f, kept);
    };
    f.srcdoc = html;
    document.body.appendChild(f);
  }

  // A print asked of a page the window has not drawn yet (Print pressed at
  // once on a busy machine) is not lost when the program shows the next page
  // in the view: that page gets a frame of its own, and the old one, hidden,
  // loads, takes the program's changes and prints; then it goes.
  function printPending(fr) {
    return !fr.bridge && fr.ops.some(function (op) { return op.op === 'call' && op.function === 'quillmarkPrint'; });
  }
  function keepLoadingToPrint(view, fr, f, e) {
    var gone = leaving[view];
    if (gone) gone.frame.remove();
    var l = leaving[view] = { generation: fr.generation, ops: fr.ops, frame: f };
    f.classList.add('kit-leaving');  // not shown: out of the tab order too
    // The frame's own load comes after its page's: by then the page has printed, or never will.
    f.addEventListener('load', function () {
      setTimeout(function () { if (leaving[view] === l) { delete leaving[view]; f.remove(); } }, 0);
    });
    var next = el('iframe');
    e.appendChild(next);
    return next;
  }
  function printFromLeaving(view, generation, bridge) {
    var l = leaving[view];
    if (!l || l.generation !== generation) return false;
    delete leaving[view];
    l.ops.forEach(function (op) { bridge.apply(op); });
    setTimeout(function () { l.frame.remove(); }, 0);
    return true;
  }

  // The print frame is off screen: once printing ends (print() returns when
  // its dialog closes) nothing in it takes the keyboard, which goes back
  // where it was before printing.
  function printEnded(f, kept) {
    f.tabIndex = -1;
    f.setAttribute('aria-hidden', 'true');
    f.inert = true;
    if (f.contentDocument && f.contentDocument.activeElement && f.contentDocument.activeElement.blur) f.contentDocument.activeElement.blur();
    if (document.activeElement === f) f.blur();
    keyboard.giveBack(kept);
  }

  // ----- the window at rest -----
  // Resolves 'quiet' once the program has run every event sent before and
  // its changes are drawn, or 'message' when a message or a panel waits for
  // an answer (the program takes nothing else until then). A panel answered
  // and still shown waits for the program: it shows the next one, or none.
  var syncs = 0;
  var syncing = {};      // sync number -> resolve
  function whenQuiet() {
    return new Promise(function (resolve) {
      var waiting = document.querySelector('#modal:not(.hidden) .modal-box');
      if (waiting && !waiting.dataset.answered) { resolve('message'); return; }
      if (lost || quit) { resolve(lost || 'quit'); return; }
      var n = ++syncs;
      syncing[n] = resolve;
      post({ type: 'sync', n: n });
    });
  }
  // The answer to a wait may be among the batches a window that fell behind
  // never gets (it fetches the state anew): the waits still open ask again.
  function askAgain() {
    var open = Object.keys(syncing).map(Number);
    if (open.length) post({ type: 'sync', n: Math.max.apply(null, open) });
  }
  // `n` answered, or (null) a message shown: every wait it ends.
  function quietNow(n) {
    Object.keys(syncing).forEach(function (k) {
      if (n !== null && Number(k) > n) return;
      var resolve = syncing[k];
      delete syncing[k];
      resolve(n === null ? 'message' : 'quiet');
    });
  }

  window.quillmarkShell = {
    whenQuiet: whenQuiet,
    send: function (ev) {
      if (quit) return;
      if (ev.type === 'page') keyboard.pageCall(ev, frameOf(ev.view));
      post(ev);
    },
    // A page takes no key while the window is lost, or while its frame lies
    // behind a message, a panel or a sheet (a box there cannot keep the
    // keyboard). While a menu is open its keys never come this far.
    blocked: function () {
      if (lost) return true;
      if (!keyboard.heldBehind(document.activeElement)) return false;
      setTimeout(keyboard.focusHolder, 0);
      return true;
    },
    key: pageKey,
    commandKey: commandKey,
    print: printDocument,
    frameReady: function (view, generation, bridge) {
      if (printFromLeaving(view, generation, bridge)) return;
      var fr = frames[view];
      if (fr && generation < fr.generation && fr.address) {
        // An earlier page of the view, brought back by the browser's history:
        // the frame goes back to the page the program is on.
        var f = elements[view] && elements[view].querySelector('iframe:not(.kit-leaving)');
        if (f) loadFrame(f, fr.address);
        return;
      }
      if (!fr || fr.generation !== generation) return;
      fr.bridge = bridge;
      shown[view] = bridge;
      var s = controls[view];
      if (s) bridge.defineObjects(s.objects);
      var ops = fr.ops;
      fr.ops = [];
      ops.forEach(function (op) { applyOp(view, bridge, op); });
      keyboard.pageShown(view, generation, frameOf(view));
    }
  };

  // ----- the connection to the program -----
  // When the program has stopped, was started again (this address's token is
  // no longer its own) or the window moved to another tab, the window says so
  // in words over everything and takes no more typing; the entries that did
  // not reach the program are named as not saved.
  var unsaved = [];        // the entries not saved, as told to the person

  // Asks whether the program still takes this tab's events; `then` runs when it does.
  function probe(then) {
    fetch(api('alive'), { cache: 'no-store' }).then(function (r) {
      if (r.ok) then(); else connectionLost(r.status, []);
    }, function () { connectionLost(0, []); });
  }

  // What a person calls a box of a page shown in a frame, and what it holds.
  function fieldOf(view, tag, index, name) {
    var bridge = shown[view] || (frames[view] && frames[view].bridge);
    return bridge && bridge.field ? bridge.field(tag, index, name) : null;
  }
  // The entries among events: the text typed into a box, a choice in a list,
  // a command given.
  function entriesOf(evs) {
    var out = [];
    evs.forEach(function (ev) {
      if (!ev || typeof ev !== 'object') return;
      if (ev.type === 'page') {
        if (ev.event === 'input') {
          (ev.values || []).forEach(function (v) { out.push(fieldOf(ev.view, v[0], v[1])); });
        } else if (ev.event === 'call' && ev.args && ev.args.length) {
          out.push(fieldOf(ev.view, null, -1, ev.args[0]));
        }
      } else if (ev.type === 'control') {
        var s = controls[ev.id] || {};
        var what = s.toolTip || s.title || '';
        var e = ev.event || {};
        if (e.type === 'change') out.push({ key: 'c' + ev.id, text: '\u201c' + clip(String(e.value)) + '\u201d in ' + (what ? '\u201c' + what + '\u201d' : 'a box') });
        else if (e.type === 'select' && s.items) out.push({ key: 'c' + ev.id, text: 'the choice \u201c' + (s.items[e.index] || '') + '\u201d' + (what ? ' in \u201c' + what + '\u201d' : '') });
        else if (e.type === 'click' && what) out.push({ key: 'c' + ev.id + 'click', text: 'the command \u201c' + what + '\u201d' });
      } else if (ev.type === 'quit') {
        out.push({ key: 'quit', text: 'the command \u201cQuit Quillmark\u201d' });
      } else if (ev.type === 'modal') {
        out.push({ key: 'modal', text: 'your answer to the message shown' });
      }
    });
    return out.filter(function (x) { return x; });
  }
  // An entry not saved is named once, at its latest.
  function keepUnsaved(entry) {
    unsaved = unsaved.filter(function (u) { return u.key !== entry.key; });
    unsaved.push(entry);
  }
  function notSaved(evs) {
    entriesOf(evs).forEach(keepUnsaved);
    if (lost) showLost();
  }
  // Events the program refused (never sent by this page as it is): the person is told, and goes on.
  function refused(evs) {
    var entries = entriesOf(evs);
    refusedKeys = entries.map(function (e) { return e.key; });
    var bar = document.getElementById('connection-note');
    if (!bar) { bar = el('div', 'connection-note'); bar.id = 'connection-note'; bar.setAttribute('role', 'alert'); document.body.appendChild(bar); }
    bar.textContent = 'Quillmark could not take ' + (entries.length ? entries.map(function (e) { return e.text; }).join(', ') : 'your last action') +
      ': it was not saved. Please enter it again.';
  }

  // The note goes once the same entry is taken (the next search of a search text).
  var refusedKeys = [];
  function taken(evs) {
    var bar = document.getElementById('connection-note');
    if (!bar || !refusedKeys.length) return;
    if (!entriesOf(evs).some(function (e) { return refusedKeys.indexOf(e.key) >= 0; })) return;
    refusedKeys = [];
    bar.parentNode.removeChild(bar);
  }
  // What the person typed, as a note quotes it: its beginning when it is long.
  function clip(text) {
    var end = 60;
    if (text.length <= end) return text;
    if (text.charCodeAt(end - 1) >= 0xD800 && text.charCodeAt(end - 1) <= 0xDBFF) end--;  // never half a character
    return text.slice(0, end) + '\u2026';
  }

  function connectionLost(status, evs) {
    if (quit || lost) { if (lost) notSaved(evs); return; }
    lost = status === 409 ? 'moved' : status === 403 ? 'restarted' : 'gone';
    // Everything sent and not answered, and everything not sent yet, did not reach the program.
    var pending = [].concat.apply([], unacked).concat(evs, waiting);
    unacked = [];
    waiting = [];
    if (socket) { socket.onclose = null; try { socket.close(); } catch (e) { /* closed */ } socket = null; }
    // The box being typed in holds an entry the program has not taken.
    Object.keys(shown).forEach(function (view) {
      var b = shown[view];
      var typed = b && b.typing ? b.typing() : null;
      if (typed) keepUnsaved(typed);
    });
    notSaved(pending);
    showLost();
  }
  var lostTexts = {
    gone: ['Quillmark is not running',
      'Quillmark has stopped, so this window can no longer take what you type. Start Quillmark again and open its window ' +
      'from the address it prints. What was saved in your tax file is kept there.'],
    restarted: ['Quillmark was started again',
      'This window belongs to the Quillmark that was running before, so it can no longer take what you type. Open the ' +
      'window of the Quillmark now running from the address it printed when it started: each start has a new address.'],
    moved: ['The window moved to another tab',
      'Quillmark\u2019s window was opened in another browser tab, which now takes what you type. Go on in that tab, ' +
      'or reload this one to bring the window back here.']
  };
  function showLost() {
    var box = document.getElementById('connection');
    if (!box) {
      box = el('div', 'connection');
      box.id = 'connection';
      document.body.appendChild(box);
      // Nothing behind the message takes the focus or a key.
      ['main', 'windows', 'modal'].forEach(function (id) {
        var part = document.getElementById(id);
        if (part) part.inert = true;
      });
      var active = document.activeElement;
      try {
        if (active && active.tagName === 'IFRAME' && active.contentDocument && active.contentDocument.activeElement)
          active.contentDocument.activeElement.blur();
      } catch (e) { /* another document */ }
      if (active && active.blur) active.blur();
    }
    box.innerHTML = '';
    var d = el('div', 'connection-box');
    d.setAttribute('role', 'alertdialog');
    d.dataset.lost = lost;
    d.appendChild(el('div', 'modal-title', lostTexts[lost][0]));
    d.appendChild(el('div', 'modal-message', lostTexts[lost][1]));
    if (unsaved.length) {
      d.appendChild(el('div', 'connection-unsaved-title', 'Not saved (enter again in the window that is running):'));
      var list = el('ul', 'connection-unsaved');
      unsaved.forEach(function (u) { list.appendChild(el('li', null, u.text)); });
      d.appendChild(list);
    } else {
      d.appendChild(el('div', 'connection-unsaved-none', 'Everything you entered before this reached Quillmark.'));
    }
    if (lost === 'moved') {
      var b = el('button', null, 'Use the window here');
      b.onclick = function () { location.reload(); };
      d.appendChild(el('div', 'modal-buttons')).appendChild(b);
    }
    box.appendChild(d);
    // A program that has stopped may be started again meanwhile: the message then says so.
    if (lost === 'gone' && !rechecking) {
      rechecking = true;
      setTimeout(function recheck() {
        fetch(api('alive'), { cache: 'no-store' }).then(function (r) {
          if (r.status === 403) { lost = 'restarted'; showLost(); } else setTimeout(recheck, 2000);
        }, function () { setTimeout(recheck, 2000); });
      }, 2000);
    }
  }
  var rechecking = false;
  // The tab is reloaded or closed: the entry in the box being typed in is
  // finished as leaving the box finishes it.
  window.addEventListener('pagehide', function () {
    if (quit || lost) return;
    Object.keys(shown).forEach(function (view) { if (shown[view] && shown[view].finishTyping) shown[view].finishTyping(); });
  });
  // A page brought back from the browser's cache after Back or Forward starts afresh from the program's state.
  window.addEventListener('pageshow', function (ev) { if (ev.persisted) location.reload(); });

  // ----- state and batches -----
  function applyBatch(b) {
    if (quit) return;  // a late batch after Quit: the window is gone
    // Windows first, so the controls placed in a new window find it.
    var cs = b.controls || [];
    cs.filter(function (s) { return s.kind === 'window'; }).forEach(update);
    cs.filter(function (s) { return s.kind !== 'window'; }).forEach(update);
    (b.removed || []).forEach(remove);
    (b.pages || []).forEach(applyPage);
    if ('modal' in b) showModal(b.modal);
    if (b.modalDone) showModal(null);
    if (b.controls) drawMenus();
    if ('pasteboard' in b) copyText(b.pasteboard);
    if ('synced' in b) quietNow(b.synced);
    if (b.quit) showQuit();
  }
  function showQuit() {
    quit = true;
    document.body.innerHTML = '';
    document.body.appendChild(el('div', 'quit', 'Quillmark has quit. You may close this window.'));
  }
  function byId(list) { return list.slice().sort(function (a, b) { return a.id - b.id; }); }

  function loadState() {
    return fetch(api('state')).then(function (r) {
      if (!r.ok) throw r.status;
      return r.json();
    }).then(function (st) {
      seq = st.seq;
      var all = byId(Object.keys(st.controls).map(function (k) { return st.controls[k]; }));
      all.filter(function (s) { return s.kind === 'window'; }).forEach(update);
      all.filter(function (s) { return s.kind !== 'window'; }).forEach(update);
      Object.keys(st.pages).forEach(function (k) {
        applyPage({ view: Number(k), generation: st.pages[k].generation, ops: st.pages[k].ops });
      });
      showModal(st.modal);
      drawMenus();
      if (st.quit) showQuit();
      document.body.dataset.ready = 'true';
      askAgain();
    }).catch(function (status) { connectionLost(typeof status === 'number' ? status : 0, []); throw status; });
  }
  // The program's batches come over a web socket as they are made, and the
  // events go back over it; where no socket can be opened, by polling and posting.
  function connect() {
    if (quit) return;
    var ws;
    try {
      ws = new WebSocket((location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host +
        api('socket?since=' + seq));
    } catch (e) { poll(); return; }
    var opened = false;
    ws.onopen = function () {
      opened = true;
      socket = ws;
      if (!sending) sendWaiting();
    };
    ws.onmessage = function (m) {
      var res = JSON.parse(m.data);
      if ('ack' in res) {
        var evs = unacked.shift() || [];
        if (!res.ack) refused(evs); else taken(evs);
        return;
      }
      if (res.moved) { ws.onclose = null; socket = null; connectionLost(409, []); return; }
      if (res.reset) {
        socket = null;
        ws.onclose = null;
        ws.close();
        loadState().then(connect);
        return;
      }
      res.batches.forEach(applyBatch);
      seq = res.seq;
    };
    ws.onclose = function () {
      if (socket === ws) socket = null;
      if (quit || lost) return;
      // What was sent and not answered goes again (first) once the program is found listening.
      var again = [].concat.apply([], unacked);
      unacked = [];
      waiting = again.concat(waiting);
      probe(function () { if (opened) connect(); else poll(); });
    };
  }
  function poll() {
    if (quit || lost) return;
    if (!sending) sendWaiting();
    fetch(api('poll?since=' + seq)).then(function (r) {
      if (!r.ok) throw r.status;
      return r.json();
    }).then(function (res) {
      if (res.reset) return loadState().then(poll);
      res.batches.forEach(applyBatch);
      seq = res.seq;
      poll();
    }).catch(function (status) {
      if (quit || lost) return;
      if (typeof status === 'number') connectionLost(status, []);
      else probe(function () { setTimeout(poll, 1000); });
    });
  }
  loadState().then(connect);
})();
