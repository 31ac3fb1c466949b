// Printing in a real browser: an amount typed on the T1, File > Print shows
// the filled print preview, Print hands the filled document (with the margins
// as @page rules) to the browser's print dialog, and that document printed to
// PDF holds the return's amounts and the page footers.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  startApp, launchBrowser, tempFolder, menu, openMainWindow, quitWithoutSaving, withMainWindow, windowSizes,
} from './launch.mjs';

// The text of a named element in the paper pages of the print preview.
function previewText(page, name) {
  return page.evaluate((n) => {
    const sheet = [...document.querySelectorAll('.window:not(.hidden) iframe')][0];
    const doc = sheet && sheet.contentDocument;
    if (!doc) return null;
    for (const f of doc.querySelectorAll('iframe')) {
      const e = f.contentDocument && f.contentDocument.querySelector(`[name="${n}"]`);
      if (e) return { tag: e.tagName, text: e.textContent, align: f.contentWindow.getComputedStyle(e).textAlign };
    }
    return null;
  }, name);
}

test('print: the T1 preview is filled and prints to PDF with its amounts', { timeout: 120000 }, async () => {
  const work = tempFolder('qm-print-');
  // The print-all page is written into the per-user cache folder.
  const { child, address } = await startApp({ cache: join(work, 'cache') });
  const { context, close } = await launchBrowser();
  try {
    const page = await openMainWindow(context, address);
    // The identification the T1 needs, then to the T1 through the navigation list.
    const id = page.frameLocator('.editor-page iframe');
    await id.locator('input[name="single"]').click();
    await id.locator('input[name="DOB_year"]').fill('1970');
    await id.locator('input[name="DOB_year"]').press('Tab');
    await id.locator('select[name="dec31_province"]').selectOption('MB');
    // The choice has reached the program once the navigation list holds the province's tax form.
    await page.waitForSelector('.navigation td:text-is("MB428")');
    await page.dblclick('.navigation td:text-is("T1")');
    await page.waitForSelector('.label-slot .kit-label:text-is("T1")');
    const line128 = page.frameLocator('.editor-page iframe').locator('input[name="line128"]');
    await line128.waitFor();
    await line128.fill('45678');
    await line128.press('Tab');
    await page.waitForFunction(() => {
      const f = document.querySelector('.editor-page iframe');
      const i = f && f.contentDocument && f.contentDocument.querySelector('input[name="line150"]');
      return i && /45,?678/.test(i.value);
    });

    await menu(page, 'File', 'Print...');
    await page.waitForSelector('.window:not(.hidden) .window-name:text-is("Print")');
    await page.waitForSelector('.window:not(.hidden) button:text-is("Print"):enabled');
    // The boxes of the paper pages became text holding the return's values.
    await page.waitForFunction(() => {
      const sheet = document.querySelector('.window:not(.hidden) iframe');
      const doc = sheet && sheet.contentDocument;
      if (!doc) return false;
      return [...doc.querySelectorAll('iframe')].some((f) => {
        const e = f.contentDocument && f.contentDocument.querySelector('[name="line128"]');
        return e && e.tagName === 'DIV' && /45,?678/.test(e.textContent);
      });
    });
    const total = await previewText(page, 'line150');
    assert.equal(total.tag, 'DIV');
    assert.match(total.text, /45,?678/);
    // Amounts read from the right, texts (the province's name too) from the left.
    assert.equal(total.align, 'right');
    const province = await previewText(page, 'dec31_province');
    assert.deepEqual(province, { tag: 'DIV', text: 'Manitoba', align: 'left' });

    await page.click('.window:not(.hidden) button:text-is("Print")');
    // The document handed to the print dialog.
    await page.waitForFunction(() => {
      const f = document.getElementById('kit-print');
      return f && f.srcdoc && f.srcdoc.includes('@page');
    });
    const printed = await page.evaluate(() => document.getElementById('kit-print').srcdoc);
    assert.match(printed, /@page \{ margin: 18pt 18pt 18pt 18pt; \}/);
    assert.match(printed, /KT-04-392/);
    // The sheet closes and its preview is emptied.
    await page.waitForSelector('.window .window-name:text-is("Print")', { state: 'hidden' });

    const pdfPage = await context.newPage();
    await pdfPage.setContent(printed, { waitUntil: 'load' });
    const pdf = await pdfPage.pdf({ preferCSSPageSize: true, printBackground: true });
    const pdfFile = join(work, 'T1.pdf');
    writeFileSync(pdfFile, pdf);
    const text = execFileSync('pdftotext', ['-layout', pdfFile, '-'], { encoding: 'utf8' });
    assert.match(text, /45,?678/);
    assert.match(text, /1\/4[\s\S]*KT-04-392[\s\S]*2009/);
    assert.match(text, /4\/4/);
    // Nothing printed within a sixth of an inch of a sheet's edge, where printers clip.
    const boxes = execFileSync('pdftotext', ['-bbox', pdfFile, '-'], { encoding: 'utf8' });
    const pageWidth = Number(boxes.match(/<page width="([\d.]+)"/)[1]);
    const words = [...boxes.matchAll(/<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"/g)];
    assert.ok(words.length > 50);
    const left = Math.min(...words.map((w) => Number(w[1])));
    const right = Math.max(...words.map((w) => Number(w[2])));
    assert.ok(left >= 12 && right <= pageWidth - 12, `words from ${left} to ${right} on a ${pageWidth}pt sheet`);

    // Print All: the whole return in one preview, the T1 pages first.
    await menu(page, 'File', 'Print All...');
    await page.waitForSelector('.window:not(.hidden) button:text-is("Print"):enabled');
    await page.waitForFunction(() => {
      const sheet = document.querySelector('.window:not(.hidden) iframe');
      const doc = sheet && sheet.contentDocument;
      const frames = doc ? [...doc.querySelectorAll('iframe')] : [];
      const t1 = frames[1] && frames[1].contentDocument;
      const e = t1 && t1.querySelector('[name="line128"]');
      const footer = doc && doc.querySelectorAll('div')[3];
      return e && e.tagName === 'DIV' && /45,?678/.test(e.textContent) && footer && /2\/4/.test(footer.textContent);
    });
    await page.click('.window:not(.hidden) button:text-is("Cancel")');
    await page.waitForSelector('.window .window-name:text-is("Print")', { state: 'hidden' });

    assert.equal(await quitWithoutSaving(page, child), 0);
  } finally {
    await close();
    if (child.exitCode === null) child.kill();
    rmSync(work, { recursive: true, force: true });
  }
});

test('print: Print pressed before the preview has drawn still prints the form', { timeout: 120000 }, async () => {
  await withMainWindow(windowSizes[1], async (page) => {
    // The preview's page comes slowly, as on a busy machine: the sheet's Print
    // is pressed as soon as it can be, before the window has drawn the preview.
    let held = 0;
    await page.route(/\/config\/Print\/[^/]*\.htm\?kv=/, async (route) => {
      held++;
      await new Promise((r) => setTimeout(r, 3000));
      await route.continue();
    });
    await menu(page, 'File', 'Print...');
    await page.click('.window:not(.hidden) button:text-is("Print"):enabled');
    await page.waitForSelector('.window .window-name:text-is("Print")', { state: 'hidden' });
    await page.waitForFunction(() => {
      const f = document.getElementById('kit-print');
      return f && f.srcdoc.includes('@page') && f.srcdoc.includes('<iframe');
    }, null, { timeout: 60000 });
    assert.ok(held > 0, 'the preview page was held back');
    // The frame that loaded only to print is gone: one frame in the sheet's view.
    await page.waitForFunction(() => document.querySelectorAll('.ctl-webView iframe').length ===
      document.querySelectorAll('.ctl-webView').length);
  });
});
