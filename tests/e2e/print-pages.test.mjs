// Every form's print pages laid out in a real browser as they are printed:
// each paper page's frame, with its boxes turned into the value boxes the
// print preview makes and its rows scaled by the frame's class, holds all of
// its content inside the page (nothing runs under the footer or past the
// right edge), drawn at 0.6 of its size or more: a page with more rows goes
// on more sheets. Every amount box, holding the widest figure it can show,
// holds it whole inside its borders. The pages come from the build folder's
// data folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join, normalize } from 'node:path';
import { launchBrowser } from './launch.mjs';

const printFolder = join(process.env.QUILLMARK_BUILD || 'build', 'config', 'Print');

// The print folder over loopback HTTP (frames of file:// pages cannot be read).
function serve(folder) {
  return new Promise((resolve) => {
    const server = createServer((req, res) => {
      const path = normalize(join(folder, decodeURIComponent(new URL(req.url, 'http://x').pathname)));
      if (!path.startsWith(folder) || !existsSync(path)) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      res.end(readFileSync(path));
    });
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

// In the page: the preview's paper layout of every frame (the boxes as value
// boxes of the frame's height, each amount box holding the widest figure it
// can show, the rows scaled as the frame's class says), then how far each
// frame's content reaches and which amounts do not fit inside their boxes.
function layOut() {
  const size = (cls) => cls.startsWith('small') ? [10, 0.8] : cls.startsWith('medium') ? [10, 0.6]
    : cls.startsWith('large') ? [9, 0.4] : [10, 1];
  // The preview's font of a value box: 0.8 of the box's height, smaller when
  // the text is wider than the box by Arial's advances (thousandths of an em).
  const advances = [278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556];
  const font = (height, width, text) => {
    let em = 0;
    for (const c of text) em += advances[c.charCodeAt(0) - 32] ?? 778;
    let pt = height * 0.8;
    const fits = width * 0.75 * 1000 / em * 0.96;
    if (em > 0 && fits < pt) pt = Math.floor(fits * 10) / 10;
    return `font-size:${pt.toFixed(1)}pt;line-height:${height}pt;`;
  };
  // The widest figure a box of n characters shows: n less the cents of 8s, grouped by thousands.
  const widest = (n) => {
    const whole = '8'.repeat(Math.max(1, n > 3 ? n - 3 : n)).replace(/\B(?=(\d{3})+$)/g, ',');
    return n > 3 ? whole + '.88' : whole;
  };
  const out = [];
  for (const frame of document.querySelectorAll('iframe')) {
    const doc = frame.contentDocument;
    const [height, scale] = size(frame.className);
    const asText = (box, width) => {
      const d = doc.createElement('div');
      for (const a of box.attributes) if (a.name !== 'style') d.setAttribute(a.name, a.value);
      const text = box.classList.contains('amt') ? widest(Number(box.getAttribute('size') || 14)) : '';
      const kept = (box.getAttribute('style') || '').split(';').filter((p) => p.trim() && !/^\s*width\s*:/i.test(p));
      d.setAttribute('style', kept.join(';') + ';border:thin solid black;height:' + height + 'pt;width:' + width + 'px;' +
        font(height, width, text));
      d.textContent = text;
      box.replaceWith(d);
    };
    for (const s of [...doc.querySelectorAll('select')]) {
      const m = /width\s*:\s*(\d+)/.exec(s.getAttribute('style') || '');
      asText(s, (m ? Number(m[1]) : s.offsetWidth) - 24);
    }
    for (const i of [...doc.querySelectorAll('input')]) {
      const n = Number(i.getAttribute('size') || 20);
      const narrow = /Arial Narrow/.test(i.getAttribute('style') || '');
      asText(i, (narrow ? (n === 1 ? 10 + 4 * n : 14 + 4 * n) : Math.trunc(n * 4.95 + 28)) - 4);
    }
    for (const tr of doc.querySelectorAll('tr')) {
      if (tr.hasAttribute('height')) tr.setAttribute('height', String(Math.trunc(Number(tr.getAttribute('height')) * scale)));
      const first = tr.children[0];
      const m = first && /height\s*:\s*([\d.]+)pt/.exec(first.getAttribute('style') || '');
      if (m) first.style.height = (Math.trunc(Number(m[1]) / 0.75 * scale) * 0.75) + 'pt';
    }
    // How far the content reaches: the lowest and rightmost edge of anything on the page.
    let bottom = 0, right = 0;
    for (const x of doc.body.querySelectorAll('*')) {
      const r = x.getBoundingClientRect();
      if (r.width === 0 && r.height === 0) continue;
      bottom = Math.max(bottom, r.bottom);
      right = Math.max(right, r.right);
    }
    // An amount's glyphs (its commas' tails too) inside its box's borders.
    const zoom = Number(getComputedStyle(doc.body).zoom) || 1;
    const cut = [];
    for (const d of doc.querySelectorAll('div.amt')) {
      if (!d.firstChild) continue;
      const range = doc.createRange();
      range.selectNodeContents(d);
      const t = range.getBoundingClientRect();
      const b = d.getBoundingClientRect();
      const inset = zoom - 0.5;
      if (t.left < b.left + inset || t.right > b.right - inset || t.top < b.top + inset || t.bottom > b.bottom - inset)
        cut.push(`${d.getAttribute('name')} "${d.textContent}" ${Math.round(t.width)}x${Math.round(t.height)} in ` +
          `${Math.round(b.width)}x${Math.round(b.height)}`);
    }
    out.push({ page: frame.getAttribute('src'), height: Math.ceil(bottom), room: frame.clientHeight,
      width: Math.ceil(right), across: frame.clientWidth, zoom, cut });
  }
  return out;
}

test('print pages: every paper page holds its content inside its margins, each amount inside its box', { timeout: 600000 }, async () => {
  assert.ok(existsSync(printFolder), `${printFolder} not built (set QUILLMARK_BUILD)`);
  const server = await serve(printFolder);
  const { context, close } = await launchBrowser();
  try {
    const page = await context.newPage();
    // Letter paper less the quarter-inch margins the program prints with.
    await page.setViewportSize({ width: 768, height: 1008 });
    const base = `http://127.0.0.1:${server.address().port}/`;
    const names = readdirSync(printFolder).filter((f) => f.endsWith('.htm') && f !== 'ALL.htm');
    assert.ok(names.length > 100, `only ${names.length} print pages`);
    const over = new Map();
    const small = new Map();
    const cut = new Map();
    // A frame page in a frame of the same class lays out the same in every
    // print page that shows it (the provinces' print pages share most).
    const seen = new Set();
    for (const name of names) {
      const frames = [...readFileSync(join(printFolder, name), 'utf8').matchAll(/<iframe class="(\w+)" src="([^"]+)"/g)]
        .map((m) => `${m[1]} ${m[2]}`);
      if (frames.every((f) => seen.has(f))) continue;
      frames.forEach((f) => seen.add(f));
      await page.goto(base + name, { waitUntil: 'load' });
      for (const f of await page.evaluate(layOut)) {
        if (f.height > f.room) over.set(f.page, `${f.height}px high in ${f.room}px`);
        else if (f.width > f.across) over.set(f.page, `${f.width}px wide in ${f.across}px`);
        if (f.zoom < 0.6) small.set(f.page, f.zoom);
        if (f.cut.length) cut.set(`${f.page} (${name})`, f.cut);
      }
    }
    assert.deepEqual([...cut].map(([p, boxes]) => `${p}: ${boxes.slice(0, 3).join(', ')}` +
      (boxes.length > 3 ? ` and ${boxes.length - 3} more` : '')), []);
    assert.deepEqual([...over].map(([p, why]) => `${p}: ${why}`), []);
    assert.deepEqual([...small].map(([p, zoom]) => `${p}: drawn at ${zoom}`), []);
  } finally {
    await close();
    server.close();
  }
});
