// A value refused and typed again at once is kept whole: after the refusal is
// answered the keyboard is back in the refused box, its text chosen, once; a
// key typed after the answer is the person's and is never chosen away. An
// amount and a text, each at a person's speed and faster, each box left by
// Tab or another way; the box and the saved file hold the whole value. On a
// busy machine the program may take the answer only after the value has been
// typed again and the box left: the keyboard stays where the person took it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  withMainWindow, windowSizes, editorFrame, toT1, waitForLabel, editorValue, countMessages, waitForQuietWindow,
  modalShown, focused,
} from './launch.mjs';

// Each row: the form, the box, what is refused and why, what is typed again
// (at a person's speed, about eight keys a second, or faster), what the box
// then shows and the file holds, and how the box is left; `busy`: the program
// takes nothing from the answer until the box is left.
const long = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';
const tooLong = 'The text is longer than the 20 characters its box holds.';
const cases = [
  { form: 'T1', box: 'line128', refused: 'abc', message: 'Amount must be a number.', again: '45000', delay: 125,
    shows: '45,000.00', leave: 'Tab' },
  { form: 'T1', box: 'line156', refused: '12x', message: 'Amount must be a number.', again: '3150', delay: 10,
    shows: '3,150.00', leave: 'Enter', busy: true },
  { form: 'T1170', box: 'mutual_fund_name1', refused: long, message: tooLong, again: 'MAPLE LEAF FUND', delay: 125,
    shows: 'MAPLE LEAF FUND', leave: 'Tab' },
  { form: 'T1170', box: 'mutual_fund_name2', refused: long, message: tooLong, again: 'PINE RIDGE FUND', delay: 10,
    shows: 'PINE RIDGE FUND', leave: 'click', busy: true },
  { form: 'T1170', box: 'mutual_fund_name3', refused: long, message: tooLong, again: 'OAK FUND', delay: 0,
    shows: 'OAK FUND', leave: 'Enter' },
];

async function showForm(page, form) {
  if (await page.locator('.label-slot .kit-label').textContent() === form) return;
  if (await page.locator(`.navigation td:text-is("${form}")`).count()) await page.dblclick(`.navigation td:text-is("${form}")`);
  else await page.locator('.navigation .ctl-popUpButton[title="Add a form"] select').selectOption({ label: form });
  await waitForLabel(page, form);
}

// The text a saved field holds.
function savedField(file, name) {
  const m = file.match(new RegExp(`<field name="${name}"[^>]*>([^<]*)</field>`));
  return m ? m[1] : null;
}

// A program that can be made busy: while `hold()` lasts, what the window
// sends waits, and `release()` lets it go to the program in order.
function busyProgram() {
  const program = { held: null, server: null };
  program.hold = () => { program.held = []; };
  program.release = () => {
    const held = program.held;
    program.held = null;
    for (const m of held) program.server.send(m);
  };
  program.prepare = (context) => context.routeWebSocket(/\/socket/, (ws) => {
    const server = ws.connectToServer();
    program.server = server;
    ws.onMessage((m) => { if (program.held && program.server === server) program.held.push(m); else server.send(m); });
  });
  return program;
}

test('a value typed again at once after its refusal is kept whole', { timeout: 300000 }, async () => {
  const program = busyProgram();
  await withMainWindow(windowSizes[0], async (page, { home }) => {
    await toT1(page);
    const expected = {};
    for (const c of cases) {
      const { box, delay } = c;
      const what = `${c.form} ${box} at ${delay} ms a key`;
      await showForm(page, c.form);
      const input = editorFrame(page).locator(`input[name="${box}"]`);
      await input.focus();
      const shown = await countMessages(page);
      await page.keyboard.type(c.refused);
      await page.keyboard.press('Tab');
      await page.locator('#modal:not(.hidden) .modal-message').waitFor();
      assert.equal(await page.locator('.modal-message').textContent(), c.message, what);
      await page.waitForFunction(() => document.activeElement.closest('#modal:not(.hidden)'));
      // Answered, and typed again at once.
      if (c.busy) program.hold();
      await page.keyboard.press('Enter');
      await page.keyboard.press('Control+a');
      await page.keyboard.type(c.again, { delay });
      assert.equal(await editorValue(page, box), c.again, `${what}: the keys typed after the answer`);
      assert.equal((await focused(page)).name, box, what);
      if (c.leave === 'click') await editorFrame(page).locator('input[name="mutual_fund_number1"]').click();
      else await page.keyboard.press(c.leave);
      const left = await focused(page);
      assert.notEqual(left.name, box, what);
      if (c.busy) program.release();
      assert.equal(await waitForQuietWindow(page), 'quiet', `${what}: ${await page.locator('#modal').textContent()}`);
      assert.deepEqual(await focused(page), left, `${what}: the keyboard was taken back from where the person went`);
      assert.equal(await editorValue(page, box), c.shows, what);
      assert.deepEqual(await shown(), [c.message], `${what}: the refusal once, and nothing after`);
      expected[box] = c.shows;
    }
    // Saved: the file holds every value whole.
    await page.keyboard.press('Control+s');
    const name = page.locator('.modal-box .panel-name');
    await name.waitFor();
    await name.fill('retyped');
    await page.click('.modal-buttons button:text-is("Save")');
    await page.waitForSelector('#modal', { state: 'hidden' });
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(await modalShown(page), false);
    const file = readFileSync(join(home, 'retyped.X09'), 'utf8');
    for (const [box, value] of Object.entries(expected)) assert.equal(savedField(file, box), value, `${box} in the file`);
  }, { prepare: program.prepare });
});
