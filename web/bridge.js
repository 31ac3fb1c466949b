// The bridge of a page shown in a web view of the main window. It gives the
// page the program's script objects ("EditForward" and the others), sends the
// page's calls with its current values, focus and load generation, reports
// the focus and the typed text, and applies the program's changes and calls.
(function () {
  'use strict';
  var params = new URLSearchParams(window.location.search);
  var view = Number(params.get('kv') || 0);
  var generation = Number(params.get('kg') || 0);
  var shell = null;
  try { shell = window.parent && window.parent !== window ? window.parent.quillmarkShell : null; } catch (e) { shell = null; }
  var suppress = 0;
  var quiet = 0;  // while the shown page is taken down: nothing is sent
  var ownScript = scriptKey(document.currentScript);

  function indexOf(el) {
    var list = document.getElementsByTagName(el.tagName);
    for (var i = 0; i < list.length; i++) if (list[i] === el) return i;
    return -1;
  }
  function isField(el) {
    return el && /^(INPUT|SELECT|TEXTAREA)$/.test(el.tagName);
  }
  // A box's text as sent: a text longer than any box takes (a long paste) goes
  // cut to this many characters, still longer than every box, so the program
  // refuses it as too long for its box, and an event stays far within what
  // the program takes of one message. The box itself keeps the whole text.
  var longestSent = 10000;
  function sent(value) {
    var text = String(value);
    if (text.length <= longestSent) return text;
    var end = longestSent;
    var last = text.charCodeAt(end - 1);
    if (last >= 0xD800 && last <= 0xDBFF) end--;  // never half a character
    return text.slice(0, end);
  }
  function values() {
    var out = [];
    ['input', 'select', 'textarea'].forEach(function (tag) {
      var list = document.getElementsByTagName(tag);
      for (var i = 0; i < list.length; i++) out.push([tag, i, sent(list[i].value)]);
    });
    return out;
  }
  function focus() {
    var el = document.activeElement;
    return isField(el) ? { tag: el.tagName.toLowerCase(), index: indexOf(el) } : null;
  }
  function send(ev) {
    if (!shell || !view || quiet > 0) return;
    ev.type = 'page';
    ev.view = view;
    ev.generation = generation;
    shell.send(ev);
  }

  // Script objects: each method sends a call; calls made while the page runs
  // a function the program has already handled itself are dropped.
  function defineObjects(objects) {
    Object.keys(objects || {}).forEach(function (name) {
      var obj = {};
      objects[name].forEach(function (method) {
        obj[method] = function () {
          if (suppress > 0) return;
          var args = Array.prototype.slice.call(arguments).map(String);
          send({ event: 'call', object: name, method: method, args: args, values: values(), focus: focus() });
        };
      });
      window[name] = obj;
    });
  }

  function target(op) {
    var doc = document;
    if (typeof op.frame === 'number') {
      var f = document.getElementsByTagName('iframe')[op.frame];
      try { doc = f && f.contentDocument; } catch (e) { doc = null; }
    }
    return doc ? doc.getElementsByTagName(op.tag)[op.index] : null;
  }
  function apply(op) {
    if (op.op === 'call') {
      var fn = window[op.function];
      if (typeof fn !== 'function') return;
      if (op.suppressEcho) suppress++;
      try { fn.apply(window, op.args || []); } catch (e) { /* a page error must not stop the others */ }
      finally { if (op.suppressEcho) suppress--; }
      return;
    }
    var el = target(op);
    if (!el) return;
    if (op.op === 'attr') el.setAttribute(op.name, op.value);
    else if (op.op === 'removeAttr') el.removeAttribute(op.name);
    else if (op.op === 'value') {
      // Marked until it next gets the focus: the keyboard given back to it chooses its text.
      if (el.value !== op.value) el.qmRewritten = true;
      el.value = op.value;
      delete typedIn[boxKey(el)];
    }
    else if (op.op === 'html') el.innerHTML = op.value;
    else if (op.op === 'outer') el.outerHTML = op.value;
  }

  // Printing: the page as shown (values, and its frames' documents inlined)
  // with the program's margins as @page rules, handed to the shell, which
  // prints it from a frame of its own (the page's window may close meanwhile).
  function snapshot(doc, extraStyle) {
    var root = doc.documentElement.cloneNode(true);
    root.querySelectorAll('script').forEach(function (s) { s.parentNode.removeChild(s); });
    var live = doc.getElementsByTagName('input');
    var copies = root.getElementsByTagName('input');
    for (var i = 0; i < live.length && i < copies.length; i++) copies[i].setAttribute('value', live[i].value);
    var frames = doc.getElementsByTagName('iframe');
    var frameCopies = root.getElementsByTagName('iframe');
    for (var k = 0; k < frames.length && k < frameCopies.length; k++) {
      var d = null;
      try { d = frames[k].contentDocument; } catch (e) { d = null; }
      if (d && d.documentElement) frameCopies[k].setAttribute('srcdoc', snapshot(d, ''));
    }
    var head = root.querySelector('head');
    if (!head) { head = doc.createElement('head'); root.insertBefore(head, root.firstChild); }
    var base = doc.createElement('base');
    base.setAttribute('href', doc.URL);
    head.insertBefore(base, head.firstChild);
    if (extraStyle) {
      var st = doc.createElement('style');
      st.textContent = extraStyle;
      head.appendChild(st);
    }
    return (doc.compatMode === 'CSS1Compat' ? '<!DOCTYPE html>\n' : '') + root.outerHTML;
  }
  window.quillmarkPrint = function (top, bottom, left, right, centerH, centerV) {
    var css = '@page { margin: ' + Number(top) + 'pt ' + Number(right) + 'pt ' + Number(bottom) + 'pt ' +
      Number(left) + 'pt; }';
    if (Number(centerH)) css += ' body { margin-left: auto; margin-right: auto; }';
    if (Number(centerV)) css += ' html, body { height: 100%; } body { display: flex; flex-direction: column; justify-content: center; }';
    var html = snapshot(document, css);
    if (shell && shell.print) shell.print(html);
    else window.print();
  };

  // What the person calls a box (the wording of its line, else its name) and
  // what it holds: {key, text}, for the shell to name an entry not saved.
  function clip(text) { return text.length > 100 ? text.slice(0, 99) + '\u2026' : text; }
  function describeBox(el) {
    var row = el.closest ? el.closest('tr') : null;
    var cell = row ? row.querySelector('td.text') || row : null;
    var label = clip(cell ? cell.textContent.replace(/\s+/g, ' ').trim() : '');
    var name = el.getAttribute('name') || el.id || el.tagName.toLowerCase();
    var value = clip(el.tagName === 'SELECT' && el.selectedIndex >= 0 ? el.options[el.selectedIndex].text : String(el.value));
    return {
      key: 'p' + view + ' ' + el.tagName + ' ' + indexOf(el),
      text: '\u201c' + value + '\u201d in ' + (label ? '\u201c' + label + '\u201d (' + name + ')' : name)
    };
  }
  // A box named by a call is an entry only when typed in since the program last set its value.
  function field(tag, index, name) {
    var el = name ? document.getElementsByName(name)[0] : tag ? document.getElementsByTagName(tag)[index] : null;
    if (!el || !isField(el) || (name && !typedIn[boxKey(el)])) return null;
    return describeBox(el);
  }
  var typedIn = {};  // the boxes typed in since the program last set their values
  function boxKey(el) { return el.tagName + ' ' + indexOf(el); }
  // The box being typed in, when its text changed since it got the focus (an
  // entry not made yet); else null.
  var focusedText = null;
  function typedBox() {
    var el = document.activeElement;
    return isField(el) && focusedText !== null && String(el.value) !== focusedText ? el : null;
  }
  function typing() {
    var el = typedBox();
    return el ? describeBox(el) : null;
  }
  // Finishes the entry in the box being typed in; the page may be going away
  // (no focus events then): its handlers run as leaving the box runs them.
  function finishTyping() {
    var el = typedBox();
    if (!el) return;
    el.dispatchEvent(new Event('change', { bubbles: true }));
    el.dispatchEvent(new FocusEvent('blur'));
  }

  // While the shell says the window takes no more typing (the program gone,
  // or the window moved to another tab), no box of the page takes the focus or a key.
  // (While a menu is open, the keys are the menu's: the shell's keyboard
  // takes them first, as it watches the page once the page is ready.) A
  // menu's key equivalent is still the window's command.
  function blocked() { return !!(shell && shell.blocked && shell.blocked()); }
  ['keydown', 'keypress', 'beforeinput', 'paste', 'drop'].forEach(function (type) {
    document.addEventListener(type, function (e) {
      if (!blocked()) return;
      e.preventDefault();
      e.stopImmediatePropagation();
      if (type === 'keydown' && shell.commandKey) shell.commandKey(e);
    }, true);
  });
  // A box behind a message or a sheet that is given the keyboard (the program
  // putting it back after a refusal) gives it up at once, as a box of a window
  // that takes no keyboard never takes it: it was not left by the person, so
  // nothing is sent, or a refusal would be shown once more.
  document.addEventListener('focusin', function (e) {
    if (!blocked() || !e.target || !e.target.blur) return;
    quiet++;
    try { e.target.blur(); } finally { quiet--; }
  }, true);

  document.addEventListener('focusin', function () {
    var el = document.activeElement;
    if (el) el.qmRewritten = false;
    focusedText = isField(el) ? String(el.value) : null;
    send({ event: 'focus', focus: focus(), values: values() });
  });
  document.addEventListener('focusout', function () {
    setTimeout(function () { send({ event: 'focus', focus: focus() }); }, 0);
  });
  document.addEventListener('input', function (e) {
    var el = e.target;
    if (isField(el)) typedIn[boxKey(el)] = true;
    if (isField(el)) send({ event: 'input', values: [[el.tagName.toLowerCase(), indexOf(el), sent(el.value)]], focus: focus() });
  });
  // The window made smaller: the box that has the keyboard stays in view.
  function keyboardHere() {
    try { return !!window.frameElement && window.parent.document.activeElement === window.frameElement; } catch (e) { return false; }
  }
  window.addEventListener('resize', function () {
    var el = document.activeElement;
    if (!isField(el) || !keyboardHere()) return;
    requestAnimationFrame(function () {
      if (document.activeElement === el && el.isConnected) el.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    });
  });
  // The box after this one that a person can type in, in page order.
  function nextBox(el) {
    var all = document.querySelectorAll('input, select, textarea');
    var seen = false;
    for (var i = 0; i < all.length; i++) {
      var b = all[i];
      if (b === el) { seen = true; continue; }
      if (seen && !b.disabled && !b.readOnly && b.tabIndex >= 0 && b.type !== 'hidden' && b.type !== 'button') return b;
    }
    return null;
  }
  // Enter in a box commits it as leaving the box does: the focus goes on to
  // the next box. The main window's keys (menu key equivalents, Escape) work
  // from the page too.
  document.addEventListener('keydown', function (e) {
    var el = e.target;
    if (e.key === 'Enter' && !e.ctrlKey && !e.altKey && !e.metaKey && el && el.tagName === 'INPUT' &&
        (!el.type || el.type === 'text')) {
      e.preventDefault();
      var next = nextBox(el);
      if (next) next.focus(); else el.blur();
      return;
    }
    if (shell && shell.key && shell.key(e)) {
      e.preventDefault();
      e.stopPropagation();
    }
  }, true);
  // Links that ask for a new window open in the user's browser, by the program.
  document.addEventListener('click', function (e) {
    var a = e.target && e.target.closest ? e.target.closest('a[target]') : null;
    if (!a) return;
    var t = a.getAttribute('target');
    if (t && !/^_(self|top|parent)$/i.test(t)) {
      e.preventDefault();
      send({ event: 'newWindow', url: a.href });
    }
  }, true);
  window.open = function (url) {
    send({ event: 'newWindow', url: new URL(String(url), window.location.href).href });
    return null;
  };

  // Another page of the same kind shown in this document: a page with the
  // same scripts (its functions are this window's already), no frames and no
  // load handler takes the place of the shown one at once, with no new
  // document to build. The page's text is asked for when not given. Resolves
  // true when shown, false when the page must be loaded as a new document
  // instead, null when a later page was asked for meanwhile.
  function scriptKey(s) {
    return s ? (s.getAttribute('src') || '') + '\u0001' + s.text : null;
  }
  function scriptsOf(doc) {
    var out = [];
    var list = doc.getElementsByTagName('script');
    for (var i = 0; i < list.length; i++) {
      var key = scriptKey(list[i]);
      if (key !== ownScript) out.push(key);
    }
    return out.join('\u0002');
  }
  function folderOf(address) {
    var path = new URL(address, window.location.href).pathname;
    return path.slice(0, path.lastIndexOf('/') + 1);
  }
  // Same folder too, so that the page's relative addresses lead where they
  // would from its own address.
  function sameKind(doc, address) {
    return folderOf(address) === folderOf(window.location.href) &&
      doc.compatMode === document.compatMode && doc.body && !doc.body.hasAttribute('onload') &&
      doc.getElementsByTagName('iframe').length === 0 && document.getElementsByTagName('iframe').length === 0 &&
      scriptsOf(doc) === scriptsOf(document);
  }
  var showing = 0;
  function show(address, newGeneration, text) {
    var n = ++showing;
    var page = typeof text === 'string' ? Promise.resolve(text) : fetch(address, { credentials: 'same-origin' }).then(function (r) {
      if (!r.ok) throw new Error('page ' + r.status);
      return r.text();
    });
    return page.then(function (html) {
      if (n !== showing) return null;
      var doc = new DOMParser().parseFromString(html, 'text/html');
      if (!sameKind(doc, address)) return false;
      // The box being left sends nothing: its page is no longer shown. The
      // scroll is set while the shown page is laid out, so that only the new
      // page is laid out, once, with the program's changes.
      quiet++;
      try {
        var active = document.activeElement;
        if (active && active !== document.body && active.blur) active.blur();
        window.scrollTo(0, 0);
        document.replaceChild(document.adoptNode(doc.documentElement), document.documentElement);
      } finally { quiet--; }
      generation = newGeneration;
      window.quillmarkBridge.generation = newGeneration;
      // The frame's address follows once the page is drawn: a history entry
      // costs the browser more than the rest of the switch.
      requestAnimationFrame(function () {
        setTimeout(function () { if (n === showing) history.replaceState(null, '', address); }, 0);
      });
      return true;
    }).catch(function () { return n === showing ? false : null; });
  }

  window.quillmarkBridge = {
    apply: apply, defineObjects: defineObjects, show: show, view: view, generation: generation,
    field: field, typing: typing, finishTyping: finishTyping
  };
  function ready() { if (shell) shell.frameReady(view, generation, window.quillmarkBridge); }
  // A page with frames (the print pages) takes the program's changes once its
  // frames have loaded their documents.
  function whenReady() {
    if (document.getElementsByTagName('iframe').length > 0 && document.readyState !== 'complete')
      window.addEventListener('load', ready);
    else ready();
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', whenReady);
  else whenReady();
})();
