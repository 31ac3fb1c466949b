// Creating the filing file in a real browser: a reviewed return, Tax Return >
// Create Netfile, a name in the save panel, and the result sheet naming the
// person and the file, whose path the Copy Path button puts on the clipboard.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import {
  startApp, launchBrowser, tempFolder, editorFrame, enter, menu, openMainWindow, windowNamed, chooseProvince, waitForLabel,
  saveFilingFile,
} from './launch.mjs';

test('netfile: a reviewed return is written and the sheet shows who and where', { timeout: 180000 }, async () => {
  // The save panel starts in the home folder: a fresh one for the program.
  const home = tempFolder('qm-netfile-home-');
  const { child, address } = await startApp({ home });
  const { context, close } = await launchBrowser();
  try {
    const page = await openMainWindow(context, address);
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(address).origin });
    await editorFrame(page).locator('input[name="single"]').waitFor();
    await enter(page, 'first_name', 'Ann');
    await enter(page, 'last_name', 'Lee');
    await enter(page, 'single', 'X');
    await enter(page, 'DOB_year', '1970');
    await chooseProvince(page, 'ON');

    // Not reviewed yet: refused, no save panel.
    await menu(page, 'Tax Return', 'Create Netfile');
    await page.waitForSelector('.modal-message:has-text("You haven\'t reviewed your tax return after latest change.")');
    await page.click('.modal-buttons button:text("OK")');

    // The T1's foreign property question, which the filing file requires answered.
    await page.dblclick('.navigation td:text-is("T1")');
    await waitForLabel(page, 'T1');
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
    const { sheet, path } = await saveFilingFile(page, home, 'ann');
    await sheet.locator(`.kit-label:text-is("Ann Lee")`).waitFor();
    await sheet.locator(`.kit-label:text-is("${path}")`).waitFor();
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
