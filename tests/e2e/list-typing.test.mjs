// Lists typed by keys: the letters typed together make one choice, which the
// program takes once, when the typing pauses or the list is left. Each
// province's code typed on the identification's province list (at a quick
// and at a slow pace) chooses that province, and the form list shows its
// forms and no other province's; the other lists of the form pages (the
// other province lists, the spouse's province, T2042's and T2209's) keep
// what was typed in them; the interview's zoom list zooms once to the step
// typed. The navigation pop-ups take the name typed at Enter: each name
// chooses the first item that begins with it, whatever the list showed
// before, among the items only (a pop-up's title is none), whether the list
// was opened first (by Space, Alt+Down, F4 or the mouse) or not; Enter ends
// it, Escape ends it taking nothing, Backspace takes back a letter, a name
// that matches nothing takes nothing, and a pause takes nothing. The
// program redrawing a pop-up while a name is typed on it moves nothing. An
// open list closes for a menu's key equivalent, which runs as from a box.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  withMainWindow, editorFrame, tabTo, focused, waitForLabel, waitForQuietWindow, waitForEditorPage, addSpouseReturn,
  enter, modalShown, waitUntil, windowSizes, toT1, taxFile, openTaxFile, waitForEditorValue, editorValue, singleReturn,
} from './launch.mjs';

const size = { width: 1024, height: 700 };
const codes = ['AB', 'BC', 'MB', 'NB', 'NL', 'NS', 'NT', 'NU', 'ON', 'PE', 'QC', 'SK', 'YT'];
const provincial = new RegExp(`^(${codes.join('|')})(428|479|432|\\(WS\\)|\\(S2\\)|\\(S11\\))$`);
// Typed with 20 ms or 300 ms between the keys: both within one name.
const pace = (i) => (i % 2 ? 300 : 20);

const inEditor = (name) => (at) => at.frame === 'editor' && at.name === name;
const listValue = (page, name) => editorFrame(page).locator(`select[name="${name}"]`).inputValue();

// The provincial forms of the form list, in its order.
const provincialForms = (page) => page.locator('.navigation td').evaluateAll((tds, re) =>
  tds.map((td) => td.textContent.trim()).filter((t) => new RegExp(re).test(t)), provincial.source);

// Waits until the keyboard is in the list `name` of the editor's page (the
// program gives it back there when the page is shown anew).
const keyboardIn = (page, name) => waitUntil(page, `the keyboard in the list ${name}`, (n) => {
  const f = document.querySelector('.editor-page iframe');
  const a = document.activeElement === f ? f.contentDocument.activeElement : document.activeElement;
  return { ok: !!a && a.name === n, seen: a ? `${a.tagName} ${a.name || a.textContent.trim().slice(0, 30)}` : 'nothing' };
}, name);

// What a list of the editor's page shows, and whether its change has come.
const listProbe = ([n, v]) => {
  const d = document.querySelector('.editor-page iframe').contentDocument;
  const l = d && d.querySelector(`select[name="${n}"]`);
  const shown = l ? (l.options[l.selectedIndex] || { text: '' }).text : null;
  return { ok: !!l && (v === null ? !!l.qmTaken : l.value === v), seen: l ? `${n} shows "${shown}"${l.qmTaken ? ', taken' : ''}` : `no ${n}` };
};

// Shows a form of the form list and waits for its page.
async function show(page, form, box) {
  await page.dblclick(`.navigation td:text-is("${form}")`);
  await waitForLabel(page, form);
  await editorFrame(page).locator(`[name="${box}"]`).waitFor();
}

// Types `keys` into the list of a form page (the form's row of the form
// list shown first), leaves it with `leave` or leaves it to the pause, and
// finds the choice shown, and the return holding it when the page is shown anew.
async function typeInList(page, r, delay) {
  if (r.row !== 'ID' && !await page.locator(`.navigation td:text-is("${r.row}")`).count()) {
    await page.locator('.navigation .ctl-popUpButton[title="Add a form"] select').selectOption({ label: r.form });
    await waitForLabel(page, r.row);
  } else if (await page.locator('.label-slot .kit-label').textContent() !== r.row) {
    await show(page, r.row, r.list);
  }
  const list = editorFrame(page).locator(`select[name="${r.list}"]`);
  await list.waitFor();
  await tabTo(page, inEditor(r.list), { limit: 300 });
  await list.evaluate((l) => l.addEventListener('change', () => { l.qmTaken = true; }, { once: true }));
  await page.keyboard.type(r.keys, { delay });
  if (r.leave) await page.keyboard.press(r.leave);
  // Else taken as the typing pauses, with the keyboard still in the list.
  else await waitUntil(page, `${r.row} ${r.list} typed "${r.keys}" taken as the typing paused`, listProbe, [r.list, null]);
  await waitForQuietWindow(page);
  if (await modalShown(page)) assert.fail(`message: ${await page.locator('.modal-message').textContent()}`);
  assert.equal(await listValue(page, r.list), r.value, `${r.row} ${r.list} typed "${r.keys}"`);
  if (r.reshow === false) return;
  // The program holds it: the page shown anew shows it.
  await show(page, r.row === 'ID' ? 'T1' : 'ID', r.row === 'ID' ? 'line101' : 'dec31_province');
  await show(page, r.row, r.list);
  await waitUntil(page, `${r.row} ${r.list} shown anew with ${r.value}`, listProbe, [r.list, r.value]);
}

test('each province code typed on the province list chooses that province and its forms', { timeout: 600000 }, async () => {
  await withMainWindow(size, async (page) => {
    await editorFrame(page).locator('select[name="dec31_province"]').waitFor();
    await tabTo(page, inEditor('dec31_province'));
    for (const [i, code] of codes.entries()) {
      await keyboardIn(page, 'dec31_province');
      await page.keyboard.type(code, { delay: pace(i) });
      // Taken as the typing pauses: the form list follows, and nothing after it.
      await waitUntil(page, `${code} typed ${pace(i)} ms apart on the province list, and its forms`, ([c, re]) => {
        const d = document.querySelector('.editor-page iframe').contentDocument;
        const list = d && d.querySelector('select[name="dec31_province"]');
        const forms = [...document.querySelectorAll('.navigation td')].map((td) => td.textContent.trim())
          .filter((t) => new RegExp(re).test(t));
        return {
          ok: !!list && list.value === c && (c === 'QC' || forms.includes(`${c}428`)) && forms.every((t) => t.startsWith(c)),
          seen: `the list shows ${list ? list.value : 'nothing'}; the provincial forms ${forms.join(' ')}`,
        };
      }, [code, provincial.source]);
      await waitForQuietWindow(page);
      assert.equal(await listValue(page, 'dec31_province'), code, `${code} typed ${pace(i)} ms apart`);
      const forms = await provincialForms(page);
      assert.ok(forms.every((f) => f.startsWith(code)), `${code}: ${forms}`);
      if (code !== 'QC') assert.ok(forms.includes(`${code}428`), `${code}: ${forms}`);
    }
  });
});

test('the lists of the form pages take the letters typed together as one choice', { timeout: 600000 }, async () => {
  await withMainWindow(size, async (page) => {
    await editorFrame(page).locator('input[name="married"]').waitFor();
    await enter(page, 'married', 'X');
    await enter(page, 'DOB_year', '1970');
    await tabTo(page, inEditor('dec31_province'));
    await page.keyboard.type('NS', { delay: 300 });
    await waitForEditorPage(page, /\/ID\.htm/);
    await waitUntil(page, 'NS typed on the province list, and NS428 in the form list', () => {
      const rows = [...document.querySelectorAll('.navigation td')].map((td) => td.textContent.trim()).filter(Boolean);
      const l = document.querySelector('.editor-page iframe').contentDocument.querySelector('select[name="dec31_province"]');
      return { ok: rows.includes('NS428'), seen: `the list shows ${l ? l.value : 'nothing'}; the form list ${rows.join(' ')}` };
    });

    // Left at once with Tab, or left to the pause.
    const rows = [
      { form: 'ID', list: 'curr_province', keys: 'NT', value: 'NT', leave: 'Tab' },
      { form: 'ID', list: 'self_employ_province', keys: 'NU', value: 'NU' },
      { form: 'T2042', list: 'farm_loss_type', keys: 'pa', value: 'Partial', leave: 'Tab' },
      { form: 'T2042', list: 'farm_loss_type', keys: 'nil', value: 'Nil' },
      { form: 'T2209', list: 'foreign_country', keys: '3', value: '3' },
    ].map((r) => ({ ...r, row: r.form === 'ID' ? 'ID' : `${r.form} (1)` }));
    for (const [i, r] of rows.entries()) await typeInList(page, r, pace(i));

    // The spouse's own identification (whose province of residence is the taxpayer's).
    await addSpouseReturn(page);
    await typeInList(page, { row: 'ID', list: 'curr_province', keys: 'NL', value: 'NL', reshow: false }, 300);
  });
});

const popUp = (page, tip) => page.locator(`.navigation .ctl-popUpButton[title="${tip}"] select`);
const shownItem = (list) => list.evaluate((s) => (s.options[s.selectedIndex] || {}).text);
const formRows = (page) => page.$$eval('.navigation td', (tds) => tds.map((td) => td.textContent.trim()).filter(Boolean));
const keyboardInPopUp = (page, tip) => waitUntil(page, `the keyboard in the pop-up ${tip}`, (t) => {
  const a = document.activeElement;
  return { ok: !!a && a.tagName === 'SELECT' && a.closest('.ctl').title === t, seen: a ? `${a.tagName} ${(a.closest('.ctl') || {}).title}` : 'nothing' };
}, tip);

// The names typed on each pop-up that adds a form, each followed by Enter:
// a name whose item the list shows already, or that begins another item's
// name (T5, T5003; T4, T4A, T4A(OAS); S3, S3A). Then two names typed in
// quick succession, Enter after each.
const adding = [
  { tip: 'Add a slip', letter: 't', names: ['T5', 'T5', 'T4A', 'T4A', 'T4', 't5'], quick: ['T4', 'T5'] },
  { tip: 'Add a form', letter: 's', names: ['S3', 'S3', 'S3A', 'S3A', 'S3'], quick: ['S3A', 'S3'] },
];
// The row of the copy of `form` that adding one to `rows` makes.
const nextCopy = (rows, form) => `${form} (${rows.filter((r) => r.startsWith(`${form} (`)).length + 1})`;

test('a name typed on a pop-up that adds a form adds the first item that begins with it, each time', { timeout: 600000 }, async () => {
  await withMainWindow(windowSizes[0], async (page) => {
    await toT1(page);
    for (const p of adding) {
      const list = popUp(page, p.tip);
      const items = await list.evaluate((s) => [...s.options].map((o) => o.text.trim()));
      const byLetter = items.filter((t) => t.toLowerCase().startsWith(p.letter));
      await list.focus();
      for (const name of p.names) {
        const before = await formRows(page);
        const copy = nextCopy(before, name.toUpperCase());
        await keyboardInPopUp(page, p.tip);
        await page.keyboard.type(name, { delay: 50 });
        assert.equal(await shownItem(list), name.toUpperCase(), `${p.tip}: "${name}" typed`);
        await page.keyboard.press('Enter');
        await waitForLabel(page, copy);
        assert.equal(await waitForQuietWindow(page), 'quiet');
        assert.deepEqual((await formRows(page)).filter((r) => !before.includes(r)), [copy], `${p.tip}: "${name}" added one copy`);
      }
      // A letter typed again steps through the items that begin with it,
      // from the first, whatever the list showed; leaving the list adds nothing.
      await keyboardInPopUp(page, p.tip);
      const before = await formRows(page);
      for (let i = 0; i < 3; i++) {
        await page.keyboard.press(p.letter);
        assert.equal(await shownItem(list), byLetter[i], `${p.tip}: "${p.letter}" typed ${i + 1} times`);
      }
      await page.keyboard.press('Tab');
      assert.equal(await waitForQuietWindow(page), 'quiet');
      assert.deepEqual(await formRows(page), before, `${p.tip}: leaving the list added nothing`);
      await list.focus();
      await page.keyboard.type(p.letter.repeat(2), { delay: 50 });
      await page.keyboard.press('Enter');
      await waitForLabel(page, nextCopy(before, byLetter[1]));
      // Two names in quick succession: Enter ends the first, the second is a name of its own.
      await keyboardInPopUp(page, p.tip);
      const quickly = await formRows(page);
      const copies = p.quick.map((name) => nextCopy(quickly, name));
      await page.keyboard.type(p.quick.map((name) => `${name}\n`).join(''), { delay: 80 });
      await waitForLabel(page, copies.at(-1));
      assert.equal(await waitForQuietWindow(page), 'quiet');
      assert.deepEqual((await formRows(page)).filter((r) => !quickly.includes(r)).sort(), copies.sort(),
        `${p.tip}: ${p.quick.join(', Enter, ')}, Enter`);
    }
  });
});

test('a step typed on the interview\'s zoom list zooms the form once', { timeout: 300000 }, async () => {
  await withMainWindow(windowSizes[0], async (page) => {
    await toT1(page);
    const zoom = page.locator('.ctl-popUpButton[title="Zoom"] select');
    // Each zoom the form is shown at, in turn.
    await page.evaluate(() => {
      const f = document.querySelector('.editor-page iframe');
      window.qmZooms = [];
      new MutationObserver(() => {
        const z = Number(f.style.zoom || 1).toFixed(2);
        if (window.qmZooms.at(-1) !== z) window.qmZooms.push(z);
      }).observe(f, { attributes: true, attributeFilter: ['style'] });
    });
    // "+2" goes through +1 as it is typed, "--" through -3: the form is shown at the step typed only.
    for (const [keys, step, zoomed] of [['+2', '+2', 1.44], ['--', '-2', 1 / 1.44], ['0', '0', 1]]) {
      await page.evaluate(() => { window.qmZooms = []; });
      await zoom.focus();
      await page.keyboard.type(keys, { delay: 60 });
      assert.equal(await shownItem(zoom), step, `"${keys}" typed`);
      await waitUntil(page, `the form zoomed to ${step} ("${keys}" typed)`, (z) => {
        const at = Number(document.querySelector('.editor-page iframe').style.zoom || 1);
        return { ok: Math.abs(at - z) < 0.01, seen: `zoom ${at}` };
      }, zoomed);
      assert.equal(await waitForQuietWindow(page), 'quiet');
      assert.deepEqual(await page.evaluate(() => window.qmZooms), [zoomed.toFixed(2)], `"${keys}" typed: the zooms shown`);
      assert.equal(await shownItem(zoom), step);
    }
  });
});

// A couple of Ontario whose spouse's name begins with R, as the return
// selector's title "Return" does.
const couple = taxFile(
  [['ID', { first_name: 'Ann', last_name: 'Lee', married: 'X', DOB_year: '1960', dec31_province: 'ON' }]],
  [['ID', { first_name: 'Rose', last_name: 'Lee', married: 'X', DOB_year: '1962', dec31_province: 'ON' }]]);

// Types `keys` on the list that has the keyboard, `delay` ms between the
// characters of a name: {Key} presses a key, {mouse} presses the list with
// the mouse, {item TEXT} clicks that item of the open list, {pause} pauses
// past the end of a name, after which nothing has been taken (`unchanged`
// says so) and the list shows what it showed before the pause.
async function typeKeys(page, list, keys, delay, unchanged) {
  for (const part of keys.split(/(\{[^}]+\})/).filter(Boolean)) {
    const key = part.match(/^\{(.+)\}$/);
    if (!key) await page.keyboard.type(part, { delay });
    else if (key[1] === 'mouse') await list.click();
    else if (key[1].startsWith('item ')) await page.locator(`.list-drop .list-item:text-is("${key[1].slice(5)}")`).click();
    else if (key[1] !== 'pause') await page.keyboard.press(key[1]);
    else {
      const shown = await shownItem(list);
      await page.waitForTimeout(1300);  // the pause under test
      assert.equal(await waitForQuietWindow(page), 'quiet');
      await unchanged(`"${keys}": nothing taken at the pause`);
      assert.equal(await shownItem(list), shown, `"${keys}": the list after the pause`);
    }
  }
}
const paces = [0, 120, 300];
// The first item of a pop-up that begins with a letter, its title aside; its first and last items.
const firstWith = (letter) => (items) => items.slice(1).find((t) => t.toLowerCase().startsWith(letter));
const firstItem = (items) => items[1];
const lastItem = (items) => items.at(-1);
// The ways a list opens.
const openers = ['{Space}', '{Alt+ArrowDown}', '{F4}', '{mouse}'];
// Rows typed on each way of opening `tip`'s list.
const opened = (rows) => openers.flatMap((o) => rows.map((r) => ({ ...r, keys: o + r.keys })));

// Each row is typed on the pop-up that has the keyboard; `adds` is the form
// a copy of which it adds (null: none). A single letter whose first item is
// a form; the list opened by Space or Alt+Down after another item was
// chosen (the list shows it); Escape, then a name; Backspace; a name that
// matches no item; a pause past a second within the keys.
const typedOnPopUps = [
  {
    tip: 'Add a slip',
    rows: [
      { keys: 'T{Enter}', adds: firstWith('t') },
      { keys: 'T5003{Enter}', adds: 'T5003' },
      { keys: '{Space}T5{Enter}', adds: 'T5' },
      { keys: 't5003{Enter}', adds: 'T5003' },
      { keys: '{Alt+ArrowDown}t5{Enter}', adds: 'T5' },
      { keys: 'T4A{Escape}T5{Enter}', adds: 'T5' },
      { keys: 'T5{Backspace}4{Enter}', adds: 'T4' },
      { keys: 'xyz{Enter}', adds: null },
      { keys: 'T4A{pause}T5{Enter}', adds: 'T5' },
      // The arrows and Home never land on the pop-up's title.
      { keys: '{Home}{ArrowUp}{Enter}', adds: firstItem },
      ...opened([
        { keys: 'T4A{Escape}T5{Enter}', adds: 'T5' },
        { keys: 'T9{Enter}', adds: null },
        { keys: 'T5{Backspace}4{Enter}', adds: 'T4' },
      ]),
      { keys: '{Space}{ArrowDown}{ArrowUp}{ArrowUp}{Enter}', adds: firstItem },
      { keys: '{F4}{ArrowUp}{Enter}', adds: lastItem },
      { keys: '{mouse}{item T5}', adds: 'T5' },
      { keys: '{mouse}{mouse}', adds: null },
      { keys: '{mouse}T5{Escape}', adds: null },
      { keys: '{F4}T5{Escape}', adds: null },
      // A second apart, each key is a name of its own: none begins with "4" or "A".
      { keys: '{Space}T4A{Enter}', adds: null, pace: 1200 },
      { keys: '{F4}T5{Tab}', adds: null, left: true },
    ],
  },
  {
    tip: 'Add a form',
    rows: [
      { keys: 'A{Enter}', adds: firstWith('a') },
      { keys: 's{Enter}', adds: firstWith('s') },
      { keys: 'T{Enter}', adds: firstWith('t') },
      { keys: '{Space}S3A{Enter}', adds: 'S3A' },
      { keys: '{Alt+ArrowDown}s3{Enter}', adds: 'S3' },
      { keys: 'S3A{Escape}S3{Enter}', adds: 'S3' },
      { keys: 'S3X{Backspace}A{Enter}', adds: 'S3A' },
      { keys: 'xyz{Enter}', adds: null },
      { keys: 'S3A{pause}S3{Enter}', adds: 'S3' },
      { keys: '{Home}{ArrowUp}{Enter}', adds: firstItem },
      ...opened([
        { keys: 'S3A{Escape}T776{Enter}', adds: 'T776' },
        { keys: 'T2125Z{Enter}', adds: null },
        { keys: 'S3X{Backspace}A{Enter}', adds: 'S3A' },
      ]),
      { keys: '{Alt+ArrowDown}{End}{ArrowDown}{Enter}', adds: lastItem },
      { keys: '{mouse}{item S3A}', adds: 'S3A' },
    ],
  },
];

test('a name typed on a pop-up that adds a form adds what was typed, however the list was reached', { timeout: 600000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home }) => {
    const path = join(home, 'couple.X09');
    writeFileSync(path, couple);
    await openTaxFile(page, path);
    await page.dblclick('.navigation td:text-is("T1")');
    await waitForLabel(page, 'T1');
    for (const p of typedOnPopUps) {
      const list = popUp(page, p.tip);
      const items = await list.evaluate((s) => [...s.options].map((o) => o.text.trim()));
      let shownLast = p.tip;
      for (const [i, r] of p.rows.entries()) {
        const adds = typeof r.adds === 'function' ? r.adds(items) : r.adds;
        const pace = r.pace ?? paces[i % 3];
        const what = `${p.tip}: "${r.keys}" at ${pace} ms a key`;
        const before = await formRows(page);
        const unchanged = async (why) => assert.deepEqual(await formRows(page), before, `${what}: ${why}`);
        await list.focus();
        await keyboardInPopUp(page, p.tip);
        await typeKeys(page, list, r.keys, pace, unchanged);
        assert.equal(await page.locator('.list-drop').count(), 0, `${what}: the list closed`);
        if (r.left) assert.notEqual((await focused(page)).control, p.tip, `${what}: the keyboard left the list`);
        if (adds) {
          await waitUntil(page, `${what}: a row added`, (rows) => {
            const now = [...document.querySelectorAll('.navigation td')].map((td) => td.textContent.trim()).filter(Boolean);
            return { ok: now.some((t) => !rows.includes(t)), seen: now.join(' ') };
          }, before);
        }
        assert.equal(await waitForQuietWindow(page), 'quiet', what);
        if (await modalShown(page)) assert.fail(`${what}: message ${await page.locator('.modal-message').textContent()}`);
        const added = (await formRows(page)).filter((t) => !before.includes(t));
        assert.deepEqual(added.map((t) => t.replace(/ \(\d+\)$/, '')), adds ? [adds] : [], what);
        if (adds) await waitForLabel(page, added[0]);
        // The pop-up shows the program's item again: its title, or the slip it added last.
        else assert.equal(await shownItem(list), shownLast, `${what}: the list shown`);
        if (adds && p.tip === 'Add a slip') shownLast = adds;
      }
    }
  });
});

// The names typed on the return selector of a couple's file, each after the
// one before; `chooses` the person whose return is then shown (null: the
// same one), `mouse` a return chosen with the mouse.
const typedOnSelector = [
  { keys: 'r{Enter}', chooses: 'Rose' },
  { keys: '{F4}R{Backspace}a{Enter}', chooses: 'Ann' },
  { keys: '{Space}r{Escape}', chooses: null },
  { keys: '{mouse}{item Rose Lee}', chooses: 'Rose' },
  { keys: '{Alt+ArrowDown}a{Escape}{F4}a{Enter}', chooses: 'Ann' },
  { keys: '{mouse}r{Escape}', chooses: null },
  { keys: 'A{Enter}', chooses: 'Ann' },
  { keys: '{Space}r{Enter}', chooses: 'Rose' },
  { keys: '{Alt+ArrowDown}a{Enter}', chooses: 'Ann' },
  { keys: 'a{Escape}r{Enter}', chooses: 'Rose' },
  { keys: 'r{Backspace}a{Enter}', chooses: 'Ann' },
  { keys: 'xyz{Enter}', chooses: null },
  { mouse: 'Rose' },
  { keys: 'a{pause}{Enter}', chooses: 'Ann' },
  { mouse: 'Rose' },
  { keys: 'R{Enter}', chooses: null },
];

test('a name typed on the return selector chooses that person\'s return, however the list was reached', { timeout: 600000 }, async () => {
  await withMainWindow(windowSizes[0], async (page, { home }) => {
    const path = join(home, 'couple.X09');
    writeFileSync(path, couple);
    await openTaxFile(page, path);
    const list = popUp(page, 'Return');
    let shownNow = 'Ann';
    await waitForEditorValue(page, 'first_name', shownNow);
    for (const [i, r] of typedOnSelector.entries()) {
      const what = r.mouse ? `${r.mouse} chosen with the mouse` : `"${r.keys}" at ${paces[i % 3]} ms a key`;
      const expected = r.mouse || r.chooses || shownNow;
      if (r.mouse) {
        await list.click();
        await page.locator(`.list-drop .list-item:text-is("${r.mouse} Lee")`).click();
      } else {
        await list.focus();
        await keyboardInPopUp(page, 'Return');
        await typeKeys(page, list, r.keys, paces[i % 3], async (why) =>
          assert.equal(await editorValue(page, 'first_name'), shownNow, `${what}: ${why}`));
      }
      await waitForEditorValue(page, 'first_name', expected);
      assert.equal(await waitForQuietWindow(page), 'quiet', what);
      assert.equal(await editorValue(page, 'first_name'), expected, what);
      assert.equal(await shownItem(list), `${expected} Lee`, `${what}: the selector shows the return shown`);
      shownNow = expected;
    }
  });
});

// The field's text in the saved file.
const savedField = (path, name) => (readFileSync(path, 'utf8').match(new RegExp(`name="${name}"[^>]*>([^<]*)<`)) || [])[1];
// Waits until the file on disk holds `code` as the province of residence.
async function savedWith(path, code) {
  for (let i = 0; i < 300 && savedField(path, 'dec31_province') !== code; i++) await new Promise((r) => setTimeout(r, 100));
  assert.equal(savedField(path, 'dec31_province'), code, `the file saved with ${code}`);
}

test('an open list left by Escape takes nothing, and a key equivalent typed on it closes it and runs', { timeout: 300000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home }) => {
    const path = join(home, 'single.X09');
    writeFileSync(path, singleReturn);
    await openTaxFile(page, path);
    const province = editorFrame(page).locator('select[name="dec31_province"]');
    await province.waitFor();
    await tabTo(page, inEditor('dec31_province'));
    const rows = await formRows(page);
    // The identification's province list (a page's list, which takes each choice): left by Escape, it keeps ON.
    for (const keys of ['{F4}NS{Escape}', '{Alt+ArrowDown}{ArrowDown}{Escape}', '{mouse}QC{Escape}', '{Space}{Home}{Escape}']) {
      await keyboardIn(page, 'dec31_province');
      await typeKeys(page, province, keys, 50);
      assert.equal(await waitForQuietWindow(page), 'quiet', keys);
      assert.equal(await page.locator('.list-drop').count(), 0, `${keys}: the list closed`);
      assert.equal(await listValue(page, 'dec31_province'), 'ON', keys);
      assert.deepEqual(await formRows(page), rows, `${keys}: nothing taken`);
    }
    // Enter takes the item typed.
    await typeKeys(page, province, '{F4}NS{Enter}', 50);
    await waitUntil(page, 'NS taken from the open list, and NS428 listed', () => {
      const now = [...document.querySelectorAll('.navigation td')].map((td) => td.textContent.trim());
      return { ok: now.includes('NS428'), seen: now.join(' ') };
    });
    assert.equal(await waitForQuietWindow(page), 'quiet');

    // Ctrl+S on the open slip list: the list closes taking nothing, and the file is saved.
    const slips = popUp(page, 'Add a slip');
    const before = await formRows(page);
    await slips.focus();
    await keyboardInPopUp(page, 'Add a slip');
    await typeKeys(page, slips, '{F4}T5', 50);
    assert.equal(await page.locator('.list-drop').count(), 1, 'the slip list open');
    await page.keyboard.press('Control+s');
    await savedWith(path, 'NS');
    assert.equal(savedField(path, 'dec31_province'), 'NS', 'saved from the open slip list');
    assert.equal(await page.locator('.list-drop').count(), 0, 'the slip list closed');
    assert.deepEqual(await formRows(page), before, 'no slip added');

    // And on the open province list, once PE is taken.
    await keyboardIn(page, 'dec31_province').catch(() => tabTo(page, inEditor('dec31_province')));
    await typeKeys(page, province, '{Alt+ArrowDown}PE{Enter}', 50);
    await waitForEditorValue(page, 'dec31_province', 'PE');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    await keyboardIn(page, 'dec31_province');
    await typeKeys(page, province, '{Alt+ArrowDown}', 50);
    await page.keyboard.press('Control+s');
    await savedWith(path, 'PE');
    assert.equal(await page.locator('.list-drop').count(), 0, 'the province list closed');
    assert.equal(savedField(path, 'dec31_province'), 'PE', 'saved from the open province list');
  });
});

// The window's socket, made to hold the program's messages while
// `window.qmHeld` is a list, and to hand them over at `qmRelease()`.
const holdMessages = (context) => context.addInitScript(() => {
  if (window.top !== window) return;
  const Native = window.WebSocket;
  window.WebSocket = class extends Native {
    constructor(...args) {
      super(...args);
      let handler = null;
      super.onmessage = (m) => { if (window.qmHeld) window.qmHeld.push(m); else if (handler) handler.call(this, m); };
      Object.defineProperty(this, 'onmessage', { get: () => handler, set: (f) => { handler = f; } });
      window.qmRelease = () => { const held = window.qmHeld || []; window.qmHeld = null; held.forEach((m) => handler.call(this, m)); };
    }
  };
});

test('the program redrawing a pop-up while a name is typed on it moves nothing', { timeout: 300000 }, async () => {
  await withMainWindow(windowSizes[1], async (page) => {
    await toT1(page);
    const list = popUp(page, 'Add a slip');
    await list.focus();
    await keyboardInPopUp(page, 'Add a slip');
    // T5003 added: the program has the pop-up show it, and its redraw comes
    // while the next name is typed.
    await page.evaluate(() => { window.qmHeld = []; });
    await page.keyboard.type('T5003\n');
    await waitUntil(page, 'the program\'s batch after T5003, held', () => {
      const held = (window.qmHeld || []).map((m) => JSON.parse(m.data));
      return { ok: held.some((m) => (m.batches || []).some((b) => (b.controls || []).length)), seen: `${held.length} held` };
    });
    await page.keyboard.type('T4', { delay: 50 });
    await page.evaluate(() => window.qmRelease());
    await waitForLabel(page, 'T5003 (1)');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(await shownItem(list), 'T4', 'the pop-up redrawn while "T4" was typed');
    const before = await formRows(page);
    await page.keyboard.press('Enter');
    await waitForLabel(page, nextCopy(before, 'T4'));
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.deepEqual((await formRows(page)).filter((r) => !before.includes(r)), [nextCopy(before, 'T4')]);
  }, { prepare: holdMessages });
});
