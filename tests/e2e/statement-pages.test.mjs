// The rental and farming statements' widest pages at 1024×700: every box of
// the page lies inside the editor's frame and the browser's window, so that
// nothing of the page is cut off on the right.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { withMainWindow, editorFrame, fillIdentification, chooseProvince, waitForLabel } from './launch.mjs';

const shots = join(process.env.QUILLMARK_BUILD || 'build', 'screenshots');
const addForm = (page) => page.locator('.navigation .ctl-popUpButton[title="Add a form"] select');

// The boxes of the editor's page whose right edge passes the frame's or the
// window's, with the widths they were measured against.
function boxesCutOff(page) {
  return page.evaluate(() => {
    const frame = document.querySelector('.editor-page iframe');
    const o = frame.getBoundingClientRect();
    const doc = frame.contentDocument;
    const inside = Math.min(doc.documentElement.clientWidth, innerWidth - o.left);
    const boxes = [...doc.querySelectorAll('input, select')];
    const cut = boxes.filter((b) => b.getBoundingClientRect().right > inside + 0.5).map((b) => b.name);
    return { count: boxes.length, cut, frameRight: o.right, window: innerWidth };
  });
}

// Shows page `n` of the form shown, moving the page tabs on where it is past the fourth.
async function showPage(page, n) {
  for (let k = 0; k < n - 4; ++k) await page.click('[data-slot="editor.arrowRight"] button, [data-slot="editor.arrowRight"] .ctl-button');
  await page.click(`.segmented button:text-is("Page${n}")`);
  await page.waitForSelector(`.segmented button.selected:text-is("Page${n}")`);
}

// Each statement, the province whose residents file it, its first box and the pages to measure.
const statements = [
  { form: 'T776', province: 'ON', pages: [{ n: 2, box: 'areaA_start_UCC1' }] },
  { form: 'T1163', province: 'ON', pages: [{ n: 4, box: 'line9940' }] },
  { form: 'T1164', province: 'ON', pages: [{ n: 4, box: 'line9940' }] },
  { form: 'T1273', province: 'BC', pages: [{ n: 4, box: 'line9940' }, { n: 5, box: 'section8_crop1' }] },
  { form: 'T1274', province: 'BC', pages: [{ n: 4, box: 'operation_num4' }, { n: 5, box: 'section8_crop1' }] },
];

test('the rental and farming statements show their pages whole at 1024×700', { timeout: 300000 }, async () => {
  mkdirSync(shots, { recursive: true });
  await withMainWindow({ width: 1024, height: 700 }, async (page) => {
    await fillIdentification(page, 'ON');
    let province = 'ON';
    for (const s of statements) {
      if (s.province !== province) {
        await page.dblclick('.navigation td:text-is("ID")');
        await waitForLabel(page, 'ID');
        await chooseProvince(page, s.province);
        province = s.province;
      }
      await addForm(page).selectOption({ label: s.form });
      await page.waitForSelector(`.label-slot .kit-label:has-text("${s.form}")`);
      for (const p of s.pages) {
        if (p.n > 1) await showPage(page, p.n);
        await editorFrame(page).locator(`[name="${p.box}"]`).waitFor();
        const seen = await boxesCutOff(page);
        await page.screenshot({ path: join(shots, `statement-${s.form}-${p.n}-1024.png`), fullPage: false });
        assert.ok(seen.count > 0, `${s.form} page ${p.n} shows no box`);
        assert.ok(seen.frameRight <= seen.window + 0.5, `${s.form} page ${p.n}: the frame passes the window`);
        assert.deepEqual(seen.cut, [], `${s.form} page ${p.n} is cut off on the right`);
      }
    }
  });
});
