// The interview by keys, as a person who never takes the mouse: a tick or an
// answer given on a page that the program then draws again leaves the
// keyboard on the control it was on, so that the next key goes on from there
// (Space on a tick takes it back, after its question); each page walked to
// takes the keyboard to its first question, or to Forward where it asks
// none, shown; a slip's copy taken from the slips page shows in the editor
// with the keyboard in it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  withMainWindow, interview, interviewReady, interviewPage, forwardTo, focused, tabTo, waitForQuietWindow,
  waitForLabel, waitingModal, openTaxFile, plannerCouple, waitUntil,
} from './launch.mjs';

const sizes = [{ width: 1400, height: 900 }, { width: 800, height: 600 }];

// Runs `keys` and waits until the interview shows its page anew, filled and
// ready; `asked`, when given, answers the question the keys bring first.
async function redrawnBy(page, keys, asked) {
  await page.evaluate(() => { document.querySelector('.interview iframe').contentDocument.qmLeft = true; });
  await keys();
  if (asked) {
    await page.locator(waitingModal).waitFor();
    await page.keyboard.press(asked);
  }
  await page.waitForFunction(() => {
    const d = document.querySelector('.interview iframe').contentDocument;
    return d && !d.qmLeft && d.body && d.body.getAttribute('data-registered') === '1';
  });
  assert.equal(await waitForQuietWindow(page), 'quiet');
}

// The interview's tick boxes and answers, by id: whether each is ticked.
const ticks = (page) => page.evaluate(() => Object.fromEntries(
  [...document.querySelector('.interview iframe').contentDocument.querySelectorAll('input[id]')].map((i) => [i.id, i.checked])));

// Where a page walked to should put the keyboard: its first question (at
// the answer given, as Tab reaches a pair of buttons), else Forward.
const firstStop = (page) => page.evaluate(() => {
  const d = document.querySelector('.interview iframe').contentDocument;
  const inputs = [...d.querySelectorAll('input')].filter((i) => !i.disabled && i.getClientRects().length);
  const first = inputs[0];
  if (!first) return 'FORWARD';
  const answer = first.type === 'radio' ? inputs.find((i) => i.name === first.name && i.checked) : null;
  return (answer || first).id;
});
const stopOf = (at) => (at.icon === 'FORWARD' ? 'FORWARD' : at.id);

// Walks to the next page by keys: Tab to Forward, Enter. The keyboard lands where the page asks first, shown.
async function forwardByKeys(page) {
  const from = await interviewPage(page);
  await redrawnBy(page, async () => {
    await tabTo(page, (at) => at.frame === 'interview' && at.icon === 'FORWARD');
    await page.keyboard.press('Enter');
  });
  const at = await focused(page);
  const name = await interviewPage(page);
  assert.equal(at.frame, 'interview', `after ${from}, ${name}: ${JSON.stringify(at)}`);
  assert.equal(stopOf(at), await firstStop(page), `after ${from}, ${name}`);
  assert.equal(await page.evaluate(() => {
    const d = document.querySelector('.interview iframe').contentDocument;
    return getComputedStyle(d.activeElement).outlineStyle !== 'none';
  }), true, `${name}: the keyboard's place is not shown`);
  return name;
}

for (const size of sizes) {
  const tag = `${size.width}x${size.height}`;
  test(`the interview by keys keeps the keyboard where the person was at ${tag}`, { timeout: 600000 }, async () => {
    await withMainWindow(size, async (page, { home }) => {
      const path = join(home, 'couple.X09');
      writeFileSync(path, plannerCouple);
      assert.equal(await openTaxFile(page, path), 'quiet');
      await interviewReady(page);
      await forwardTo(page, 'I2mn6');

      // An answer chosen by the arrows: the page drawn again keeps the keyboard on it.
      const yes = 'field_foreign_property_yes', no = 'field_foreign_property_no';
      await tabTo(page, (at) => at.frame === 'interview' && at.id === yes);
      for (const [key, on] of [['ArrowDown', no], ['ArrowUp', yes], ['ArrowRight', no]]) {
        await redrawnBy(page, () => page.keyboard.press(key));
        const t = await ticks(page);
        assert.deepEqual([t[yes], t[no]], [on === yes, on === no], `${key}: the answer`);
        assert.equal((await focused(page)).id, on, `${key}: the keyboard`);
      }

      // Each page walked to by keys takes the keyboard to its first question, or to Forward.
      for (let i = 0; i < 30 && await interviewPage(page) !== 'I3mn001'; i++) await forwardByKeys(page);
      assert.equal(await interviewPage(page), 'I3mn001');

      // Ticks given and taken back by Space: each drawn again with the keyboard on
      // its box, the other boxes as they were.
      const steps = [
        { box: 'Rental_1', on: true },
        { box: 'Investment_2', on: true },
        { box: 'Investment_2', on: false, asked: 'Enter' },
        { box: 'Rental_1', on: false, asked: 'Enter' },
      ];
      let want = await ticks(page);
      for (const s of steps) {
        const at = await focused(page);
        if (at.id !== s.box) await tabTo(page, (x) => x.frame === 'interview' && x.id === s.box, { back: at.id === 'Investment_2' });
        await redrawnBy(page, () => page.keyboard.press(' '), s.asked);
        want = { ...want, [s.box]: s.on };
        assert.deepEqual(await ticks(page), want, `${s.box} ${s.on ? 'ticked' : 'taken back'}`);
        assert.equal((await focused(page)).id, s.box, `${s.box} ${s.on ? 'ticked' : 'taken back'}: the keyboard`);
      }

      // The slips page asks nothing: Forward has the keyboard. A slip's copy taken
      // from it by Enter shows in the editor, the keyboard in its first box.
      assert.equal(await forwardByKeys(page), 'I3mn002');
      await tabTo(page, (at) => at.frame === 'interview' && at.tag === 'A' && at.text === 'T4A (1)');
      await page.keyboard.press('Enter');
      await waitForLabel(page, 'T4A (1)');
      await waitUntil(page, 'the keyboard in a box of the slip', () => {
        const f = document.querySelector('.editor-page iframe');
        const box = document.activeElement === f ? f.contentDocument.activeElement : null;
        return { ok: !!(box && box.name), seen: box ? box.tagName : (document.activeElement || {}).className };
      });
      assert.equal(await interviewPage(page), 'I3mn002');
    });
  });
}
