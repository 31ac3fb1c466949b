// No key is lost to a menu, and none lands after an amount's cents. A menu
// closed without a command (a click on a dimmed command, Escape, its title
// again, a click beside it, in the shell or in the form) leaves the keyboard
// in the box being typed in, its text and caret as they were: every key typed
// before and after is in the box. A sheet, a window, a panel or a message that
// ends gives the keyboard back to the box it came from; the command took the
// entry and wrote its amount with its cents, so the box comes back with its
// text chosen and the next digit replaces the amount, as after Tab. (Cancel
// at the question about saving drops the command as if never chosen: the box
// is as it was typed, entry-kept.test.mjs.)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  withMainWindow, windowSizes, windowNamed, editorFrame, editorValue, tabTo, waitForQuietWindow, waitForLabel,
  menu, modalShown, waitingModal, plannerCouple, printDialogTakesKeyboard, forgetPrint, printingEnded,
  singleReturn as single, caret, menusOpen, openTaxFile as openFile, showLine128 as toT1, typeIntoLine128 as typeInto,
  clickAt as press, menuTitle as title, openMenuNamed as openMenu,
} from './launch.mjs';

// Each way of closing a menu without a command.
const closings = [
  { how: 'a click on a dimmed command', async close(page) {
    await openMenu(page, 'Form');
    await press(page, page.locator('.menu-items button:text-is("Split T3/T5 between Spouses"):disabled'));
  } },
  { how: 'Escape', async close(page) { await openMenu(page, 'Form'); await page.keyboard.press('Escape'); } },
  { how: 'its title again', async close(page) { await openMenu(page, 'File'); await title(page, 'File').click(); } },
  { how: 'another menu, then Escape', async close(page) {
    await openMenu(page, 'File');
    await openMenu(page, 'Tax Return');
    await page.keyboard.press('Escape');
  } },
  { how: 'a click beside it in the window', async close(page) {
    await openMenu(page, 'Form');
    await press(page, page.locator('.statusbar'));
  } },
  // A click on the form list beside it closes the menu only: no form is shown.
  { how: 'a click beside it on the form list', async close(page) {
    await openMenu(page, 'Form');
    await press(page, page.locator('.navigation td:text-is("ID")'));
  } },
  { how: 'a click beside it in the form', async close(page) {
    await openMenu(page, 'Tax Return');
    const line101 = editorFrame(page).locator('input[name="line101"]');
    await line101.scrollIntoViewIfNeeded();
    await press(page, line101);
  } },
];

test('a menu closed without a command leaves every key in the box, the caret where it was', { timeout: 300000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home }) => {
    const path = join(home, 'single.X09');
    writeFileSync(path, single);
    await openFile(page, path);
    for (const way of closings) {
      // "12" typed, the caret moved back between its digits.
      await typeInto(page, '12');
      await page.keyboard.press('ArrowLeft');
      await way.close(page);
      assert.equal(await menusOpen(page), 0, `${way.how}: the menu is closed`);
      assert.equal(await waitForQuietWindow(page), 'quiet', `${way.how}: no message`);
      await waitForLabel(page, 'T1');
      assert.deepEqual(await caret(page), { name: 'line128', text: '12', chosen: '', at: 1 }, way.how);
      await page.keyboard.type('3');
      await page.keyboard.press('Tab');
      assert.equal(await waitForQuietWindow(page), 'quiet', way.how);
      assert.equal(await editorValue(page, 'line128'), '132.00', way.how);
      assert.equal(await editorValue(page, 'line101'), '', `${way.how}: the click beside the menu did nothing`);
    }

    // A menu walked to with the keys and closed with Escape or a click on a
    // dimmed command: the keyboard is back where the person set off from, the
    // amount Tab took chosen.
    for (const way of closings.slice(0, 2)) {
      await typeInto(page, '45');
      await tabTo(page, (at) => at.frame === 'shell' && at.tag === 'BUTTON' && at.text === 'Form', { back: true });
      await page.keyboard.press('Enter');
      await page.locator('.menu.open[data-menu="Form"]').waitFor();
      if (way.how === 'Escape') await page.keyboard.press('Escape');
      else await press(page, page.locator('.menu-items button:text-is("Split T3/T5 between Spouses"):disabled'));
      assert.equal(await waitForQuietWindow(page), 'quiet');
      assert.deepEqual(await caret(page), { name: 'line128', text: '45.00', chosen: '45.00', at: 0 }, `walked to, ${way.how}`);
      await page.keyboard.type('6');
      await page.keyboard.press('Tab');
      assert.equal(await waitForQuietWindow(page), 'quiet');
      assert.equal(await editorValue(page, 'line128'), '6.00', `walked to, ${way.how}`);
      assert.equal(await modalShown(page), false);
    }
  });
});

// Each sheet, window, panel and message that a command shows, with how it is
// opened and ended. `back`: the keyboard comes back to line 128 (a planner
// shows its own form, and the sources are those of the line double-clicked).
const sheets = [
  { what: 'Search Forms closed', name: 'Search Forms', open: (page) => page.keyboard.press('Control+f'), ready: 'td:text-is("ON428")',
    end: (page, sheet) => sheet.locator('button:text-is("Close")').click() },
  { what: 'Search Forms ended by Escape', name: 'Search Forms', open: (page) => menu(page, 'Form', 'Search Forms...'),
    ready: 'td:text-is("ON428")', end: (page) => page.keyboard.press('Escape') },
  { what: 'Search Forms ended by Save', name: 'Search Forms', open: (page) => page.keyboard.press('Control+f'),
    ready: 'td:text-is("ON428")', end: (page) => page.keyboard.press('Control+s') },
  { what: 'Print cancelled', name: 'Print', open: (page) => menu(page, 'File', 'Print...'), ready: 'button:text-is("Print"):enabled',
    end: (page, sheet) => sheet.locator('button:text-is("Cancel")').click() },
  { what: 'Print printed', name: 'Print', open: (page) => page.keyboard.press('Control+p'), ready: 'button:text-is("Print"):enabled',
    end: (page, sheet) => sheet.locator('button:text-is("Print")').click(), printed: true },
  { what: 'Print All printed', name: 'Print', open: (page) => page.keyboard.press('Control+Shift+P'),
    ready: 'button:text-is("Print"):enabled', end: (page, sheet) => sheet.locator('button:text-is("Print")').click(), printed: true },
  { what: 'Print All ended by Save', name: 'Print', open: (page) => menu(page, 'File', 'Print All...'),
    ready: 'button:text-is("Print"):enabled', end: (page) => menu(page, 'File', 'Save') },
  { what: 'the review closed', name: 'Review', open: (page) => page.keyboard.press('Control+r'), ready: '.kit-label:has-text("Error:")',
    end: (page) => page.keyboard.press('Escape') },
  { what: 'the Save As panel cancelled', modal: '.panel-name', open: (page) => menu(page, 'File', 'Save As...'),
    end: (page) => page.click('.modal-buttons button:text-is("Cancel")') },
  { what: 'the Carry Forward panel cancelled', modal: '.panel-name', open: (page) => menu(page, 'File', 'Carry Forward...'),
    end: (page) => page.keyboard.press('Escape') },
  { what: 'the RRSP planner', name: 'RRSP Planner', open: (page) => menu(page, 'Tax Return', 'RRSP Planner...'), ready: 'svg text',
    end: (page, sheet) => sheet.locator('button:text-is("Close")').click(), form: 'S7' },
  { what: 'the pension splitter', name: 'Pension Splitter', open: (page) => menu(page, 'Tax Return', 'Pension Splitter...'),
    ready: 'svg text', end: (page, sheet) => sheet.locator('button:text-is("Close")').click(), form: 'T1032' },
  { what: 'the medical expenses planner', name: 'Medical Expenses Planner', ready: 'svg text', form: 'APPENDIX',
    open: (page) => menu(page, 'Tax Return', 'Medical Expenses Planner...'),
    end: (page, sheet) => sheet.locator('button:text-is("Close")').click() },
  { what: 'the donation planner', name: 'Donation and Gift Planner', ready: 'svg text', form: 'DONATION',
    open: (page) => menu(page, 'Tax Return', 'Donation and Gift Planner...'),
    end: (page, sheet) => sheet.locator('button:text-is("Close")').click() },
  { what: 'the calculation sources', name: 'Calculation Sources', ready: 'td', sources: 'line150',
    open: (page) => editorFrame(page).locator('input[name="line150"]').dblclick(),
    end: (page, sheet) => sheet.locator('button:text-is("Cancel")').click() },
];

test('after every sheet, panel or message the next digit never lands after the cents', { timeout: 900000 }, async () => {
  await withMainWindow(windowSizes[0], async (page, { home }) => {
    const path = join(home, 'couple.X09');
    writeFileSync(path, plannerCouple);
    await openFile(page, path);
    let n = 0;
    for (const s of sheets) {
      // A whole amount, and one with its thousands grouped.
      const [typed, taken] = n++ % 2 ? ['1,000', '1,000.00'] : ['7', '7.00'];
      await typeInto(page, typed);
      await s.open(page);
      if (s.modal) {
        await page.locator(`${waitingModal} ${s.modal}`).waitFor();
      } else {
        const sheet = windowNamed(page, s.name);
        await sheet.locator(s.ready).first().waitFor({ timeout: 90000 });
        assert.equal(await waitForQuietWindow(page), 'quiet', s.what);
        if (s.printed) await forgetPrint(page);
        await s.end(page, sheet);
        await sheet.waitFor({ state: 'hidden' });
        if (s.printed) await printingEnded(page);
      }
      if (s.modal) {
        await s.end(page);
        await page.waitForSelector('#modal', { state: 'hidden' });
      }
      assert.equal(await waitForQuietWindow(page), 'quiet', s.what);
      if (s.form) {
        // The planner shows its own form; the amount typed was taken as it was.
        await waitForLabel(page, s.form);
        await toT1(page);
        assert.equal(await editorValue(page, 'line128'), taken, s.what);
        continue;
      }
      const box = s.sources || 'line128';
      const at = await caret(page);
      assert.equal(at.name, box, `${s.what}: the keyboard back in its box (${JSON.stringify(at)})`);
      if (s.sources) {
        // A calculated line takes no key; the amount typed before is as it was taken.
        assert.equal(await editorValue(page, 'line128'), taken, s.what);
        continue;
      }
      assert.deepEqual(at, { name: 'line128', text: taken, chosen: taken, at: 0 }, s.what);
      await page.keyboard.type('5');
      await page.keyboard.press('Tab');
      assert.equal(await waitForQuietWindow(page), 'quiet', s.what);
      assert.equal(await editorValue(page, 'line128'), '5.00', `${s.what}: the digit replaces ${typed}`);
    }
  }, { prepare: printDialogTakesKeyboard });
});
