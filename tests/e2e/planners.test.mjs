// The RRSP planner in a real browser: opened from the Tax Return menu, its
// chart drawn, the slider moved, Evaluate changing the refund on the summary
// chart, and Close putting the return back as it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { startProgram, launchBrowser, appPath, openMainWindow, enter, menu, toT1, quitWithoutSaving } from './launch.mjs';

const sheet = '#windows .window:not(.hidden):has(.window-name:text-is("RRSP Planner"))';
const refundLabel = (page) => page.locator('.chart [title="Refund/owing"]').textContent();
const field = (page, caption) => page.locator(`${sheet} [title="${caption}"]`).textContent();

test('RRSP planner: chart, slider, Evaluate and Close', { timeout: 120000 }, async () => {
  assert.ok(existsSync(appPath), `${appPath} not built (set QUILLMARK_BUILD)`);
  const { child, address } = await startProgram(appPath, ['--no-browser']);
  const { context, close } = await launchBrowser();
  try {
    const page = await openMainWindow(context, address);
    await toT1(page);
    await enter(page, 'line128', '50000');
    await page.waitForFunction(() => {
      const l = document.querySelector('.chart [title="Total income"]');
      return l && /50,000\.00/.test(l.textContent);
    });
    const before = await refundLabel(page);

    // No deduction limit on Schedule 7: the question, answered Yes.
    await menu(page, 'Tax Return', 'RRSP Planner...');
    await page.waitForSelector('.modal-message:has-text("RRSP planner will not check")');
    await page.click('.modal-buttons button:text("Yes")');
    await page.waitForSelector(sheet);
    assert.ok(await page.locator(`${sheet} svg line`).count() > 20, 'the chart is drawn');
    assert.equal(await field(page, 'RRSP contribution'), '0.00');

    // The slider to its right end: the largest contribution and its estimate.
    await page.locator(`${sheet} input[type="range"]`).evaluate((r) => {
      r.value = r.max;
      r.dispatchEvent(new Event('change'));
    });
    await page.waitForSelector(`${sheet} [title="RRSP contribution"]:not(:text-is("0.00"))`);
    const estimate = await field(page, 'Estimated refund (-) or balance owing');
    assert.notEqual(estimate, '');

    // Evaluate writes the contribution: the refund on the summary chart changes.
    await page.click(`${sheet} button:text("Evaluate")`);
    await page.waitForFunction((b) => document.querySelector('.chart [title="Refund/owing"]').textContent !== b, before);

    // Close: the return as it was.
    await page.click(`${sheet} button:text("Close")`);
    await page.waitForSelector(sheet, { state: 'detached' });
    await page.waitForFunction((b) => document.querySelector('.chart [title="Refund/owing"]').textContent === b, before);
    assert.equal(await refundLabel(page), before);
    assert.equal(await page.locator(sheet).count(), 0);

    assert.equal(await quitWithoutSaving(page, child), 0);
  } finally {
    await close();
    if (child.exitCode === null) child.kill();
  }
});
