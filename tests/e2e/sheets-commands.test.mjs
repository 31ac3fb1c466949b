// A sheet belongs to its window and to the return it shows. While one is
// shown (the print sheet of a form or of the whole return, the four planners,
// form search, the calculation sources, the filing result), a menu command
// chosen with the mouse or by its key first ends it as its own Cancel or Close
// would, a planner putting back the amounts it found, and then runs (one that
// asks first, once it goes ahead: Cancel, No or a refusal leaves the sheet as
// it was, and a No to the question about saving gives nothing up); a command
// that would show that same sheet is not offered. So no sheet outlives its
// return, no file holds a planner's trial, and nothing ends the program.
// Each kind of sheet runs in a program of its own, the File commands, the
// commands that show another sheet and Quit by mouse and by key.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  startApp, launchBrowser, tempFolder, openMainWindow, menu, windowNamed, editorFrame, waitForLabel, waitForEditorValue,
  waitForQuietWindow, taxFile, exited, answerPanel, waitingModal, enter, editorBoxes, focused,
} from './launch.mjs';

// A couple of Ontario with what each planner needs (as in the sheets' keyboard
// test) and two rental statements, whose line 8299 lists its sources.
const rental = '<form name="T776">' + [1, 2].map((i) => `<formData index="${i}">` +
  '<field name="line8141" type="0">12000.00</field><field name="line8230" type="0">500.00</field></formData>').join('') +
  '</form>';
const couple = taxFile(
  [['ID', { first_name: 'Robert', last_name: 'Tremblay', married: 'X', DOB_year: '1944', dec31_province: 'ON' }],
    ['T4A', { box16: '40000.00', box22: '8000.00' }], ['MEDICAL', { amount1: '3000.00' }], ['T1032', { lineE: '5000.00' }],
    ['DONATION', { chart01_amount1: '1500.00' }], ['S7', { RRSPLimit: '9000.00' }]],
  [['ID', { first_name: 'Marie-Josée', last_name: 'Tremblay', married: 'X', DOB_year: '1950', dec31_province: 'ON' }],
    ['T4', { box14: '20000.00' }]]).replace('<return>', '<return>' + rental);
// A return the review finds settled, so that its filing file can be written.
const single = taxFile([['ID', { first_name: 'Ann', last_name: 'Lee', single: 'X', DOB_year: '1970', dec31_province: 'ON' }],
  ['T1', { foreign_property_no: 'X' }], ['APPENDIX', { noIncome: 'X' }]]);
const files = {
  couple: { text: couple, name: 'Robert', other: 'single' },
  single: { text: single, name: 'Ann', other: 'another' },
  another: { text: single.replace('Ann', 'Bea'), name: 'Bea' },
};

// The entered values of a tax file, by return, form copy (child copies under
// their parent's) and field.
function inputs(path) {
  const xml = readFileSync(path, 'utf8');
  const attr = (s, name) => (s.match(new RegExp(`\\b${name}="([^"]*)"`)) || [])[1];
  const out = {};
  const forms = [];
  const copies = [];
  let ret = -1;
  const tags = /<return\b[^>]*>|<form\b([^>]*)>|<\/form>|<formData\b([^>]*)>|<\/formData>|<field\b([^>]*)>([^<]*)<\/field>/g;
  for (const m of xml.matchAll(tags)) {
    if (m[0].startsWith('<return')) ret++;
    else if (m[0].startsWith('<formData')) copies.push(`${forms.at(-1)}#${attr(m[2], 'index')}`);
    else if (m[0] === '</formData>') copies.pop();
    else if (m[0].startsWith('<form')) forms.push(attr(m[1], 'name'));
    else if (m[0] === '</form>') forms.pop();
    else if (attr(m[3], 'type') === '0') out[`${ret} ${copies.join('/')} ${attr(m[3], 'name')}`] = m[4];
  }
  return out;
}

// The file at `path` holds the values entered that `baseline` holds: an
// amount written as 0 counts as one left empty.
function holdsTyped(path, baseline, what) {
  const now = inputs(path);
  const amount = (v) => (v === undefined || v === '' ? 0 : Number(v.replace(/,/g, '')));
  for (const key of new Set([...Object.keys(now), ...Object.keys(baseline)])) {
    if (now[key] === baseline[key] || amount(now[key]) === amount(baseline[key])) continue;
    assert.fail(`${what}: the file holds ${key} = ${JSON.stringify(now[key])}, typed ${JSON.stringify(baseline[key])}`);
  }
}

// The names of the sheets shown.
const sheetsShown = (page) => page.$$eval('#windows .window.sheet:not(.hidden) .window-name', (n) => n.map((e) => e.textContent));
const wait = { timeout: 20000 };

// A planner's trial: its (first) slider at the right end, then Evaluate.
async function trial(page, sheet) {
  await sheet.locator('input[type="range"]').first().evaluate((r) => {
    r.value = r.max;
    r.dispatchEvent(new Event('change'));
  });
  assert.equal(await waitForQuietWindow(page), 'quiet');
  await sheet.locator('button:text-is("Evaluate")').click();
  if (await waitForQuietWindow(page) === 'message') {
    assert.match(await page.locator('.modal-message').textContent(), /over contribution/);
    await page.click('.modal-buttons button:text-is("OK")');
  }
  assert.equal(await waitForQuietWindow(page), 'quiet');
}

// Each kind of sheet: how it is opened, ready and closed, and the commands
// that show it (not offered while it is shown).
const planner = (name, item) => ({
  name, file: 'couple', closeWith: 'Close', ready: 'svg text', trial: true, items: [item],
  open: (page) => menu(page, 'Tax Return', item),
});
const printItems = ['Print...', 'Print All...'];
const kinds = [
  { name: 'Print', file: 'couple', closeWith: 'Cancel', ready: 'button:text-is("Print"):enabled', items: printItems,
    open: (page) => menu(page, 'File', 'Print...') },
  { name: 'Print', what: 'Print All', file: 'couple', closeWith: 'Cancel', ready: 'button:text-is("Print"):enabled',
    items: printItems, open: (page) => menu(page, 'File', 'Print All...') },
  planner('RRSP Planner', 'RRSP Planner...'),
  planner('Pension Splitter', 'Pension Splitter...'),
  planner('Medical Expenses Planner', 'Medical Expenses Planner...'),
  planner('Donation and Gift Planner', 'Donation and Gift Planner...'),
  { name: 'Search Forms', file: 'couple', closeWith: 'Close', ready: 'td:text-is("ON428")', items: ['Search Forms...'],
    open: (page) => menu(page, 'Form', 'Search Forms...') },
  // Box 8299 of the second rental statement: the sources of that copy.
  { name: 'Calculation Sources', file: 'couple', closeWith: 'Cancel', ready: 'td:has-text("T776 --> line8141")', items: [],
    open: async (page) => {
      // Shown already (by the case before), its page is not loaded again under the double-click.
      if (!(await page.locator('.label-slot .kit-label:text-is("T776 (2)")').count())) {
        await page.dblclick('.navigation td:text-is("T776 (2)")');
        await waitForLabel(page, 'T776 (2)');
      }
      assert.equal(await waitForQuietWindow(page), 'quiet');
      await editorFrame(page).locator('input[name="line8299"]').dblclick();
    } },
  // The return reviewed, Done, then its filing file written.
  { name: 'Netfile', file: 'single', closeWith: 'OK', ready: 'button:text-is("Copy Path")', items: ['Create Netfile'],
    open: async (page, ctx) => {
      const review = windowNamed(page, 'Review');
      await menu(page, 'Tax Return', 'Review Tax Return');
      const counts = review.locator('.kit-label:has-text("Error:")');
      await counts.waitFor(wait);
      assert.match(await counts.textContent(), /Error: {2}0 {6}Review: {2}0/, await review.textContent());
      await review.locator('button:text-is("Done")').click();
      await review.waitFor({ state: 'hidden' });
      await menu(page, 'Tax Return', 'Create Netfile');
      await answerPanel(page, join(ctx.home, `filing-${++ctx.n}`));
    } },
];

// The commands, each with its key, and the sheet it shows once the sheet before has ended.
const commands = [
  { name: 'New', key: 'Control+n', menu: ['File', 'New'] },
  { name: 'Open', key: 'Control+o', menu: ['File', 'Open...'] },
  { name: 'Save', key: 'Control+s', menu: ['File', 'Save'] },
  { name: 'Save As', key: 'Control+Shift+S', menu: ['File', 'Save As...'] },
  { name: 'Print', key: 'Control+p', menu: ['File', 'Print...'], shows: 'Print' },
  { name: 'Print All', key: 'Control+Shift+P', menu: ['File', 'Print All...'], shows: 'Print' },
  { name: 'Search Forms', key: 'Control+f', menu: ['Form', 'Search Forms...'], shows: 'Search Forms' },
  { name: 'RRSP Planner', menu: ['Tax Return', 'RRSP Planner...'], shows: 'RRSP Planner' },
  { name: 'Quit', key: 'Control+q', menu: ['Quillmark', 'Quit Quillmark'] },
];

// The program with its window; `ctx.path` is the file open, `ctx.other` the one Open chooses.
async function start(ctx) {
  ({ child: ctx.child, address: ctx.address } = await startApp({ home: ctx.home, cache: join(ctx.home, 'cache') }));
  ctx.page = await openMainWindow(ctx.browser.context, ctx.address, { width: 1400, height: 900 });
}

// Opens a file from the File menu, giving up what the return held.
async function openFile(ctx, path, firstName) {
  const { page } = ctx;
  await menu(page, 'File', 'Open...');
  if (await waitForQuietWindow(page) === 'message' && await page.locator('.modal-message:has-text("Do you want to save")').count()) {
    await page.click('.modal-buttons button:text-is("No")');
  }
  await answerPanel(page, path);
  await waitForEditorValue(page, 'first_name', firstName);
  assert.equal(await waitForQuietWindow(page), 'quiet');
}

// After Quit: the window says the program has quit, or a message asks first.
const quitOrMessage = (page) => page.waitForFunction((modal) => (document.querySelector('.quit') && 'quit') ||
  (document.querySelector(modal) && 'message'), waitingModal, wait).then((h) => h.jsonValue());

// Answers what the command asks: the question about saving (Yes: the file
// is written), the open panel (the other file) and the save panel (a new
// name), and the RRSP planner's refusal of a return without income.
async function answer(ctx, command, what) {
  const { page } = ctx;
  for (;;) {
    const state = command.name === 'Quit' ? await quitOrMessage(page) : await waitForQuietWindow(page);
    if (state !== 'message') return state;
    // What waits for an answer, 'alert' or a panel, and the alert's text.
    const { kind, text } = await page.waitForFunction((modal) => {
      const box = document.querySelector(modal);
      const message = box && box.querySelector('.modal-message');
      return box && { kind: box.dataset.modal, text: message ? message.textContent : '' };
    }, waitingModal, wait).then((h) => h.jsonValue());
    if (kind !== 'alert') {
      const open = command.name === 'Open';
      if (!open) ctx.path = join(ctx.home, `saved-${++ctx.n}.X09`);
      await answerPanel(page, open ? ctx.other : ctx.path);
      continue;
    }
    if (/Do you want to save the changes/.test(text)) {
      ctx.written = true;
      await page.click('.modal-buttons button:text-is("Yes")');
    } else if (command.name === 'RRSP Planner' && /Total income \(line 150 on form T1\) is zero/.test(text)) {
      ctx.refused = true;
      await page.click('.modal-buttons button:text-is("OK")');
    } else {
      assert.fail(`${what}: the message ${JSON.stringify(text)}`);
    }
  }
}

// What the sheet and the form behind it show: its texts and the values of its
// boxes and sliders, and the boxes of the form.
const figures = async (page, sheet) => ({
  sheet: await sheet.evaluate((w) => [w.innerText, ...[...w.querySelectorAll('input, select')].map((i) => i.value)]),
  form: await editorBoxes(page),
});

// The commands that ask about saving first, each answered Cancel over the
// sheet (and its trial): the sheet and its figures stay as they were. Then
// the sheet is closed and the change that made them ask saved.
async function cancelOverTheSheet(ctx, kind) {
  const { page } = ctx;
  await enter(page, 'city', 'Ottawa');
  assert.equal(await waitForQuietWindow(page), 'quiet');
  const sheet = windowNamed(page, kind.name);
  await kind.open(page, ctx);
  await sheet.locator(kind.ready).first().waitFor(wait);
  if (kind.trial) await trial(page, sheet);
  const before = await figures(page, sheet);
  // The question about saving is asked and answered Cancel: the sheet and its
  // figures stay as they were.
  const saveQuestionCancelled = async (what) => {
    const question = page.locator(`${waitingModal} .modal-message`);
    await question.waitFor(wait);
    assert.match(await question.textContent(), /^Do you want to save the changes/, what);
    await page.click(`${waitingModal} .modal-buttons button:text-is("Cancel")`);
    assert.equal(await waitForQuietWindow(page), 'quiet', what);
    assert.deepEqual(await sheetsShown(page), [kind.name], what);
    assert.deepEqual(await figures(page, sheet), before, what);
  };
  // By key first: the keyboard is in the sheet, and after Cancel back there.
  for (const by of ['key', 'mouse']) {
    for (const command of commands.filter((c) => ['New', 'Open', 'Quit'].includes(c.name))) {
      const what = `${command.name} by ${by} over ${kind.what || kind.name}, answered Cancel`;
      if (by === 'key') await page.keyboard.press(command.key);
      else await menu(page, ...command.menu);
      await saveQuestionCancelled(what);
    }
  }
  // Open answered No, its panel cancelled: the changes are not given up, so Quit asks again.
  const what = `Open answered No over ${kind.what || kind.name}, its panel cancelled`;
  await page.keyboard.press('Control+o');
  await page.click(`${waitingModal} .modal-buttons button:text-is("No")`);
  await page.click(`${waitingModal} .modal-buttons button:text-is("Cancel")`);
  assert.equal(await waitForQuietWindow(page), 'quiet', what);
  await page.keyboard.press('Control+q');
  await saveQuestionCancelled(what);
  // The other commands that ask first (or refuse), answered Cancel or No
  // (or OK): the sheet stays as it was.
  const couple = files[kind.file].other === 'single';
  const others = [['File', 'Carry Forward...'], ['Form', 'Delete Form'],
    ...(couple ? [['Form', 'Split T3/T5 between Spouses']] : []),
    ...(kind.name === 'Netfile' ? [] : [['Tax Return', 'Create Netfile']])];
  for (const item of others) {
    const what = `${item[1]} over ${kind.what || kind.name}, not gone ahead`;
    await menu(page, ...item);
    let asked = 0;
    while (await waitForQuietWindow(page) === 'message') {
      asked++;
      const buttons = await page.locator(`${waitingModal} .modal-buttons button`).allTextContents();
      const no = ['Cancel', 'No', 'OK'].find((b) => buttons.includes(b));
      await page.click(`${waitingModal} .modal-buttons button:text-is("${no}")`);
    }
    assert.equal(asked, 1, what);
    assert.deepEqual(await sheetsShown(page), [kind.name], what);
    assert.deepEqual(await figures(page, sheet), before, what);
  }
  await sheet.locator(`button:text-is("${kind.closeWith}")`).click();
  await sheet.waitFor({ state: 'hidden' });
  await menu(page, 'File', 'Save');
  assert.equal(await waitForQuietWindow(page), 'quiet');
  ctx.baseline = inputs(ctx.path);
  assert.equal(ctx.baseline['0 ID#1 city'], 'Ottawa');
}

async function runCase(ctx, kind, command, by) {
  const what = `${command.name} by ${by} over ${kind.what || kind.name}`;
  if (ctx.stale) {
    await openFile(ctx, ctx.own, files[kind.file].name);
    ctx.path = ctx.own;
    ctx.stale = false;
  }
  const { page } = ctx;
  const sheet = windowNamed(page, kind.name);
  await kind.open(page, ctx);
  await sheet.locator(kind.ready).first().waitFor(wait);
  if (kind.trial) await trial(page, sheet);
  assert.deepEqual(await sheetsShown(page), [kind.name], what);

  if (kind.items.includes(command.menu[1])) {
    // Not offered: dimmed in its menu, and its key does nothing.
    if (by === 'mouse') {
      await page.click(`.menu[data-menu="${command.menu[0]}"] > button`);
      await page.locator(`.menu-items button:text-is("${command.menu[1]}"):disabled`).waitFor(wait);
      await page.keyboard.press('Escape');
    } else {
      await page.keyboard.press(command.key);
    }
    assert.equal(await waitForQuietWindow(page), 'quiet', what);
    assert.deepEqual(await sheetsShown(page), [kind.name], what);
    await sheet.locator(`button:text-is("${kind.closeWith}")`).click();
    await sheet.waitFor({ state: 'hidden' });
    return;
  }

  ctx.written = false;
  ctx.refused = false;
  // Where the keyboard was as the command was chosen, for a failure to name.
  const from = JSON.stringify(await focused(page));
  if (by === 'key') await page.keyboard.press(command.key);
  else await menu(page, ...command.menu);
  const state = await answer(ctx, command, what);

  if (command.name === 'Quit') {
    assert.equal(state, 'quit', what);
    assert.equal(await exited(ctx.child), 0, what);
    holdsTyped(ctx.path, ctx.baseline, what);
    await ctx.page.close();
    await start(ctx);
    ctx.stale = true;
    return;
  }
  assert.equal(state, 'quiet', `${what}: the program ${state}`);
  assert.equal(ctx.child.exitCode, null, `${what}: the program ended`);
  const shows = ctx.refused ? undefined : command.shows;
  assert.deepEqual(await sheetsShown(page), shows ? [shows] : [], `${what}: the sheets shown (the keyboard was in ${from})`);
  if (command.name === 'New') {
    await waitForLabel(page, 'ID');
    await waitForEditorValue(page, 'first_name', '');
  } else if (command.name === 'Open') {
    await waitForEditorValue(page, 'first_name', files[files[kind.file].other].name);
  }
  if (command.name === 'Save' || command.name === 'Save As' || ctx.written) {
    holdsTyped(ctx.path, ctx.baseline, what);
  }
  if (command.name === 'New' || command.name === 'Open') ctx.stale = true;
  if (shows) {
    const other = windowNamed(page, shows);
    const shown = kinds.find((k) => k.name === shows);
    await other.locator(shown.ready).first().waitFor(wait);
    await other.locator(`button:text-is("${shown.closeWith}")`).click();
    await other.waitFor({ state: 'hidden' });
    assert.equal(await waitForQuietWindow(page), 'quiet', what);
  }
}

for (const kind of kinds) {
  test(`every menu command over ${kind.what || kind.name} ends it first`, { timeout: 900000 }, async () => {
    const home = tempFolder('qm-sheets-commands-');
    const ctx = { home, n: 0, own: join(home, 'own.X09'), other: join(home, 'other.X09'), stale: true };
    writeFileSync(ctx.own, files[kind.file].text);
    writeFileSync(ctx.other, files[files[kind.file].other].text);
    ctx.browser = await launchBrowser();
    try {
      await start(ctx);
      // What the file holds as the program writes it, before any sheet.
      await openFile(ctx, ctx.own, files[kind.file].name);
      ctx.stale = false;
      ctx.path = ctx.own;
      await menu(ctx.page, 'File', 'Save');
      assert.equal(await waitForQuietWindow(ctx.page), 'quiet');
      ctx.baseline = inputs(ctx.own);
      await cancelOverTheSheet(ctx, kind);
      for (const command of commands) {
        for (const by of command.key ? ['mouse', 'key'] : ['mouse']) await runCase(ctx, kind, command, by);
      }
    } finally {
      await ctx.browser.close();
      if (ctx.child && ctx.child.exitCode === null) ctx.child.kill();
      if (!process.env.QUILLMARK_KEEP) rmSync(home, { recursive: true, force: true });
    }
  });
}
