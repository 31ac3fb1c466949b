// What a person types lands in the return it was typed in, never in the one
// that takes its place. Ann's saved return is opened and an entry made in a
// box of each kind (the first name, the year of birth, the list of the
// province of residence and a tick on the identification form, an amount on
// the T1), the keyboard left in the box; then another return takes the
// window: Bob's file opened (the question about saving answered No by Ctrl+O,
// Yes from the menu), last year's file carried forward (the person to carry
// chosen in a message), a new return started by Ctrl+N. The window then shows the values of the return now open, the
// keyboard's next Tab enters nothing of the text typed before, and Save
// writes the files: Ann's holds the entry only after Yes, Bob's and the new
// one never. Answered Cancel, the box keeps its text and the keyboard.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  withMainWindow, windowSizes, editorFrame, editorValue, waitForQuietWindow, waitForLabel, waitForEditorValue,
  waitingModal, taxFile, menu, answerPanel, openTaxFile, caret,
} from './launch.mjs';

const ids = {
  ann: { first_name: 'Ann', last_name: 'Lee', single: 'X', DOB_year: '1970', dec31_province: 'ON', curr_province: 'NS' },
  bob: { first_name: 'Bob', last_name: 'Roy', single: 'X', DOB_year: '1971', dec31_province: 'ON', curr_province: 'PE' },
  lastYear: { first_name: 'Anne', last_name: 'Lee', single: 'X', DOB_year: '1969', dec31_province: 'ON', curr_province: 'AB' },
};
const files = {
  ann: taxFile([['ID', ids.ann], ['T1', { line128: '100.00' }]]),
  bob: taxFile([['ID', ids.bob], ['T1', { line128: '200.00' }]]),
  // A couple's: carrying forward asks whose return to carry, and the first is chosen.
  lastYear: taxFile([['ID', ids.lastYear]], [['ID', { first_name: 'Carl', last_name: 'Lee', married: 'X', DOB_year: '1968' }]]),
};

// Each kind of box: where it is, how an entry is made in it, what it then
// holds, and whether carrying forward writes it (from last year's file).
const editorBox = (page, name) => editorFrame(page).locator(`[name="${name}"]`);
async function typeInto(page, name, text) {
  await editorBox(page, name).click();
  await page.keyboard.press('Control+a');
  await page.keyboard.type(text);
}
const kinds = [
  { kind: 'text box', form: 'ID', name: 'first_name', typed: 'Zo', carried: 'Anne',
    enter: (page) => typeInto(page, 'first_name', 'Zo') },
  { kind: 'number box', form: 'ID', name: 'DOB_year', typed: '1985', carried: '1969',
    enter: (page) => typeInto(page, 'DOB_year', '1985') },
  { kind: 'amount box', form: 'T1', name: 'line128', typed: '77.00', carried: null,
    enter: (page) => typeInto(page, 'line128', '77') },
  { kind: 'selection list', form: 'ID', name: 'curr_province', typed: 'MB', carried: 'AB',
    async enter(page) {
      await editorBox(page, 'curr_province').focus();
      await editorBox(page, 'curr_province').selectOption('MB');
    } },
  { kind: 'tick box', form: 'ID', name: 'citizen_yes', typed: 'X', carried: null,
    enter: (page) => editorBox(page, 'citizen_yes').click() },
];

// The text a tax file holds for a field of copy 1 of a form of the first return ('' when none).
function fieldIn(path, form, name) {
  const xml = readFileSync(path, 'utf8');
  const block = xml.match(new RegExp(`<form name="${form}">(.*?)</form>`, 's'));
  const field = block && block[1].match(new RegExp(`<field name="${name}"[^>]*>([^<]*)</field>`));
  return field ? field[1] : '';
}
const original = (who, k) => (k.form === 'ID' ? ids[who][k.name] || '' : { ann: '100.00', bob: '200.00' }[who]);

async function answer(page, message, button) {
  const box = page.locator(waitingModal).filter({ has: page.locator('.modal-message', { hasText: message }) });
  await box.waitFor();
  await box.locator(`.modal-buttons button:text-is("${button}")`).click();
}
const question = 'Do you want to save the changes you made to';

async function showForm(page, form) {
  if (await page.locator('.label-slot .kit-label').textContent() === form) return;
  await page.dblclick(`.navigation td:text-is("${form}")`);
  await waitForLabel(page, form);
}

// Ann's saved return open and an entry made in the box of a kind, the keyboard left in it.
async function typeInAnn(page, home, k) {
  writeFileSync(join(home, 'ann.X09'), files.ann);
  await openTaxFile(page, join(home, 'ann.X09'));
  await waitForEditorValue(page, 'first_name', 'Ann');
  await showForm(page, k.form);
  await k.enter(page);
  assert.equal(await editorValue(page, k.name), k.form === 'T1' ? '77' : k.typed, k.kind);
}

// The commands that put another return in the window, each by another road.
const commands = [
  { how: 'Open answered No (Ctrl+O)', shows: 'bob', annHolds: 'original', async run(page, home) {
    await page.keyboard.press('Control+o');
    await answer(page, question, 'No');
    await answerPanel(page, join(home, 'bob.X09'));
  } },
  { how: 'Open answered Yes (the File menu)', shows: 'bob', annHolds: 'typed', async run(page, home) {
    await menu(page, 'File', 'Open...');
    await answer(page, question, 'Yes');
    await answerPanel(page, join(home, 'bob.X09'));
  } },
  { how: 'Carry Forward', shows: 'ann', annHolds: 'carried', async run(page, home) {
    await menu(page, 'File', 'Carry Forward...');
    await answerPanel(page, join(home, 'last.X08'));
    const whose = page.locator(waitingModal).filter({ has: page.locator('.modal-message', { hasText: 'Two taxpayers found' }) });
    await whose.locator('.modal-buttons button').first().click();
  } },
  { how: 'New answered No (Ctrl+N)', shows: 'new', annHolds: 'original', async run(page) {
    await page.keyboard.press('Control+n');
    await answer(page, question, 'No');
  } },
];

for (const command of commands) {
  test(`an entry in a box of each kind settles before ${command.how}`, { timeout: 600000 }, async () => {
    await withMainWindow(windowSizes[1], async (page, { home }) => {
      writeFileSync(join(home, 'bob.X09'), files.bob);
      writeFileSync(join(home, 'last.X08'), files.lastYear);
      for (const k of kinds) {
        const what = `${k.kind} ${k.name}, ${command.how}`;
        await typeInAnn(page, home, k);
        await command.run(page, home);
        assert.equal(await waitForQuietWindow(page), 'quiet', what);
        const annHolds = command.annHolds === 'original' ? original('ann', k)
          : command.annHolds === 'typed' || k.carried === null ? k.typed : k.carried;
        const expected = { bob: original('bob', k), ann: annHolds, new: '' }[command.shows];
        assert.match(await page.title(), new RegExp({ bob: 'bob', ann: 'ann', new: 'newtaxfile' }[command.shows] + '\\.X09'), what);

        // The window shows the return now open; leaving the box enters nothing
        // of before. (A new return shows its T1 once its identification is complete.)
        const shown = command.shows !== 'new' || k.form === 'ID';
        if (shown) {
          await showForm(page, k.form);
          assert.equal(await editorValue(page, k.name), expected, `${what}: shown`);
        }
        await page.keyboard.press('Tab');
        assert.equal(await waitForQuietWindow(page), 'quiet', what);
        if (command.shows !== 'new') {
          await showForm(page, k.form === 'ID' ? 'T1' : 'ID');
          await showForm(page, k.form);
          assert.equal(await editorValue(page, k.name), expected, `${what}: shown after Tab and another form`);
        }

        // Saved, the file of the return open holds its own value.
        const saved = join(home, command.shows === 'new' ? `new-${k.name}.X09` : `${command.shows}.X09`);
        await page.keyboard.press('Control+s');
        if (command.shows === 'new') await answerPanel(page, saved);
        assert.equal(await waitForQuietWindow(page), 'quiet', what);
        assert.equal(fieldIn(saved, k.form, k.name), expected, `${what}: saved`);
        if (command.shows !== 'ann') assert.equal(fieldIn(join(home, 'ann.X09'), k.form, k.name), annHolds, `${what}: ann.X09`);
        writeFileSync(join(home, 'bob.X09'), files.bob);
      }
    });
  });
}

test('Cancel leaves the box being typed in as it was', { timeout: 300000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home }) => {
    await typeInAnn(page, home, kinds[0]);
    for (const key of ['Control+o', 'Control+n']) {
      await page.keyboard.press(key);
      await answer(page, question, 'Cancel');
      assert.equal(await waitForQuietWindow(page), 'quiet', key);
      assert.match(await page.title(), /ann\.X09/, key);
      const at = await caret(page);
      assert.equal(at.name, 'first_name', key);
      assert.equal(at.text, 'Zo', key);
    }
    await page.keyboard.type('e');
    await page.keyboard.press('Tab');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    await page.keyboard.press('Control+s');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(fieldIn(join(home, 'ann.X09'), 'ID', 'first_name'), 'Zoe');
  });
});
