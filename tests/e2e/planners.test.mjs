// The planners in a real browser. The RRSP planner: opened from the Tax Return
// menu, its chart drawn, the slider moved (quick arrow presses each a step), Evaluate changing the refund on the
// summary chart, and Close putting the return back as it was. The donation
// planner: its split slider moving and narrowing with the claim slider, and
// its opening sent to the window as its end state, after which the window is quiet.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  startApp, launchBrowser, openMainWindow, enter, menu, toT1, quitWithoutSaving, editorFrame, waitForQuietWindow,
} from './launch.mjs';

const sheet = '#windows .window:not(.hidden):has(.window-name:text-is("RRSP Planner"))';
const refundLabel = (page) => page.locator('.chart [title="Refund/owing"]').textContent();
const field = (page, caption) => page.locator(`${sheet} .kit-label[title="${caption}"]`).textContent();

test('RRSP planner: chart, slider, Evaluate and Close', { timeout: 120000 }, async () => {
  const { child, address } = await startApp();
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

    // The scale label sits on the chart's top edge and the zero label's middle on a grid line.
    const geo = await page.evaluate(() => {
      const box = (sel) => document.querySelector(sel).getBoundingClientRect();
      const svg = box('.chart svg');
      const scale = box('.chart [title="Scale"]');
      const zero = box('.chart [title="Zero line"]');
      const grid = [...document.querySelectorAll('.chart svg line')].map((l) => l.getBoundingClientRect())
        .filter((r) => r.height < 1).map((r) => r.top);
      // The amount labels above the picture, which the scale label must not cover.
      const amounts = [...document.querySelectorAll('.chart .kit-label:not(.placed)')]
        .map((e) => e.getBoundingClientRect()).filter((r) => r.height > 0);
      const covered = amounts.some((r) => r.bottom > scale.top + 0.5 && r.top < scale.bottom - 0.5);
      return { svgTop: svg.top, scaleBottom: scale.bottom, zeroMiddle: (zero.top + zero.bottom) / 2, grid, covered };
    });
    assert.ok(Math.abs(geo.scaleBottom - geo.svgTop) < 1, JSON.stringify(geo));
    assert.equal(geo.covered, false, 'the scale label covers an amount label');
    assert.ok(geo.grid.some((y) => Math.abs(y - geo.zeroMiddle) < 1), JSON.stringify(geo));

    // No deduction limit on Schedule 7: the question, answered Yes.
    await menu(page, 'Tax Return', 'RRSP Planner...');
    await page.waitForSelector('.modal-message:has-text("RRSP planner will not check")');
    await page.click('.modal-buttons button:text("Yes")');
    await page.waitForSelector(sheet);
    assert.ok(await page.locator(`${sheet} svg line`).count() > 20, 'the chart is drawn');
    assert.equal(await field(page, 'RRSP contribution'), '0.00');

    // Twenty quick arrow presses move twenty steps: the window never puts the
    // slider back to a position the program took before the later presses
    // (a press landing there would be lost). Then the figures are those of the
    // slider shown: sending its position again changes none of them.
    const slider = page.locator(`${sheet} input[type="range"]`);
    const start = Number(await slider.inputValue());
    await slider.evaluate((r) => {
      const own = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
      r.movedBack = [];
      Object.defineProperty(r, 'value', {
        configurable: true,
        get() { return own.get.call(this); },
        set(v) { if (Number(v) < Number(own.get.call(this))) r.movedBack.push(`${own.get.call(this)} to ${v}`); own.set.call(this, v); },
      });
    });
    await slider.focus();
    await Promise.all(Array.from({ length: 20 }, () => page.keyboard.press('ArrowRight')));
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(Number(await slider.inputValue()), start + 20);
    assert.deepEqual(await slider.evaluate((r) => r.movedBack), []);
    const figures = () => page.locator(`${sheet} .kit-label[title]`).allTextContents();
    const shown = await figures();
    await slider.evaluate((r) => r.dispatchEvent(new Event('change')));
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.deepEqual(await figures(), shown);
    assert.equal(Number(await slider.inputValue()), start + 20);

    // The slider to its right end: the largest contribution and its estimate.
    await page.locator(`${sheet} input[type="range"]`).evaluate((r) => {
      r.value = r.max;
      r.dispatchEvent(new Event('change'));
    });
    await page.waitForSelector(`${sheet} .kit-label[title="RRSP contribution"]:not(:text-is("0.00"))`);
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

const donationSheet = '#windows .window:not(.hidden):has(.window-name:text-is("Donation and Gift Planner"))';
// The split slider's frame as the page shows it: its left edge and width.
const splitFrame = (page) => page.locator(`${donationSheet} input[type="range"]`).first().evaluate((r) => {
  const box = r.getBoundingClientRect();
  return { left: parseFloat(r.style.marginLeft), width: parseFloat(r.style.width), shown: box.width };
});

// Opens the main window with an income of 60,000 and, through the donation
// planner's question when nothing is given yet, a donation of 4,000.
async function windowWithADonation(context, address) {
  const page = await openMainWindow(context, address);
  await toT1(page);
  await enter(page, 'line128', '60000');
  // No donation yet: the planner asks for one and shows the donation form.
  await menu(page, 'Tax Return', 'Donation and Gift Planner...');
  await page.waitForSelector('.modal-message:has-text("Total donation and gift on tax return(s) are zero.")');
  await page.click('.modal-buttons button:text("OK")');
  await editorFrame(page).locator('input[name="chart03_amount2"]').waitFor();
  await enter(page, 'chart03_amount2', '4000');
  return page;
}

// Closes the donation planner and quits, giving up the return.
async function closeDonationAndQuit(page, child) {
  await page.click(`${donationSheet} button:text("Close")`);
  await page.waitForSelector(donationSheet, { state: 'detached' });
  assert.equal(await quitWithoutSaving(page, child), 0);
}

test('Donation planner: the split slider narrows with the claim', { timeout: 120000 }, async () => {
  const { child, address } = await startApp();
  const { context, close } = await launchBrowser();
  try {
    const page = await windowWithADonation(context, address);

    await menu(page, 'Tax Return', 'Donation and Gift Planner...');
    await page.waitForSelector(donationSheet);
    assert.ok(await page.locator(`${donationSheet} svg line`).count() > 20, 'the chart is drawn');

    // One return at the largest claim: half the laid-out width, ending at its centre.
    const opened = await splitFrame(page);
    assert.ok(opened.width > 0 && opened.shown > 0, JSON.stringify(opened));

    // The claim slider to its left end: the split slider narrows, still ending there.
    await page.locator(`${donationSheet} input[type="range"]`).nth(1).evaluate((r) => {
      r.value = r.min;
      r.dispatchEvent(new Event('change'));
    });
    // Wait until the page has applied the narrower frame the program sent back.
    const split = await page.locator(`${donationSheet} input[type="range"]`).first().elementHandle();
    await page.waitForFunction(([r, width]) => parseFloat(r.style.width) < width, [split, opened.width]);
    const narrowed = await splitFrame(page);
    assert.ok(narrowed.width < opened.width, `${JSON.stringify(narrowed)} after ${JSON.stringify(opened)}`);
    assert.ok(narrowed.shown < opened.shown, 'the page shows it narrower');
    assert.equal(narrowed.left + narrowed.width, opened.left + opened.width);

    await closeDonationAndQuit(page, child);
  } finally {
    await close();
    if (child.exitCode === null) child.kill();
  }
});

test('Donation planner: opening it sends its state once and the window is quiet after', { timeout: 120000 }, async () => {
  const { child, address } = await startApp();
  const { context, close } = await launchBrowser();
  // What the program sends over the window's socket while `counting`.
  const sent = { counting: false, batches: 0, controls: 0, resets: 0, kinds: [] };
  context.on('page', (p) => p.on('websocket', (ws) => ws.on('framereceived', ({ payload }) => {
    if (!sent.counting) return;
    const res = JSON.parse(String(payload));
    if (res.reset) sent.resets += 1;
    for (const b of res.batches || []) {
      sent.batches += 1;
      sent.kinds.push(Object.keys(b).join('+'));
      sent.controls += (b.controls || []).length;
    }
  })));
  try {
    const page = await windowWithADonation(context, address);
    assert.equal(await waitForQuietWindow(page), 'quiet');

    await page.click('.menu[data-menu="Tax Return"] > button');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    sent.counting = true;
    await page.click('.menu-items button:text-is("Donation and Gift Planner...")');
    // A wait started while the planner samples its 441 points is answered, with the sheet drawn.
    assert.equal(await waitForQuietWindow(page), 'quiet');
    sent.counting = false;
    assert.equal(await page.locator(donationSheet).count(), 1);
    assert.ok(await page.locator(`${donationSheet} svg line`).count() > 20, 'the chart is drawn');
    assert.equal(sent.resets, 0, JSON.stringify(sent));
    // The command's batch and the answer to the wait (a page's set-up may come apart).
    assert.ok(sent.batches <= 3, JSON.stringify(sent));
    assert.ok(sent.controls < 200, JSON.stringify(sent));

    await closeDonationAndQuit(page, child);
  } finally {
    await close();
    if (child.exitCode === null) child.kill();
  }
});
