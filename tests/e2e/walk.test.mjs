// A single Ontario employee walked through the interview in a real browser,
// from its first page to "Thank You": the identification, the foreign-property
// question answered on its own page into the T1, a page without a form beside
// a neutral editor page, a T4 and a T5 added from the slips page, the
// quick-jump list naming whose return each page is, the review run with no
// error and its items ticked, Done, and the filing file written.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import {
  startApp, launchBrowser, tempFolder, editorFrame, editorValue, enter, menu, openMainWindow, windowSizes, windowNamed,
  chooseProvince, waitForEditorPage, waitForEditorValue, waitForLabel, saveFilingFile,
  interview, interviewTitle as title, interviewReady, interviewPage as pageName, clickAndLoad, forward, forwardTo, modalShown,
} from './launch.mjs';

for (const size of windowSizes) {
  test(`a single Ontario employee from the first page to Thank You at ${size.width}x${size.height}`, { timeout: 600000 }, async () => {
    const home = tempFolder('qm-walk-');
    const { child, address } = await startApp({ home, cache: join(home, 'cache') });
    const { context, close } = await launchBrowser();
    try {
      const page = await openMainWindow(context, address, size);
      await page.waitForFunction(() => /I1mn1\.htm/.test(document.querySelector('.interview iframe').src));
      await interviewReady(page);
      await forward(page);
      await forward(page);
      assert.equal(await pageName(page), 'I2mn1');

      // The identification, typed as a person writes it.
      for (const [name, value] of [
        ['first_name', 'Ann'], ['last_name', 'Lee'], ['street', '12 Elm St'], ['city', 'Toronto'], ['prov', 'ON'],
        ['postal_code', 'M5V 2T6'], ['SIN', '130 692 544'], ['DOB_year', '1970'], ['DOB_month', '4'], ['DOB_day', '9'],
        ['single', 'X'], ['language_english', 'X'], ['citizen_yes', 'X'], ['election_canada_yes', 'X'], ['GST_yes', 'X'],
      ]) await enter(page, name, value);
      await chooseProvince(page, 'ON');

      // The foreign-property page: the question with its answer, which goes to line 266 of the T1 beside it.
      await forwardTo(page, 'I2mn6');
      await waitForEditorPage(page, /\/T1\.htm/);
      await waitForLabel(page, 'T1');
      assert.match(await interview(page).locator('body').textContent(), /foreign property/);
      await clickAndLoad(page, interview(page).locator('#field_foreign_property_no'));
      assert.ok(await interview(page).locator('#field_foreign_property_no').isChecked());
      await waitForEditorValue(page, 'foreign_property_no', 'X');
      assert.equal(await editorValue(page, 'foreign_property_yes'), '');
      await page.screenshot({ path: join(home, `foreign-${size.width}.png`) });

      // A page without a form: a neutral editor page and no form marked in the navigation list.
      await forward(page);
      assert.equal(await pageName(page), 'I2mn4');
      await waitForEditorPage(page, /\/BLANK-2\.htm/);
      const blank = await editorFrame(page).locator('body').textContent();
      assert.doesNotMatch(blank, /not in use/);
      assert.match(blank, /questions of this page are on the right/);
      await page.waitForFunction(() => document.querySelectorAll('.navigation tr.selected').length === 0);
      await page.screenshot({ path: join(home, `blank-${size.width}.png`) });

      // The slips: a T4 and a T5, added from the slips page and typed in.
      await forwardTo(page, 'I3mn002');
      for (const [slip, boxes] of [['T4', [['box14', '45000'], ['box16', '2118.60'], ['box18', '731.79'], ['box22', '8000'],
        ['box24', '42300'], ['box26', '45000']]], ['T5', [['box13', '600']]]]) {
        await interview(page).locator(`#frm_${slip}`).click();
        const copy = interview(page).locator(`ul#form_${slip} a:text-is("${slip} (1)")`);
        await copy.waitFor();
        await copy.click();
        await waitForLabel(page, `${slip} (1)`);
        for (const [name, value] of boxes) await enter(page, name, value);
      }

      // The quick-jump list says whose return each page is.
      await interview(page).locator('img[title="QUICK JUMP"]').click();
      const jump = page.locator('.quickjump');
      await jump.locator('td:has-text("Identification (Ann Lee)")').first().waitFor();
      assert.equal(await jump.locator('td:has-text("(spouse)")').count(), 0);
      await page.screenshot({ path: join(home, `quickjump-${size.width}.png`) });
      await jump.locator('button:text-is("Close")').click();

      // On to the review page; the review runs from its button.
      await forwardTo(page, 'I6mn1');
      const review = windowNamed(page, 'Review');
      await interview(page).locator('button#review').click();
      await review.waitFor({ state: 'visible' });
      const counts = review.locator('.kit-label:has-text("Error:")');
      await counts.waitFor();
      const rows = review.locator('.ctl-tableView tr:has(td)');
      const kinds = (await rows.locator('td:nth-child(2)').allTextContents()).map((t) => t.trim());
      assert.ok(!kinds.includes('Error'), `errors: ${(await rows.allTextContents()).join(' | ')}`);
      await page.screenshot({ path: join(home, `review-${size.width}.png`) });
      for (let r = 0; r < kinds.length; r++) await rows.nth(r).locator('td').first().click();
      await menu(page, 'Tax Return', 'Review Tax Return');
      await review.locator('.kit-label:has-text("Please click button Done")').waitFor();
      await review.locator('button:text-is("Done")').click();
      await review.waitFor({ state: 'hidden' });

      // The filing file, from the next page's button, written where the person names it.
      await forwardTo(page, 'I6mn4');
      await interview(page).locator('button#netfile').click();
      const { sheet } = await saveFilingFile(page, home, 'ann');
      await sheet.locator('button:text-is("OK")').click();
      await sheet.waitFor({ state: 'hidden' });

      await forwardTo(page, 'I6mn3');
      assert.equal(await title(page), 'Thank You');
      assert.equal(await modalShown(page), false);
    } finally {
      await close();
      child.kill();
      if (!process.env.QUILLMARK_KEEP) rmSync(home, { recursive: true, force: true });
    }
  });
}
