// A refusal met from the keyboard alone: clearing Married on a couple's file
// and leaving the box shows the refusal once, one Enter closes it, the box
// shows the X the return keeps and Tab goes on through the form.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  startApp, launchBrowser, openMainWindow, editorFrame, fillIdentification, addSpouseReturn, showTaxpayerIdentification,
  editorValue, editorFocus, tempFolder, windowSizes, waitForEditorValue, modalShown, waitForQuietWindow, countMessages,
} from './launch.mjs';

const refusal = 'You cannot change marital status since you have spousal return.';

test('a refusal met from the keyboard is closed by one Enter and the keyboard goes on in the form', async () => {
  const home = tempFolder('qm-refusal-');
  const { child, address } = await startApp({ home });
  const browser = await launchBrowser();
  try {
    const page = await openMainWindow(browser.context, address, windowSizes[0]);
    await fillIdentification(page, 'ON');
    await addSpouseReturn(page);
    await showTaxpayerIdentification(page);

    // Every message shown from here on, counted as it appears.
    const shown = await countMessages(page);

    const married = editorFrame(page).locator('input[name="married"]');
    // Reached with Tab, the box's X is chosen, and Space takes its place.
    await married.focus();
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Space');
    await page.keyboard.press('Tab');
    await page.waitForSelector('#modal:not(.hidden) .modal-message');
    assert.equal(await page.locator('.modal-message').textContent(), refusal);
    await page.waitForFunction(() => document.activeElement.closest('#modal:not(.hidden)'));
    await page.keyboard.press('Enter');
    // A refusal shown again would have come back by the time the window is quiet.
    assert.equal(await waitForQuietWindow(page), 'quiet', 'one Enter closes the refusal');
    assert.deepEqual(await shown(), [refusal]);
    await waitForEditorValue(page, 'married', 'X');

    // The keyboard is back in the form: Tab moves on to another box, with no message.
    const before = await editorFocus(page);
    assert.ok(before, 'a box of the form has the focus');
    await page.keyboard.press('Tab');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    const after = await editorFocus(page);
    assert.ok(after && after !== before, `Tab moves on from ${before} (now ${after})`);
    assert.equal(await modalShown(page), false);
    assert.deepEqual(await shown(), [refusal]);
    assert.equal(await editorValue(page, 'married'), 'X');
  } finally {
    child.kill();
    await browser.close();
  }
});
