// The window never drops a person's typing without a word: a program that
// stops or is started again under an open window, a second tab on the same
// program, and the browser's Back, Forward and reload during the interview
// (Quit, New and Open with a planner open: planner-texts). Screenshots of each state
// go to /tmp/qm-connection-shots at both window sizes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import {
  startApp, launchBrowser, openMainWindow, windowSizes, editorFrame, enter, menu, toT1, exited, tempFolder,
  fillIdentification, interviewTitle, interviewReady, interviewPage, forward, waitForEditorValue, quitWithoutSaving,
} from './launch.mjs';

const shots = '/tmp/qm-connection-shots';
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
      await page.waitForSelector(lostBox('gone'), { timeout: 3000 });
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
      assert.match(await page.locator('body').textContent(), /no longer running[\s\S]*address Quillmark printed/);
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
    const { child, address } = await startApp();
    const { context, close } = await launchBrowser();
    try {
      const first = await openMainWindow(context, address, size);
      await toT1(first);
      await enter(first, 'line128', '41000');
      await typeWithoutLeaving(first, 'line156', '777');

      const second = await context.newPage();
      await second.setViewportSize(size);
      await second.goto(address);
      await second.waitForSelector('body[data-ready="true"]');
      await second.waitForSelector('.label-slot .kit-label:text-is("T1")');
      await first.waitForSelector(lostBox('moved'), { timeout: 3000 });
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
      // A message caused by the live tab shows only there.
      await menu(second, 'Quillmark', 'Quit Quillmark');
      await second.waitForSelector('.modal-message:has-text("Do you want to save the changes")');
      assert.equal(await first.locator('#modal:not(.hidden)').count(), 0);
      await second.click('.modal-buttons button:text("Cancel")');
      await second.waitForSelector('#modal', { state: 'hidden' });

      // The first tab reloaded takes the window back, with the second tab's entry; the second now says so.
      await first.reload();
      await first.waitForSelector('body[data-ready="true"]');
      await waitForEditorValue(first, 'line156', '1,200.00');
      await second.waitForSelector(lostBox('moved'), { timeout: 3000 });
      assert.match(await second.locator('#connection').textContent(), /Everything you entered before this reached Quillmark/);
      await second.screenshot({ path: join(shots, `moved-back-${tag}.png`) });
      assert.equal(await quitWithoutSaving(first, child), 0);
    } finally {
      await close();
      if (child.exitCode === null) child.kill();
    }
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
