// The interview as a person goes through it with a spouse: from the first
// page through the identification of both returns and both returns' turns to
// the last page, adding a T4 from the slips page's copy list, claiming an
// Ontario credit, and following error links into the editor and back.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import {
  startApp, launchBrowser, tempFolder, enter, openMainWindow, windowSizes, chooseProvince, waitForEditorPage, waitForEditorValue, waitForLabel,
  interview, interviewTitle as title, interviewReady, interviewPage as pageName, clickAndLoad, forward, forwardTo, modalShown,
} from './launch.mjs';

const editorSrc = (page) => page.evaluate(() => document.querySelector('.editor-page iframe').contentWindow.location.href);
const who = (page) => interview(page).locator('#couple').textContent();

test('the interview with a spouse, a T4, an Ontario credit and error links', { timeout: 600000 }, async () => {
  // The generated pages go to a folder of the test's own.
  const cache = tempFolder('qm-cache-');
  const { child, address } = await startApp({ cache });
  const { context, close } = await launchBrowser();
  try {
    const page = await openMainWindow(context, address, windowSizes[0]);
    await page.waitForFunction(() => /I1mn1\.htm/.test(document.querySelector('.interview iframe').src));
    await interviewReady(page);
    assert.equal(await title(page), 'Start');

    // The start pages, then the identification of the taxpayer, married, in Ontario.
    await forward(page);
    assert.equal(await title(page), 'Introduction');
    await forward(page);
    assert.equal(await pageName(page), 'I2mn1');
    assert.match(await editorSrc(page), /ID(-ON)?\.htm/);
    await enter(page, 'first_name', 'Ann');
    await enter(page, 'last_name', 'Lee');
    await enter(page, 'married', 'X');
    await enter(page, 'DOB_year', '1960');
    await chooseProvince(page, 'ON');

    // The spouse's return is prepared too: the walk adds it and asks for the spouse's identification.
    await forward(page);
    assert.equal(await pageName(page), 'I2mn2');
    await clickAndLoad(page, interview(page).locator('#spouse_togetherYes'));
    assert.ok(await interview(page).locator('#spouse_togetherYes').isChecked());
    await forward(page);
    assert.equal(await pageName(page), 'I2mn1');
    assert.equal(await interview(page).locator('#couple').textContent(), 'Taxpayer 2');
    assert.match(await interview(page).locator('body').getAttribute('style'), /background:#FFFFC0/);
    await page.waitForSelector('.navigation select >> option:text-is("Taxpayer 2")', { state: 'attached' });
    await enter(page, 'first_name', 'Bob');
    await enter(page, 'last_name', 'Lee');
    await enter(page, 'DOB_year', '1961');

    // The slips page lists the copies of each slip: a T4 added from it, opened from its list and typed in.
    await forwardTo(page, 'I3mn002');
    await interview(page).locator('#frm_T4').click();
    const t4 = interview(page).locator('ul#form_T4 a:text-is("T4 (1)")');
    await t4.waitFor();
    await t4.click();
    await waitForLabel(page, 'T4 (1)');
    await enter(page, 'box14', '45000');
    await enter(page, 'box22', '9000');

    // An error link into the editor and back: from the T1 the user opened, the
    // identification page's link shows the ID form; the walk then goes on.
    // Back past the foreign-property page of each return.
    for (let i = 0; i < 8 && (await pageName(page)) !== 'I2mn3'; i++) {
      await clickAndLoad(page, interview(page).locator('img[title="BACK"]'));
    }
    assert.equal(await pageName(page), 'I2mn3');
    await page.dblclick('.navigation td:text-is("T1")');
    await waitForEditorPage(page, /\/T1\.htm/);
    await interview(page).locator('a#ID_SIN').click();
    await waitForEditorPage(page, /\/ID(-ON)?\.htm/);
    await forwardTo(page, 'I3mn002');
    const listed = interview(page).locator('ul#form_T4 a:text-is("T4 (1)")');
    await listed.first().waitFor();
    assert.equal(await listed.count(), 1);

    // On through the income pages, each page filled and answered.
    await forwardTo(page, 'I3mn24');

    // The Ontario topics: the political contributions ticked, their page asks for
    // the amount through its error link into the form, and the walk comes back to it.
    // A couple's credit topics offer what speaks of the spouse.
    await forwardTo(page, 'I4mn20');
    assert.match(await interview(page).locator('body').innerText(), /Amounts transferred from your spouse/);
    await forwardTo(page, 'I4mn40ON');
    await clickAndLoad(page, interview(page).locator('#ONPolitical'));
    assert.ok(await interview(page).locator('#ONPolitical').isChecked());
    await forwardTo(page, 'I4mn43ON');
    assert.equal(await who(page), 'Ann Lee');
    await interview(page).locator('a#ON479_line6310_2').click();
    await waitForEditorPage(page, /\/ON479-2\.htm/);
    await enter(page, 'line6310', '200');
    await waitForEditorValue(page, 'line30', '150.00');
    assert.equal(await pageName(page), 'I4mn43ON');
    // The summary, a page generated for the return, shows the credit.
    const toSummary = await forwardTo(page, 'Ontario Summary');
    assert.ok(!toSummary.some((p) => p.startsWith('I4mn43ON/Bob')), 'the spouse did not claim it');
    const summary = await interview(page).locator('body').textContent();
    assert.match(summary, /Ontario political contribution credit:\s*150\.00/);
    // ... and each line of the credit total, down to the total itself.
    assert.match(summary, /Add lines 28, 30 and 6266 \(line 32\):\s*150\.00/);
    assert.match(summary, /Total credits \(line 479 of your return\):\s*150\.00/);
    assert.doesNotMatch(summary, /eligible apprentices/);

    // To the last page, each closing page in both returns' turns.
    const closing = await forwardTo(page, 'I6mn3');
    for (const p of ['I5mn10', 'I6mn1', 'I6mn2']) {
      assert.ok(closing.includes(`${p}/Ann Lee`) && closing.includes(`${p}/Bob Lee`), `${p}: ${closing.join(' ')}`);
    }
    assert.equal(await title(page), 'Thank You');
    assert.equal(await modalShown(page), false);
  } finally {
    await close();
    child.kill();
    rmSync(cache, { recursive: true, force: true });
  }
});
