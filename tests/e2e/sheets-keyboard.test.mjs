// Every window keeps its own keyboard. A sheet (the print sheet of a form and
// of the whole return, the four planners, form search, the calculation
// sources) holds its window's keyboard as a message does: Tab and Shift+Tab
// go round its own controls, and keys sent to the window behind (the arrows
// and Enter on a pop-up, Enter on a menu, typing in a box) change nothing. The review's window is a window of its own: Tab
// stays in it, and the main window's Tab never walks into it. Whether opened
// from the keyboard or with the mouse, each gives the keyboard back, when it
// goes, to the box it was in before, also when its menu was walked to with
// the keys; so do the
// panels of Save As and Open chosen with the mouse. Once the print sheet
// offers Print, the keyboard is on it: Enter prints. After a print the
// keyboard is in the form even when the print dialog took it.
// Screenshots go to a folder of the run's own (qm-sheets-shots-* in the temporary folder).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  withMainWindow, windowSizes, windowNamed, editorFrame, focused, tabTo, waitForQuietWindow, waitForLabel, menu,
  modalShown, editorValue, editorBoxes, tempFolder, plannerCouple, printDialogTakesKeyboard, forgetPrint, printingEnded,
  openTaxFile,
} from './launch.mjs';

const shots = tempFolder('qm-sheets-shots-');
mkdirSync(shots, { recursive: true });

// Where the keyboard is, by window: the id of the window, 'main', 'modal' or ''.
const keyWindow = (page) => page.evaluate(() => {
  const a = document.activeElement;
  if (!a || a === document.body) return '';
  const w = a.closest('#windows .window, #main, #modal');
  return w ? w.id : '';
});
const rows = (page) => page.$$eval('.navigation td', (tds) => tds.map((td) => td.textContent.trim()));
const slips = (page) => page.locator('.navigation .ctl-popUpButton[title="Add a slip"] select');
const fileMenu = (page) => page.locator('.menu[data-menu="File"] > button');
const menusOpen = (page) => page.locator('.menu.open').count();

// Opens the file: the keyboard goes back to its first name box.
async function openCouple(page, path) {
  // The file read and its forms listed before the list is pressed.
  assert.equal(await openTaxFile(page, path), 'quiet');
  await page.dblclick('.navigation td:text-is("T1")');
  await waitForLabel(page, 'T1');
  await editorFrame(page).locator('input[name="line101"]').waitFor();
}

// Gives the keyboard to a box of the editor's page: where the sheets are opened from.
async function toBox(page, name) {
  await editorFrame(page).locator(`input[name="${name}"]`).focus();
  assert.equal((await focused(page)).name, name, JSON.stringify(await focused(page)) + await page.locator('#modal').textContent());
  return focused(page);
}

// Tab and Shift+Tab stay in the window `id`, past its end and back.
async function tabsStayIn(page, id, what) {
  for (const key of ['Tab', 'Shift+Tab']) {
    for (let i = 0; i < 14; i++) {
      await page.keyboard.press(key);
      assert.equal(await keyWindow(page), id, `${what}: ${key} ${i + 1} left it for ${JSON.stringify(await focused(page))}`);
    }
  }
}

// Keys sent to the window behind the sheet `id` change nothing there: the
// arrows and Enter on "Add a slip", Enter on the File menu, a letter in a box
// of the form; nor does a click there. (A menu's key equivalent is a command
// of the window, which ends the sheet first: the sheets' commands test.)
async function keysBehindDoNothing(page, id, what) {
  const before = { rows: await rows(page), boxes: await editorBoxes(page) };
  const probes = [
    [() => slips(page).focus(), 'ArrowDown'], [() => slips(page).focus(), 'ArrowDown'], [() => slips(page).focus(), 'Enter'],
    [() => fileMenu(page).focus(), 'Enter'], [() => fileMenu(page).focus(), ' '],
    [() => editorFrame(page).locator('input.amt:not([readonly])').first().focus(), '7'],
  ];
  for (const [aim, key] of probes) {
    await aim();
    await page.keyboard.press(key);
    assert.equal(await waitForQuietWindow(page), 'quiet', `${what}: ${key} showed a message`);
    assert.equal(await menusOpen(page), 0, `${what}: ${key} opened a menu`);
    assert.equal(await page.locator(`#${id}`).isVisible(), true, `${what}: ${key} closed it`);
  }
  // A click on the form list behind it leaves the keyboard in the sheet.
  const row = await page.locator('.navigation td:text-is("ID")').boundingBox();
  await page.mouse.click(row.x + 4, row.y + 4);
  assert.equal(await keyWindow(page), id, `${what}: a click behind it took the keyboard`);
  assert.deepEqual(await rows(page), before.rows, `${what}: a form was added behind it`);
  assert.deepEqual(await editorBoxes(page), before.boxes, `${what}: typed into a box behind it`);
  // The keyboard is back in the sheet.
  await page.waitForFunction((w) => document.activeElement && document.activeElement.closest(`#${w}`), id);
}

// The sheets and how each is opened and closed from the keyboard and with the mouse.
const sheets = [
  { name: 'Print', keys: 'Control+p', menu: ['File', 'Print...'], closeWith: 'Cancel', ready: 'button:text-is("Print"):enabled' },
  { name: 'Print', what: 'Print All', keys: 'Control+Shift+P', menu: ['File', 'Print All...'], closeWith: 'Cancel',
    ready: 'button:text-is("Print"):enabled' },
  // A planner shows its own form in the editor: the box it came from is gone, the keyboard comes back to the page.
  { name: 'RRSP Planner', menu: ['Tax Return', 'RRSP Planner...'], closeWith: 'Close', ready: 'svg text', form: 'S7' },
  { name: 'Pension Splitter', menu: ['Tax Return', 'Pension Splitter...'], closeWith: 'Close', ready: 'svg text', form: 'T1032' },
  { name: 'Medical Expenses Planner', menu: ['Tax Return', 'Medical Expenses Planner...'], closeWith: 'Close', ready: 'svg text',
    form: 'APPENDIX' },
  { name: 'Donation and Gift Planner', menu: ['Tax Return', 'Donation and Gift Planner...'], closeWith: 'Close', ready: 'svg text',
    form: 'DONATION' },
  { name: 'Search Forms', keys: 'Control+f', menu: ['Form', 'Search Forms...'], closeWith: 'Close', ready: 'td:text-is("ON428")' },
  { name: 'Calculation Sources', source: true, closeWith: 'Cancel', ready: 'td' },
];

// Opens a sheet from the keyboard: its key equivalent, or its menu walked to
// and chosen with Enter.
async function openByKeyboard(page, s) {
  if (s.keys) {
    await page.keyboard.press(s.keys);
    return;
  }
  const [menuName, item] = s.menu;
  await tabTo(page, (at) => at.frame === 'shell' && at.tag === 'BUTTON' && at.text === menuName, { back: true });
  await page.keyboard.press('Enter');
  await tabTo(page, (at) => at.tag === 'BUTTON' && at.text === item);
  await page.keyboard.press('Enter');
}

for (const size of windowSizes) {
  const tag = `${size.width}x${size.height}`;

  test(`each sheet holds the keyboard and gives it back at ${tag}`, { timeout: 600000 }, async () => {
    await withMainWindow(size, async (page, { home }) => {
      const path = join(home, 'couple.X09');
      writeFileSync(path, plannerCouple);
      await openCouple(page, path);
      for (const s of sheets) {
        const what = s.what || s.name;
        const sheet = windowNamed(page, s.name);
        for (const by of s.source ? ['mouse'] : ['keyboard', 'mouse']) {
          if (await page.locator('.label-slot .kit-label').textContent() !== 'T1') {
            await page.dblclick('.navigation td:text-is("T1")');
            await waitForLabel(page, 'T1');
          }
          const box = await toBox(page, 'line128');
          let back = box;
          if (s.source) {
            // The sources of a calculated line: a double-click on it.
            const line150 = editorFrame(page).locator('input[name="line150"]');
            await line150.click();
            back = await focused(page);
            assert.equal(back.name, 'line150');
            await line150.dblclick();
          } else if (by === 'keyboard') {
            await openByKeyboard(page, s);
          } else {
            await menu(page, ...s.menu);
          }
          await sheet.locator(s.ready).first().waitFor({ timeout: 90000 });
          assert.equal(await waitForQuietWindow(page), 'quiet');
          const id = await sheet.getAttribute('id');
          await page.waitForFunction((w) => document.activeElement && document.activeElement.closest(`#${w}`), id);
          if (by === 'keyboard' || s.source) {
            await page.screenshot({ path: join(shots, `${what.replace(/ /g, '-')}-${tag}.png`) });
          }
          await tabsStayIn(page, id, `${what} by ${by}`);
          await keysBehindDoNothing(page, id, `${what} by ${by}`);
          // Closed as it was opened: Escape, or a click on its own button.
          if (by === 'keyboard') await page.keyboard.press('Escape');
          else await sheet.locator(`button:text-is("${s.closeWith}")`).click();
          await sheet.waitFor({ state: 'hidden' });
          assert.equal(await waitForQuietWindow(page), 'quiet');
          const at = await focused(page);
          if (s.form) assert.equal(at.frame, 'editor', `${what} by ${by}: ${JSON.stringify(at)}`);
          else assert.deepEqual(at, back, `${what} by ${by}: the keyboard did not come back`);
        }
      }
    });
  });

  test(`the review's window keeps its own Tab at ${tag}`, { timeout: 300000 }, async () => {
    await withMainWindow(size, async (page, { home }) => {
      const path = join(home, 'couple.X09');
      writeFileSync(path, plannerCouple);
      await openCouple(page, path);
      const review = windowNamed(page, 'Review');
      for (const by of ['keyboard', 'mouse']) {
        const box = await toBox(page, 'line128');
        if (by === 'keyboard') await page.keyboard.press('Control+r');
        else await menu(page, 'Tax Return', 'Review Tax Return');
        await review.locator('.kit-label:has-text("Error:")').waitFor();
        assert.equal(await waitForQuietWindow(page), 'quiet');
        const id = await review.getAttribute('id');
        await page.waitForFunction((w) => document.activeElement && document.activeElement.closest(`#${w}`), id);
        await page.screenshot({ path: join(shots, `review-${by}-${tag}.png`) });
        await tabsStayIn(page, id, `review by ${by}`);

        // A click gives the keyboard to the main window, whose Tab goes round
        // its own controls and never into the review's window.
        const before = await editorValue(page, 'first_name');
        await page.locator('.navigation td:text-is("T1")').click({ position: { x: 4, y: 4 } });
        assert.equal(await keyWindow(page), 'main');
        await page.locator('.menu[data-menu="Quillmark"] > button').focus();
        for (const key of ['Shift+Tab', 'Tab', 'Tab']) {
          await page.keyboard.press(key);
          assert.equal(await keyWindow(page), 'main', `${key} from the menu bar left the main window`);
        }
        await page.keyboard.press('Shift+Tab');
        await page.keyboard.press('Shift+Tab');
        const last = await focused(page);
        await page.keyboard.press('Tab');
        assert.equal((await focused(page)).text, 'Quillmark', `Tab after ${JSON.stringify(last)}`);
        assert.equal(await editorValue(page, 'first_name'), before);
        // A click into the review's window gives it the keyboard again; Escape closes it.
        await review.locator('.window-title').click();
        await page.keyboard.press('Tab');
        assert.equal(await keyWindow(page), id);
        await page.keyboard.press('Escape');
        await review.waitFor({ state: 'hidden' });
        assert.equal(await modalShown(page), false);
      }
    });
  });

  test(`after a panel or a print the keyboard is back in the form, though the print dialog took it, at ${tag}`, { timeout: 300000 }, async () => {
    await withMainWindow(size, async (page, { home }) => {
      const path = join(home, 'couple.X09');
      writeFileSync(path, plannerCouple);
      await openCouple(page, path);
      // The panels of Save As and Open chosen with the mouse, then cancelled.
      for (const item of ['Save As...', 'Open...']) {
        const box = await toBox(page, 'line128');
        await menu(page, 'File', item);
        await page.locator('.modal-box .panel-name').waitFor();
        await page.keyboard.press('Escape');
        await page.waitForSelector('#modal', { state: 'hidden' });
        assert.equal(await waitForQuietWindow(page), 'quiet');
        assert.deepEqual(await focused(page), box, `after ${item} with the mouse`);
      }
      const sheet = windowNamed(page, 'Print');
      for (const [by, what] of [['keyboard', 'Control+p'], ['mouse', 'Print...'], ['keyboard', 'Control+Shift+P'], ['mouse', 'Print All...']]) {
        const box = await toBox(page, 'line128');
        if (by === 'keyboard') await page.keyboard.press(what);
        else await menu(page, 'File', what);
        await sheet.waitFor({ state: 'visible' });
        assert.equal(await waitForQuietWindow(page), 'quiet');
        const print = sheet.locator('button:text-is("Print"):enabled');
        await print.waitFor({ timeout: 90000 });
        await forgetPrint(page);
        if (by === 'keyboard') {
          // Print, dimmed while the pages were made, has the keyboard once offered: Enter prints.
          assert.equal(await waitForQuietWindow(page), 'quiet');
          const at = await focused(page);
          assert.equal(at.text, 'Print', `${what}: the keyboard is on ${JSON.stringify(at)} as Print is offered`);
          await page.keyboard.press('Enter');
        } else {
          await print.click();
        }
        await printingEnded(page);
        await sheet.waitFor({ state: 'hidden' });
        assert.deepEqual(await focused(page), box, `after ${what} by ${by}`);
        await page.keyboard.press('Tab');
        assert.equal((await focused(page)).frame, 'editor', `Tab after ${what} by ${by}`);
      }
      await page.screenshot({ path: join(shots, `printed-${tag}.png`) });
    }, { prepare: printDialogTakesKeyboard });
  });
}

// A sheet ended by a command (Save, from its key or its menu) gives the
// keyboard back where it was, as its own Close does; a click on a command not
// offered over its sheet (Search Forms... over the search) leaves the
// keyboard in the sheet. Each time the next key reaches it. The key works
// from a paper page of a print preview too, once a click has put the keyboard
// there, with the keyboard in no control at all (one it was in redrawn), and
// with the keyboard in the page behind the sheet.
test('a sheet ended by a command gives the keyboard back, and a dimmed command leaves it in the sheet', { timeout: 300000 }, async () => {
  await withMainWindow(windowSizes[0], async (page, { home }) => {
    const path = join(home, 'couple.X09');
    writeFileSync(path, plannerCouple);
    await openCouple(page, path);
    for (const s of sheets.filter((x) => ['Print', 'Print All', 'Search Forms'].includes(x.what || x.name))) {
      const what = s.what || s.name;
      const sheet = windowNamed(page, s.name);
      for (const by of ['key', 'menu', 'no control', 'page behind', ...(s.name === 'Print' ? ['paper page'] : [])]) {
        const box = await toBox(page, 'line128');
        await page.keyboard.press(s.keys);
        await sheet.locator(s.ready).first().waitFor({ timeout: 90000 });
        assert.equal(await waitForQuietWindow(page), 'quiet');
        if (by === 'paper page') {
          await sheet.frameLocator('iframe').first().frameLocator('iframe').first().locator('body')
            .click({ position: { x: 40, y: 40 } });
          assert.equal(await page.evaluate(() => {
            const f = document.activeElement;
            const inner = f && f.tagName === 'IFRAME' ? f.contentDocument.activeElement : null;
            return inner ? inner.tagName : '';
          }), 'IFRAME', `the click on ${what}'s paper page`);
        }
        if (by === 'page behind') {
          // The keyboard in the page behind the sheet (where the program gives
          // a box the keyboard back), held there while the key is typed: the
          // sheet's taking it back waits.
          await page.evaluate(() => {
            const k = window.quillmarkKeyboard;
            k.heldFocusHolder = k.focusHolder;
            k.focusHolder = () => {};
            const f = document.querySelector('.editor-page iframe');
            f.focus();
            f.contentDocument.querySelector('input[name="line128"]').focus();
          });
          assert.equal((await focused(page)).frame, 'editor', `the keyboard behind ${what}`);
          await page.keyboard.press('Control+s');
          await page.evaluate(() => { const k = window.quillmarkKeyboard; k.focusHolder = k.heldFocusHolder; });
        } else if (by === 'menu') {
          await menu(page, 'File', 'Save');
        } else if (by === 'no control') {
          // Control held, then the control with the keyboard let go of it, then S.
          await page.keyboard.down('Control');
          assert.equal(await page.evaluate(() => { document.activeElement.blur(); return document.activeElement.tagName; }), 'BODY');
          await page.keyboard.press('s');
          await page.keyboard.up('Control');
        } else {
          await page.keyboard.press('Control+s');
        }
        await sheet.waitFor({ state: 'hidden' });
        assert.equal(await waitForQuietWindow(page), 'quiet');
        assert.deepEqual(await focused(page), box, `Save by ${by} over ${what}`);
        await page.keyboard.press('Tab');
        assert.equal((await focused(page)).frame, 'editor', `Tab after Save by ${by} over ${what}`);
      }
    }
    const box = await toBox(page, 'line128');
    await page.keyboard.press('Control+f');
    const search = windowNamed(page, 'Search Forms');
    await search.locator('td:text-is("ON428")').waitFor();
    const id = await search.getAttribute('id');
    await page.waitForFunction((w) => document.activeElement && document.activeElement.closest(`#${w}`), id);
    await page.click('.menu[data-menu="Form"] > button');
    const dimmed = page.locator('.menu-items button:text-is("Search Forms..."):disabled');
    await dimmed.waitFor();
    const at = await dimmed.boundingBox();
    await page.mouse.click(at.x + at.width / 2, at.y + at.height / 2);
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(await keyWindow(page), id, `the click on the dimmed command took the keyboard to ${JSON.stringify(await focused(page))}`);
    await page.keyboard.type('t4a');
    assert.equal(await search.locator('input').inputValue(), 't4a');
    await search.locator('button:text-is("Close")').click();
    await search.waitFor({ state: 'hidden' });
    assert.deepEqual(await focused(page), box);
  });
});
