// The main window as a person uses it: boxes that hold what their paper box
// holds and align like it, calculated boxes that take no typing, Enter that
// keeps an entry, a refused entry that holds the other boxes, the menus' keys
// and Escape, Save As that asks before replacing a file, a form without a
// page, and the help pages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import {
  startApp, launchBrowser, tempFolder, appPath, editorFrame, editorValue, editorFocus, enter, menu, openMainWindow, toT1,
  windowSizes, waitForQuietWindow,
} from './launch.mjs';

const box = (page, name) => editorFrame(page).locator(`[name="${name}"]`);
const sheet = (page, title) => page.locator('.window:not(.hidden)').filter({ has: page.locator(`.window-name:text-is("${title}")`) });
const helpHeading = (page) => page.evaluate(() => {
  const f = [...document.querySelectorAll('.window:not(.hidden) iframe')][0];
  const h = f && f.contentDocument && f.contentDocument.querySelector('h1');
  return h ? h.textContent : null;
});

function style(page, name) {
  return page.evaluate((n) => {
    const f = document.querySelector('.editor-page iframe');
    const i = f.contentDocument.querySelector(`[name="${n}"]`);
    const s = f.contentWindow.getComputedStyle(i);
    return { align: s.textAlign, background: s.backgroundColor, readOnly: i.readOnly, tabIndex: i.tabIndex };
  }, name);
}

test('the main window as a person uses it', { timeout: 240000 }, async () => {
  const work = tempFolder('qm-window-');
  // The save panel opens in the home folder; a return is already there.
  const existing = join(work, 'smith.X09');
  writeFileSync(existing, 'an older return');
  const { child, address } = await startApp({ home: work });
  const { context, close } = await launchBrowser();
  try {
    const page = await openMainWindow(context, address, windowSizes[1]);

    // Text boxes: left-aligned, and no more than the paper box holds: a longer
    // text is refused with a word and stays in the box to be corrected, never cut.
    await box(page, 'first_name').waitFor();
    assert.equal((await style(page, 'first_name')).align, 'left');
    await box(page, 'first_name').fill('A'.repeat(10000));
    await box(page, 'first_name').press('Tab');
    await page.waitForSelector('#modal:not(.hidden) .modal-message');
    assert.equal(await page.locator('.modal-message').textContent(), 'The text is longer than the 24 characters its box holds.');
    await page.click('.modal-buttons button:text-is("OK")');
    await page.waitForSelector('#modal', { state: 'hidden' });
    assert.equal((await editorValue(page, 'first_name')).length, 10000);
    await box(page, 'first_name').fill('A'.repeat(24));
    await box(page, 'first_name').press('Tab');
    await page.waitForFunction(() => document.querySelector('.editor-page iframe').contentDocument
      .querySelector('[name="first_name"]').value.length === 24);
    assert.equal(await waitForQuietWindow(page), 'quiet', 'a name that fits is taken with no message');

    await toT1(page);

    // Amounts right; a calculated box looks read-only, Tab passes it and typing changes nothing.
    const entry = await style(page, 'line128');
    const calculated = await style(page, 'line150');
    assert.equal(entry.align, 'right');
    assert.ok(calculated.readOnly && calculated.tabIndex === -1, 'line 150 takes typing');
    assert.notEqual(calculated.background, entry.background);
    const total = await editorValue(page, 'line150');
    await box(page, 'line150').click();
    await page.keyboard.type('999');
    assert.equal(await editorValue(page, 'line150'), total);

    // Enter keeps the entry as leaving the box does, and goes on to the next
    // box one can type in (past the calculated ones).
    await box(page, 'line128').fill('1000');
    await box(page, 'line128').press('Enter');
    await page.waitForFunction(() => {
      const i = document.querySelector('.editor-page iframe').contentDocument.querySelector('[name="line150"]');
      return /1,?000/.test(i.value);
    });
    const next = await editorFocus(page);
    assert.ok(next && next !== 'line128', `focus on ${next}`);
    assert.equal((await style(page, next)).readOnly, false);

    // A refused amount holds the other boxes: a tick made meanwhile does not
    // show as entered, and the focus goes back to the refused box.
    await box(page, 'line128').fill('12abc');
    await box(page, 'line128').press('Enter');
    await page.waitForSelector('.modal-message');
    await page.click('.modal-buttons button:text("OK")');
    await page.waitForFunction(() => !document.querySelector('#modal:not(.hidden)') &&
      document.querySelector('.editor-page iframe').contentDocument.activeElement.name === 'line128');
    await box(page, 'foreign_property_no').click();
    await page.click('.modal-buttons button:text("OK")');  // the refused box, left again
    await page.waitForFunction(() => {
      const d = document.querySelector('.editor-page iframe').contentDocument;
      return d.querySelector('[name="foreign_property_no"]').value === '' && d.activeElement.name === 'line128';
    });
    await enter(page, 'line128', '500');
    await box(page, 'foreign_property_no').click();
    await page.waitForFunction(() => document.querySelector('.editor-page iframe').contentDocument
      .querySelector('[name="foreign_property_no"]').value === 'X');

    // A form without a page, while one is left: one message naming it, and the editor stays on the T1.
    // (The message itself is checked headless; every form may have its page.)
    const addForm = page.locator('.navigation .ctl-popUpButton[title="Add a form"] select');
    const forms = await addForm.evaluate((s) => [...s.options].slice(1).map((o) => o.textContent));
    const pageless = forms.find((f) => f && !readdirSync(join(dirname(appPath), 'config', 'Forms'))
      .some((h) => h === `${f}.htm` || h.startsWith(`${f}-`)));
    if (pageless) {
      await addForm.selectOption({ label: pageless });
      const message = await page.locator('.modal-message').textContent();
      assert.ok(message.includes(pageless));
      assert.doesNotMatch(message, /\//);
      await page.click('.modal-buttons button:text("OK")');
      await page.waitForSelector('.label-slot .kit-label:text-is("T1")');
      assert.doesNotMatch(await page.locator('.statusbar .status').textContent(), /Loading/);
      assert.match(await page.evaluate(() => document.querySelector('.editor-page iframe').contentWindow.location.href), /T1\.htm/);
    }

    // Keys: a menu and a sheet close with Escape; Ctrl+F and Ctrl+P open theirs.
    await page.click('.menu[data-menu="File"] > button');
    await page.waitForSelector('.menu.open');
    await page.keyboard.press('Escape');
    await page.waitForSelector('.menu.open', { state: 'detached' });
    await box(page, 'line101').click();
    await page.keyboard.press('Control+f');
    await sheet(page, 'Search Forms').waitFor();
    await page.keyboard.press('Escape');
    await sheet(page, 'Search Forms').waitFor({ state: 'detached' });
    await box(page, 'line101').click();
    await page.keyboard.press('Control+p');
    await page.waitForSelector('.window:not(.hidden) button:text-is("Print"):enabled');
    await page.keyboard.press('Escape');
    await sheet(page, 'Print').waitFor({ state: 'detached' });

    // Save (Ctrl+S) of a new return is Save As: the name box has the focus;
    // an existing file is replaced only after the question, Cancel goes back.
    await box(page, 'line101').click();
    await page.keyboard.press('Control+s');
    await page.waitForSelector('.panel-name');
    assert.ok(await page.evaluate(() => document.activeElement.classList.contains('panel-name')));
    await page.keyboard.press('Control+a');
    await page.keyboard.type('smith.X09');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.modal-title:text-is("\u201csmith.X09\u201d already exists. Do you want to replace it?")');
    assert.match(await page.locator('.modal-message').textContent(), /Replacing it will overwrite its current contents\./);
    await page.keyboard.press('Escape');
    await page.waitForSelector('.panel-name');
    assert.equal(readFileSync(existing, 'utf8'), 'an older return');
    await page.click('.modal-buttons button:text("Save")');
    await page.click('.modal-buttons button:text("Replace")');
    await page.waitForFunction(() => /smith\.X09/.test(document.title));
    assert.match(readFileSync(existing, 'utf8'), /<file/);

    // Help: the questions page, and the help of the line double-clicked.
    await menu(page, 'Help', 'Frequently Asked Questions');
    await page.waitForFunction(() => {
      const f = [...document.querySelectorAll('.window:not(.hidden) iframe')][0];
      return f && f.contentDocument && f.contentDocument.querySelector('h1');
    });
    assert.equal(await helpHeading(page), 'Frequently asked questions');
    await page.keyboard.press('Escape');
    await page.waitForSelector('.window:not(.hidden)', { state: 'detached' });
    await box(page, 'line101').dblclick();
    await page.waitForSelector('.tools button:text-is("Field Help"):enabled');
    // The calculation sources, when shown, are a sheet over the window: closed
    // once the program has shown them.
    assert.equal(await waitForQuietWindow(page), 'quiet');
    await page.keyboard.press('Escape');
    await page.click('.tools button:text-is("Field Help")');
    await page.waitForFunction(() => {
      const f = [...document.querySelectorAll('.window:not(.hidden) iframe')][0];
      const h = f && f.contentDocument && f.contentDocument.querySelector('h1');
      return h && /Employment income/.test(h.textContent);
    });
  } finally {
    await close();
    if (child.exitCode === null) child.kill();
    rmSync(work, { recursive: true, force: true });
  }
});
