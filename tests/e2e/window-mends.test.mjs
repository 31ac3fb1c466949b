// What the window says and keeps in view, in a real browser: the review's
// Refresh comes back once an Error is fixed in the editor; the window's title
// and the save question name the file without its folder (a file never saved
// too); and while the navigation list scrolls, the summary chart with the
// refund and the "Add a form", "Add a slip" and return pop-ups stay in view;
// a menu's items stay the same buttons while the program enables them as it
// opens, so a click under way is not lost; a panel answered takes no second
// answer before the program has shown what follows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  withMainWindow, editorFrame, enter, menu, windowSizes, windowNamed, toT1, waitForLabel, exited, fillIdentification,
  waitingModal, waitForQuietWindow,
} from './launch.mjs';

const popUp = (page, tip) => page.locator(`.navigation .ctl-popUpButton[title="${tip}"] select`);

test('review: Refresh is enabled once an Error is fixed through a pop-up in the editor', { timeout: 180000 }, async () => {
  await withMainWindow(windowSizes[0], async (page) => {
    await toT1(page);
    // Business income on a statement: line 135 of the T1.
    await popUp(page, 'Add a form').selectOption({ label: 'T2125' });
    await waitForLabel(page, 'T2125 (1)');
    await enter(page, 'part1', 'X');
    await enter(page, 'line_A', '5000');
    await menu(page, 'Tax Return', 'Review Tax Return');
    const review = windowNamed(page, 'Review');
    await review.waitFor({ state: 'visible' });
    const refresh = review.locator('button:text-is("Refresh")');
    const error = review.locator('tr:has(td:text-matches("did not enter the province or territory of self-employment"))');
    await error.waitFor();
    assert.equal(await refresh.isDisabled(), true);
    // The Error's field opens in the editor; the province chosen there fixes it.
    await error.dblclick();
    await waitForLabel(page, 'ID');
    await editorFrame(page).locator('select[name="self_employ_province"]').selectOption('ON');
    await page.waitForFunction(() => {
      const b = [...document.querySelectorAll('.window:not(.hidden) button')].find((x) => x.textContent === 'Refresh');
      return b && !b.disabled;
    });
    await review.locator('.kit-label:has-text("Tax return has been changed")').waitFor();
    await refresh.click();
    await review.locator('.kit-label:has-text("Error:")').waitFor();
    assert.equal(await error.count(), 0);
    assert.equal(await refresh.isDisabled(), true);
  });
});

test('the title and the save question name the file, a new one as newtaxfile.X09', { timeout: 120000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home, child }) => {
    assert.equal(await page.title(), 'Quillmark 2009 - newtaxfile.X09');
    await enter(page, 'first_name', 'Ann');
    // New asks first: the file as the title names it.
    await menu(page, 'File', 'New');
    const message = page.locator('.modal-message');
    await message.waitFor();
    assert.match(await message.textContent(), /^Do you want to save the changes you made to newtaxfile\.X09\?/);
    await page.click('.modal-buttons button:text-is("Cancel")');
    await page.waitForSelector('#modal', { state: 'hidden' });
    // Saved in a folder: the title has the name only.
    await menu(page, 'File', 'Save As...');
    const name = page.locator('.modal-box .panel-name');
    await name.waitFor();
    await name.fill(join(home, 'ann.X09'));
    await page.click('.modal-buttons button:text-is("Save")');
    await page.waitForFunction(() => document.title === 'Quillmark 2009 - ann.X09');
    await page.waitForSelector('#modal', { state: 'hidden' });
    await enter(page, 'first_name', 'Anne');
    await menu(page, 'Quillmark', 'Quit Quillmark');
    await message.waitFor();
    assert.equal(await message.textContent(), 'Do you want to save the changes you made to ann.X09?');
    await page.click('.modal-buttons button:text-is("No")');
    await page.waitForSelector('.quit');
    await exited(child);
  });
});

for (const size of windowSizes) {
  test(`the chart, the refund and the pop-ups stay in view while the list scrolls at ${size.width}x${size.height}`, { timeout: 180000 }, async () => {
    await withMainWindow(size, async (page, { home }) => {
      await toT1(page);
      // Slips enough for the list to scroll.
      for (let n = 1; n <= 24; n++) {
        await popUp(page, 'Add a slip').dispatchEvent('mousedown');
        await popUp(page, 'Add a slip').selectOption({ label: 'T5' });
        await waitForLabel(page, `T5 (${n})`);
      }
      await page.evaluate(() => {
        const rows = document.querySelectorAll('.navigation tr');
        rows[rows.length - 1].scrollIntoView({ block: 'end' });
      });
      const seen = await page.evaluate(() => {
        const nav = document.querySelector('.navigation').getBoundingClientRect();
        const inView = (e) => {
          const r = e.getBoundingClientRect();
          return r.height > 0 && r.top >= nav.top - 1 && r.bottom <= Math.min(nav.bottom, innerHeight) + 1;
        };
        const last = [...document.querySelectorAll('.navigation tr')].pop();
        return {
          list: inView(last),
          chart: inView(document.querySelector('.navigation .chart svg')),
          refund: inView(document.querySelector('.navigation .chart .kit-label[title="Refund/owing"]')),
          popUps: [...document.querySelectorAll('.navigation .ctl-popUpButton')].map(inView),
        };
      });
      assert.deepEqual(seen, { list: true, chart: true, refund: true, popUps: [true, true, true] });
      await page.screenshot({ path: join(home, `navigation-${size.width}.png`) });
    });
  });
}

test('a menu that opens keeps its item buttons while the program enables them', { timeout: 120000 }, async () => {
  await withMainWindow(windowSizes[1], async (page) => {
    await fillIdentification(page);
    const items = () => page.evaluate(() =>
      [...document.querySelectorAll('#menubar .menu-items button')].map((b) => `${b.textContent}${b.disabled ? '-' : '+'}`));
    const before = await items();
    await page.evaluate(() => document.querySelectorAll('#menubar .menu-items button').forEach((b) => { b.dataset.mark = 'drawn'; }));
    // Opening the menu asks the program which items are enabled: with one
    // return, the split between spouses is not.
    await page.click('.menu[data-menu="Tax Return"] > button');
    await page.waitForFunction(() => [...document.querySelectorAll('#menubar .menu-items button')]
      .some((b) => b.textContent === 'Split T3/T5 between Spouses' && b.disabled));
    assert.notDeepEqual(await items(), before);
    assert.ok(await page.evaluate(() =>
      [...document.querySelectorAll('#menubar .menu-items button')].every((b) => b.dataset.mark === 'drawn')),
    'the items were drawn again');
    // The items answer as before.
    await page.click('.menu-items button:text-is("Review Tax Return")');
    await windowNamed(page, 'Review').waitFor({ state: 'visible' });
  });
});

// Save pressed twice at once over the name of a folder: the first press opens
// the folder, and the second is not taken as a file of that name in it.
test('a panel answered twice at once takes the first answer only', { timeout: 120000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home }) => {
    const folder = join(home, 'returns');
    mkdirSync(folder);
    await enter(page, 'first_name', 'Ann');
    await menu(page, 'File', 'Save As...');
    const name = page.locator(`${waitingModal} .panel-name`);
    await name.fill('returns');
    await page.evaluate((modal) => {
      const save = document.querySelector(`${modal} .modal-buttons button:last-child`);
      save.click();
      save.click();
    }, waitingModal);
    // The program has taken what was sent: the panel shows the folder, or is gone.
    await page.waitForFunction(([modal, shown]) => {
      const box = document.querySelector(modal);
      return document.querySelector('#modal').classList.contains('hidden') ||
        (box && box.querySelector('.panel-folder').textContent === shown);
    }, [waitingModal, folder]);
    // Then cancelled, if it still waits.
    await page.evaluate((modal) => {
      const cancel = [...document.querySelectorAll(`${modal} .modal-buttons button`)].find((b) => b.textContent === 'Cancel');
      if (cancel) cancel.click();
    }, waitingModal);
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.deepEqual(readdirSync(folder), []);
    assert.equal(await page.title(), 'Quillmark 2009 - newtaxfile.X09');
  });
});
