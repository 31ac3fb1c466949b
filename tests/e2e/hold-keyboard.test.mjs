// Messages, the navigation pop-ups, printing and the province keep the
// keyboard as a person expects: a message holds it until it is answered and
// gives it back to the box it came from; the arrows move through "Add a
// slip", "Add a form" and the return selector and Enter takes the item shown;
// after a print the keyboard is where it was; the province chosen from the
// keyboard keeps it. Screenshots go to a folder of the run's own (qm-keys-shots-* in the temporary folder).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  withMainWindow, windowSizes, windowNamed, editorFrame, enter, focused, tabTo, waitForQuietWindow, editorValue,
  waitForLabel, waitForEditorPage, toT1, modalShown, editorBoxes, tempFolder, forgetPrint, printingEnded,
} from './launch.mjs';

const shots = tempFolder('qm-keys-shots-');
mkdirSync(shots, { recursive: true });

const inEditor = (name) => (at) => at.frame === 'editor' && at.name === name;
const inMessage = (page) => page.evaluate(() => !!document.activeElement.closest('#modal:not(.hidden)'));
const popUp = (page, tip) => page.locator(`.navigation .ctl-popUpButton[title="${tip}"] select`);
const shownItem = (select) => select.evaluate((s) => (s.options[s.selectedIndex] || {}).text);
const rows = (page) => page.$$eval('.navigation td', (tds) => tds.map((td) => td.textContent.trim()));

// The identification from the keyboard: the province chosen by its first letter.
async function identifyByKeyboard(page) {
  await enter(page, 'married', 'X');
  await enter(page, 'DOB_year', '1970');
  await editorFrame(page).locator('select[name="dec31_province"]').focus();
  await page.keyboard.press('o');
  await waitForEditorPage(page, /ID-ON\.htm/);
}

for (const size of windowSizes) {
  const tag = `${size.width}x${size.height}`;

  test(`a message holds the keyboard until it is answered at ${tag}`, { timeout: 180000 }, async () => {
    await withMainWindow(size, async (page) => {
      await identifyByKeyboard(page);
      // The province's page keeps the keyboard in its list, and Tab goes on to the box after it.
      assert.ok(inEditor('dec31_province')(await focused(page)), JSON.stringify(await focused(page)));
      const after = await editorFrame(page).locator('select[name="dec31_province"]').evaluate((s) => {
        const all = [...s.ownerDocument.querySelectorAll('input, select, textarea')];
        return all.slice(all.indexOf(s) + 1).find((b) => !b.disabled && b.tabIndex >= 0 && b.type !== 'hidden' &&
          b.getClientRects().length > 0).name;
      });
      await page.keyboard.press('Tab');
      assert.ok(inEditor(after)(await focused(page)), JSON.stringify(await focused(page)));

      // New while a name is being typed: the save question, Yes, No and Cancel.
      await tabTo(page, inEditor('first_name'), { back: true });
      await page.keyboard.type('Ann');
      const before = await editorBoxes(page);
      await page.keyboard.press('Control+n');
      await page.locator('#modal:not(.hidden) .modal-message:has-text("Do you want to save the changes")').waitFor();
      assert.ok(await inMessage(page), 'the message has the keyboard');
      await page.screenshot({ path: join(shots, `question-${tag}.png`) });
      // Tab and Shift+Tab go round its three buttons only.
      const round = async (key) => {
        const seen = [];
        for (let i = 0; i < 4; i++) {
          seen.push((await focused(page)).text);
          assert.ok(await inMessage(page), `${key} ${i} left the message`);
          await page.keyboard.press(key);
        }
        return seen;
      };
      const forward = await round('Tab');
      assert.deepEqual([...new Set(forward)].sort(), ['Cancel', 'No', 'Yes']);
      assert.equal(forward[0], 'Yes');
      assert.deepEqual(await round('Shift+Tab'), [forward[1], forward[0], forward[2], forward[1]]);
      // Typing reaches nothing behind it, nor does a click.
      await page.keyboard.type('xyz');
      const last = await editorFrame(page).locator('input[name="last_name"]').boundingBox();
      await page.mouse.click(last.x + last.width / 2, last.y + last.height / 2);
      assert.equal(await modalShown(page), true);
      assert.deepEqual(await editorBoxes(page), before);
      // Escape answers Cancel: nothing is new, and the name goes on being typed.
      await page.keyboard.press('Escape');
      await page.waitForSelector('#modal', { state: 'hidden' });
      assert.ok(inEditor('first_name')(await focused(page)), JSON.stringify(await focused(page)));
      await page.keyboard.type('e');
      await page.keyboard.press('Tab');
      assert.equal(await editorValue(page, 'first_name'), 'Anne');
      assert.equal(await editorValue(page, 'DOB_year'), '1970');

      // A message with OK alone: Escape answers it, and the keyboard is back in the form.
      await enter(page, 'DOB_month', '2');
      await editorFrame(page).locator('input[name="DOB_day"]').focus();
      await page.keyboard.type('31');
      await page.keyboard.press('Tab');
      await page.locator('#modal:not(.hidden) .modal-message:text-is("Not a valid day.")').waitFor();
      await page.screenshot({ path: join(shots, `message-${tag}.png`) });
      for (const key of ['Tab', 'Shift+Tab']) {
        await page.keyboard.press(key);
        assert.equal((await focused(page)).text, 'OK', key);
      }
      await page.keyboard.press('Escape');
      await page.waitForSelector('#modal', { state: 'hidden' });
      assert.equal((await focused(page)).frame, 'editor');
      assert.equal(await waitForQuietWindow(page), 'quiet');
    });
  });

  test(`the arrows move through the navigation pop-ups and Enter takes the item shown at ${tag}`, { timeout: 180000 }, async () => {
    await withMainWindow(size, async (page) => {
      await identifyByKeyboard(page);
      const start = await rows(page);
      // Each pop-up down to an item, past others, with nothing added on the way;
      // Tab away drops the item, Enter takes it: one copy each time.
      for (const [tip, wanted] of [['Add a slip', 'T4'], ['Add a form', 'T2125']]) {
        const select = popUp(page, tip);
        await select.focus();
        for (const key of ['ArrowDown', 'ArrowDown', 'End', 'Home', 'ArrowDown']) await page.keyboard.press(key);
        await page.keyboard.press('Tab');
        assert.equal(await waitForQuietWindow(page), 'quiet');
        assert.equal(await shownItem(select), tip);
        await select.focus();
        for (let i = 0; i < 200 && await shownItem(select) !== wanted; i++) await page.keyboard.press('ArrowDown');
        assert.equal(await waitForQuietWindow(page), 'quiet');
        assert.deepEqual(await rows(page), start, `${tip}: the arrows added a form`);
        await page.keyboard.press('Enter');
        await page.waitForFunction((n) => document.querySelectorAll('.navigation td').length > n, start.length);
        assert.equal(await waitForQuietWindow(page), 'quiet');
        const added = (await rows(page)).filter((r) => !start.includes(r));
        assert.deepEqual(added, [`${wanted} (1)`]);
        await waitForLabel(page, added[0]);
        await page.screenshot({ path: join(shots, `${wanted}-${tag}.png`) });
        start.push(added[0]);
      }
      // A second T4: Enter on the slip shown takes it again.
      const slips = popUp(page, 'Add a slip');
      await slips.focus();
      for (let i = 0; i < 200 && await shownItem(slips) !== 'T4'; i++) await page.keyboard.press('ArrowDown');
      await page.keyboard.press('Enter');
      await waitForLabel(page, 'T4 (2)');

      // The return selector: the arrow to "Add spouse return" asks nothing; Enter asks.
      const returns = popUp(page, 'Return');
      await returns.focus();
      await page.keyboard.press('ArrowDown');
      assert.equal(await shownItem(returns), 'Add spouse return');
      assert.equal(await waitForQuietWindow(page), 'quiet');
      await page.keyboard.press('Enter');
      await page.locator('#modal:not(.hidden) .modal-message:has-text("add your spouse\'s return")').waitFor();
      await tabTo(page, (at) => at.text === 'No');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#modal', { state: 'hidden' });
      await page.waitForFunction(() => {
        const s = document.querySelector('.navigation .ctl-popUpButton[title="Return"] select');
        return s && s.options[s.selectedIndex].text !== 'Add spouse return' && document.activeElement === s;
      });
    });
  });

  test(`after a print the keyboard is where it was at ${tag}`, { timeout: 240000 }, async () => {
    await withMainWindow(size, async (page) => {
      await toT1(page);
      await enter(page, 'line128', '1500');
      const box = await focused(page);
      assert.equal(box.frame, 'editor');
      const sheet = windowNamed(page, 'Print');
      for (const [key, what] of [['Control+p', 'form'], ['Control+Shift+P', 'all']]) {
        await page.keyboard.press(key);
        await sheet.waitFor({ state: 'visible' });
        // The program has taken the command: Print, still enabled from the
        // print before, is dimmed until this preview has loaded.
        assert.equal(await waitForQuietWindow(page), 'quiet');
        // The sheet takes the keyboard, and keeps it while Print is dimmed.
        await page.waitForFunction(() => {
          const a = document.activeElement;
          return a && a.closest('.window:not(.hidden)');
        });
        await sheet.locator('button:text-is("Print"):enabled').waitFor({ timeout: 90000 });
        await tabTo(page, (at) => !!at.window && at.tag === 'BUTTON' && at.text === 'Print');
        await forgetPrint(page);
        await page.keyboard.press('Enter');
        await printingEnded(page);
        await sheet.waitFor({ state: 'hidden' });
        await page.screenshot({ path: join(shots, `printed-${what}-${tag}.png`) });
        assert.deepEqual(await focused(page), box, `after printing ${what}`);
        // The next Tab goes on in the form.
        await page.keyboard.press('Tab');
        const next = await focused(page);
        assert.equal(next.frame, 'editor', `Tab after printing ${what}: ${JSON.stringify(next)}`);
        assert.notEqual(next.name, box.name);
        await page.keyboard.press('Shift+Tab');
        assert.deepEqual(await focused(page), box);
      }
    });
  });
}
