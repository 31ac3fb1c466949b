// The window never drops a person's typing without a word: a program that
// stops or is started again under an open window, a second tab on the same
// program (opened apart, or from the window itself), what the first tab was
// typing as the second took the window, and the browser's Back, Forward and
// reload during the interview (Quit, New and Open with a planner open:
// planner-texts). Screenshots of each state go to a folder of the run's own (qm-connection-shots-* in the temporary folder) at
// both window sizes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import {
  startApp, launchBrowser, openMainWindow, windowSizes, editorFrame, enter, menu, toT1, exited, tempFolder,
  fillIdentification, interviewTitle, interviewReady, interviewPage, forward, waitForEditorValue, quitWithoutSaving,
  waitForLabel,
} from './launch.mjs';

const shots = tempFolder('qm-connection-shots-');
const lostBox = (why) => `#connection .connection-box[data-lost="${why}"]`;

// Types into a box of the editor's page without leaving it.
async function typeWithoutLeaving(page, name, value) {
  const input = editorFrame(page).locator(`input[name="${name}"]`);
  await input.click();
  await input.fill(value);
}

// Nothing behind the message takes a click or a key: typing changes no box.
async function assertBlocked(page) {
  const boxes = () => page.evaluate(() => {
    const d = document.querySelector('.editor-page iframe').contentDocument;
    return [...d.querySelectorAll('input')].map((i) => i.value).join('|');
  });
  const before = await boxes();
  const shown = await page.evaluate(() => {
    const f = document.querySelector('.editor-page iframe');
    const r = f.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return { main: document.getElementById('main').inert, covered: !!(hit && hit.closest('#connection')) };
  });
  assert.deepEqual(shown, { main: true, covered: true });
  await page.keyboard.type('99');
  await editorFrame(page).locator('input[name="line128"]').press('5', { timeout: 2000 }).catch(() => {});
  await page.keyboard.press('Tab');
  await page.keyboard.type('77');
  assert.equal(await boxes(), before, 'typing reached a box behind the message');
}

const portOf = (address) => Number(new URL(address).port);

// Waits until the program holds `text` as typed into a box of a page (its
// state read as a reload reads it, without taking the window).
async function programHolds(address, text) {
  for (;;) {
    const state = await (await fetch(address + 'api/state')).text();
    if (state.includes(`"value":${JSON.stringify(text)}`)) return;
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Opens the address in another tab of the browser and waits for the window there, showing `form`.
async function openSecondTab(context, address, size, form) {
  const second = await context.newPage();
  await second.setViewportSize(size);
  await second.goto(address);
  await second.waitForSelector('body[data-ready="true"]');
  await waitForLabel(second, form);
  return second;
}

// Starts the program (in a home folder of its own when `home` is asked) and a
// browser, and runs `body({ child, address, context, home })`; then closes the
// browser, ends the program and removes the folder.
async function withProgram({ home: own = false } = {}, body) {
  const home = own ? tempFolder('qm-home-') : undefined;
  const { child, address } = await startApp({ home });
  const { context, close } = await launchBrowser();
  try {
    return await body({ child, address, context, home });
  } finally {
    await close();
    if (child.exitCode === null) child.kill();
    if (home) rmSync(home, { recursive: true, force: true });
  }
}

const tabName = (page) => page.evaluate(() => sessionStorage.getItem('quillmark-tab'));

// Quit's question shows in the live tab that asked it, not in the other, and Cancel there ends it.
async function quitAskedOnlyIn(live, other) {
  await menu(live, 'Quillmark', 'Quit Quillmark');
  await live.waitForSelector('.modal-message:has-text("Do you want to save the changes")');
  assert.equal(await other.locator('#modal:not(.hidden)').count(), 0);
  await live.click('.modal-buttons button:text("Cancel")');
  await live.waitForSelector('#modal', { state: 'hidden' });
}

for (const size of windowSizes) {
  const tag = `${size.width}x${size.height}`;

  test(`${tag}: a program ended, then started again on its port, under an open window`, { timeout: 180000 }, async () => {
    mkdirSync(shots, { recursive: true });
    let { child, address } = await startApp();
    const { context, close } = await launchBrowser();
    try {
      const page = await openMainWindow(context, address, size);
      await toT1(page);
      await enter(page, 'line128', '30000');
      await typeWithoutLeaving(page, 'line156', '4000');

      // Ended as by a crash: the next entry (Tab) meets the message, which names it.
      child.kill('SIGKILL');
      await exited(child);
      await editorFrame(page).locator('input[name="line156"]').press('Tab').catch(() => {});
      await page.waitForSelector(lostBox('gone'), { timeout: 60000 });
      const text = await page.locator('#connection').textContent();
      assert.match(text, /Quillmark is not running/);
      assert.match(text, /Not saved/);
      assert.match(text, /\u201c4000\u201d in \u201cSupport payments received[^\u201d]*\u201d \(line156\)/);
      assert.doesNotMatch(text, /30,?000/, 'an entry that reached the program is not named');
      await assertBlocked(page);
      await page.screenshot({ path: join(shots, `gone-${tag}.png`) });

      // Started again on the same port: the window says so, and still takes nothing.
      ({ child, address } = await startApp({ port: portOf(address) }));
      await page.waitForSelector(lostBox('restarted'), { timeout: 10000 });
      assert.match(await page.locator('#connection').textContent(), /started again[\s\S]*\u201c4000\u201d/);
      await assertBlocked(page);
      await page.screenshot({ path: join(shots, `restarted-${tag}.png`) });

      // The old address reloaded says so in words; the new one opens the window.
      const old = await page.reload();
      assert.equal(old.status(), 403);
      // It is a Quillmark that answers: one started again, whose window opens from the address it printed.
      const said = await page.locator('body').textContent();
      assert.match(said, /Quillmark was started again[\s\S]*from the address it printed when it started/);
      assert.doesNotMatch(said, /no longer running/);
      await page.screenshot({ path: join(shots, `old-address-${tag}.png`) });
      const fresh = await openMainWindow(context, address, size);
      assert.equal(await fresh.locator('#connection').count(), 0);
      await fresh.close();
    } finally {
      await close();
      if (child.exitCode === null) child.kill();
    }
  });

  test(`${tag}: a second tab takes the window; the first says so and loses nothing silently`, { timeout: 180000 }, async () => {
    await withProgram({}, async ({ child, address, context }) => {
      const first = await openMainWindow(context, address, size);
      await toT1(first);
      await enter(first, 'line128', '41000');
      await typeWithoutLeaving(first, 'line156', '777');

      const second = await openSecondTab(context, address, size, 'T1');
      await first.waitForSelector(lostBox('moved'), { timeout: 60000 });
      const said = await first.locator('#connection').textContent();
      assert.match(said, /moved to another tab/);
      assert.match(said, /\u201c777\u201d/);
      assert.doesNotMatch(said, /41,?000/, 'an entry that reached the program is not named');
      await assertBlocked(first);
      await first.screenshot({ path: join(shots, `moved-${tag}.png`) });

      // The second tab shows the return as the program holds it, and takes entries.
      await waitForEditorValue(second, 'line128', '41,000.00');
      await enter(second, 'line156', '1200');
      await waitForEditorValue(second, 'line156', '1,200.00');
      await quitAskedOnlyIn(second, first);

      // The first tab reloaded takes the window back, with the second tab's entry; the second now says so.
      await first.reload();
      await first.waitForSelector('body[data-ready="true"]');
      await waitForEditorValue(first, 'line156', '1,200.00');
      await second.waitForSelector(lostBox('moved'), { timeout: 60000 });
      assert.match(await second.locator('#connection').textContent(), /Everything you entered before this reached Quillmark/);
      await second.screenshot({ path: join(shots, `moved-back-${tag}.png`) });
      assert.equal(await quitWithoutSaving(first, child), 0);
    });
  });

  test(`${tag}: what the first tab was typing is named there as not saved, and the second never enters it`, { timeout: 180000 }, async () => {
    await withProgram({ home: true }, async ({ child, address, context, home }) => {
      const first = await openMainWindow(context, address, size);
      await toT1(first);
      await enter(first, 'line128', '41000');
      // An amount the T1 refuses without Form T1032, typed and not left.
      await typeWithoutLeaving(first, 'line116', '2500');
      await programHolds(address, '2500');

      const second = await openSecondTab(context, address, size, 'T1');
      await first.waitForSelector(lostBox('moved'), { timeout: 60000 });
      assert.match(await first.locator('#connection').textContent(),
        /Not saved[\s\S]*\u201c2500\u201d in \u201cElected split-pension amount[^\u201d]*\u201d \(line116\)/);
      await first.screenshot({ path: join(shots, `typing-moved-${tag}.png`) });

      // The second tab shows the return as the program holds it: the box as it was before the typing.
      await waitForEditorValue(second, 'line128', '41,000.00');
      await waitForEditorValue(second, 'line116', '');
      await second.screenshot({ path: join(shots, `typing-taken-over-${tag}.png`) });
      // Its next command enters nothing it did not type: Save As saves, with no refusal.
      await menu(second, 'File', 'Save As...');
      const name = second.locator('.modal-box .panel-name');
      await name.waitFor();
      await name.fill(join(home, 'ann.X09'));
      await second.click('.modal-buttons button:text-is("Save")');
      await second.waitForFunction(() => document.title === 'Quillmark 2009 - ann.X09');
      await second.waitForSelector('#modal', { state: 'hidden' });
      const saved = readFileSync(join(home, 'ann.X09'), 'utf8');
      assert.match(saved, /<field name="line128"[^>]*>41,000\.00</);
      assert.doesNotMatch(saved, /<field name="line116"[^>]*>[^<]/);
      assert.equal(await editorFrame(second).locator('input[name="line116"]').inputValue(), '');
      // Saved as it is: Quit asks nothing.
      await menu(second, 'Quillmark', 'Quit Quillmark');
      await second.waitForSelector('.quit');
      assert.equal(await exited(child), 0);
    });
  });

  test(`${tag}: a tab opened from the window is a window of its own; a reload stays the same one`, { timeout: 180000 }, async () => {
    await withProgram({}, async ({ child, address, context }) => {
      const first = await openMainWindow(context, address, size);
      await toT1(first);
      await enter(first, 'line128', '41000');
      await typeWithoutLeaving(first, 'line156', '777');

      // Opened from the window, the tab starts with a copy of its session storage.
      const [second] = await Promise.all([context.waitForEvent('page'), first.evaluate(() => { window.open(location.href); })]);
      await second.setViewportSize(size);
      await second.waitForSelector('body[data-ready="true"]');
      await waitForLabel(second, 'T1');
      await first.waitForSelector(lostBox('moved'), { timeout: 60000 });
      assert.match(await first.locator('#connection').textContent(), /\u201c777\u201d in \u201cSupport payments received[^\u201d]*\u201d \(line156\)/);
      await assertBlocked(first);
      await first.screenshot({ path: join(shots, `opened-moved-${tag}.png`) });
      await waitForEditorValue(second, 'line128', '41,000.00');
      await waitForEditorValue(second, 'line156', '');

      await quitAskedOnlyIn(second, first);

      // A reload keeps the tab's own name; the tab it came from has another.
      const name = await tabName(second);
      assert.notEqual(name, await tabName(first));
      await second.reload();
      await second.waitForSelector('body[data-ready="true"]');
      assert.equal(await tabName(second), name);
      await enter(second, 'line156', '1200');
      await waitForEditorValue(second, 'line156', '1,200.00');
      assert.equal(await second.locator('#connection').count(), 0);
      await second.screenshot({ path: join(shots, `opened-reloaded-${tag}.png`) });

      // The first tab takes the window back from its message; the second says so.
      await first.click('#connection button:text("Use the window here")');
      await first.waitForSelector('body[data-ready="true"]');
      await waitForEditorValue(first, 'line156', '1,200.00');
      await second.waitForSelector(lostBox('moved'), { timeout: 60000 });
      assert.equal(await quitWithoutSaving(first, child), 0);
    });
  });

  test(`${tag}: Back, Forward and reload during the interview keep window and program together`, { timeout: 240000 }, async () => {
    const cache = tempFolder('qm-cache-');
    const { child, address } = await startApp({ cache });
    const { context, close } = await launchBrowser();
    try {
      const page = await openMainWindow(context, address, size);
      await interviewReady(page);
      const length = await page.evaluate(() => history.length);
      await forward(page);
      await forward(page);
      assert.equal(await interviewPage(page), 'I2mn1');

      // A reload with a box being typed in: the entries are kept, and the page is the program's.
      await enter(page, 'first_name', 'Ann');
      await fillIdentification(page);
      await typeWithoutLeaving(page, 'last_name', 'Lee');
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      await interviewReady(page);
      assert.equal(await interviewPage(page), 'I2mn1');
      await waitForEditorValue(page, 'first_name', 'Ann');
      await waitForEditorValue(page, 'last_name', 'Lee');
      await page.screenshot({ path: join(shots, `reloaded-${tag}.png`) });
      // The box being typed in was entered, not just shown: the form drawn afresh from the return holds it.
      await page.dblclick('.navigation td:text-is("T1")');
      await page.waitForSelector('.label-slot .kit-label:text-is("T1")');
      await page.dblclick('.navigation td:text-is("ID")');
      await page.waitForSelector('.label-slot .kit-label:text-is("ID")');
      await waitForEditorValue(page, 'last_name', 'Lee');

      await forward(page);
      await forward(page);
      const at = await interviewPage(page);
      // The program's pages add nothing to the tab's history (the reload kept its entry).
      assert.equal(await page.evaluate(() => history.length), length);

      // Back leaves the window; Forward brings it back on the program's page, its arrows working.
      await page.goBack();
      await page.goForward();
      await page.waitForSelector('body[data-ready="true"]');
      await interviewReady(page);
      assert.equal(await interviewPage(page), at);
      await page.screenshot({ path: join(shots, `forward-${tag}.png`) });
      const title = await interviewTitle(page);
      await forward(page);
      assert.notEqual(await interviewTitle(page), title);
      assert.equal(await page.locator('#connection').count(), 0);
      assert.equal(await quitWithoutSaving(page, child), 0);
    } finally {
      await close();
      if (child.exitCode === null) child.kill();
      rmSync(cache, { recursive: true, force: true });
    }
  });

}
