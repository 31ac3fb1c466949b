// A name longer than its box, typed or pasted, is refused with the program's
// message, once, and stays in the box to be corrected; one that fits is taken.
// Nothing is cut by the page on the way. A paste larger than the program takes
// of one message is refused the same way, the box's value kept, and the window
// goes on taking entries.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  withMainWindow, windowSizes, editorFrame, editorValue, fillIdentification, waitForLabel, countMessages,
  waitForQuietWindow, enter, waitForEditorValue,
} from './launch.mjs';

const shots = join(process.env.QUILLMARK_BUILD || 'build', 'screenshots');
mkdirSync(shots, { recursive: true });

const refusal = 'The text is longer than the 20 characters its box holds.';
const typed = 'ABCDEFGHIJKLMNOPQRSTUVWXYZABCD';   // 30 characters
const pasted = 'ZYXWVUTSRQPONMLKJIHGFEDCBAZYXW';  // 30 characters
const fits = 'MAPLE LEAF GROWTH FD';             // 20 characters
const overLimit = 1536 * 1024;                    // characters: more than one message may carry

// Whether the window speaks of a lost connection or of an event not taken.
const connectionTrouble = (page) =>
  page.evaluate(() => [...document.querySelectorAll('#connection, #connection-note')].map((e) => e.textContent));

for (const size of windowSizes) {
  test(`a text longer than its box, or than one message carries, is refused once, never cut, at ${size.width}x${size.height}`, () =>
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

      // A paste over the request limit: in a name box and in an amount box
      // whose total shows the value the program keeps. Each is refused once
      // as a text too long for its box, stays whole in the box, and the next
      // entry is taken.
      const cases = [
        { form: 'T1170', name: 'mutual_fund_name1', kept: fits, text: 'Q'.repeat(overLimit), says: refusal,
          next: 'GREAT LAKES INCOME' },
        { form: 'APPENDIX', name: 'line104_1', total: 'line104_7', kept: '500.00', text: '9'.repeat(overLimit),
          says: /^Amount can't be larger than [\d,.]+\.$/, next: '700.00' },
      ];
      for (const c of cases) {
        if (c.form !== 'T1170') {
          await page.locator('.navigation .ctl-popUpButton[title="Add a form"] select').selectOption({ label: c.form });
          await waitForLabel(page, c.form);
          await enter(page, c.name, c.kept);
          await waitForEditorValue(page, c.total, c.kept);
        }
        const at = editorFrame(page).locator(`input[name="${c.name}"]`);
        const before = (await shown()).length;
        await page.evaluate((text) => navigator.clipboard.writeText(text), c.text);
        await at.focus();
        await at.press('Control+A');
        await at.press('Control+V');
        assert.equal((await editorValue(page, c.name)).length, overLimit, `${c.name}: the whole paste reaches the box`);
        await at.press('Tab');
        await page.waitForSelector('#modal:not(.hidden) .modal-message');
        await page.screenshot({ path: join(shots, `paste-over-limit-${c.name}-${size.width}x${size.height}.png`) });
        await page.click('.modal-buttons button:text-is("OK")');
        assert.equal(await waitForQuietWindow(page), 'quiet', `${c.name}: the refusal is shown once`);
        const said = (await shown()).slice(before);
        assert.equal(said.length, 1, said.join(' / '));
        if (typeof c.says === 'string') assert.equal(said[0], c.says);
        else assert.match(said[0], c.says);
        assert.equal((await editorValue(page, c.name)).length, overLimit, `${c.name}: the refused text stays in the box`);
        if (c.total) assert.equal(await editorValue(page, c.total), c.kept, 'the program keeps the value before');
        assert.deepEqual(await connectionTrouble(page), []);

        // The next entry: corrected, taken without a word.
        await at.fill(c.next);
        await at.press('Tab');
        assert.equal(await waitForQuietWindow(page), 'quiet');
        assert.equal((await shown()).length, before + 1);
        await waitForEditorValue(page, c.total || c.name, c.next);
        assert.deepEqual(await connectionTrouble(page), []);
      }
    }, { prepare: (context) => context.grantPermissions(['clipboard-read', 'clipboard-write']) }));
}

// Without the web socket the window sends its events as requests: one larger
// than a request may be is refused as not taken, and the window goes on; it
// never says that the program has stopped.
test('an event over the request limit, sent without the web socket, is refused and the window goes on', () =>
  withMainWindow(windowSizes[1], async (page) => {
    await fillIdentification(page, 'ON');
    await page.evaluate((n) => window.quillmarkShell.send({ type: 'control', id: 0, event: { type: 'text', value: 'Q'.repeat(n) } }),
      overLimit);
    await page.waitForSelector('#connection-note');
    assert.match((await connectionTrouble(page)).join(' '), /could not take/);
    assert.equal(await page.locator('#connection').count(), 0, 'the window does not say the program stopped');
    await enter(page, 'first_name', 'ANNE');
    await waitForEditorValue(page, 'first_name', 'ANNE');
    assert.equal(await page.locator('#connection').count(), 0);
  }, { prepare: (context) => context.addInitScript(() => { window.WebSocket = function () { throw new Error('no socket'); }; }) }));
