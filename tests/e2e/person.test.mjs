// The window as a person uses it with files and identification numbers: a
// SIN and postal code typed as people write them, a path typed into the open
// and carry-forward panels (a file elsewhere, a folder, a name that does not
// exist, a file of the wrong year), the last of 1,000 slips reached from the
// navigation list, and a failed open that leaves every part of the window
// showing the return as it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  startApp, launchBrowser, tempFolder, editorFrame, editorValue, enter, menu, openMainWindow, windowSizes, waitForLabel,
  waitForEditorValue, waitForQuietWindow,
} from './launch.mjs';

const panelName = (page) => page.locator('.modal-box .panel-name');
const panelFolder = (page) => page.locator('.modal-box .panel-folder');
const selector = (page) => page.locator('.navigation .ctl-popUpButton[title="Return"] select');
const status = (page) => page.locator('.status .kit-label').first();

// A return with `copies` T4 slips, each with its own box 14.
function manySlips(copies) {
  let xml = '<?xml version="1.0" encoding="UTF-8"?>\n<file decimalSep="." groupSep=","><return><interviewFlag/><interviewPage/>' +
    '<form name="ID"><formData index="1"><field name="first_name" type="0">Anne</field><field name="last_name" type="0">Roy</field>' +
    '<field name="single" type="0">X</field><field name="DOB_year" type="0">1970</field>' +
    '<field name="dec31_province" type="0">ON</field></formData></form><form name="T4">';
  for (let k = 1; k <= copies; k++) xml += `<formData index="${k}"><field name="box14" type="0">${k}.00</field></formData>`;
  return xml + '</form></return></file>\n';
}

async function answer(page, button) {
  await page.click(`.modal-buttons button:text-is("${button}")`);
}

// File > Open..., past the question about unsaved changes.
async function openPanel(page) {
  await menu(page, 'File', 'Open...');
  await page.waitForSelector('.modal-message:has-text("Do you want to save the changes"), .modal-box .panel-name');
  if (await page.locator('.modal-message:has-text("Do you want to save the changes")').count()) await answer(page, 'No');
  await panelName(page).waitFor();
}

for (const size of windowSizes) {
  test(`identification numbers, typed paths, 1,000 slips and a failed open at ${size.width}x${size.height}`, { timeout: 240000 }, async () => {
    const home = tempFolder('qm-person-');
    const elsewhere = join(home, 'returns', '2009');
    mkdirSync(elsewhere, { recursive: true });
    const many = join(elsewhere, 'many.X09');
    writeFileSync(many, manySlips(1000));
    const lastYear = join(elsewhere, 'anne2008.X08');
    writeFileSync(lastYear, '<?xml version="1.0" encoding="UTF-8"?>\n<file decimalSep="." groupSep=","><return>' +
      '<form name="ID"><formData index="1"><field name="first_name" type="0">Anne</field>' +
      '<field name="last_name" type="0">Roy</field></formData></form></return></file>\n');
    const damaged = join(home, 'damaged.X09');
    writeFileSync(damaged, '<file><return>');
    const { child, address } = await startApp({ home });
    const { context, close } = await launchBrowser();
    try {
      const page = await openMainWindow(context, address, size);
      const id = editorFrame(page);
      await id.locator('input[name="SIN"]').waitFor();

      // Numbers as people write them are taken and shown in their usual form.
      for (const [name, typed, shown] of [
        ['SIN', '046 454 286', '046-454-286'],
        ['spouse_SIN', '130-692-544', '130-692-544'],
        ['postal_code', 'm5v 2t6', 'M5V2T6'],
      ]) {
        await enter(page, name, typed);
        await waitForEditorValue(page, name, shown);
        assert.equal(await page.locator('#modal:not(.hidden)').count(), 0, `${typed} refused`);
      }
      // What is really wrong is still refused with its own message.
      await enter(page, 'postal_code', 'M5V 2T');
      await page.waitForSelector('.modal-message:text-is("Postal Code must be six characters (letter, digit, letter, digit, letter, digit).")');
      await answer(page, 'OK');
      await enter(page, 'postal_code', 'M5V 2T6');
      await waitForEditorValue(page, 'postal_code', 'M5V2T6');
      await page.screenshot({ path: join(home, `ids-${size.width}.png`) });

      // The open panel: a missing name says so, a folder is entered, a full path opens that file.
      await openPanel(page);
      assert.equal(await panelFolder(page).textContent(), home);
      await panelName(page).fill('nothing-here.X09');
      await answer(page, 'Open');
      await page.waitForSelector(`.modal-box .panel-note:text-is("The file “nothing-here.X09” does not exist in “${home}”.")`);
      await panelName(page).fill(join(home, 'nowhere', 'x.X09'));
      await answer(page, 'Open');
      await page.waitForSelector(`.modal-box .panel-note:text-is("The folder “${join(home, 'nowhere')}” does not exist.")`);
      assert.equal(await panelFolder(page).textContent(), home);
      await page.screenshot({ path: join(home, `panel-note-${size.width}.png`) });
      await panelName(page).fill('returns');
      await answer(page, 'Open');
      await page.waitForFunction((f) => document.querySelector('.modal-box .panel-folder').textContent === f, join(home, 'returns'));
      await panelName(page).fill(many);
      await page.screenshot({ path: join(home, `panel-${size.width}.png`) });
      await answer(page, 'Open');
      await page.waitForSelector('#modal.hidden', { state: 'attached' });

      // Every one of the 1,000 slips has its row; the last opens from the list.
      const last = page.locator('.navigation td:text-is("T4 (1000)")');
      await last.waitFor({ state: 'attached', timeout: 60000 });
      await last.scrollIntoViewIfNeeded();
      await last.dblclick();
      await waitForLabel(page, 'T4 (1000)');
      await waitForEditorValue(page, 'box14', '1,000.00');
      await page.waitForSelector('.navigation tr.selected td:text-is("T4 (1000)")');
      await page.screenshot({ path: join(home, `copies-${size.width}.png`) });
      assert.equal(await selector(page).evaluate((s) => s.options[s.selectedIndex].text), 'Anne Roy');

      // A file that cannot be read: the window shows the return as it was.
      await openPanel(page);
      await panelName(page).fill(damaged);
      await answer(page, 'Open');
      await page.waitForSelector('.modal-message:has-text("Failed to parse")');
      await answer(page, 'OK');
      await page.waitForSelector('#modal.hidden', { state: 'attached' });
      assert.equal(await waitForQuietWindow(page), 'quiet');
      assert.equal(await selector(page).evaluate((s) => s.options[s.selectedIndex].text), 'Anne Roy');
      assert.equal(await page.locator('.navigation td:text-matches("^T4")').count(), 1000);
      assert.equal(await page.locator('.navigation tr.selected td').textContent(), 'T4 (1000)');
      assert.equal((await status(page).textContent()).trim(), '');
      assert.equal(await editorValue(page, 'box14'), '1,000.00');
      await page.screenshot({ path: join(home, `failed-open-${size.width}.png`) });
      await page.locator('.navigation td:text-is("ID")').dblclick();
      await waitForLabel(page, 'ID');

      // The carry-forward panel: this year's file is no file of last year; last year's, typed in full, is carried.
      await menu(page, 'File', 'Carry Forward...');
      await panelName(page).waitFor();
      await panelName(page).fill(many);
      await answer(page, 'Open');
      await page.waitForSelector('.modal-box .panel-note:has-text("is not a .X08 file")');
      await panelName(page).fill(lastYear);
      await answer(page, 'Open');
      await page.waitForSelector('#modal.hidden', { state: 'attached' });
      await waitForEditorValue(page, 'first_name', 'Anne');
      assert.equal(await selector(page).evaluate((s) => s.options[s.selectedIndex].text), 'Anne Roy');
    } finally {
      await close();
      child.kill();
      if (!process.env.QUILLMARK_KEEP) rmSync(home, { recursive: true, force: true });
    }
  });
}
