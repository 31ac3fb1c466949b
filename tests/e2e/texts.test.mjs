// What the window says: a refusal shown once however the box is left or the
// list clicked, a postal code typed with a dash, 31 February, and the neutral
// page beside a page without a form.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  startApp, launchBrowser, openMainWindow, editorFrame, enter, fillIdentification, addSpouseReturn, showTaxpayerIdentification,
  editorValue, tempFolder, windowSizes, waitForEditorValue, interview, forwardTo, waitForEditorPage, waitForQuietWindow,
} from './launch.mjs';

// Answers the messages shown until the window is quiet; resolves with their texts.
async function messages(page) {
  const seen = [];
  while (await waitForQuietWindow(page) === 'message') {
    // The message stays until the program has taken the answer: it is read
    // once, and the next one looked for only after it has gone.
    const message = page.locator('#modal .modal-message');
    const id = await message.getAttribute('id');
    seen.push(await message.textContent());
    await page.click('.modal-buttons button:text-is("OK")');
    await page.locator(`[id="${id}"]`).waitFor({ state: 'detached' });
  }
  return seen;
}

for (const size of windowSizes) {
  // The keyboard road of the same refusal is checked in refusal-keyboard.test.mjs.
  test(`refusals are shown once, and the boxes show what the return holds, at ${size.width}x${size.height}`, async () => {
    const home = tempFolder('qm-texts-');
    const { child, address } = await startApp({ home });
    const browser = await launchBrowser();
    try {
      const page = await openMainWindow(browser.context, address, size);
      await fillIdentification(page, 'ON');

      // A postal code with a dash is taken as one with a blank.
      await enter(page, 'postal_code', 'v6b-1a1');
      await waitForEditorValue(page, 'postal_code', 'V6B1A1');
      assert.deepEqual(await messages(page), []);

      // 31 February is not a day.
      await enter(page, 'DOB_month', '2');
      await enter(page, 'DOB_day', '31');
      assert.deepEqual(await messages(page), ['Not a valid day.']);
      // The keyboard is back in the refused box, as a person sees it before they reach for the list.
      await page.waitForFunction(() => {
        const f = document.querySelector('.editor-page iframe');
        return document.activeElement === f && f.contentDocument.activeElement.name === 'DOB_day';
      });
      // With the refused day still in its box, one double-click on a form of the list says so once.
      await page.dblclick('.navigation td:text-is("T1")');
      assert.deepEqual(await messages(page), ['Not a valid day.']);
      await enter(page, 'DOB_day', '28');
      assert.deepEqual(await messages(page), []);

      // A couple's file: ticking Single, or clicking Married empty, is refused once; Married keeps its X.
      await addSpouseReturn(page);
      await showTaxpayerIdentification(page);
      const refusal = 'You cannot change marital status since you have spousal return.';
      for (const box of ['single', 'married']) {
        await editorFrame(page).locator(`input[name="${box}"]`).click();
        assert.deepEqual(await messages(page), [refusal], box);
        await waitForEditorValue(page, 'married', 'X');
        assert.equal(await editorValue(page, 'single'), '');
      }
      await page.screenshot({ path: join(home, `refusal-${size.width}.png`) });
    } finally {
      child.kill();
      await browser.close();
    }
  });

  test(`the pages' words at ${size.width}x${size.height}`, async () => {
    const home = tempFolder('qm-texts-');
    const { child, address } = await startApp({ home });
    const browser = await launchBrowser();
    try {
      const page = await openMainWindow(browser.context, address, size);
      const id = editorFrame(page);
      assert.match(await id.locator('body').textContent(), /Français/);
      await enter(page, 'single', 'X');
      await enter(page, 'DOB_year', '1970');
      await id.locator('select[name="dec31_province"]').selectOption('BC');
      await waitForEditorPage(page, /ID-BC\.htm/);

      // A single person's marital status page speaks to one person; beside it the neutral page
      // says where its questions are and has no code word for a heading.
      await forwardTo(page, 'I2mn4');
      await waitForEditorPage(page, /\/BLANK-2\.htm/);
      assert.doesNotMatch(await interview(page).locator('body').innerText(), /both of you/);
      const blank = await editorFrame(page).locator('body').innerText();
      assert.match(blank, /questions of this page are on the right/);
      assert.doesNotMatch(blank, /BLANK/);
      assert.doesNotMatch(await page.locator('.label-slot').innerText(), /BLANK/);
      await page.screenshot({ path: join(home, `blank-${size.width}.png`) });
    } finally {
      child.kill();
      await browser.close();
    }
  });
}
