// Form search in a real browser: Form > Search Forms... opens the sheet with
// the whole list, the list narrows at every keystroke, a refused programme
// statement keeps the sheet open, and a double-click opens the form.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, launchBrowser, menu, openMainWindow, fillIdentification } from './launch.mjs';

const sheet = (page) => page.locator('.window').filter({ has: page.locator('.window-name:text-is("Search Forms")') });

async function listedForms(page) {
  return sheet(page).locator('.ctl-tableView tr td:first-child').allTextContents();
}

async function openSearch(page) {
  await menu(page, 'Form', 'Search Forms...');
}

test('form search: the sheet, narrowing, a refusal and opening a form', { timeout: 120000 }, async () => {
  const { child, address } = await startApp();
  const { context, close } = await launchBrowser();
  try {
    const page = await openMainWindow(context, address);

    // Without a complete identification form the command says what is missing.
    await openSearch(page);
    await page.waitForSelector('.modal-message:has-text("Please select your marital status on Dec. 31.")');
    await page.click('.modal-buttons button:text("OK")');
    assert.ok(!(await sheet(page).isVisible()));

    await fillIdentification(page);

    // The whole list: Ontario's forms, not Alberta's.
    await openSearch(page);
    await sheet(page).waitFor({ state: 'visible' });
    await sheet(page).locator('td:text-is("ON428")').waitFor();
    const all = await listedForms(page);
    assert.ok(all.length > 100, `${all.length} rows`);
    assert.ok(!all.includes('AB428'));
    assert.ok(await sheet(page).locator('td:text-is("Statement of Remuneration Paid")').count() === 1);

    // Typing narrows the list before the box is left.
    await sheet(page).locator('.ctl-textField input').pressSequentially('t4');
    await page.waitForFunction(() => {
      const cells = [...document.querySelectorAll('.window .ctl-tableView tr td:first-child')];
      return cells.length > 0 && cells.length < 40;
    });
    const narrowed = await listedForms(page);
    assert.ok(narrowed.includes('T4') && narrowed.includes('T4A'), narrowed.join(' '));

    // A programme statement of the other kind: the message, and the sheet stays.
    await sheet(page).locator('.ctl-textField input').fill('T1273');
    await sheet(page).locator('.ctl-textField input').press('Enter');
    await sheet(page).locator('td:text-is("T1273")').dblclick();
    await page.waitForSelector('.modal-message:has-text("Use form T1163/T1164 instead of T1273/T1274.")');
    await page.click('.modal-buttons button:text("OK")');
    assert.ok(await sheet(page).isVisible());

    // A double-click opens the form and closes the sheet.
    await sheet(page).locator('.ctl-textField input').fill('');
    await sheet(page).locator('.ctl-textField input').pressSequentially('T5');
    // Wait for the list of "T5", not the one of "T", before double-clicking.
    await page.waitForFunction(() => {
      const cells = [...document.querySelectorAll('.window .ctl-tableView tr td:first-child')].map((c) => c.textContent);
      return cells.includes('T5') && !cells.includes('T4');
    });
    await sheet(page).locator('td:text-is("T5")').dblclick();
    await page.waitForSelector('.label-slot .kit-label:text-is("T5 (1)")');
    await sheet(page).waitFor({ state: 'hidden' });
  } finally {
    await close();
    if (child.exitCode === null) child.kill();
  }
});
