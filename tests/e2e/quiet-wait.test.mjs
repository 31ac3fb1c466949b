// A wait for the window to be quiet is answered though its answer was among
// the batches a window that fell behind never got: the window fetches the
// state anew and asks again. The kit's demo window, polling (no web socket),
// its poll held while a command sends far more batches than the program keeps.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { startProgram, launchBrowser } from './launch.mjs';

const uiTests = process.env.QUILLMARK_UI_TESTS || 'build/ui_tests';

test('a wait whose answer the window never got is answered once it fetched the state anew', { timeout: 300000 }, async () => {
  assert.ok(existsSync(uiTests), `${uiTests} not built (set QUILLMARK_UI_TESTS)`);
  const { child, address } = await startProgram(uiTests,
    ['--gtest_also_run_disabled_tests', '--gtest_filter=DISABLED_KitDemo.Serve']);
  const { context, close } = await launchBrowser();
  try {
    // The window polls for the program's batches; a poll asked while `hold`
    // is set waits until the test lets it go.
    await context.addInitScript(() => { window.WebSocket = undefined; });
    let hold = false;
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    let heldOne;
    const held = new Promise((resolve) => { heldOne = resolve; });
    const page = await context.newPage();
    await page.route('**/api/poll*', async (route) => {
      if (hold) {
        heldOne();
        await released;
      }
      await route.continue();
    });
    await page.goto(address);
    await page.waitForSelector('body[data-ready="true"]');
    await page.waitForSelector('.status .kit-label', { state: 'attached' });

    // A wait answered by the poll under way; the window's next poll is held.
    hold = true;
    assert.equal(await page.evaluate(() => window.quillmarkShell.whenQuiet()), 'quiet');
    await held;
    // A wait asked, then a command of 2000 steps: its answer is among the
    // batches the program no longer keeps once the held poll goes.
    await page.evaluate(() => {
      window.qmWait = 'waiting';
      window.quillmarkShell.whenQuiet().then((r) => { window.qmWait = r; });
    });
    await page.click('.menu[data-menu="File"] > button');
    await page.click('.menu-items button:text("Count Aloud")');
    // The program has counted to the end (its state, as a window fetching it anew gets it).
    for (;;) {
      const state = await (await fetch(new URL('api/state', address))).text();
      if (state.includes('"Counted 2000"')) break;
    }
    release();
    await page.waitForSelector('.status .kit-label:text-is("Counted 2000")');
    await page.waitForFunction(() => window.qmWait !== 'waiting');
    assert.equal(await page.evaluate(() => window.qmWait), 'quiet');
  } finally {
    await close();
    child.kill();
  }
});
