// A box holding a refused text, left by a menu's key equivalent or by a
// command chosen with the mouse: the command finishes the entry first, so the
// refusal is shown once, as when the box is left with Tab; the command does
// nothing, the box keeps what was typed and gets the keyboard back with its
// text chosen, and the key pressed again shows the refusal once more. Once
// the text is corrected the command runs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  withMainWindow, windowSizes, editorFrame, editorValue, editorFocus, countMessages, waitForQuietWindow, modalShown,
  waitingModal, menu,
} from './launch.mjs';

const refusal = 'Not a valid month.';

// Every key equivalent of the menus, and Tab and a click on another box for comparison.
const ways = [
  { how: 'Tab', key: 'Tab' },
  { how: 'a click on another box', click: 'DOB_year' },
  { how: 'Save (Ctrl+S)', key: 'Control+s' },
  { how: 'Save As (Shift+Ctrl+S)', key: 'Control+Shift+S' },
  { how: 'Open (Ctrl+O)', key: 'Control+o' },
  { how: 'New (Ctrl+N)', key: 'Control+n' },
  { how: 'Print (Ctrl+P)', key: 'Control+p' },
  { how: 'Print All (Shift+Ctrl+P)', key: 'Control+Shift+P' },
  { how: 'Search Forms (Ctrl+F)', key: 'Control+f' },
  { how: 'Review (Ctrl+R)', key: 'Control+r' },
  { how: 'Quit (Ctrl+Q)', key: 'Control+q' },
  // Chosen with the mouse, a command takes the entry as its key does.
  { how: 'Save As chosen with the mouse', menu: ['File', 'Save As...'] },
  { how: 'Search Forms chosen with the mouse', menu: ['Form', 'Search Forms...'] },
  { how: 'Review chosen with the mouse', menu: ['Tax Return', 'Review Tax Return'] },
];

// Leaves the box the way given: a key, a menu's command, or a click on another box.
async function leave(page, way) {
  if (way.key) await page.keyboard.press(way.key);
  else if (way.menu) await menu(page, ...way.menu);
  else await editorFrame(page).locator(`input[name="${way.click}"]`).click();
}

// Waits for the refusal and answers it: the keyboard goes back as the
// message goes, to the refused box with its text chosen. Then waits until the
// window is quiet: a refusal shown again would be shown by then. Resolves
// with the messages shown since `shown` began counting.
async function answerRefusal(page, shown, how) {
  await page.waitForSelector(`${waitingModal} .modal-message:text-is("${refusal}")`);
  const back = await page.evaluate(() => {
    document.querySelector('#modal .modal-buttons button').click();
    const a = document.querySelector('.editor-page iframe').contentDocument.activeElement;
    return a && a.name ? `${a.name} "${a.value.slice(a.selectionStart, a.selectionEnd)}"` : null;
  });
  assert.equal(back, 'DOB_month "13"', `${how}: the keyboard back in the refused box, its text chosen`);
  assert.equal(await waitForQuietWindow(page), 'quiet', `${how}: no second message`);
  return shown();
}

test('a refused box left by any menu key shows its refusal once, as Tab does', { timeout: 300000 }, async () => {
  await withMainWindow(windowSizes[0], async (page) => {
    const month = editorFrame(page).locator('input[name="DOB_month"]');
    await month.waitFor();
    // Every message shown from here on; `shown` answers those of one way.
    const all = await countMessages(page);
    for (const way of ways) {
      // Reached from another box, whose entry the page hands over as it is left.
      await editorFrame(page).locator('input[name="DOB_year"]').click();
      await month.click();
      await month.fill('13');
      const before = (await all()).length;
      const shown = async () => (await all()).slice(before);
      await leave(page, way);
      assert.deepEqual(await answerRefusal(page, shown, way.how), [refusal], `${way.how}: the refusal once`);
      // Nothing typed is lost, the box keeps the keyboard, and the command did nothing.
      assert.equal(await editorValue(page, 'DOB_month'), '13', way.how);
      assert.equal(await editorFocus(page), 'DOB_month', way.how);
      assert.equal(await modalShown(page), false, way.how);
      assert.equal(await page.locator('#windows .window:not(.hidden)').count(), 0, `${way.how}: no window opened`);

      // The key again: the same one refusal, as after Tab.
      if (way.key && way.key !== 'Tab') {
        await page.keyboard.press(way.key);
        assert.deepEqual(await answerRefusal(page, shown, way.how), [refusal, refusal], `${way.how} again`);
        assert.equal(await editorValue(page, 'DOB_month'), '13', way.how);
        assert.equal(await editorFocus(page), 'DOB_month', way.how);
      }

      // Blanked, the box is left without a word.
      await page.keyboard.press('Backspace');
      await page.keyboard.press('Tab');
      assert.equal(await waitForQuietWindow(page), 'quiet', `${way.how}: a blank box is taken`);
      assert.deepEqual(await shown(), way.key && way.key !== 'Tab' ? [refusal, refusal] : [refusal]);
    }

    // Corrected, the box is taken by the command's key and the command runs.
    await month.click();
    await month.fill('4');
    const before = (await all()).length;
    await page.keyboard.press('Control+Shift+S');
    await page.locator(`${waitingModal} .panel-name`).waitFor();
    assert.equal((await all()).length, before, 'no message');
    assert.equal(await editorValue(page, 'DOB_month'), '04', 'the month taken');
  });
});
