// A single person's interview in a real browser, at the sizes people use: an
// error link followed by the keyboard lands in its box (in the first box of
// its block for the blocks of the appendix), the pages speak of no
// spouse until she is married, every tick box and add icon carries a name of
// its own, the taxpayer's name reads against its background, and form T1170
// fits its pane.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  withMainWindow, windowSizes, enter, chooseProvince, editorFrame, waitForLabel, interview, interviewReady,
  interviewPage as pageName, forward, forwardTo, clickAndLoad, waitForEditorValue, focused,
} from './launch.mjs';

const shots = join(process.env.QUILLMARK_BUILD || 'build', 'screenshots');
mkdirSync(shots, { recursive: true });

const backward = (page) => clickAndLoad(page, interview(page).locator('img[title="BACK"]'));

// What the interview page shows a person (rows hidden by the program left out).
const shown = (page) => interview(page).locator('body').innerText();

// The contrast ratio of two computed colours ("rgb(r, g, b)"; a transparent
// background is the white page under it).
function contrast(fore, back) {
  const luminance = (css) => {
    const [r, g, b, a] = css.match(/[\d.]+/g).map(Number);
    if (a === 0) return 1;
    const lin = (c) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
  };
  const [l1, l2] = [luminance(fore), luminance(back)].sort((x, y) => y - x);
  return (l1 + 0.05) / (l2 + 0.05);
}

for (const size of windowSizes) {
  const tag = `${size.width}x${size.height}`;
  test(`a single person's interview reaches its boxes and reads at ${tag}`, { timeout: 600000 }, () =>
    withMainWindow(size, async (page) => {
      await page.waitForFunction(() => /I1mn1\.htm/.test(document.querySelector('.interview iframe').src));
      await interviewReady(page);
      await forward(page);
      await forward(page);
      assert.equal(await pageName(page), 'I2mn1');
      for (const [name, value] of [['first_name', 'Ann'], ['last_name', 'Lee'], ['single', 'X'], ['DOB_year', '1970']]) {
        await enter(page, name, value);
      }
      await chooseProvince(page, 'ON');

      // The SIN link, taken with the keyboard, lands in the SIN box of the
      // identification, its row marked; what is typed next goes into it.
      const link = interview(page).locator('a#ID_SIN');
      await link.focus();
      await link.press('Enter');
      await page.waitForFunction(() => {
        const d = document.querySelector('.editor-page iframe').contentDocument;
        const row = [...d.querySelectorAll('td[id]')].find((td) => td.id.split(' ').includes('SIN'));
        return d.activeElement && d.activeElement.name === 'SIN' && row && /F0C2D2/i.test(row.getAttribute('style') || '');
      });
      await page.screenshot({ path: join(shots, `interview-link-${tag}.png`) });
      await page.keyboard.type('130 692 544');
      await page.keyboard.press('Tab');
      await page.waitForFunction(() => {
        const d = document.querySelector('.editor-page iframe').contentDocument;
        return d.querySelector('input[name="SIN"]').value.replace(/\D/g, '') === '130692544';
      });

      // The slips page: each add icon names the slips it adds.
      await forwardTo(page, 'I3mn002');
      const adds = await interview(page).locator('img[id^="frm_"]').evaluateAll((icons) => icons.map((i) => i.alt));
      assert.equal(adds.length, 9);
      assert.equal(new Set(adds).size, adds.length, adds.join(' / '));
      assert.equal(await interview(page).getByRole('img', { name: 'Add a copy: Employment income slips (T4)' }).count(), 1);

      // The deductions topics: no spouse for a single person, each tick box
      // named by its words and whose return it is, that name readable.
      await forwardTo(page, 'I3mn31');
      assert.doesNotMatch(await shown(page), /spouse/i);
      await interview(page).getByRole('checkbox', { name: 'Child care expenses (Ann Lee)' }).waitFor();
      const unnamed = await interview(page).locator('input[type="checkbox"]')
        .evaluateAll((boxes) => boxes.filter((b) => b.offsetParent && !b.labels.length).map((b) => b.id));
      assert.deepEqual(unnamed, []);
      const [fore, back] = await interview(page).locator('#couple1').first()
        .evaluate((e) => [getComputedStyle(e).color, getComputedStyle(e.ownerDocument.body).backgroundColor]);
      assert.ok(contrast(fore, back) >= 4.5, `the name's ${fore} on ${back}: ${contrast(fore, back).toFixed(2)}`);
      await page.screenshot({ path: join(shots, `interview-topics-${tag}.png`) });

      // The credit topics and the donations page speak to one person.
      await forwardTo(page, 'I4mn20');
      assert.doesNotMatch(await shown(page), /spouse/i);
      await clickAndLoad(page, interview(page).getByRole('checkbox', { name: 'Donations and gifts (Ann Lee)' }));
      await forwardTo(page, 'I4mn21');
      const donations = await shown(page);
      assert.match(donations, /donations form/);
      assert.doesNotMatch(donations, /spouse/i);

      // Married, still preparing her return alone: the credit topics offer
      // what she may claim for her spouse, with her own box only, once the
      // page is shown again.
      await page.dblclick('.navigation td:text-is("ID")');
      await waitForLabel(page, 'ID');
      await enter(page, 'married', 'X');
      await waitForEditorValue(page, 'single', '');
      for (let i = 0; i < 20 && await pageName(page) !== 'I4mn20'; i++) await backward(page);
      assert.equal(await pageName(page), 'I4mn20');
      const married = await shown(page);
      assert.match(married, /Amount for a spouse or common-law partner/);
      assert.match(married, /Amounts transferred from your spouse/);
      assert.doesNotMatch(married, /both of you/);
      await interview(page).getByRole('checkbox', { name: 'Amount for a spouse or common-law partner (Ann Lee)' }).waitFor();
      assert.equal(await interview(page).locator('#spouseAmount_2').isVisible(), false);
      await forwardTo(page, 'I4mn21');
      assert.match(await shown(page), /You may claim your spouse's donations with yours/);

      // T1170 fits the editor's pane, its name box whole inside it.
      await page.locator('.navigation .ctl-popUpButton[title="Add a form"] select').selectOption({ label: 'T1170' });
      await waitForLabel(page, 'T1170');
      const nameBox = editorFrame(page).locator('input[name="mutual_fund_name1"]');
      await nameBox.waitFor();
      const fit = await page.evaluate(() => {
        const d = document.querySelector('.editor-page iframe').contentDocument;
        const box = d.querySelector('input[name="mutual_fund_name1"]').getBoundingClientRect();
        return { content: d.documentElement.scrollWidth, pane: d.documentElement.clientWidth, boxRight: box.right };
      });
      assert.ok(fit.content <= fit.pane + 1 && fit.boxRight <= fit.pane, `T1170 ${JSON.stringify(fit)}`);
      await page.screenshot({ path: join(shots, `interview-T1170-${tag}.png`) });
    }));
}

// The interview's links to the blocks of the appendix, in the order a walk
// meets them, with the topics ticked on the way that lead to their pages: each
// followed with the keyboard marks its row and puts the keyboard in the
// block's first box, where what is typed next goes.
const appendixWalk = [
  { page: 'I3mn001', tick: ['Employment income, or expenses of a job (Ann Lee)', 'Other income not on a slip (Ann Lee)'] },
  { page: 'Employment Topics', tick: [/^I had employment income not shown on a slip/] },
  { page: 'I3mn7', block: 'otherEmployment', box: 'line104_1', type: '125', shows: '125.00' },
  { page: 'I3mn27', block: 'otherIncome', box: 'otherIncome1', type: 'PRIZE', shows: 'PRIZE' },
  { page: 'I3mn31', tick: ['Other deductions (Ann Lee)'] },
  { page: 'I3mn41', block: 'otherDeductions', box: 'line232_1', type: '40', shows: '40.00' },
  { page: 'I4mn20', tick: ['Federal political contributions (Ann Lee)', 'Public transit passes (Ann Lee)',
    'Union or professional dues not on a slip (Ann Lee)'] },
  { page: 'I4mn17', block: 'politicalContributions', box: 'line409_1', type: '75', shows: '75.00' },
  { page: 'I4mn19', block: 'transitPasses', box: 'line364_1', type: '300', shows: '300.00' },
  { page: 'I4mn18', block: 'unionDues', box: 'line212_1', type: '250', shows: '250.00' },
  { page: 'I4mn40BC', tick: [/^British Columbia logging tax applies to me/] },
  { page: 'I4mn48BC', block: 'BCLogging', box: 'BCLoggingIncome', type: '9000', shows: '9,000.00' },
];

for (const size of windowSizes) {
  const tag = `${size.width}x${size.height}`;
  test(`the interview's links to the appendix land in the first box of their block at ${tag}`, { timeout: 600000 }, () =>
    withMainWindow(size, async (page) => {
      await page.waitForFunction(() => /I1mn1\.htm/.test(document.querySelector('.interview iframe').src));
      await interviewReady(page);
      await forward(page);
      await forward(page);
      for (const [name, value] of [['first_name', 'Ann'], ['last_name', 'Lee'], ['single', 'X'], ['DOB_year', '1970']]) {
        await enter(page, name, value);
      }
      await chooseProvince(page, 'BC');

      for (const step of appendixWalk) {
        await forwardTo(page, step.page);
        for (const name of step.tick || []) await clickAndLoad(page, interview(page).getByRole('checkbox', { name }));
        if (!step.block) continue;
        const link = interview(page).locator(`a#APPENDIX_${step.block}`);
        await link.focus();
        await link.press('Enter');
        const landed = await page.waitForFunction(([block, box]) => {
          const d = document.querySelector('.editor-page iframe').contentDocument;
          const row = [...d.querySelectorAll('td[id]')].find((td) => td.id.split(' ').includes(block));
          const marked = row && /F0C2D2/i.test(row.getAttribute('style') || '');
          return marked && d.hasFocus() && d.activeElement && d.activeElement.name === box;
        }, [step.block, step.box], { timeout: 10000 }).catch(() => null);
        assert.ok(landed, `${step.block}: the keyboard is at ${JSON.stringify(await focused(page))}`);
        await page.keyboard.type(step.type);
        await page.keyboard.press('Tab');
        await waitForEditorValue(page, step.box, step.shows);
      }
      await page.screenshot({ path: join(shots, `interview-appendix-link-${tag}.png`) });
    }));
}
