// Quillmark in a real browser: the program starts with the identification
// form, a T1 amount typed on the page changes total income, a refused amount
// shows its message and gets the focus back, the page tabs change the page,
// and Quit asks about the unsaved change before the program ends.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { startApp, launchBrowser, openMainWindow, editorFrame, enter, quitWithoutSaving } from './launch.mjs';

// Status of a GET with a chosen Host header (fetch does not let one set it).
function statusWithHost(address, host) {
  return new Promise((resolve, reject) => {
    const req = http.get(address, { headers: { Host: host } }, (res) => { res.resume(); resolve(res.statusCode); });
    req.on('error', reject);
  });
}

function editorInput(page, name) {
  return editorFrame(page).locator(`input[name="${name}"]`);
}

async function inputValue(page, name) {
  return page.evaluate((n) => {
    const f = document.querySelector('.editor-page iframe');
    const i = f && f.contentDocument && f.contentDocument.querySelector(`input[name="${n}"]`);
    return i ? i.value : null;
  }, name);
}

test('quillmark: identification form, a T1 amount, a refused amount, page tabs and quit', { timeout: 120000 }, async () => {
  const { child, address } = await startApp();
  const { context, close } = await launchBrowser();
  try {
    const url = new URL(address);
    assert.equal((await fetch(url.origin + '/')).status, 403);
    assert.equal(await statusWithHost(address, 'example.com'), 403);

    const page = await openMainWindow(context, address);
    assert.match(await page.title(), /newtaxfile\.X09/);
    await page.waitForSelector('.label-slot .kit-label:text-is("ID")');
    await editorInput(page, 'SIN').waitFor();

    // The navigation list opens forms once the identification form is complete.
    await enter(page, 'married', 'X');
    await enter(page, 'DOB_year', '1970');
    await editorFrame(page).locator('select[name="dec31_province"]').selectOption('ON');
    await page.waitForFunction(() => /ID-ON\.htm/.test(document.querySelector('.editor-page iframe').contentWindow.location.href));

    // To the T1 through the navigation list (a double-click opens a row).
    await page.dblclick('.navigation td:text-is("T1")');
    await page.waitForSelector('.label-slot .kit-label:text-is("T1")');
    const line128 = editorInput(page, 'line128');
    await line128.waitFor();
    const totalBefore = await inputValue(page, 'line150');

    // An amount typed and left: total income follows.
    await enter(page, 'line128', '1000');
    await page.waitForFunction((before) => {
      const f = document.querySelector('.editor-page iframe');
      const i = f && f.contentDocument && f.contentDocument.querySelector('input[name="line150"]');
      return i && i.value !== before && /1,?000/.test(i.value);
    }, totalBefore);

    // A refused amount: the message, then the focus back in the box.
    await enter(page, 'line128', '12abc');
    await page.waitForSelector('.modal-message');
    await page.click('.modal-buttons button:text("OK")');
    await page.waitForFunction(() => {
      const f = document.querySelector('.editor-page iframe');
      const a = f && f.contentDocument && f.contentDocument.activeElement;
      return a && a.name === 'line128';
    });
    assert.equal(await inputValue(page, 'line128'), '12abc');
    await enter(page, 'line128', '500');
    await page.waitForFunction(() => {
      const f = document.querySelector('.editor-page iframe');
      const i = f && f.contentDocument && f.contentDocument.querySelector('input[name="line150"]');
      return i && /500/.test(i.value) && !/1,?000/.test(i.value);
    });

    // The page tabs.
    await page.click('.segmented button:text-is("Page2")');
    await page.waitForSelector('.segmented button.selected:text-is("Page2")');
    await page.waitForFunction(() => {
      const f = document.querySelector('.editor-page iframe');
      return f && /T1-2\.htm/.test(f.contentWindow.location.href);
    });

    // Quit: the unsaved change is asked about; No quits without saving.
    assert.equal(await quitWithoutSaving(page, child), 0);
  } finally {
    await close();
    if (child.exitCode === null) child.kill();
  }
});
