// Creating the filing file in a real browser: a reviewed return, Tax Return >
// Create Netfile, a name in the save panel, and the result sheet naming the
// person and the file, whose path the Copy Path button puts on the clipboard.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startProgram, launchBrowser, appPath, editorFrame, enter, menu, openMainWindow } from './launch.mjs';

const windowNamed = (page, name) =>
  page.locator('.window').filter({ has: page.locator(`.window-name:text-is("${name}")`) });

test('netfile: a reviewed return is written and the sheet shows who and where', { timeout: 180000 }, async () => {
  assert.ok(existsSync(appPath), `${appPath} not built (set QUILLMARK_BUILD)`);
  // The save panel starts in the home folder: a fresh one for the program.
  const home = mkdtempSync(join(tmpdir(), 'qm-netfile-home-'));
  const savedHome = process.env.HOME;
  process.env.HOME = home;
  let started;
  try {
    started = await startProgram(appPath, ['--no-browser']);
  } finally {
    process.env.HOME = savedHome;
  }
  const { child, address } = started;
  const { context, close } = await launchBrowser();
  try {
    const page = await openMainWindow(context, address);
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(address).origin });
    await editorFrame(page).locator('input[name="single"]').waitFor();
    await enter(page, 'first_name', 'Ann');
    await enter(page, 'last_name', 'Lee');
    await enter(page, 'single', 'X');
    await enter(page, 'DOB_year', '1970');
    await editorFrame(page).locator('select[name="dec31_province"]').selectOption('ON');
    await page.waitForFunction(() => /ID-ON\.htm/.test(document.querySelector('.editor-page iframe').contentWindow.location.href));

    // Not reviewed yet: refused, no save panel.
    await menu(page, 'Tax Return', 'Create Netfile');
    await page.waitForSelector('.modal-message:has-text("You haven\'t reviewed your tax return after latest change.")');
    await page.click('.modal-buttons button:text("OK")');

    // The T1's foreign property question, which the filing file requires answered.
    await page.dblclick('.navigation td:text-is("T1")');
    await page.waitForSelector('.label-slot .kit-label:text-is("T1")');
    await editorFrame(page).locator('input[name="foreign_property_no"]').waitFor();
    await enter(page, 'foreign_property_no', 'X');

    // The review's one error (no income) is confirmed on its field, then Done.
    const review = windowNamed(page, 'Review');
    await menu(page, 'Tax Return', 'Review Tax Return');
    await review.locator('.kit-label:has-text("Error:  1      Review:  0")').waitFor();
    await review.locator('.ctl-tableView tr:has(td)').nth(0).locator('td').nth(2).dblclick();
    await editorFrame(page).locator('input[name="noIncome"]').waitFor();
    await enter(page, 'noIncome', 'X');
    await menu(page, 'Tax Return', 'Review Tax Return');
    await review.locator('.kit-label:has-text("Error:  0      Review:  0")').waitFor();
    await review.locator('button:text-is("Done")').click();
    await review.waitFor({ state: 'hidden' });

    // The save panel asks for the name, which takes the file type; the file
    // is written and the sheet shown.
    await menu(page, 'Tax Return', 'Create Netfile');
    const name = page.locator('.modal-box .panel-name');
    await name.waitFor();
    await name.fill('ann');
    await page.click('.modal-buttons button:text-is("Save")');
    const sheet = windowNamed(page, 'Netfile');
    await sheet.waitFor({ state: 'visible' });
    const path = join(home, 'ann.TAX');
    await sheet.locator(`.kit-label:text-is("Ann Lee")`).waitFor();
    await sheet.locator(`.kit-label:text-is("${path}")`).waitFor();
    assert.match(readFileSync(path, 'latin1'), /^SE\*.*!$/);
    // The window behind the sheet takes no clicks while it is shown.
    assert.ok(await page.locator('#sheet-backdrop').isVisible());

    await sheet.locator('button:text-is("Copy Path")').click();
    await page.waitForFunction((p) => navigator.clipboard.readText().then((t) => t === p), path);
    assert.ok(await sheet.isVisible());
    await sheet.locator('button:text-is("OK")').click();
    await sheet.waitFor({ state: 'hidden' });
    assert.ok(!(await page.locator('#sheet-backdrop').isVisible()));
  } finally {
    await close();
    child.kill();
    rmSync(home, { recursive: true, force: true });
  }
});
