// The navigation panel in a real browser: the identification form filled in,
// T4 slips added from the slip pop-up, a row opened by a double-click, the
// spouse's return added from the return selector, the returns switched, and
// a copy deleted with Form > Delete Form.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  startApp, launchBrowser, editorFrame, enter, menu, openMainWindow, chooseProvince, addSpouseReturn, waitForLabel,
  waitForEditorValue,
} from './launch.mjs';

const popUp = (page, tip) => page.locator(`.navigation .ctl-popUpButton[title="${tip}"] select`);
const row = (page, text) => page.locator('.navigation td').filter({ hasText: new RegExp(`^\\s*${text.replace(/[()]/g, '\\$&')}$`) });

async function rows(page) {
  return page.$$eval('.navigation td', (tds) => tds.map((td) => td.textContent));
}

test('navigation panel: slips, double-click, spouse return, switching and deleting', { timeout: 180000 }, async () => {
  const { child, address } = await startApp();
  const { context, close } = await launchBrowser();
  try {
    const page = await openMainWindow(context, address);
    await waitForLabel(page, 'ID');
    assert.deepEqual(await popUp(page, 'Return').evaluate((s) => [...s.options].map((o) => o.text)),
      ['Return', 'Taxpayer 1', 'Add spouse return']);
    // The add pop-ups say what they are.
    assert.equal(await popUp(page, 'Add a form').evaluate((s) => s.options[s.selectedIndex].text), 'Add a form');
    assert.equal(await popUp(page, 'Add a slip').evaluate((s) => s.options[s.selectedIndex].text), 'Add a slip');

    // The identification form: what the panel's commands need, and the spouse.
    await editorFrame(page).locator('input[name="married"]').waitFor();
    await enter(page, 'married', 'X');
    await enter(page, 'DOB_year', '1970');
    await enter(page, 'spouse_first_name', 'Marie');
    await chooseProvince(page, 'ON');
    await editorFrame(page).locator('input[name="spouse_first_name"]').waitFor();

    // A T4 from the slip pop-up: switched on, shown and selected.
    await popUp(page, 'Add a slip').selectOption({ label: 'T4' });
    await waitForLabel(page, 'T4 (1)');
    await page.waitForSelector('.navigation tr.selected td:text-is("T4 (1)")');

    // A double-click opens a row and sets the pop-ups back to blank; a second T4 is a new copy.
    await row(page, 'T1').dblclick();
    await waitForLabel(page, 'T1');
    assert.equal(await popUp(page, 'Add a slip').inputValue(), '0');
    await popUp(page, 'Add a slip').selectOption({ label: 'T4' });
    await waitForLabel(page, 'T4 (2)');
    await page.waitForSelector('.navigation tr.selected td:text-is("T4 (2)")');
    assert.ok((await rows(page)).includes('T4 (1)'));

    // The slip shown in the pop-up chosen again with the mouse: the list opens with no item marked, and it counts.
    const slips = popUp(page, 'Add a slip');
    await slips.click();
    assert.equal(await page.locator('.list-drop .list-item').count() > 1, true);
    assert.equal(await page.locator('.list-drop .list-item.active').count(), 0);
    await page.locator('.list-drop .list-item:text-is("T4")').click();
    await waitForLabel(page, 'T4 (3)');

    // The spouse's return: the question, then the spouse's identification form.
    await addSpouseReturn(page);
    await waitForLabel(page, 'ID');
    await waitForEditorValue(page, 'first_name', 'Marie');
    await page.waitForFunction(() => ![...document.querySelectorAll('.navigation td')].some((td) => td.textContent === 'T4 (1)'));
    assert.ok((await rows(page)).includes('ON428'));

    // Back to the taxpayer's return: its slips are listed again.
    await popUp(page, 'Return').selectOption({ label: 'Taxpayer 1' });
    await page.waitForSelector('.navigation td:text-is("T4 (3)")');
    await waitForLabel(page, 'ID');

    // Form > Delete Form on the second T4.
    await row(page, 'T4 (2)').dblclick();
    await waitForLabel(page, 'T4 (2)');
    await menu(page, 'Form', 'Delete Form');
    await page.waitForSelector('.modal-message:text("T4 (2) will be permanently deleted.")');
    await page.click('.modal-buttons button:text("Yes")');
    await page.waitForFunction(() => ![...document.querySelectorAll('.navigation td')].some((td) => td.textContent === 'T4 (3)'));
    const left = await rows(page);
    assert.ok(left.includes('T4 (1)') && left.includes('T4 (2)'));
  } finally {
    await close();
    if (child.exitCode === null) child.kill();
  }
});
