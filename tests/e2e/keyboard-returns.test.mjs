// Where the keyboard goes in the corners of the window: a refusal answered
// with the mouse and met at once by a double-click on the form list is shown
// once more, for the double-click, and the keyboard ends in the refused box;
// a menu opened with the mouse over a sheet leaves the keyboard in the sheet;
// Escape ends the print preview from inside its pages and answers No to a
// Yes or No question; a very long paste into the search is named by its
// beginning, and the note goes with the next search; a sheet chosen from a
// menu walked to with the keys gives the keyboard back to the box it came
// from; nothing the window draws fails on the way.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  withMainWindow, windowSizes, windowNamed, editorFrame, enter, focused, tabTo, waitForQuietWindow, countMessages,
  fillIdentification, toT1, waitForLabel, modalShown,
} from './launch.mjs';

const inBox = (name) => (at) => at.frame === 'editor' && at.name === name;
const toBox = async (page, name) => {
  await editorFrame(page).locator(`input[name="${name}"]`).focus();
  return focused(page);
};
const answerAll = async (page) => {
  for (let i = 0; i < 20 && await waitForQuietWindow(page) === 'message'; i++) await page.keyboard.press('Enter');
};

test('a refused date met at once by a double-click on the form list is shown once more, and the keyboard ends in its box',
  { timeout: 180000 }, async () => {
    await withMainWindow(windowSizes[0], async (page) => {
      await fillIdentification(page, 'ON');
      await enter(page, 'DOB_month', '2');
      const shown = await countMessages(page);
      await toBox(page, 'DOB_day');
      await page.keyboard.type('31');
      await page.keyboard.press('Tab');
      await page.locator('#modal:not(.hidden) .modal-message').waitFor();
      await page.click('.modal-buttons button:text-is("OK")');
      // At once, as the keyboard goes back to the box: leaving the box for
      // the list shows the refusal once, and the form asked for does not open.
      await page.dblclick('.navigation td:text-is("T1")');
      await answerAll(page);
      assert.deepEqual(await shown(), ['Not a valid day.', 'Not a valid day.']);
      assert.equal(await page.locator('.label-slot .kit-label').textContent(), 'ID');
      await page.waitForFunction(() => {
        const f = document.querySelector('.editor-page iframe');
        return document.activeElement === f && f.contentDocument.activeElement.name === 'DOB_day';
      });
    });
  });

// Form search from its key, once it lists the forms.
async function openSearch(page) {
  await page.keyboard.press('Control+f');
  const search = windowNamed(page, 'Search Forms');
  await search.locator('td:text-is("ON428")').waitFor();
  return { search, box: search.locator('input') };
}

// Each row: what is done, and what must follow.
const rows = [
  {
    what: 'a menu opened with the mouse over a sheet leaves the keyboard in the sheet',
    async run(page) {
      const { search, box } = await openSearch(page);
      await page.waitForFunction(() => document.activeElement.closest('.window:not(.hidden)'));
      const inSheet = await focused(page);
      for (const name of ['File', 'Form']) {
        await page.click(`.menu[data-menu="${name}"] > button`);
        await page.locator('.menu.open').waitFor();
        assert.deepEqual(await focused(page), inSheet, `the ${name} menu took the keyboard`);
        await page.keyboard.press('Escape');
        assert.equal(await page.locator('.menu.open').count(), 0);
        assert.equal(await search.isVisible(), true, 'Escape closed the menu only');
      }
      await page.keyboard.type('t4a');
      assert.equal(await box.inputValue(), 't4a');
      await search.locator('button:text-is("Close")').click();
      await search.waitFor({ state: 'hidden' });
    },
  },
  {
    what: 'Escape in a page of the print preview ends the preview',
    async run(page) {
      const box = await toBox(page, 'line128');
      await page.keyboard.press('Control+p');
      const sheet = windowNamed(page, 'Print');
      await sheet.locator('button:text-is("Print"):enabled').waitFor({ timeout: 90000 });
      await sheet.frameLocator('iframe').first().frameLocator('iframe').first().locator('body').click({ position: { x: 5, y: 5 } });
      assert.equal(await page.evaluate(() => {
        const outer = document.activeElement;
        const inner = outer && outer.contentDocument && outer.contentDocument.activeElement;
        return !!(inner && inner.tagName === 'IFRAME');
      }), true, 'the keyboard is in a page of the preview');
      await page.keyboard.press('Escape');
      await sheet.waitFor({ state: 'hidden' });
      assert.equal(await waitForQuietWindow(page), 'quiet');
      assert.deepEqual(await focused(page), box);
    },
  },
  {
    what: 'Escape answers No to a Yes or No question',
    async run(page) {
      const selector = page.locator('.navigation .ctl-popUpButton[title="Return"] select');
      await selector.selectOption({ label: 'Add spouse return' });
      await page.locator('#modal:not(.hidden) .modal-message:has-text("add your spouse\'s return")').waitFor();
      assert.deepEqual(await page.locator('.modal-buttons button').allTextContents().then((b) => b.sort()), ['No', 'Yes']);
      await page.keyboard.press('Escape');
      await page.waitForSelector('#modal', { state: 'hidden' });
      assert.equal(await waitForQuietWindow(page), 'quiet');
      assert.equal(await selector.evaluate((s) => s.options[s.selectedIndex].text), 'Taxpayer 1');
      assert.equal(await selector.evaluate((s) => [...s.options].some((o) => o.text === 'Taxpayer 2')), false);
    },
  },
  {
    what: 'a very long paste into the search is named by its beginning, and the next search takes the note away',
    async run(page) {
      const { search, box } = await openSearch(page);
      await box.fill('T4'.repeat(750000));
      const note = page.locator('#connection-note');
      await note.waitFor();
      const text = await note.textContent();
      assert.ok(text.length < 400, `the note is ${text.length} characters long`);
      assert.match(text, /T4T4T4/);
      await box.fill('t4a');
      await search.locator('td:text-is("T4A")').waitFor();
      assert.equal(await waitForQuietWindow(page), 'quiet');
      assert.equal(await note.isVisible(), false, 'the note stayed after a search');
      await search.locator('button:text-is("Close")').click();
      await search.waitFor({ state: 'hidden' });
    },
  },
  {
    what: 'a sheet chosen from a menu walked to with the keys gives the keyboard back to the box',
    async run(page) {
      const box = await toBox(page, 'line128');
      await tabTo(page, (at) => at.frame === 'shell' && at.tag === 'BUTTON' && at.text === 'File', { back: true });
      await page.keyboard.press('Enter');
      await tabTo(page, (at) => at.tag === 'BUTTON' && at.text === 'Print...');
      await page.keyboard.press('Enter');
      const sheet = windowNamed(page, 'Print');
      await sheet.locator('button:text-is("Print"):enabled').waitFor({ timeout: 90000 });
      await page.keyboard.press('Escape');
      await sheet.waitFor({ state: 'hidden' });
      assert.equal(await waitForQuietWindow(page), 'quiet');
      assert.deepEqual(await focused(page), box);
    },
  },
];

test('the keyboard in the corners of the window', { timeout: 400000 }, async () => {
  await withMainWindow(windowSizes[0], async (page) => {
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await toT1(page);
    for (const row of rows) {
      await row.run(page).catch((e) => { e.message = `${row.what}: ${e.message}`; throw e; });
      assert.equal(await modalShown(page), false, row.what);
      if (await page.locator('.label-slot .kit-label').textContent() !== 'T1') {
        await page.dblclick('.navigation td:text-is("T1")');
        await waitForLabel(page, 'T1');
      }
    }
    assert.deepEqual(errors, []);
  });
});
