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
  withMainWindow, editorFrame, focused, tabTo, waitForLabel, waitForQuietWindow, waitForEditorPage, addSpouseReturn,
  enter,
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
    ];
    for (const [i, r] of rows.entries()) {
      if (r.form !== 'ID') {
        if (!await page.locator(`.navigation td:text-is("${r.form}")`).count()) {
          await page.locator('.navigation .ctl-popUpButton[title="Add a form"] select').selectOption({ label: r.form });
          await waitForLabel(page, r.form);
        } else {
          await show(page, r.form, r.list);
        }
      } else if (await page.locator('.label-slot .kit-label').textContent() !== 'ID') {
        await show(page, 'ID', r.list);
      }
      await editorFrame(page).locator(`select[name="${r.list}"]`).waitFor();
      await tabTo(page, inEditor(r.list), { limit: 300 });
      await page.keyboard.type(r.keys, { delay: pace(i) });
      if (r.leave) await page.keyboard.press(r.leave);
      await waitForQuietWindow(page);
      assert.equal(await listValue(page, r.list), r.value, `${r.form} ${r.list} typed "${r.keys}"`);
      // The program holds it: the page shown anew shows it.
      await show(page, r.form === 'ID' ? 'T1' : 'ID', r.form === 'ID' ? 'line101' : 'dec31_province');
      await show(page, r.form, r.list);
      await page.waitForFunction(([n, v]) => {
        const d = document.querySelector('.editor-page iframe').contentDocument;
        const l = d && d.querySelector(`select[name="${n}"]`);
        return l && l.value === v;
      }, [r.list, r.value]);
    }

    // The spouse's own province list.
    await addSpouseReturn(page);
    await editorFrame(page).locator('select[name="dec31_province"]').waitFor();
    await tabTo(page, inEditor('dec31_province'), { limit: 300 });
    await page.keyboard.type('ON', { delay: 300 });
    await waitForEditorPage(page, /\/ID-ON\.htm/);
    await waitForQuietWindow(page);
    assert.equal(await listValue(page, 'dec31_province'), 'ON');
    assert.deepEqual(await focused(page).then((at) => at.name), 'dec31_province');
  });
});
