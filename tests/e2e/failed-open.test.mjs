// A file that fails to read leaves the return as it was. A saved return is
// opened and a city typed into it; then File > Open..., its question about the
// unsaved change answered No, is given a tax file cut in half and one whose T1
// holds a field the form does not have, and Carry Forward... last year's file
// cut in half: after each message the return still holds the city and the
// name, and Quit still asks about the unsaved change.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  startApp, launchBrowser, tempFolder, openMainWindow, menu, enter, taxFile, answerPanel, waitingModal, waitForLabel,
  waitForEditorValue, waitForQuietWindow, editorValue, exited,
} from './launch.mjs';

const saved = taxFile([['ID', { first_name: 'Ann', last_name: 'Lee', single: 'X', DOB_year: '1970', dec31_province: 'ON' }],
  ['T1', { line101: '30,000.00' }]]);
const cut = saved.slice(0, Math.floor(saved.length / 2));
const strayField = saved.replace('<field name="line101"', '<field name="line999" type="0">5.00</field><field name="line101"');

const selector = (page) => page.locator('.navigation .ctl-popUpButton[title="Return"] select');

// Answers the message shown (the one not answered yet) with its button.
async function answer(page, message, button) {
  const box = page.locator(waitingModal).filter({ has: page.locator('.modal-message', { hasText: message }) });
  await box.waitFor();
  await box.locator(`.modal-buttons button:text-is("${button}")`).click();
}

// The return as the window shows it, with the city typed and unsaved.
async function expectAsItWas(page, what) {
  assert.equal(await waitForQuietWindow(page), 'quiet', what);
  await waitForLabel(page, 'ID');
  assert.equal(await editorValue(page, 'city'), 'Ottawa', what);
  assert.equal(await editorValue(page, 'first_name'), 'Ann', what);
  assert.equal(await editorValue(page, 'last_name'), 'Lee', what);
  assert.equal(await selector(page).evaluate((s) => s.options[s.selectedIndex].text), 'Ann Lee', what);
  assert.match(await page.title(), /ann\.X09/, what);
}

test('a file that fails to read, after No at Open or carried forward, leaves the return and Quit asks', { timeout: 240000 }, async () => {
  const home = tempFolder('qm-failed-open-');
  const files = { ann: join(home, 'ann.X09'), cut: join(home, 'cut.X09'), stray: join(home, 'stray.X09'), lastYear: join(home, 'cut.X08') };
  writeFileSync(files.ann, saved);
  writeFileSync(files.cut, cut);
  writeFileSync(files.stray, strayField);
  writeFileSync(files.lastYear, cut);
  const { child, address } = await startApp({ home });
  const { context, close } = await launchBrowser();
  try {
    const page = await openMainWindow(context, address);
    await menu(page, 'File', 'Open...');
    await answerPanel(page, files.ann);
    await waitForEditorValue(page, 'first_name', 'Ann');
    await enter(page, 'city', 'Ottawa');
    assert.equal(await waitForQuietWindow(page), 'quiet');

    for (const [path, refusal] of [[files.cut, 'Failed to parse'], [files.stray, 'has no field "line999"']]) {
      await menu(page, 'File', 'Open...');
      await answer(page, 'Do you want to save the changes', 'No');
      await answerPanel(page, path);
      await answer(page, refusal, 'OK');
      await expectAsItWas(page, path);
    }

    await menu(page, 'File', 'Carry Forward...');
    await answerPanel(page, files.lastYear);
    await answer(page, 'Error: unable to parse file', 'OK');
    await expectAsItWas(page, 'carry forward');

    // Quit asks about the change still unsaved; No ends the program.
    await menu(page, 'Quillmark', 'Quit Quillmark');
    await answer(page, 'Do you want to save the changes you made to ', 'No');
    await page.waitForSelector('.quit');
    assert.equal(await exited(child), 0);
  } finally {
    await close();
    child.kill();
    if (!process.env.QUILLMARK_KEEP) rmSync(home, { recursive: true, force: true });
  }
});
