// A name longer than its box, typed or pasted, is refused with the program's
// message, once, and stays in the box to be corrected; one that fits is taken.
// Nothing is cut by the page on the way.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  withMainWindow, windowSizes, editorFrame, editorValue, fillIdentification, waitForLabel, countMessages,
  waitForQuietWindow,
} from './launch.mjs';

const refusal = 'The text is longer than the 20 characters its box holds.';
const typed = 'ABCDEFGHIJKLMNOPQRSTUVWXYZABCD';   // 30 characters
const pasted = 'ZYXWVUTSRQPONMLKJIHGFEDCBAZYXW';  // 30 characters
const fits = 'MAPLE LEAF GROWTH FD';             // 20 characters

for (const size of windowSizes) {
  test(`a T1170 name longer than its box is refused once, never cut, at ${size.width}x${size.height}`, () =>
    withMainWindow(size, async (page) => {
      await fillIdentification(page, 'ON');
      await page.locator('.navigation .ctl-popUpButton[title="Add a form"] select').selectOption({ label: 'T1170' });
      await waitForLabel(page, 'T1170');
      const box = editorFrame(page).locator('input[name="mutual_fund_name1"]');
      await box.waitFor();
      const shown = await countMessages(page);

      // Leaves the box with Tab, then answers the refusal expected.
      const leaveRefused = async (count) => {
        await box.press('Tab');
        await page.waitForSelector('#modal:not(.hidden) .modal-message');
        await page.click('.modal-buttons button:text-is("OK")');
        assert.equal(await waitForQuietWindow(page), 'quiet', 'the refusal is shown once');
        assert.deepEqual(await shown(), Array(count).fill(refusal));
      };

      // Typed key by key: every character reaches the box.
      await box.click();
      await box.pressSequentially(typed);
      assert.equal(await editorValue(page, 'mutual_fund_name1'), typed);
      await leaveRefused(1);
      assert.equal(await editorValue(page, 'mutual_fund_name1'), typed, 'the refused text stays in the box');

      // Pasted over it: the whole text reaches the box, and is refused too.
      await page.evaluate((text) => navigator.clipboard.writeText(text), pasted);
      await box.focus();
      await box.press('Control+A');
      await box.press('Control+V');
      assert.equal(await editorValue(page, 'mutual_fund_name1'), pasted);
      await leaveRefused(2);
      assert.equal(await editorValue(page, 'mutual_fund_name1'), pasted, 'the refused text stays in the box');

      // Corrected to what the box holds: taken, with no message.
      await box.fill(fits);
      await box.press('Tab');
      assert.equal(await waitForQuietWindow(page), 'quiet');
      assert.deepEqual(await shown(), [refusal, refusal]);
      assert.equal(await editorValue(page, 'mutual_fund_name1'), fits);
    }, { prepare: (context) => context.grantPermissions(['clipboard-read', 'clipboard-write']) }));
}
