// Shared set-up of the browser tests: starts a program that prints
// "Quillmark is running at <address>", and Debian's chromium through
// playwright-core, headless, with no network beyond this machine.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { chromium } from 'playwright-core';

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

// Starts the program, with `env` added to its environment; resolves with
// {child, address} once it printed its address.
export function startProgram(command, args, { timeoutMs = 30000, env = {} } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, ...env } });
    let out = '';
    const timer = setTimeout(() => { child.kill(); reject(new Error('no address printed: ' + out)); }, timeoutMs);
    child.stdout.on('data', (d) => {
      out += d.toString();
      const m = out.match(/running at (http:\/\/127\.0\.0\.1:\d+\/[0-9a-f]+\/)/);
      if (m) { clearTimeout(timer); resolve({ child, address: m[1] }); }
    });
    child.on('exit', (code) => { clearTimeout(timer); reject(new Error('program exited early: ' + code + ' ' + out)); });
  });
}

export function exited(child, timeoutMs = 10000) {
  if (child.exitCode !== null) return Promise.resolve(child.exitCode);
  return new Promise((resolve, reject) => {
    const t = setTimeout(() => reject(new Error('program did not exit')), timeoutMs);
    child.once('exit', (code) => { clearTimeout(t); resolve(code); });
  });
}

export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'qm-chromium-'));
  // A fresh profile each run (playwright passes it as --user-data-dir).
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  // A busy machine can take far longer than playwright's 30 s to answer a
  // wait; every wait is on an event, so a longer ceiling only slows a failure.
  context.setDefaultTimeout(120000);
  return {
    context,
    async close() { await context.close(); rmSync(profile, { recursive: true, force: true }); },
  };
}

// The application under test: QUILLMARK_APP, else the build folder's program.
export const appPath = process.env.QUILLMARK_APP ||
  (process.env.QUILLMARK_BUILD ? join(process.env.QUILLMARK_BUILD, 'quillmark') : 'build/quillmark');

// The form pages of the data folder beside the application under test.
export const formsFolder = join(dirname(appPath), 'config', 'Forms');

// Every page file of the data folder's list of pages, each province's own too.
export function pageFiles() {
  const files = new Set();
  for (const line of readFileSync(join(formsFolder, 'pages.lst'), 'utf8').split('\n')) {
    if (!line || line.startsWith('#')) continue;
    const [, , file, ...editions] = line.split('\t');
    files.add(file);
    for (const e of editions) files.add(e.slice(e.indexOf('=') + 1));
  }
  return [...files].sort();
}

// A new folder of the test's own in the temporary folder.
export const tempFolder = (prefix) => mkdtempSync(join(tmpdir(), prefix));

// Starts the application without a browser of its own; `home` is its home
// folder (where its panels start), `cache` the folder of its generated
// pages and `port` the port it listens on, each when given.
export function startApp({ home, cache, port } = {}) {
  assert.ok(existsSync(appPath), `${appPath} not built (set QUILLMARK_BUILD)`);
  const env = {};
  if (home) env.HOME = home;
  if (cache) env.XDG_CACHE_HOME = cache;
  return startProgram(appPath, ['--no-browser', ...(port ? ['--port', String(port)] : [])], { env });
}

// The form editor's page.
export const editorFrame = (page) => page.frameLocator('.editor-page iframe');

// Types a value into a field of the page shown and leaves the field.
export async function enter(page, name, value) {
  const input = editorFrame(page).locator(`input[name="${name}"]`);
  await input.fill(value);
  await input.press('Tab');
}

// Runs a menu command of the main window.
export async function menu(page, menuName, item) {
  await page.click(`.menu[data-menu="${menuName}"] > button`);
  await page.click(`.menu-items button:text-is("${item}")`);
}

// Opens the main window in the browser and waits for the identification form.
export async function openMainWindow(context, address, size) {
  const page = await context.newPage();
  if (size) await page.setViewportSize(size);
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForSelector('.label-slot .kit-label:text-is("ID")');
  return page;
}

// Quits from the application menu, answering No to the save question of a
// changed return; resolves with the program's exit code.
export async function quitWithoutSaving(page, child) {
  await menu(page, 'Quillmark', 'Quit Quillmark');
  await page.waitForSelector('.modal-message:has-text("Do you want to save the changes")');
  await page.click('.modal-buttons button:text("No")');
  await page.waitForSelector('.quit');
  return exited(child);
}

// The two window sizes the main window must work at.
export const windowSizes = [{ width: 1400, height: 900 }, { width: 1024, height: 700 }];

// The value of a box of the editor's page (null when the page has none).
export function editorValue(page, name) {
  return page.evaluate((n) => {
    const f = document.querySelector('.editor-page iframe');
    const i = f && f.contentDocument && f.contentDocument.querySelector(`[name="${n}"]`);
    return i ? i.value : null;
  }, name);
}

// The values of every box of the editor's page.
export const editorBoxes = (page) => page.evaluate(() =>
  [...document.querySelector('.editor-page iframe').contentDocument.querySelectorAll('input, select')].map((i) => i.value));

// The name of the box that has the focus in the editor's page.
export function editorFocus(page) {
  return page.evaluate(() => {
    const f = document.querySelector('.editor-page iframe');
    const a = f && f.contentDocument && f.contentDocument.activeElement;
    return a && a.name ? a.name : null;
  });
}

// A tax file of the given returns, each a list of [form, {field: text}].
export function taxFile(...returns) {
  const form = ([name, fields]) => `<form name="${name}"><formData index="1">` +
    Object.entries(fields).map(([f, v]) => `<field name="${f}" type="0">${v}</field>`).join('') + '</formData></form>';
  return '<?xml version="1.0" encoding="UTF-8"?>\n<file decimalSep="." groupSep=",">' +
    returns.map((r) => `<return>${r.map(form).join('')}</return>`).join('') + '</file>\n';
}

// A couple of Ontario with what each planner needs: his pension to split, his
// medical expenses and donation, her salary, his RRSP deduction limit.
export const plannerCouple = taxFile(
  [['ID', { first_name: 'Robert', last_name: 'Tremblay', married: 'X', DOB_year: '1944', dec31_province: 'ON' }],
    ['T4A', { box16: '40000.00', box22: '8000.00' }], ['MEDICAL', { amount1: '3000.00' }], ['T1032', { lineE: '5000.00' }],
    ['DONATION', { chart01_amount1: '1500.00' }], ['S7', { RRSPLimit: '9000.00' }]],
  [['ID', { first_name: 'Marie-Josée', last_name: 'Tremblay', married: 'X', DOB_year: '1950', dec31_province: 'ON' }],
    ['T4', { box14: '20000.00' }]]);

// Fills what the identification form needs for the other forms: married,
// born in 1970, living in `province`.
export async function fillIdentification(page, province = 'ON') {
  await editorFrame(page).locator('input[name="married"]').waitFor();
  await enter(page, 'married', 'X');
  await enter(page, 'DOB_year', '1970');
  await chooseProvince(page, province);
}

// The navigation panel's return selector.
const returnSelector = '.navigation .ctl-popUpButton[title="Return"] select';

// On a couple's file, shows the taxpayer's identification as fillIdentification
// left it (the spouse's page, also married, may still be arriving until then).
export async function showTaxpayerIdentification(page) {
  await page.locator(returnSelector).selectOption({ label: 'Taxpayer 1' });
  await waitForEditorValue(page, 'DOB_year', '1970');
  await waitForEditorValue(page, 'married', 'X');
}

// Fills the identification form, then opens the T1 from the navigation list.
export async function toT1(page, province = 'ON') {
  await fillIdentification(page, province);
  await page.dblclick('.navigation td:text-is("T1")');
  await waitForLabel(page, 'T1');
  await editorFrame(page).locator('input[name="line101"]').waitFor();
}

// Waits until `probe(arg)`, run in the window, answers {ok: true}; when it
// never does, fails saying what was awaited and what the window showed last
// (the probe's `seen`). The probe goes to the window as its text: it uses
// nothing but its argument.
export async function waitUntil(page, what, probe, arg = null, { timeout } = {}) {
  const run = `(${probe})(${JSON.stringify(arg)})`;
  try {
    await page.waitForFunction(`${run}.ok`, null, timeout ? { timeout } : {});
  } catch (e) {
    if (!/timeout/i.test(e.message)) throw e;
    const seen = await page.evaluate(`${run}.seen`).catch((err) => `nothing (${err.message.split('\n')[0]})`);
    assert.fail(`waited in vain for ${what}; the window shows ${JSON.stringify(seen)}`);
  }
}

// Waits until the form shown is `text` (the label over the editor).
export const waitForLabel = (page, text) => waitUntil(page, `the form ${text} shown`, (t) => {
  const labels = [...document.querySelectorAll('.label-slot .kit-label')].filter((l) => l.getClientRects().length);
  const texts = labels.map((l) => l.textContent.replace(/\s+/g, ' ').trim());
  return { ok: texts.includes(t), seen: texts.join(', ') };
}, text);

// Waits until the editor's page address matches `pattern`.
export const waitForEditorPage = (page, pattern) => waitUntil(page, `the editor's page ${pattern}`, (p) => {
  const at = document.querySelector('.editor-page iframe').contentWindow.location.href;
  return { ok: new RegExp(p).test(at), seen: at };
}, pattern.source);

// Waits until a box of the editor's page holds `value`.
export const waitForEditorValue = (page, name, value) => waitUntil(page, `${name} holding "${value}"`, ([n, v]) => {
  const d = document.querySelector('.editor-page iframe').contentDocument;
  const i = d && d.querySelector(`[name="${n}"]`);
  return { ok: !!i && i.value === v, seen: i ? `${n} holds "${i.value}"` : `no ${n} on ${d && d.location.pathname}` };
}, [name, value]);

// Chooses the province of residence on the identification form and waits for its page.
export async function chooseProvince(page, province) {
  await editorFrame(page).locator('select[name="dec31_province"]').selectOption(province);
  await waitForEditorPage(page, new RegExp(`ID-${province}\\.htm`));
}

// A window of the main window by its name.
export const windowNamed = (page, name) =>
  page.locator('.window').filter({ has: page.locator(`.window-name:text-is("${name}")`) });

// Adds the spouse's return from the return selector, answering Yes, and
// waits until the selector shows it and the editor the spouse's own
// identification (no date of birth yet): the selector changes first, and the
// taxpayer's page, also married, may be shown until then.
export async function addSpouseReturn(page) {
  await page.locator(returnSelector).selectOption({ label: 'Add spouse return' });
  await page.waitForSelector('.modal-message:has-text("Please confirm you want to add your spouse\'s return.")');
  await page.click('.modal-buttons button:text("Yes")');
  await page.waitForFunction((selector) => {
    const s = document.querySelector(selector);
    return s && s.options[s.selectedIndex] && s.options[s.selectedIndex].text === 'Taxpayer 2';
  }, returnSelector);
  await waitForEditorPage(page, /\/ID(-[A-Z]{2})?\.htm/);
  await waitForEditorValue(page, 'DOB_year', '');
}

// Names the filing file `name` in the save panel shown and saves it into
// `folder`; waits for the result sheet and checks what was written. Resolves
// with the sheet and the file's path.
export async function saveFilingFile(page, folder, name) {
  const box = page.locator('.modal-box .panel-name');
  await box.waitFor();
  await box.fill(name);
  await page.click('.modal-buttons button:text-is("Save")');
  const sheet = windowNamed(page, 'Netfile');
  await sheet.waitFor({ state: 'visible' });
  const path = join(folder, `${name}.TAX`);
  assert.match(readFileSync(path, 'latin1'), /^SE\*.*!$/);
  return { sheet, path };
}

// The message or panel shown and not answered yet (the one answered stays on
// screen until the program takes the answer).
export const waitingModal = '#modal:not(.hidden) .modal-box:not([data-answered])';

// Answers the panel shown with `name` (a name or a full path) and Enter, and
// waits until the program has taken the answer: the panel is gone, or shown
// anew (another folder, or what is wrong with the name).
export async function answerPanel(page, name) {
  const box = page.locator(`${waitingModal} .panel-name`);
  await box.fill(name);
  await box.press('Enter');
  await page.waitForFunction(() => !document.querySelector('#modal .modal-box[data-answered]'));
}

// ----- the interview pane

export const interview = (page) => page.frameLocator('.interview iframe');
export const interviewTitle = (page) => interview(page).locator('h1').textContent();
// The frame's address: the program's pages replace the frame's history entry, so its src attribute may be older.
const interviewSrc = (page) => page.evaluate(() => document.querySelector('.interview iframe').contentWindow.location.href);
export const modalShown = (page) => page.evaluate(() => !!document.querySelector('#modal:not(.hidden)'));

// Counts every message shown from now on, once each as it appears; resolves
// with a function that answers the messages shown so far.
export async function countMessages(page) {
  await page.evaluate(() => {
    window.qmShown = [];
    const modal = document.querySelector('#modal');
    new MutationObserver(() => {
      if (!modal.classList.contains('hidden') && !modal.qmCounted) {
        modal.qmCounted = true;
        window.qmShown.push(modal.querySelector('.modal-message').textContent);
      } else if (modal.classList.contains('hidden')) {
        modal.qmCounted = false;
      }
    }).observe(modal, { attributes: true, childList: true, subtree: true });
  });
  return () => page.evaluate(() => window.qmShown.slice());
}

// Waits until the program has filled the interview page and attached its handlers.
export function interviewReady(page) {
  return page.waitForFunction(() => {
    const d = document.querySelector('.interview iframe').contentDocument;
    return d && d.body && d.body.getAttribute('data-registered') === '1';
  });
}

// Clicks an element of the interview page and waits for the page that the
// click loads; a message shown instead fails the test.
export async function clickAndLoad(page, locator, timeout = 30000) {
  const before = await interviewSrc(page);
  // Until the next page commits, the frame still holds the page being left,
  // complete and ready: that document is marked, so that only a new one counts.
  await page.evaluate(() => { document.querySelector('.interview iframe').contentDocument.qmLeft = true; });
  await locator.click();
  await page.waitForFunction((b) => {
    const f = document.querySelector('.interview iframe');
    const d = f.contentDocument;
    return (f.contentWindow.location.href !== b && d && !d.qmLeft && d.readyState === 'complete' && f.contentWindow.InterviewForward) ||
      !!document.querySelector('#modal:not(.hidden)');
  }, before, { timeout });
  if (await modalShown(page)) assert.fail(`message: ${await page.locator('.modal-message').textContent()}`);
  await interviewReady(page);
}

export const forward = (page, timeout) => clickAndLoad(page, interview(page).locator('img[title="FORWARD"]'), timeout);

// The interview page by its file name; a generated page, served from memory, by its title.
export async function interviewPage(page) {
  const m = (await interviewSrc(page)).match(/([^/]+)\.htm/);
  return m ? m[1] : interviewTitle(page);
}

// Walks forward until the page `name`, at most `limit` steps; resolves with
// the pages passed, as "page/whose" (whose return the page is about).
export async function forwardTo(page, name, limit = 200) {
  const passed = [];
  for (let i = 0; i < limit; i++) {
    const at = await interviewPage(page);
    if (at === name) return passed;
    passed.push(`${at}/${await interview(page).locator('#couple').textContent()}`);
    await forward(page).catch((e) => { throw new Error(`no page after ${at}: ${e.message}`); });
  }
  assert.fail(`page ${name} not reached; at ${await interviewPage(page)}`);
}

// Starts the program with a home folder of its own, opens its main window at
// `size` and runs `body(page, { home, child })`; then closes the browser, ends
// the program and removes the folder (kept when QUILLMARK_KEEP is set).
// `prepare(context)`, when given, runs on the browser before the window opens.
export async function withMainWindow(size, body, { prepare } = {}) {
  const home = tempFolder('qm-');
  const { child, address } = await startApp({ home, cache: join(home, 'cache') });
  const { context, close } = await launchBrowser();
  try {
    if (prepare) await prepare(context);
    const page = await openMainWindow(context, address, size);
    return await body(page, { home, child });
  } finally {
    await close();
    child.kill();
    if (!process.env.QUILLMARK_KEEP) rmSync(home, { recursive: true, force: true });
  }
}

// ----- printing

// The print dialog of a real browser takes the keyboard while it is up: in a
// browser prepared with this (withMainWindow's `prepare`) the print frame takes it in its place.
export const printDialogTakesKeyboard = (context) => context.addInitScript(() => {
  if (window.frameElement && window.frameElement.id === 'kit-print') {
    window.print = () => { window.frameElement.focus(); window.focus(); };
  }
});
// Forgets the last print's frame, so that printingEnded waits for the next print.
export const forgetPrint = (page) => page.evaluate(() => { const f = document.getElementById('kit-print'); if (f) f.remove(); });
// Waits until printing has ended: the print frame's document has loaded (its
// print() returns at once here) and nothing in it takes the keyboard.
export const printingEnded = (page) => page.waitForFunction(() => {
  const f = document.getElementById('kit-print');
  return f && f.inert && f.contentDocument && f.contentDocument.readyState === 'complete';
}, null, { timeout: 90000 });

// ----- the keyboard

// Where the keyboard is: the focused element, followed into the frames.
export function focused(page) {
  return page.evaluate(() => {
    let doc = document;
    let e = doc.activeElement;
    // The frame of the shell it is in (the print frame's own pages are frames in it).
    let frame = 'shell';
    while (e && e.tagName === 'IFRAME' && e.contentDocument) {
      if (frame === 'shell') frame = e.closest('.interview') ? 'interview' : e.closest('.editor-page') ? 'editor' : e.id || 'frame';
      doc = e.contentDocument;
      e = doc.activeElement;
    }
    if (!e) return { frame, tag: '' };
    const img = e.tagName === 'A' ? e.querySelector('img') : null;
    return {
      frame, tag: e.tagName, id: e.id || '', name: e.getAttribute('name') || '', icon: img ? img.title : '',
      text: (e.textContent || '').trim().slice(0, 40), window: (e.closest && e.closest('.window') || {}).id || '',
      kind: e.dataset ? e.dataset.kind || '' : '', control: (e.closest && e.closest('.ctl') || {}).title || '',
    };
  });
}

// Presses Tab (Shift+Tab when `back`) until the focus is where `wanted` says; fails after `limit` presses.
export async function tabTo(page, wanted, { back = false, limit = 150 } = {}) {
  for (let i = 0; i < limit; i++) {
    const at = await focused(page);
    if (wanted(at)) return at;
    await page.keyboard.press(back ? 'Shift+Tab' : 'Tab');
  }
  assert.fail(`the focus never came (last at ${JSON.stringify(await focused(page))})`);
}

// Waits until the window is quiet: nothing sent is in flight, the program has
// run every event sent before and its changes are drawn, or a message waits
// for an answer. For showing that something does not happen; resolves with
// 'quiet', or 'message' when a message or a panel not answered yet is shown
// (one answered waits for the program: it shows the next one, or none).
export function waitForQuietWindow(page) {
  return page.evaluate(async () => {
    // What a key left behind in a page (the focus it moved) is sent a task later.
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    return window.quillmarkShell.whenQuiet();
  });
}

// ----- menus and the box being typed in

// A single return of Ontario, its identification complete.
export const singleReturn = taxFile([['ID', { first_name: 'Ann', last_name: 'Lee', single: 'X', DOB_year: '1970', dec31_province: 'ON' }]]);

// The box of the editor's page that has the keyboard, its text and the part of it chosen.
export const caret = (page) => page.evaluate(() => {
  const a = document.activeElement;
  const box = a && a.tagName === 'IFRAME' && a.closest('.editor-page') ? a.contentDocument.activeElement : null;
  return box && box.name ? { name: box.name, text: box.value, chosen: box.value.slice(box.selectionStart, box.selectionEnd),
    at: box.selectionStart } : { name: null, at: JSON.stringify(a && (a.textContent || a.tagName)) };
});
export const menusOpen = (page) => page.locator('.menu.open').count();

// Opens a tax file with File > Open; resolves with the window's state once
// the program has read it ('quiet', or 'message' when it says something of it).
export async function openTaxFile(page, path) {
  await menu(page, 'File', 'Open...');
  await page.locator(`${waitingModal} .panel-name`).fill(path);
  await page.click('.modal-buttons button:text-is("Open")');
  await page.waitForSelector('#modal.hidden', { state: 'attached' });
  return waitForQuietWindow(page);
}
// Shows the T1 (from the form list), up to its line 128.
export async function showLine128(page) {
  if (await page.locator('.label-slot .kit-label').textContent() !== 'T1') {
    await page.dblclick('.navigation td:text-is("T1")');
    await waitForLabel(page, 'T1');
  }
  await editorFrame(page).locator('input[name="line128"]').waitFor();
}
// Types `text` into line 128 in place of what it holds, leaving the keyboard in it.
export async function typeIntoLine128(page, text) {
  await showLine128(page);
  await editorFrame(page).locator('input[name="line128"]').click();
  await page.keyboard.press('Control+a');
  await page.keyboard.type(text);
}
// Clicks the middle of an element by the mouse, as a person does (a dimmed
// command takes no click of its own: the press goes through to its menu;
// beside an open menu, the menu takes it).
export async function clickAt(page, locator, options) {
  const at = await locator.boundingBox();
  await page.mouse.click(at.x + at.width / 2, at.y + at.height / 2, options);
}
export const menuTitle = (page, name) => page.locator(`.menu[data-menu="${name}"] > button`);
export async function openMenuNamed(page, name) {
  await menuTitle(page, name).click();
  await page.locator(`.menu.open[data-menu="${name}"]`).waitFor();
}
