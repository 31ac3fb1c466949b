// An entry half typed is never lost nor changed under the person's hands.
// Cancel at the question about saving (Open, New, Quit), or Yes when the
// save is then not done, leaves the box being typed in as it was: its text
// as typed, not as the program writes it, the caret where it stood, nothing
// chosen, so the next keys go on the same number. A command that shows
// another form (Summary, a planner showing its form as it closes, a new
// return) leaves the keyboard in a box of that form, the box of the same
// name where it has one, the same box whether the command was chosen by the
// keys or by the mouse. Quick Jump and the review's jump take an entry half
// typed into the return it was typed in.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  withMainWindow, windowSizes, windowNamed, editorFrame, editorValue, tabTo, waitForQuietWindow, waitForLabel,
  menu, waitingModal, taxFile, plannerCouple, caret, openTaxFile, typeIntoLine128, interview, toT1, waitUntil,
} from './launch.mjs';

const question = 'Do you want to save the changes you made to';
const label = (page) => page.locator('.label-slot .kit-label').textContent();
// Types `text` into a box of a form (from the form list) in place of what it holds, leaving the keyboard in it.
async function typeIntoBox(page, form, name, text) {
  await showForm(page, form, form);
  await editorFrame(page).locator(`input[name="${name}"]`).click();
  await page.keyboard.press('Control+a');
  await page.keyboard.type(text);
}
async function showForm(page, row, form) {
  if (await label(page) === form) return;
  await page.dblclick(`.navigation td:text-is("${row}")`);
  await waitForLabel(page, form);
}
// The field's text in the first return of a tax file ('' when none).
function firstReturnField(path, form, name) {
  const xml = readFileSync(path, 'utf8');
  const first = xml.slice(0, xml.indexOf('</return>'));
  const block = first.match(new RegExp(`<form name="${form}">(.*?)</form>`, 's'));
  const field = block && block[1].match(new RegExp(`<field name="${name}"[^>]*>([^<]*)</field>`));
  return field ? field[1] : '';
}

// Each kind of box the program writes anew as it takes an entry: what is
// typed, where the caret is moved back to, what is typed there after Cancel
// and what the box then takes.
const boxes = [
  { kind: 'amount', row: 'T1', form: 'T1', name: 'line128', typed: '12', left: 1, next: '34', last: '1,342.00' },
  { kind: 'date', row: 'ID', form: 'ID', name: 'DOB_day', typed: '2', left: 0, next: '1', last: '12' },
  { kind: 'slip', row: 'T4 (1)', form: 'T4 (1)', name: 'box14', typed: '56', left: 1, next: '7', last: '576.00' },
];
// Each command that asks about saving first.
const commands = [
  { how: 'Open by Ctrl+O', run: (page) => page.keyboard.press('Control+o') },
  { how: 'New by Ctrl+N', run: (page) => page.keyboard.press('Control+n') },
  { how: 'Quit from the menu', run: (page) => menu(page, 'Quillmark', 'Quit Quillmark') },
];

test('Cancel at the question about saving leaves the box being typed in as it was', { timeout: 600000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home }) => {
    const path = join(home, 'saved.X09');
    writeFileSync(path, taxFile([['ID', { first_name: 'Ann', last_name: 'Lee', single: 'X', DOB_year: '1970', dec31_province: 'ON' }],
      ['T4', { box14: '100.00' }]]));
    await openTaxFile(page, path);
    await waitForLabel(page, 'ID');
    for (const b of boxes) {
      for (const c of commands) {
        const what = `${b.kind} box ${b.name}, ${c.how}`;
        await showForm(page, b.row, b.form);
        await editorFrame(page).locator(`input[name="${b.name}"]`).click();
        await page.keyboard.press('Control+a');
        await page.keyboard.type(b.typed);
        for (let i = b.typed.length; i > b.left; i--) await page.keyboard.press('ArrowLeft');
        await c.run(page);
        const asked = page.locator(waitingModal).filter({ has: page.locator('.modal-message', { hasText: question }) });
        await asked.waitFor();
        await asked.locator('.modal-buttons button:text-is("Cancel")').click();
        await page.waitForSelector('#modal', { state: 'hidden' });
        assert.equal(await waitForQuietWindow(page), 'quiet', what);
        assert.match(await page.title(), /saved\.X09/, what);
        assert.deepEqual(await caret(page), { name: b.name, text: b.typed, chosen: '', at: b.left }, what);
        await page.keyboard.type(b.next);
        await page.keyboard.press('Tab');
        assert.equal(await waitForQuietWindow(page), 'quiet', what);
        assert.equal(await editorValue(page, b.name), b.last, what);
      }
    }
    // The file takes what the boxes show.
    await page.keyboard.press('Control+s');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    for (const b of boxes) assert.equal(firstReturnField(path, b.form.split(' ')[0], b.name), b.last, b.kind);
  });
});

test('Yes at the question about saving, the save not done, leaves the box being typed in as it was', { timeout: 600000 }, async () => {
  await withMainWindow(windowSizes[1], async (page) => {
    // A return never saved: Yes asks where to save it, and Cancel there saves nothing.
    await toT1(page);
    const b = boxes[0];
    for (const c of commands) {
      const what = `${c.how}, Yes, the save panel cancelled`;
      await typeIntoLine128(page, b.typed);
      for (let i = b.typed.length; i > b.left; i--) await page.keyboard.press('ArrowLeft');
      await c.run(page);
      const asked = page.locator(waitingModal).filter({ has: page.locator('.modal-message', { hasText: question }) });
      await asked.waitFor();
      await asked.locator('.modal-buttons button:text-is("Yes")').click();
      const panel = page.locator(waitingModal).filter({ has: page.locator('.panel-name') });
      await panel.waitFor();
      await panel.locator('.modal-buttons button:text-is("Cancel")').click();
      await page.waitForSelector('#modal', { state: 'hidden' });
      assert.equal(await waitForQuietWindow(page), 'quiet', what);
      assert.match(await page.title(), /newtaxfile/, what);
      assert.deepEqual(await caret(page), { name: b.name, text: b.typed, chosen: '', at: b.left }, what);
      await page.keyboard.type(b.next);
      await page.keyboard.press('Tab');
      assert.equal(await waitForQuietWindow(page), 'quiet', what);
      assert.equal(await editorValue(page, b.name), b.last, what);
    }
  });
});

// Chooses a command of a menu: with the mouse, or with the keys from the box
// being typed in (Shift+Tab to the menu's title, Enter, Down to the command, Enter).
async function choose(page, name, item, by) {
  if (by === 'mouse') return menu(page, name, item);
  await tabTo(page, (at) => at.frame === 'shell' && at.tag === 'BUTTON' && at.text === name, { back: true });
  await page.keyboard.press('Enter');
  await page.locator(`.menu.open[data-menu="${name}"]`).waitFor();
  const at = () => page.evaluate(() => (document.querySelector('.menu.open .menu-items button.active') || {}).textContent);
  for (let i = 0; i < 12 && await at() !== item; i++) await page.keyboard.press('ArrowDown');
  assert.equal(await at(), item);
  await page.keyboard.press('Enter');
}
// Marks the editor's page, so that a wait tells the page a command shows from it
// (New shows the identification anew where it was shown: its label stays).
const markEditorPage = (page) => page.evaluate(() => {
  document.querySelector('.editor-page iframe').contentDocument.documentElement.dataset.qmLeft = '1';
});
// Waits until the editor shows a page other than the one marked and the keyboard has landed in a box of it.
const landedInNewPage = (page, what) => waitUntil(page, `${what}: the keyboard in a box of the page shown`, () => {
  const f = document.querySelector('.editor-page iframe');
  const d = f && f.contentDocument;
  const fresh = !!(d && d.documentElement && !d.documentElement.dataset.qmLeft);
  const box = d && document.activeElement === f ? d.activeElement : null;
  return { ok: fresh && !!box && !!box.name, seen: { fresh, at: box ? box.name || box.tagName : (document.activeElement || {}).tagName } };
});
// Each command, and the box it leaves the keyboard in when the page it
// shows has one of the name of the box typed in (`same`).
const showing = [
  { item: 'Summary', form: 'SUM' },
  { item: 'RRSP Planner...', form: 'S7', sheet: 'RRSP Planner' },
  { item: 'Pension Splitter...', form: 'T1032', sheet: 'Pension Splitter' },
  // A new return shows its identification, where the person was typing:
  // after the question about saving, and with no question (nothing changed).
  { menu: 'File', item: 'New', form: 'ID', from: 'city', text: 'Ottawa', answer: 'No', same: true },
  { menu: 'File', item: 'New', form: 'ID', from: 'city', text: '', same: true },
];

test('a command that shows another form leaves the keyboard in the same box of it by keys and by mouse', { timeout: 600000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home }) => {
    const path = join(home, 'couple.X09');
    writeFileSync(path, plannerCouple);
    await openTaxFile(page, path);
    for (const s of showing) {
      const landed = {};
      for (const by of ['mouse', 'keys']) {
        const what = `${s.item} by ${by}`;
        if (s.from) await typeIntoBox(page, 'ID', s.from, s.text);
        else await typeIntoLine128(page, '12');
        await markEditorPage(page);
        await choose(page, s.menu || 'Tax Return', s.item, by);
        if (s.answer) {
          const asked = page.locator(waitingModal).filter({ has: page.locator('.modal-message', { hasText: question }) });
          await asked.waitFor();
          await asked.locator(`.modal-buttons button:text-is("${s.answer}")`).click();
        }
        if (s.sheet) {
          const sheet = windowNamed(page, s.sheet);
          await sheet.locator('svg text').first().waitFor({ timeout: 90000 });
          assert.equal(await waitForQuietWindow(page), 'quiet', what);
          await sheet.locator('button:text-is("Close")').click();
          await sheet.waitFor({ state: 'hidden' });
        }
        await waitForLabel(page, s.form);
        await landedInNewPage(page, what);
        assert.equal(await waitForQuietWindow(page), 'quiet', what);
        const at = await caret(page);
        assert.ok(at.name, `${what}: the keyboard is in no box (${at.at})`);
        landed[by] = at.name;
        // The next key lands in that box.
        await page.keyboard.type('9');
        assert.equal((await caret(page)).text.includes('9'), true, `${what}: the key landed`);
        await page.keyboard.press('Backspace');
        assert.equal(await waitForQuietWindow(page), 'quiet', what);
      }
      assert.equal(landed.keys, landed.mouse, s.item);
      if (s.same) assert.equal(landed.keys, s.from, `${s.item}: the box of the same name`);
    }
  });
});

test('Quick Jump and the review\'s jump take an entry half typed into its return', { timeout: 300000 }, async () => {
  await withMainWindow(windowSizes[0], async (page, { home }) => {
    const path = join(home, 'couple.X09');
    writeFileSync(path, plannerCouple);
    await openTaxFile(page, path);
    // Quick Jump: a page of the interview chosen while an amount is being typed.
    await interview(page).locator('img[title="QUICK JUMP"]').click();
    const jump = page.locator('.quickjump');
    await jump.locator('td:has-text("Identification")').first().waitFor();
    await typeIntoLine128(page, '1234');
    await jump.locator('td:has-text("Identification")').first().click();
    await waitForLabel(page, 'ID');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    await page.keyboard.press('Control+s');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(firstReturnField(path, 'T1', 'line128'), '1,234.00', 'Quick Jump');

    // The review: an item opened while an amount is being typed in the form.
    await page.keyboard.press('Control+r');
    const review = windowNamed(page, 'Review');
    const items = review.locator('.ctl-tableView tr:has(td)');
    await items.first().waitFor({ timeout: 90000 });
    await typeIntoLine128(page, '4321');
    const item = items.filter({ hasText: 'line 6033 of ON479' });
    await item.dblclick();
    await waitForLabel(page, 'ON479');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    await page.keyboard.press('Control+s');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(firstReturnField(path, 'T1', 'line128'), '4,321.00', 'the review\'s jump');
  });
});
