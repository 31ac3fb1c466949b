// Every page file of every form laid out in frames from 320 to 1,400 pixels
// wide, as the editor's frame may be, from a small window's to a large one's:
// at each width no box is cut off on the right or lies over another, no
// wording is squeezed into a narrow column beside the blank before its box,
// the page does not scroll sideways, Tab walks the boxes in reading order
// (never back up a line, never leftwards along one), every column of boxes
// under column headings has its heading and shows it beside or above each of
// its boxes, and the boxes of a column stand aligned from row to row. The
// pages are those of the data folder of the application under test.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, formsFolder, pageFiles } from './launch.mjs';

// The widths measured: every 10 pixels, and each width at which a page's
// layout changes (its rules end at a "max-width" of the frame) and the one after.
const widths = [];
for (let w = 540; w <= 1400; w += 10) widths.push(w);

// In the page: lays the page file out in the measuring frame at each width
// (its boxes as wide as the editor makes them) and returns what is wrong at
// each, as {width: [fault, ...]}.
async function measure([widthsToTry, squeezed]) {
  const frame = document.querySelector('#measured');
  const doc = frame.contentDocument;
  for (const box of doc.querySelectorAll('input')) box.style.width = `${Math.trunc(box.size * 4.95 + 28)}px`;
  const breaks = [...doc.querySelectorAll('style')].flatMap((s) => [...s.textContent.matchAll(/max-width:\s*(\d+)px/g)])
    .map((m) => Number(m[1]));
  const all = [...new Set([...widthsToTry, ...breaks.flatMap((b) => [b, b + 1])])]
    .filter((w) => w >= widthsToTry[0] && w <= widthsToTry[widthsToTry.length - 1]).sort((a, b) => a - b);
  const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
  const flat = (t) => t.replace(/\s+/g, ' ').trim();
  // The extent of an element's text on the page.
  const textBox = (e) => {
    const range = doc.createRange();
    range.selectNodeContents(e);
    const rects = [...range.getClientRects()].filter((r) => r.width > 0);
    if (!rects.length) return null;
    return { left: Math.min(...rects.map((r) => r.left)), right: Math.max(...rects.map((r) => r.right)),
      top: Math.min(...rects.map((r) => r.top)), bottom: Math.max(...rects.map((r) => r.bottom)) };
  };
  const sameLine = (a, b) => Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 2;

  // The boxes of the amount columns, each with its column: the column set is
  // that of the last row of column headings with as many cells (a table of
  // another number of columns ends it), else its table's own.
  const columns = [];
  const headless = [];
  let heads = null;
  let set = 0;
  for (const table of doc.querySelectorAll('table.lines')) {
    const rows = [...table.rows];
    const count = (row) => row.querySelectorAll(':scope > td.amount, :scope > td.colhead').length;
    if (!heads || rows.some((r) => count(r) && count(r) !== heads.cells.length)) { heads = null; set += 1; }
    for (const row of rows) {
      const colheads = [...row.querySelectorAll(':scope > td.colhead')];
      if (colheads.length) { heads = { cells: colheads }; set += 1; continue; }
      [...row.querySelectorAll(':scope > td.amount')].forEach((cell, c) => {
        const box = cell.querySelector('input, select');
        if (!box) return;
        const head = heads ? flat(heads.cells[c]?.textContent || '') : null;
        if (head === '') headless.push(`${box.name}: no heading over its column ${c + 1}`);
        columns.push({ box, row, key: `${set}/${c}`, head, colhead: heads && heads.cells[c] });
      });
    }
  }

  const out = headless.length ? { all: headless } : {};
  for (const width of all) {
    frame.style.width = `${width}px`;
    const found = [];
    const inside = doc.documentElement.clientWidth;
    const boxes = [...doc.querySelectorAll('input, select')].filter(shown)
      .map((b) => ({ name: b.name, r: b.getBoundingClientRect() }));
    // Nothing cut off, nothing over another box.
    for (const b of boxes) if (b.r.right > inside + 0.5 || b.r.left < -0.5) found.push(`${b.name} cut off`);
    if (doc.documentElement.scrollWidth > inside + 1) {
      // What reaches past the frame: the innermost elements that do, named by their box or their first words.
      const past = (e) => e.getBoundingClientRect().right > inside + 1;
      const reaching = [...doc.body.querySelectorAll('*')].filter((e) => shown(e) && past(e) && ![...e.children].some(past));
      const named = reaching.map((e) => e.name || `"${flat(e.textContent).slice(0, 30)}"`).filter((n) => n !== '""');
      found.push(`the page scrolls sideways${named.length ? ` (${[...new Set(named)].slice(0, 3).join(', ')} past the frame)` : ''}`);
    }
    const downwards = [...boxes].sort((a, b) => a.r.top - b.r.top);
    for (let i = 0; i < downwards.length; i++) {
      const a = downwards[i].r;
      for (let j = i + 1; j < downwards.length && downwards[j].r.top < a.bottom - 1; j++) {
        const b = downwards[j].r;
        if (a.left < b.right - 1 && b.left < a.right - 1) found.push(`${downwards[i].name} lies over ${downwards[j].name}`);
      }
    }
    // A wording has the room its row leaves: none is squeezed into a narrow
    // column while the room before its first box stands blank.
    for (const text of doc.querySelectorAll('table.lines td.text')) {
      if (!shown(text) || !flat(text.textContent)) continue;
      const t = text.getBoundingClientRect();
      const first = [...text.parentElement.querySelectorAll(':scope > td.amount')].map((c) => c.querySelector('input, select'))
        .find((b) => b && shown(b) && sameLine(b.getBoundingClientRect(), t));
      if (!first) continue;
      const blank = first.getBoundingClientRect().left - t.right;
      if (t.width < squeezed.wording && blank > squeezed.blank) {
        found.push(`${first.name}: its wording squeezed under ${squeezed.wording} px beside over ${squeezed.blank} px blank before the box`);
      }
    }
    // Tab order is page order: no box stands higher than a box before it, or
    // left of the box before it on its line.
    const middle = (r) => (r.top + r.bottom) / 2;
    let lowest = null;
    boxes.forEach((b, i) => {
      const before = boxes[i - 1];
      if (lowest && middle(b.r) < middle(lowest.r) - 4) found.push(`Tab steps up to ${b.name}, above ${lowest.name} before it`);
      else if (before && sameLine(before.r, b.r) && b.r.right <= before.r.left + 1) found.push(`Tab steps left from ${before.name} to ${b.name}`);
      if (!lowest || middle(b.r) > middle(lowest.r)) lowest = b;
    });
    // Each column's heading: over its boxes while the headings' row shows,
    // else on each box's line just before it, nearer to it than to any other box.
    const placed = columns.filter((c) => shown(c.box));
    for (const c of placed) {
      if (!c.head) continue;
      const r = c.box.getBoundingClientRect();
      if (shown(c.colhead)) {
        const h = c.colhead.getBoundingClientRect();
        const middle = (r.left + r.right) / 2;
        if (middle < h.left || middle > h.right) found.push(`${c.box.name} stands outside its column "${c.head}"`);
        continue;
      }
      const labels = [...c.row.querySelectorAll(':scope > td')].filter((td) => shown(td) && flat(td.textContent) === c.head);
      const near = labels.map(textBox).filter((t) => t && sameLine(t, r)).sort((a, b) => b.right - a.right);
      const label = near.find((t) => t.right <= r.left + 1);
      if (!label) { found.push(`${c.box.name}: no heading "${c.head}" on its line`); continue; }
      const gap = r.left - label.right;
      const rivals = boxes.filter((o) => o.name !== c.box.name && sameLine(o.r, label))
        .map((o) => Math.max(label.left - o.r.right, o.r.left - label.right)).filter((d) => d > -1);
      if (gap > 24) found.push(`${c.box.name}: its heading "${c.head}" stands ${Math.round(gap)} px from it`);
      else if (rivals.some((d) => d <= gap + 8)) found.push(`${c.box.name}: its heading "${c.head}" stands as near another box`);
    }
    // The boxes of a column stand aligned: their left edges or their right edges meet.
    const byColumn = new Map();
    for (const c of placed) {
      if (!byColumn.has(c.key)) byColumn.set(c.key, []);
      byColumn.get(c.key).push({ name: c.box.name, r: c.box.getBoundingClientRect() });
    }
    for (const list of byColumn.values()) {
      const meet = (edge) => list.every((b) => Math.abs(b.r[edge] - list[0].r[edge]) <= 1);
      if (list.length > 1 && !meet('left') && !meet('right')) {
        const astray = list.filter((b) => Math.abs(b.r.left - list[0].r.left) > 1 && Math.abs(b.r.right - list[0].r.right) > 1);
        found.push(`the column of ${list[0].name} (${Math.round(list[0].r.left)}-${Math.round(list[0].r.right)} px) is not aligned: ` +
          astray.slice(0, 3).map((b) => `${b.name} ${Math.round(b.r.left)}-${Math.round(b.r.right)}`).join(', '));
      }
    }
    if (found.length) out[width] = found;
  }
  return out;
}

// A wording is squeezed where its column is narrower than this while more
// than this stands blank between it and its first box.
const squeezed = { wording: 120, blank: 60 };

// The faults of a page at the widths from `from` to `to`: each fault once,
// with the widths it shows at (faults of every width go with `every`).
function summary(file, byWidth, from, to, every) {
  const widthsOf = new Map();
  for (const [width, found] of Object.entries(byWidth)) {
    if (width === 'all' ? !every : Number(width) < from || Number(width) > to) continue;
    for (const f of new Set(found)) {
      if (!widthsOf.has(f)) widthsOf.set(f, []);
      widthsOf.get(f).push(width);
    }
  }
  return [...widthsOf].map(([f, at]) => `${file}: ${f} (at ${at.length > 3 ? `${at[0]} to ${at[at.length - 1]} px, ${at.length} widths` : `${at.join(', ')} px`})`);
}

// Lays each page file out in a measuring frame, once, and resolves with what
// is wrong at each width, as {file: {width: [fault, ...]}}.
async function faultsOf(files, widthsToTry) {
  const { context, close } = await launchBrowser();
  try {
    const page = await context.newPage();
    await page.setViewportSize({ width: 1500, height: 800 });
    await page.setContent('<iframe id="measured" style="position:absolute; left:0; top:0; border:0; width:1024px; height:700px"></iframe>');
    const faults = {};
    for (const file of files) {
      const html = readFileSync(join(formsFolder, `${file}.htm`), 'utf8');
      await page.evaluate(async (text) => {
        const f = document.querySelector('#measured');
        await new Promise((loaded) => { f.onload = loaded; f.srcdoc = text; });
      }, html);
      faults[file] = await page.evaluate(measure, [widthsToTry, squeezed]);
    }
    return faults;
  } finally {
    await close();
  }
}

// The widths of a small window's frame (800x600 gives the editor a frame of
// 328 px): narrower than any page's columns need, so that their rows fall to a
// box a line, each after its heading.
const narrow = [];
for (let w = 320; w < 540; w += 10) narrow.push(w);

// Every page file, measured once over all the widths, narrow and wide.
let files = null;
let measured = null;
const faultsAt = (from, to, every) => {
  files ??= pageFiles();
  measured ??= faultsOf(files, [...narrow, ...widths]);
  return measured.then((byFile) => Object.entries(byFile).flatMap(([file, byWidth]) => summary(file, byWidth, from, to, every)));
};

test('every page of every form keeps its boxes in view, in reading order, aligned and under their headings from 540 to 1,400 px', { timeout: 1200000 }, async () => {
  const faults = await faultsAt(540, 1400, true);
  assert.ok(files.length > 300, `only ${files.length} page files listed`);
  assert.deepEqual(faults, []);
});

test('every page of every form does the same in the frames of a small window, 320 to 540 px', { timeout: 1200000 }, async () => {
  assert.deepEqual(await faultsAt(320, 540, false), []);
});
