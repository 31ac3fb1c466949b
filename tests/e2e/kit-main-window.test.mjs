// The kit in a real browser: the main window appears, a form page's field
// reaches C++ through the bridge, the next form page is shown in the frame's
// document when it can be, a menu command shows a modal alert whose
// answer comes back, a wait for the window to be quiet is answered after a
// command that sent more batches than the program keeps, requests without the
// token are refused, and Quit ends the program.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { startProgram, launchBrowser, exited, waitForQuietWindow } from './launch.mjs';

const uiTests = process.env.QUILLMARK_UI_TESTS || 'build/ui_tests';

test('kit main window: page bridge, alert, token check and quit', { timeout: 90000 }, async () => {
  assert.ok(existsSync(uiTests), `${uiTests} not built (set QUILLMARK_UI_TESTS)`);
  const { child, address } = await startProgram(uiTests,
    ['--gtest_also_run_disabled_tests', '--gtest_filter=DISABLED_KitDemo.Serve']);
  const { context, close } = await launchBrowser();
  try {
    const url = new URL(address);
    // Without the token, or from another Host, nothing is served.
    assert.equal((await fetch(url.origin + '/')).status, 403);
    assert.equal((await fetch(url.origin + '/0000/')).status, 403);

    const page = await context.newPage();
    await page.goto(address);
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await page.title(), 'newtaxfile.X09');
    await page.waitForSelector('.navigation td:text("T4")');
    await page.waitForSelector('.segmented button.selected:text("Page1")');

    // The form page in the editor's frame, with the program's changes applied.
    const frame = page.frameLocator('.editor-page iframe');
    await assert.doesNotReject(frame.locator('h3:text("Identification")').waitFor());
    const last = frame.locator('input[name="lastName"]');
    await last.waitFor();
    await page.waitForFunction(() => {
      const f = document.querySelector('.editor-page iframe');
      const i = f && f.contentDocument && f.contentDocument.querySelector('input[name="lastName"]');
      return i && i.value === 'Tremblay' && /width:\s*127px/.test(i.getAttribute('style') || '');
    });

    // Typing and leaving a field calls EditForward.eventBlur with the page's value.
    await frame.locator('input[name="firstName"]').fill('Marie');
    await last.click();
    await page.waitForSelector('.status .kit-label:text("firstName=Marie")');

    // The next page of the same kind takes the place of the shown one in the
    // frame's document, with the program's changes, and its boxes reach C++;
    // a page with other scripts is loaded as a document of its own.
    const mark = () => page.evaluate(() => document.querySelector('.editor-page iframe').contentWindow.kitMark);
    await page.evaluate(() => { document.querySelector('.editor-page iframe').contentWindow.kitMark = 'first document'; });
    await page.dblclick('.navigation td:text("T1")');
    await frame.locator('h3:text("Total income")').waitFor();
    await page.waitForFunction(() => {
      const i = document.querySelector('.editor-page iframe').contentDocument.querySelector('input[name="lastName"]');
      return i && i.value === 'Tremblay' && /width:\s*127px/.test(i.getAttribute('style') || '');
    });
    assert.equal(await mark(), 'first document');
    await page.waitForFunction(() =>
      /\/Forms\/T1\.htm\?/.test(document.querySelector('.editor-page iframe').contentWindow.location.href));
    await frame.locator('input[name="line101"]').fill('5000');
    await frame.locator('input[name="lastName"]').click();
    await page.waitForSelector('.status .kit-label:text("line101=5000")');
    await page.dblclick('.navigation td:text("T4")');
    await frame.locator('h3:text("T4 slip")').waitFor();
    assert.equal(await mark(), undefined);
    await frame.locator('input[name="box14"]').fill('12');
    await frame.locator('input[name="box14"]').blur();
    await page.waitForSelector('.status .kit-label:text("box14=12")');

    // The program disables the page's first box (second tab) and enables it
    // again (first tab): the attribute it sets and the one it takes away both reach the page.
    const box14Disabled = (want) => page.waitForFunction((w) =>
      document.querySelector('.editor-page iframe').contentDocument.querySelector('input[name="box14"]').disabled === w, want);
    await page.click('.segmented button:text("Page2")');
    await box14Disabled(true);
    await page.click('.segmented button:text("Page1")');
    await box14Disabled(false);

    // A disabled menu item, and a menu command with a modal alert.
    await page.click('.menu[data-menu="Form"] > button');
    await page.waitForSelector('.menu[data-menu="Form"] button:text("Split T3/T5 between Spouses"):disabled');
    await page.click('.menu[data-menu="File"] > button');
    await page.click('.menu-items button:text("Say Hello")');
    await page.waitForSelector('.modal-message:text("Hello from Quillmark.")');
    await page.click('.modal-buttons button:text("No")');
    await page.waitForSelector('.status .kit-label:text("Answered No")');
    assert.ok(await page.locator('#modal.hidden').count() === 1);

    // A command that shows 2000 steps: the window that falls behind fetches the
    // state anew, and a wait started meanwhile is still answered, after the last step.
    await page.click('.menu[data-menu="File"] > button');
    await page.click('.menu-items button:text("Count Aloud")');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(await page.locator('.status .kit-label').textContent(), 'Counted 2000');

    // Quit.
    await page.click('.menu[data-menu="Quillmark"] > button');
    await page.click('.menu-items button:text("Quit Quillmark")');
    await page.waitForSelector('.quit');
    assert.equal(await exited(child), 0);
  } finally {
    await close();
    if (child.exitCode === null) child.kill();
  }
});
