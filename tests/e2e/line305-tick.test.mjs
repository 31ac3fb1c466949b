// Line 305 of Schedule 5 is claimed for one dependant: the only copy's tick,
// given by click or from the keyboard, is kept when the box is left and met
// again, with no message; a second copy's tick is refused, once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  withMainWindow, windowSizes, editorFrame, fillIdentification, waitForLabel, waitForEditorValue, editorFocus,
  countMessages,
} from './launch.mjs';

const refusal = 'You can only claim line 305 for one dependant.';
const addForm = (page) => page.locator('.navigation .ctl-popUpButton[title="Add a form"] select');
const row = (page, text) => page.locator('.navigation td').filter({ hasText: new RegExp(`^\\s*${text.replace(/[()]/g, '\\$&')}$`) });

// Opens a form from the navigation list; resolves once it is shown or a message took its place.
async function openRow(page, text) {
  await row(page, text).dblclick();
  await page.waitForFunction((t) =>
    [...document.querySelectorAll('.label-slot .kit-label')].some((l) => l.textContent === t) ||
    !!document.querySelector('#modal:not(.hidden)'), text);
}

test('line 305 ticked on the only Schedule 5 stays without a message; a second copy is refused once', { timeout: 180000 }, async () => {
  await withMainWindow(windowSizes[0], async (page) => {
    await fillIdentification(page);
    // Every message shown from here on, counted as it appears.
    const shown = await countMessages(page);

    await addForm(page).selectOption({ label: 'S5' });
    await waitForLabel(page, 'S5 (1)');
    const box = editorFrame(page).locator('input[name="chart2_claim305"]');

    // By click, then another form opened by a double-click, and back.
    await box.click();
    await waitForEditorValue(page, 'chart2_claim305', 'X');
    await openRow(page, 'T1');
    assert.deepEqual(await shown(), []);
    await openRow(page, 'S5 (1)');
    await waitForEditorValue(page, 'chart2_claim305', 'X');

    // From the keyboard: X typed over the X, then Tab, Shift+Tab and Tab.
    await box.focus();
    await page.keyboard.press('Control+A');
    await page.keyboard.type('X');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Shift+Tab');
    await page.waitForFunction(() => {
      const d = document.querySelector('.editor-page iframe').contentDocument;
      return (d && d.activeElement && d.activeElement.name === 'chart2_claim305') || !!document.querySelector('#modal:not(.hidden)');
    });
    await page.keyboard.press('Tab');
    await page.waitForFunction(() => {
      const d = document.querySelector('.editor-page iframe').contentDocument;
      return (d && d.activeElement && d.activeElement.name && d.activeElement.name !== 'chart2_claim305') ||
        !!document.querySelector('#modal:not(.hidden)');
    });
    assert.notEqual(await editorFocus(page), 'chart2_claim305');
    // The program has taken every entry once the next form is shown.
    await openRow(page, 'T1');
    assert.deepEqual(await shown(), []);
    await openRow(page, 'S5 (1)');
    await waitForEditorValue(page, 'chart2_claim305', 'X');

    // A second dependant: the tick is refused, once; the box keeps the X to be
    // taken back, and a click takes it back.
    await addForm(page).selectOption({ label: 'S5' });
    await waitForLabel(page, 'S5 (2)');
    const second = editorFrame(page).locator('input[name="chart2_claim305"]');
    await second.click();
    await page.waitForSelector('#modal:not(.hidden) .modal-message');
    assert.equal(await page.locator('.modal-message').textContent(), refusal);
    await page.click('.modal-buttons button:text("OK")');
    await page.waitForSelector('#modal.hidden', { state: 'attached' });
    await second.click();
    await waitForEditorValue(page, 'chart2_claim305', '');
    await openRow(page, 'T1');
    assert.deepEqual(await shown(), [refusal]);
    await openRow(page, 'S5 (2)');
    await waitForEditorValue(page, 'chart2_claim305', '');
  });
});
