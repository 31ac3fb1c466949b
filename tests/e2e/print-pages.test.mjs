// Every form's print pages laid out in a real browser as they are printed:
// each paper page's frame, with its boxes turned into the value boxes the
// print preview makes and its rows scaled by the frame's class, holds all of
// its content inside the page (nothing runs under the footer or past the
// right edge), drawn at 0.6 of its size or more: a page with more rows goes
// on more sheets. The pages come from the build folder's data folder.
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
// boxes of the frame's height, the rows scaled as the frame's class says), then
// how far each frame's content reaches.
function layOut() {
  const size = (cls) => cls.startsWith('small') ? [10, 0.8] : cls.startsWith('medium') ? [10, 0.6]
    : cls.startsWith('large') ? [9, 0.4] : [10, 1];
  const out = [];
  for (const frame of document.querySelectorAll('iframe')) {
    const doc = frame.contentDocument;
    const [height, scale] = size(frame.className);
    const asText = (box, width) => {
      const d = doc.createElement('div');
      for (const a of box.attributes) if (a.name !== 'style') d.setAttribute(a.name, a.value);
      const kept = (box.getAttribute('style') || '').split(';').filter((p) => p.trim() && !/^\s*width\s*:/i.test(p));
      d.setAttribute('style', kept.join(';') + ';border:thin solid black;height:' + height + 'pt;width:' + width + 'px;');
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
    out.push({ page: frame.getAttribute('src'), height: Math.ceil(bottom), room: frame.clientHeight,
      width: Math.ceil(right), across: frame.clientWidth, zoom: Number(getComputedStyle(doc.body).zoom) || 1 });
  }
  return out;
}

test('print pages: every paper page holds its content inside its margins', { timeout: 600000 }, async () => {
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
      }
    }
    assert.deepEqual([...over].map(([p, why]) => `${p}: ${why}`), []);
    assert.deepEqual([...small].map(([p, zoom]) => `${p}: drawn at ${zoom}`), []);
  } finally {
    await close();
    server.close();
  }
});
