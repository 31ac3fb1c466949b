// The main window at the sizes people use: every page fills its pane (the
// editor, the interview panel, the print preview), the T1 shows its whole
// width in the editor and in the preview, and screenshots of both are kept
// in the build folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { startApp, launchBrowser, menu, openMainWindow, toT1, windowSizes } from './launch.mjs';

const shots = join(process.env.QUILLMARK_BUILD || 'build', 'screenshots');

// The frame's box against the room its pane leaves for it (the pane less
// its padding and the other controls stacked in it).
function measure(page, paneSelector) {
  return page.evaluate((sel) => {
    const pane = document.querySelector(sel);
    const frame = pane && pane.querySelector('iframe');
    if (!frame) return null;
    const style = getComputedStyle(pane);
    const pad = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
    const others = [...pane.children].filter((c) => !c.contains(frame) && getComputedStyle(c).display !== 'none');
    const gap = parseFloat(style.rowGap) || 0;
    const room = pane.clientHeight - pad - others.reduce((a, c) => a + c.getBoundingClientRect().height + gap, 0);
    const f = frame.getBoundingClientRect();
    const p = pane.getBoundingClientRect();
    return { room, frameHeight: f.height, frameWidth: f.width, paneWidth: p.width, bottom: p.bottom, viewport: innerHeight };
  }, paneSelector);
}

// Whether a document and its frames show their whole width (no sideways scrolling).
function wholeWidth(page, frameSelector) {
  return page.evaluate((sel) => {
    const check = (doc) => {
      if (!doc || !doc.documentElement) return true;
      const e = doc.documentElement;
      if (e.scrollWidth > e.clientWidth + 1) return false;
      return [...doc.querySelectorAll('iframe')].every((f) => check(f.contentDocument));
    };
    const f = document.querySelector(sel);
    return !!(f && f.contentDocument) && check(f.contentDocument);
  }, frameSelector);
}

function assertFills(m, what) {
  assert.ok(m, `${what}: no frame`);
  assert.ok(m.frameHeight >= m.room - 2, `${what}: frame ${m.frameHeight}px high in ${m.room}px`);
  assert.ok(m.frameHeight > 300, `${what}: frame only ${m.frameHeight}px high`);
  assert.ok(m.frameWidth >= m.paneWidth - 20, `${what}: frame ${m.frameWidth}px wide in ${m.paneWidth}px`);
  assert.ok(m.bottom <= m.viewport + 1, `${what}: pane ends below the window`);
}

for (const size of windowSizes) {
  const label = `${size.width}x${size.height}`;
  test(`main window at ${label}: pages fill their panes and show the whole T1`, { timeout: 120000 }, async () => {
    mkdirSync(shots, { recursive: true });
    const { child, address } = await startApp();
    const { context, close } = await launchBrowser();
    try {
      const page = await openMainWindow(context, address, size);
      await page.waitForSelector('.interview iframe');
      assertFills(await measure(page, '.editor-page'), 'editor');
      assertFills(await measure(page, '.interview'), 'interview panel');

      await toT1(page);
      assertFills(await measure(page, '.editor-page'), 'editor');
      assert.ok(await wholeWidth(page, '.editor-page iframe'), 'the T1 is cut at the right in the editor');
      await page.screenshot({ path: join(shots, `T1-editor-${label}.png`) });

      await menu(page, 'File', 'Print...');
      await page.waitForSelector('.window:not(.hidden) button:text-is("Print"):enabled');
      assertFills(await measure(page, '.window:not(.hidden) .window-body'), 'print preview');
      assert.ok(await wholeWidth(page, '.window:not(.hidden) iframe'), 'the T1 is cut at the right in the preview');
      // On paper too, a name prints from the left of its box and an amount to the right.
      const align = await (await page.waitForFunction(() => {
        const out = {};
        const doc = document.querySelector('.window:not(.hidden) iframe').contentDocument;
        for (const f of doc.querySelectorAll('iframe')) {
          for (const n of ['first_name', 'line150']) {
            const e = f.contentDocument && f.contentDocument.querySelector(`div[name="${n}"]`);
            if (e) out[n] = f.contentWindow.getComputedStyle(e).textAlign;
          }
        }
        return Object.keys(out).length === 2 && out;
      })).jsonValue();
      assert.deepEqual(align, { first_name: 'left', line150: 'right' });
      await page.screenshot({ path: join(shots, `T1-preview-${label}.png`) });
      await page.click('.window:not(.hidden) button:text-is("Cancel")');
    } finally {
      await close();
      if (child.exitCode === null) child.kill();
    }
  });
}
