// Lists typed by keys: the letters typed together make one choice, which the
// program takes once, when the typing pauses or the list is left. Each
// province's code typed on the identification's province list (at a quick
// and at a slow pace) chooses that province, and the form list shows its
// forms and no other province's; the other lists of the form pages (the
// other province lists, the spouse's province, T2042's and T2209's) keep
// what was typed in them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  withMainWindow, editorFrame, tabTo, waitForLabel, waitForQuietWindow, waitForEditorPage, addSpouseReturn,
  enter, modalShown,
} from './launch.mjs';

const size = { width: 1024, height: 700 };
const codes = ['AB', 'BC', 'MB', 'NB', 'NL', 'NS', 'NT', 'NU', 'ON', 'PE', 'QC', 'SK', 'YT'];
const provincial = new RegExp(`^(${codes.join('|')})(428|479|432|\\(WS\\)|\\(S2\\)|\\(S11\\))$`);
// Typed with 20 ms or 300 ms between the keys: both within one name.
const pace = (i) => (i % 2 ? 300 : 20);

const inEditor = (name) => (at) => at.frame === 'editor' && at.name === name;
const listValue = (page, name) => editorFrame(page).locator(`select[name="${name}"]`).inputValue();

// The provincial forms of the form list, in its order.
const provincialForms = (page) => page.locator('.navigation td').evaluateAll((tds, re) =>
  tds.map((td) => td.textContent.trim()).filter((t) => new RegExp(re).test(t)), provincial.source);

// Waits until the keyboard is in the list `name` of the editor's page (the
// program gives it back there when the page is shown anew).
const keyboardIn = (page, name) => page.waitForFunction((n) => {
  const f = document.querySelector('.editor-page iframe');
  const a = document.activeElement === f && f.contentDocument.activeElement;
  return !!a && a.name === n;
}, name);

// Shows a form of the form list and waits for its page.
async function show(page, form, box) {
  await page.dblclick(`.navigation td:text-is("${form}")`);
  await waitForLabel(page, form);
  await editorFrame(page).locator(`[name="${box}"]`).waitFor();
}

// Types `keys` into the list of a form page (the form's row of the form
// list shown first), leaves it with `leave` or leaves it to the pause, and
// finds the choice shown, and the return holding it when the page is shown anew.
async function typeInList(page, r, delay) {
  if (r.row !== 'ID' && !await page.locator(`.navigation td:text-is("${r.row}")`).count()) {
    await page.locator('.navigation .ctl-popUpButton[title="Add a form"] select').selectOption({ label: r.form });
    await waitForLabel(page, r.row);
  } else if (await page.locator('.label-slot .kit-label').textContent() !== r.row) {
    await show(page, r.row, r.list);
  }
  const list = editorFrame(page).locator(`select[name="${r.list}"]`);
  await list.waitFor();
  await tabTo(page, inEditor(r.list), { limit: 300 });
  await list.evaluate((l) => l.addEventListener('change', () => { l.qmTaken = true; }, { once: true }));
  await page.keyboard.type(r.keys, { delay });
  if (r.leave) await page.keyboard.press(r.leave);
  // Else taken as the typing pauses, with the keyboard still in the list.
  else await page.waitForFunction((n) => document.querySelector('.editor-page iframe').contentDocument
    .querySelector(`select[name="${n}"]`).qmTaken, r.list);
  await waitForQuietWindow(page);
  if (await modalShown(page)) assert.fail(`message: ${await page.locator('.modal-message').textContent()}`);
  assert.equal(await listValue(page, r.list), r.value, `${r.row} ${r.list} typed "${r.keys}"`);
  if (r.reshow === false) return;
  // The program holds it: the page shown anew shows it.
  await show(page, r.row === 'ID' ? 'T1' : 'ID', r.row === 'ID' ? 'line101' : 'dec31_province');
  await show(page, r.row, r.list);
  await page.waitForFunction(([n, v]) => {
    const d = document.querySelector('.editor-page iframe').contentDocument;
    const l = d && d.querySelector(`select[name="${n}"]`);
    return l && l.value === v;
  }, [r.list, r.value]);
}

test('each province code typed on the province list chooses that province and its forms', { timeout: 600000 }, async () => {
  await withMainWindow(size, async (page) => {
    await editorFrame(page).locator('select[name="dec31_province"]').waitFor();
    await tabTo(page, inEditor('dec31_province'));
    for (const [i, code] of codes.entries()) {
      await keyboardIn(page, 'dec31_province');
      await page.keyboard.type(code, { delay: pace(i) });
      // Taken as the typing pauses: the form list follows, and nothing after it.
      await page.waitForFunction(([c, re]) => {
        const d = document.querySelector('.editor-page iframe').contentDocument;
        const list = d && d.querySelector('select[name="dec31_province"]');
        const rows = [...document.querySelectorAll('.navigation td')].map((td) => td.textContent.trim());
        return list && list.value === c && (c === 'QC' || rows.includes(`${c}428`)) &&
          rows.filter((t) => new RegExp(re).test(t)).every((t) => t.startsWith(c));
      }, [code, provincial.source]);
      await waitForQuietWindow(page);
      assert.equal(await listValue(page, 'dec31_province'), code, `${code} typed ${pace(i)} ms apart`);
      const forms = await provincialForms(page);
      assert.ok(forms.every((f) => f.startsWith(code)), `${code}: ${forms}`);
      if (code !== 'QC') assert.ok(forms.includes(`${code}428`), `${code}: ${forms}`);
    }
  });
});

test('the lists of the form pages take the letters typed together as one choice', { timeout: 600000 }, async () => {
  await withMainWindow(size, async (page) => {
    await editorFrame(page).locator('input[name="married"]').waitFor();
    await enter(page, 'married', 'X');
    await enter(page, 'DOB_year', '1970');
    await tabTo(page, inEditor('dec31_province'));
    await page.keyboard.type('NS', { delay: 300 });
    await waitForEditorPage(page, /\/ID\.htm/);
    await page.waitForFunction(() => [...document.querySelectorAll('.navigation td')].some((td) => td.textContent.trim() === 'NS428'));

    // Left at once with Tab, or left to the pause.
    const rows = [
      { form: 'ID', list: 'curr_province', keys: 'NT', value: 'NT', leave: 'Tab' },
      { form: 'ID', list: 'self_employ_province', keys: 'NU', value: 'NU' },
      { form: 'T2042', list: 'farm_loss_type', keys: 'pa', value: 'Partial', leave: 'Tab' },
      { form: 'T2042', list: 'farm_loss_type', keys: 'nil', value: 'Nil' },
      { form: 'T2209', list: 'foreign_country', keys: '3', value: '3' },
    ].map((r) => ({ ...r, row: r.form === 'ID' ? 'ID' : `${r.form} (1)` }));
    for (const [i, r] of rows.entries()) await typeInList(page, r, pace(i));

    // The spouse's own identification (whose province of residence is the taxpayer's).
    await addSpouseReturn(page);
    await typeInList(page, { row: 'ID', list: 'curr_province', keys: 'NL', value: 'NL', reshow: false }, 300);
  });
});
