// Every page of every form at 1024×700: each box of the page lies inside the
// editor's frame when the page opens, so that nothing of it is cut off on the
// right. The pages the editor opens here (the identification, and wide pages
// of a statement, a schedule and the medical expenses) are measured as the
// editor shows them; every page file of the data folder is then measured in a
// frame of the editor's size, once that frame has laid out each of the
// editor's own pages box for box as the editor did.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { withMainWindow, fillIdentification, tempFolder, formsFolder, pageFiles } from './launch.mjs';

const size = { width: 1024, height: 700 };
const addForm = (page) => page.locator('.navigation .ctl-popUpButton[title="Add a form"] select');

// The boxes of the page in the frame `selector`, where each lies in the frame,
// and the frame's own width and place.
function boxesIn(page, selector) {
  return page.evaluate((sel) => {
    const frame = document.querySelector(sel);
    const doc = frame.contentDocument;
    const r = frame.getBoundingClientRect();
    const boxes = [...doc.querySelectorAll('input, select')].map((b) => {
      const at = b.getBoundingClientRect();
      return { name: b.name, left: at.left, right: at.right, top: at.top };
    });
    return {
      frame: { left: r.left, top: r.top, right: r.right, width: r.width, height: r.height },
      inside: doc.documentElement.clientWidth, scrolls: doc.documentElement.scrollWidth, window: innerWidth, boxes,
    };
  }, selector);
}

// What of the page passes the frame's right edge: the boxes, and the page
// itself when it scrolls sideways.
function cutOff(seen) {
  const inside = Math.min(seen.inside, seen.window - seen.frame.left);
  const cut = seen.boxes.filter((b) => b.right > inside + 0.5 || b.left < -0.5).map((b) => b.name);
  return { cut, scrolls: seen.scrolls > seen.inside };
}

// Waits until the editor shows the page file `file` with every box of it as
// wide as the editor makes it.
function editorShows(page, file) {
  return page.waitForFunction((f) => {
    const frame = document.querySelector('.editor-page iframe');
    const doc = frame.contentDocument;
    return decodeURIComponent(frame.contentWindow.location.pathname).endsWith(`/config/Forms/${f}.htm`) &&
      doc.readyState === 'complete' && [...doc.querySelectorAll('input')].every((i) => /width:/.test(i.getAttribute('style')));
  }, file);
}

// Shows page `n` of the form shown (one of its first four).
async function showPage(page, n) {
  await page.click(`.segmented button:text-is("Page${n}")`);
  await page.waitForSelector(`.segmented button.selected:text-is("Page${n}")`);
}

// Loads a page file into the measuring frame and widens its boxes by their
// size as the editor does (a box of s characters in Arial: s × 4.95 + 28 pixels).
async function showInFrame(frame, file) {
  const html = readFileSync(join(formsFolder, `${file}.htm`), 'utf8');
  await frame.evaluate(async (text) => {
    const f = document.querySelector('#measured');
    await new Promise((loaded) => { f.onload = loaded; f.srcdoc = text; });
    for (const box of f.contentDocument.querySelectorAll('input')) box.style.width = `${Math.trunc(box.size * 4.95 + 28)}px`;
  }, html);
}

// Pages the editor opens here: the form to add (none: the one shown), its page and its page file.
const opened = [
  { form: 'ID', page: 1, file: 'ID-ON' },
  { form: 'T2125', page: 4, file: 'T2125-4' },
  { form: 'MEDICAL', page: 1, file: 'MEDICAL' },
  { form: 'T776', page: 2, file: 'T776-2' },
];

test('every page of every form shows every box inside the editor\'s frame at 1024×700', { timeout: 300000 }, async () => {
  let shots = null;  // a folder of this run's own, made for the first page cut off
  const shoot = async (page, name) => {
    shots = shots || tempFolder('qm-statement-pages-');
    await page.screenshot({ path: join(shots, `${name}-1024.png`) });
  };
  await withMainWindow(size, async (page) => {
    await fillIdentification(page, 'ON');
    const frame = await page.context().newPage();
    await frame.setViewportSize(size);
    for (const o of opened) {
      if (o.form !== 'ID') await addForm(page).selectOption({ label: o.form });
      if (o.page > 1) await showPage(page, o.page);
      await editorShows(page, o.file);
      const seen = await boxesIn(page, '.editor-page iframe');
      const { cut, scrolls } = cutOff(seen);
      if (cut.length || scrolls) await shoot(page, o.file);
      assert.ok(seen.boxes.length > 0, `${o.file} shows no box`);
      assert.ok(seen.frame.right <= seen.window + 0.5, `${o.file}: the frame passes the window`);
      assert.deepEqual(cut, [], `${o.file} is cut off on the right (${shots})`);
      assert.ok(!scrolls, `${o.file} scrolls sideways (${shots})`);

      // The measuring frame takes the editor frame's size and lays the page out as the editor did.
      if (o.form === 'ID') {
        await frame.setContent(`<iframe id="measured" style="position:absolute; left:0; top:0; border:0; ` +
          `width:${seen.frame.width}px; height:${seen.frame.height}px"></iframe>`);
      }
      await showInFrame(frame, o.file);
      const laid = await boxesIn(frame, '#measured');
      const place = (b) => [b.name, Math.round(b.left), Math.round(b.right), Math.round(b.top)];
      assert.deepEqual(laid.boxes.map(place), seen.boxes.map(place), `${o.file} is laid out otherwise than in the editor`);
    }

    const files = pageFiles();
    assert.ok(files.length > 300, `only ${files.length} page files listed`);
    const wide = [];
    for (const file of files) {
      await showInFrame(frame, file);
      const { cut, scrolls } = cutOff(await boxesIn(frame, '#measured'));
      if (!cut.length && !scrolls) continue;
      wide.push(`${file}: ${cut.length} boxes cut off${scrolls ? ', scrolls sideways' : ''} (${cut.slice(0, 5).join(' ')})`);
      await shoot(frame, file);
    }
    assert.deepEqual(wide, [], `pages wider than the editor's frame (screenshots in ${shots})`);
  });
});
