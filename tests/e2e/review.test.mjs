// The review in a real browser: Tax Return > Review Tax Return lists the
// errors above the items to confirm, refuses a tick on an error, ticks the
// others, opens an item's field in the editor on a double-click, and after the
// errors are fixed a new review asks only for the ticks before Done.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, launchBrowser, editorFrame, enter, menu, openMainWindow, fillIdentification } from './launch.mjs';

const reviewWindow = (page) => page.locator('.window').filter({ has: page.locator('.window-name:text-is("Review")') });
const rows = (page) => reviewWindow(page).locator('.ctl-tableView tr:has(td)');

async function kinds(page) {
  return (await rows(page).locator('td:nth-child(2)').allTextContents()).map((t) => t.trim());
}

async function review(page) {
  await menu(page, 'Tax Return', 'Review Tax Return');
  await reviewWindow(page).waitFor({ state: 'visible' });
}

async function tick(page, row) {
  const cell = rows(page).nth(row).locator('td').first();
  await cell.click();
}

test('review: errors first, ticks, opening a field, Done', { timeout: 180000 }, async () => {
  const { child, address } = await startApp();
  const { context, close } = await launchBrowser();
  try {
    const page = await openMainWindow(context, address);
    await fillIdentification(page);

    // Married and alone in the file, no income, the foreign property question
    // unanswered: three errors (the last from the trial filing run), then four
    // items to confirm.
    await review(page);
    await reviewWindow(page).locator('.kit-label:has-text("Error:  3      Review:  4")').waitFor();
    assert.deepEqual(await kinds(page), ['Error', 'Error', 'Error', 'Review', 'Review', 'Review', 'Review']);
    const numbers = await rows(page).locator('td:first-child').allTextContents();
    assert.deepEqual(numbers.map((t) => t.slice(2)), ['3', '6', '7', '1', '2', '4', '5']);

    // An error is never ticked.
    await tick(page, 0);
    await page.waitForSelector('.modal-message:has-text("item. Please fix the error in tax return.")');
    await page.click('.modal-buttons button:text("OK")');
    await page.waitForFunction(() => {
      const w = [...document.querySelectorAll('.window')].find((x) => x.querySelector('.window-name')?.textContent === 'Review');
      return w && w.querySelector('.ctl-tableView tr:nth-child(2) td').textContent.startsWith('\u2610');
    });

    // A click on a row's text shows it whole in the text area.
    await rows(page).nth(3).locator('td').nth(2).click();
    await reviewWindow(page).locator('.kit-label:has-text("name is missing in form ID. Please review this item.")').waitFor();

    // The missing answer of the filing file opens the foreign property question of the T1.
    await rows(page).nth(2).locator('td').nth(2).dblclick();
    await page.waitForFunction(() => /\/T1\.htm/.test(document.querySelector('.editor-page iframe').contentWindow.location.href));
    await enter(page, 'foreign_property_no', 'X');

    // A double-click on the first error opens its field: APPENDIX's nil-income confirmation.
    await rows(page).nth(0).locator('td').nth(2).dblclick();
    await page.waitForFunction(() => /APPENDIX/.test(document.querySelector('.editor-page iframe').contentWindow.location.href));
    await editorFrame(page).locator('input[name="spouseNoIncome"]').waitFor();
    await enter(page, 'spouseNoIncome', 'X');
    await enter(page, 'noIncome', 'X');

    // The errors are fixed: the new review lists only items to confirm, unticked.
    await review(page);
    await reviewWindow(page).locator('.kit-label:has-text("Error:  0      Review:  4")').waitFor();
    assert.deepEqual(await kinds(page), ['Review', 'Review', 'Review', 'Review']);
    for (let r = 0; r < 4; r++) {
      await tick(page, r);
      await page.waitForFunction((r) => {
        const w = [...document.querySelectorAll('.window')].find((x) => x.querySelector('.window-name')?.textContent === 'Review');
        return w && w.querySelectorAll('.ctl-tableView tr')[r + 1].querySelector('td').textContent.startsWith('\u2611');
      }, r);
    }

    // A change in the editor: clicking into the window shows the notice and
    // enables Refresh, whose run forgets the ticks.
    await enter(page, 'noIncome', '');
    await enter(page, 'noIncome', 'X');
    await reviewWindow(page).locator('.kit-label').click();
    await reviewWindow(page).locator('.kit-label:has-text("Tax return has been changed. All reviewed items need to be checked again.")').waitFor();
    await reviewWindow(page).locator('button:text-is("Refresh"):enabled').click();
    await reviewWindow(page).locator('.kit-label:has-text("Error:  0      Review:  4")').waitFor();
    assert.ok((await rows(page).locator('td:first-child').allTextContents()).every((t) => t.startsWith('\u2610')));
    assert.ok(await reviewWindow(page).locator('button:text-is("Refresh")').isDisabled());
    for (let r = 0; r < 4; r++) await tick(page, r);

    // Ticks survive a review run without a change; Done closes the window.
    await review(page);
    await reviewWindow(page).locator('.kit-label:has-text("Please click button Done")').waitFor();
    await reviewWindow(page).locator('button:text-is("Done")').click();
    await reviewWindow(page).waitFor({ state: 'hidden' });
  } finally {
    await close();
    child.kill();
  }
});
