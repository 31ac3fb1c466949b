// The window at the sizes people use (1400×900 and 1024×700): every window,
// sheet and panel fits inside the browser's window and reads there. A couple
// with a business statement, medical expenses and a donation: the review with
// its long rows (wrapped, inside the window, moved by its title bar, stepping
// aside from the field a row opens), the summary chart inside its panel, the
// planner sheets and their charts' amounts and legends, the panels, the
// quick-jump list, the Field Help button, and the crowded places of the main window.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  startApp, launchBrowser, editorFrame, enter, menu, openMainWindow, quitWithoutSaving, windowSizes, chooseProvince,
  addSpouseReturn, waitForLabel as label,
} from './launch.mjs';

const shots = join(process.env.QUILLMARK_BUILD || 'build', 'screenshots');
const popUp = (page, tip) => page.locator(`.navigation .ctl-popUpButton[title="${tip}"] select`);
const windowNamed = (name) => `#windows .window:not(.hidden):has(.window-name:text-is("${name}"))`;
// The page's own selector of a window found by its name.
const byId = async (page, sel) => '#' + await page.locator(sel).getAttribute('id');

// The box of an element of the page, or of the editor's frame when `inEditor`.
function box(page, selector) {
  return page.evaluate((sel) => {
    const r = document.querySelector(sel).getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
  }, selector);
}

// The window is wholly inside the browser's window, its close box too.
async function assertInside(page, selector, what) {
  const r = await box(page, selector);
  const view = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  assert.ok(r.left >= 0 && r.top >= 0 && r.right <= view.width + 0.5 && r.bottom <= view.height + 0.5,
    `${what}: ${JSON.stringify(r)} in ${JSON.stringify(view)}`);
  const close = await box(page, `${selector} .window-title button`);
  assert.ok(close.right <= view.width && close.bottom <= view.height, `${what}: its close box is off screen`);
  return r;
}

// The last control of a window's body can be brought into view inside it.
async function assertReachable(page, selector, what) {
  const seen = await page.evaluate((sel) => {
    const w = document.querySelector(sel);
    const body = w.querySelector('.window-body');
    const last = [...body.children].filter((c) => c.getBoundingClientRect().height > 0).pop();
    last.scrollIntoView({ block: 'end' });
    const b = body.getBoundingClientRect();
    const l = last.getBoundingClientRect();
    return { inside: l.bottom <= b.bottom + 1 && l.top >= b.top - 1 && b.bottom <= innerHeight + 1, l: l.bottom, b: b.bottom };
  }, selector);
  assert.ok(seen.inside, `${what}: its last line cannot be seen ${JSON.stringify(seen)}`);
}

// Tops of the visible buttons of a window, in order.
function buttonTops(page, selector) {
  return page.evaluate((sel) => [...document.querySelectorAll(`${sel} .window-body > .ctl-button`)]
    .filter((b) => b.getBoundingClientRect().height > 0).map((b) => Math.round(b.getBoundingClientRect().top)), selector);
}

// The marked field of the editor (the one a review row opened), in page coordinates.
function markedField(page) {
  return page.evaluate(() => {
    const f = document.querySelector('.editor-page iframe');
    const i = [...f.contentDocument.querySelectorAll('input')].find((x) => /^background:#FFFF99/i.test(x.getAttribute('style') || ''));
    if (!i) return null;
    const o = f.getBoundingClientRect();
    const r = i.getBoundingClientRect();
    return { name: i.name, left: o.left + r.left, top: o.top + r.top, right: o.left + r.right, bottom: o.top + r.bottom,
      frameTop: o.top, frameBottom: o.bottom };
  });
}

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

async function openPlanner(page, item, name) {
  await menu(page, 'Tax Return', item);
  const sel = windowNamed(name);
  await page.waitForSelector(`${sel} svg line`, { state: 'attached' });
  return byId(page, sel);
}

// A planner's chart reads: amounts at its axes' ends, digit-grouped, and a
// legend naming each curve, every word inside the picture.
async function assertChartReads(page, sel, names, what) {
  const chart = await page.evaluate((s) => {
    const svg = document.querySelector(`${s} svg`);
    const r = svg.getBoundingClientRect();
    return [...svg.querySelectorAll('text')].map((t) => {
      const b = t.getBoundingClientRect();
      return { text: t.textContent, inside: b.left >= r.left - 0.5 && b.right <= r.right + 0.5 && b.top >= r.top - 0.5 && b.bottom <= r.bottom + 0.5 };
    });
  }, sel);
  const texts = chart.map((t) => t.text);
  assert.ok(texts.some((t) => /^-?\d{1,3}(,\d{3})+\.\d\d$/.test(t)), `${what}: no grouped axis amount in ${JSON.stringify(texts)}`);
  for (const name of names) assert.ok(texts.includes(name), `${what}: no legend "${name}" in ${JSON.stringify(texts)}`);
  assert.ok(chart.every((t) => t.inside), `${what}: words outside the chart ${JSON.stringify(chart)}`);
}

// The heading of the help window shown, closed after with Escape.
async function helpShown(page, heading) {
  await page.waitForFunction((h) => {
    const f = [...document.querySelectorAll('.window:not(.hidden) iframe')][0];
    const t = f && f.contentDocument && f.contentDocument.querySelector('h1');
    return t && new RegExp(h).test(t.textContent);
  }, heading);
  await page.keyboard.press('Escape');
  await page.waitForSelector('.window:not(.hidden)', { state: 'detached' });
}

async function closePlanner(page, sel) {
  await page.click(`${sel} button:text("Close")`);
  await page.waitForSelector(sel, { state: 'hidden' });
}

for (const size of windowSizes) {
  const tag = `${size.width}x${size.height}`;
  test(`window at ${tag}: windows, sheets, panels and the chart fit and read`, { timeout: 300000 }, async () => {
    mkdirSync(shots, { recursive: true });
    const { child, address } = await startApp();
    const { context, close } = await launchBrowser();
    try {
      const page = await openMainWindow(context, address, size);
      const id = editorFrame(page);

      // The date of birth's three boxes stand on one line.
      await id.locator('input[name="DOB_year"]').waitFor();
      const dob = await page.evaluate(() => {
        const doc = document.querySelector('.editor-page iframe').contentDocument;
        return ['DOB_year', 'DOB_month', 'DOB_day'].map((n) => Math.round(doc.querySelector(`input[name="${n}"]`).getBoundingClientRect().top));
      });
      assert.ok(dob[1] === dob[0] && dob[2] === dob[0], `date of birth boxes on lines ${dob}`);
      // The interview's page ends above its controls; the zoom list and the collapse button say what they are.
      const interview = await page.evaluate(() => {
        const pane = document.querySelector('.interview');
        const frame = pane.querySelector('iframe').getBoundingClientRect();
        const below = [...pane.children].filter((c) => !c.querySelector('iframe') && c.getBoundingClientRect().height > 0);
        // A list or a button whose face does not say what it is ("0", "\u25b2") has a name.
        const tips = [...pane.querySelectorAll(':scope > * select, :scope > * button')]
          .filter((c) => c.getBoundingClientRect().height > 0 && (c.tagName === 'SELECT' || c.textContent.trim().length < 2))
          .map((c) => c.getAttribute('aria-label') || c.title || '');
        return { frameBottom: frame.bottom, controlsTop: Math.min(...below.map((c) => c.getBoundingClientRect().top)), tips };
      });
      assert.ok(interview.frameBottom <= interview.controlsTop + 0.5, JSON.stringify(interview));
      assert.ok(interview.tips.every((t) => t.trim() !== ''), `interview controls without a name: ${JSON.stringify(interview.tips)}`);

      // The quick-jump list: beside or over the side panel, it leaves the editor
      // its width and its entries read.
      const editorWidth = () => page.evaluate(() => document.querySelector('.editor-page iframe').getBoundingClientRect().width);
      const wide = await editorWidth();
      await page.frameLocator('.interview iframe').locator('img[title="QUICK JUMP"]').click();
      await page.waitForSelector('.quickjump .ctl-outlineView', { state: 'visible' });
      await page.screenshot({ path: join(shots, `quick-jump-${tag}.png`) });
      const jump = await page.evaluate(() => {
        const q = document.querySelector('.quickjump');
        const r = q.getBoundingClientRect();
        const rows = [...q.querySelectorAll('.ctl-outlineView *')].filter((e) => e.children.length === 0 && e.textContent.trim());
        return { left: r.left, right: r.right, bottom: r.bottom, width: innerWidth, height: innerHeight, rows: rows.length,
          size: Math.min(...rows.map((e) => parseFloat(getComputedStyle(e).fontSize))) };
      });
      const narrow = await editorWidth();
      assert.ok(jump.rows > 0 && jump.size >= 12, `quick-jump type: ${JSON.stringify(jump)}`);
      assert.ok(jump.left >= 0 && jump.right <= jump.width + 0.5 && jump.bottom <= jump.height + 0.5, `quick jump: ${JSON.stringify(jump)}`);
      assert.ok(narrow >= 500 && narrow >= wide - 230, `the editor squeezed from ${wide} to ${narrow} px`);
      await page.click('.quickjump button:text-is("Close")');
      await page.waitForSelector('.quickjump .ctl-outlineView', { state: 'hidden' });

      // A couple in Ontario: the spouse's return, then back to the taxpayer's T1.
      await enter(page, 'married', 'X');
      await enter(page, 'DOB_year', '1970');
      await enter(page, 'spouse_first_name', 'Marie');
      await chooseProvince(page, 'ON');
      await addSpouseReturn(page);
      await popUp(page, 'Return').selectOption({ label: 'Taxpayer 1' });
      await label(page, 'ID');
      await page.dblclick('.navigation td:text-is("T1")');
      await label(page, 'T1');

      // The Field Help button: off while no field of the form shown has the
      // focus, on for a field with help focused by a single click or by Tab.
      const fieldHelp = '.tools button:text-is("Field Help")';
      await page.waitForSelector(`${fieldHelp}:disabled`);
      await editorFrame(page).locator('input[name="line101"]').click();
      await page.waitForSelector(`${fieldHelp}:enabled`);
      await page.click(fieldHelp);
      await helpShown(page, 'Employment income');
      await page.dblclick('.navigation td:text-is("ID")');
      await label(page, 'ID');
      await page.waitForSelector(`${fieldHelp}:disabled`);
      await page.dblclick('.navigation td:text-is("T1")');
      await label(page, 'T1');
      await page.waitForSelector(`${fieldHelp}:disabled`);
      // Tab: from line 101 (a computed line, outside the Tab order) Tab leads
      // to a line of the Tab order; reached by Tab from the box before it,
      // with the form shown afresh (ID, then T1 again), its help is the button's.
      const focusedName = () => page.evaluate(() => document.querySelector('.editor-page iframe').contentDocument.activeElement?.name);
      await editorFrame(page).locator('input[name="line101"]').focus();
      await page.keyboard.press('Tab');
      const tabbed = await focusedName();
      assert.equal(tabbed, 'line156');
      await page.keyboard.press('Shift+Tab');
      const prior = await focusedName();
      assert.ok(prior && prior !== tabbed, `the box before ${tabbed}: ${prior}`);
      await page.dblclick('.navigation td:text-is("ID")');
      await label(page, 'ID');
      await page.dblclick('.navigation td:text-is("T1")');
      await label(page, 'T1');
      // The form's set-up after its load (which turns the button off) has run: its boxes have their handlers.
      await page.waitForFunction((n) => {
        const d = document.querySelector('.editor-page iframe').contentDocument;
        const i = d && d.querySelector(`input[name="${n}"]`);
        return i && typeof i.onblur === 'function';
      }, prior);
      await page.waitForSelector(`${fieldHelp}:disabled`);
      await editorFrame(page).locator(`input[name="${prior}"]`).focus();
      await page.keyboard.press('Tab');
      assert.equal(await focusedName(), tabbed, `Tab from ${prior}`);
      await page.waitForSelector(`${fieldHelp}:enabled`);
      await page.click(fieldHelp);
      await helpShown(page, 'Support payments');

      await enter(page, 'line128', '2400000');

      // The summary chart: inside its panel, every bar shown, the amounts captioned,
      // the scale label grouped like the amounts.
      await page.waitForFunction(() => /2,400,000\.00/.test(document.querySelector('.chart [title="Total income"]').textContent));
      const chart = await page.evaluate(() => {
        const panel = document.querySelector('.navigation').getBoundingClientRect();
        const svg = document.querySelector('.chart svg').getBoundingClientRect();
        // A bar's right edge on the screen: the picture may be drawn narrower than its own width.
        const pic = document.querySelector('.chart svg');
        const across = svg.width / pic.viewBox.baseVal.width;
        const bars = [...pic.querySelectorAll('line')].filter((l) => Number(l.getAttribute('stroke-width')) > 1)
          .map((l) => ({ right: svg.left + (Number(l.getAttribute('x1')) + Number(l.getAttribute('stroke-width')) / 2) * across }));
        const captions = [...document.querySelectorAll('.chart > .kit-label')]
          .map((e) => getComputedStyle(e, '::before').content.replace(/"/g, ''));
        return { panelRight: panel.right, svgRight: svg.right, bars: bars.map((r) => r.right), captions,
          scale: document.querySelector('.chart [title="Scale"]').textContent };
      });
      assert.ok(chart.svgRight <= chart.panelRight, `chart ends at ${chart.svgRight}, its panel at ${chart.panelRight}`);
      assert.equal(chart.bars.length, 7, 'seven bars');
      assert.ok(chart.bars.every((r) => r <= chart.panelRight), `bars end at ${chart.bars} in ${chart.panelRight}`);
      assert.deepEqual(chart.captions, ['Total income', 'Net income', 'Taxable income', 'Federal tax', 'Provincial tax',
        'Tax paid', 'Refund/owing']);
      assert.match(chart.scale, /^\d{1,3}(,\d{3})+\.\d\d$/);

      // A business statement from "Add a form": the pop-up goes back to its title.
      await popUp(page, 'Add a form').selectOption({ label: 'T2125' });
      await label(page, 'T2125 (1)');
      await page.waitForFunction(() => {
        const s = document.querySelector('.navigation .ctl-popUpButton[title="Add a form"] select');
        return s.options[s.selectedIndex].text === 'Add a form';
      });
      // Its page tabs and their arrows keep to one line.
      const tabs = await page.evaluate(() => ['editor.arrowLeft', 'editor.tabs', 'editor.arrowRight'].map((s) => {
        const r = document.querySelector(`[data-slot="${s}"]`).getBoundingClientRect();
        return { top: Math.round(r.top), bottom: Math.round(r.bottom) };
      }));
      assert.ok(tabs.every((t) => t.top < tabs[1].bottom && t.bottom > tabs[1].top), `tabs and arrows: ${JSON.stringify(tabs)}`);
      await enter(page, 'part1', 'X');
      await enter(page, 'line_A', '30000');

      // The review's long rows: wrapped inside a window that fits.
      await menu(page, 'Tax Return', 'Review Tax Return');
      await page.waitForSelector(`${windowNamed('Review')} td:has-text("as self-employment income")`);
      const review = await byId(page, windowNamed('Review'));
      await page.screenshot({ path: join(shots, `review-${tag}.png`) });
      const before = await assertInside(page, review, 'review window');
      assert.ok(await page.evaluate((sel) => {
        const t = document.querySelector(`${sel} .ctl-tableView`);
        return t.scrollWidth <= t.clientWidth + 1;
      }, review), 'the review rows are cut at the right');
      // Moved by its title bar.
      const title = await box(page, `${review} .window-name`);
      await page.mouse.move(title.left + 10, title.top + 5);
      await page.mouse.down();
      await page.mouse.move(title.left - 30, title.top + 45, { steps: 4 });
      await page.mouse.up();
      const moved = await box(page, review);
      assert.ok(Math.abs(moved.left - (before.left - 40)) < 2 && Math.abs(moved.top - (before.top + 40)) < 2,
        `moved from ${JSON.stringify(before)} to ${JSON.stringify(moved)}`);
      // A double-click on a row: the marked field shows, not under the window.
      await page.locator(`${review} tr:has(td:has-text("5507, Self-employment income")) td`).nth(2).dblclick();
      await page.waitForFunction(() => /APPENDIX/.test(document.querySelector('.editor-page iframe').contentWindow.location.href));
      await page.waitForFunction(() => {
        const f = document.querySelector('.editor-page iframe');
        return [...f.contentDocument.querySelectorAll('input')].some((x) => /^background:#FFFF99/i.test(x.getAttribute('style') || ''));
      });
      // The marked field scrolled into its frame and the review moved aside, clear of it.
      await page.waitForFunction(([sel]) => {
        const f = document.querySelector('.editor-page iframe');
        const i = [...f.contentDocument.querySelectorAll('input')].find((x) => /^background:#FFFF99/i.test(x.getAttribute('style') || ''));
        const w = document.querySelector(sel);
        if (!i || !w || !w.classList.contains('aside')) return false;
        const o = f.getBoundingClientRect();
        const r = i.getBoundingClientRect();
        const a = w.getBoundingClientRect();
        const inside = o.top + r.top >= o.top && o.top + r.bottom <= o.bottom;
        const clear = o.left + r.right <= a.left || a.right <= o.left + r.left || o.top + r.bottom <= a.top || a.bottom <= o.top + r.top;
        return inside && clear;
      }, [review]);
      const field = await markedField(page);
      const aside = await assertInside(page, review, 'review window after the jump');
      await page.screenshot({ path: join(shots, `review-jump-${tag}.png`) });
      assert.equal(field.name, 'line5507');
      assert.ok(!overlap(field, aside), `the field ${JSON.stringify(field)} is under the review ${JSON.stringify(aside)}`);
      assert.ok(field.top >= field.frameTop && field.bottom <= field.frameBottom, `the field is scrolled out: ${JSON.stringify(field)}`);
      assert.ok(await page.evaluate((sel) => {
        const t = document.querySelector(`${sel} .ctl-tableView`);
        return t.scrollWidth <= t.clientWidth + 1;
      }, review), 'the review rows are cut at the right after the jump');
      await page.click(`${review} .window-title button`);
      await page.waitForSelector(review, { state: 'hidden' });

      // The medical planner: medical expenses on a form of their own.
      await popUp(page, 'Add a form').selectOption({ label: 'MEDICAL' });
      await page.waitForSelector('.label-slot .kit-label:has-text("MEDICAL")');
      await editorFrame(page).locator('input[name="amount1"]').waitFor();
      await enter(page, 'amount1', '3000');
      let sheet = await openPlanner(page, 'Medical Expenses Planner...', 'Medical Expenses Planner');
      await page.screenshot({ path: join(shots, `medical-planner-${tag}.png`) });
      await assertChartReads(page, sheet, ['Both returns'], 'medical chart');
      await assertInside(page, sheet, 'medical planner');
      await assertReachable(page, sheet, 'medical planner');
      // Its buttons stand side by side; its return labels say what they are.
      const tops = await buttonTops(page, sheet);
      assert.ok(tops.length >= 4 && new Set(tops).size === 1, `buttons at ${tops}`);
      const names = await page.locator(`${sheet} .window-body > .kit-label:not(.hidden)`).allTextContents();
      assert.ok(!names.some((t) => /^(Taxpayer \d|Marie)$/.test(t.trim())), `bare labels: ${JSON.stringify(names)}`);
      assert.ok(names.some((t) => /spouse's return \(Marie\)/.test(t)), `whose return: ${JSON.stringify(names)}`);
      await closePlanner(page, sheet);

      // The donation planner.
      await menu(page, 'Tax Return', 'Donation and Gift Planner...');
      await page.waitForSelector('.modal-message:has-text("Total donation and gift on tax return(s) are zero.")');
      // Escape closes a message that has only OK.
      await page.keyboard.press('Escape');
      await page.waitForSelector('#modal', { state: 'hidden' });
      await editorFrame(page).locator('input[name="chart03_amount2"]').waitFor();
      await enter(page, 'chart03_amount2', '4000');
      sheet = await openPlanner(page, 'Donation and Gift Planner...', 'Donation and Gift Planner');
      await page.screenshot({ path: join(shots, `donation-planner-${tag}.png`) });
      await assertChartReads(page, sheet, ['Both returns'], 'donation chart');
      await assertInside(page, sheet, 'donation planner');
      await assertReachable(page, sheet, 'donation planner');
      await closePlanner(page, sheet);

      // The RRSP planner.
      await menu(page, 'Tax Return', 'RRSP Planner...');
      await page.waitForSelector('.modal-message:has-text("RRSP planner will not check")');
      await page.click('.modal-buttons button:text("Yes")');
      await page.waitForSelector(`${windowNamed('RRSP Planner')} svg line`, { state: 'attached' });
      sheet = await byId(page, windowNamed('RRSP Planner'));
      await page.screenshot({ path: join(shots, `rrsp-planner-${tag}.png`) });
      await assertChartReads(page, sheet, ['Balance owing / refund (-)', 'Contribution'], 'RRSP chart');
      await assertInside(page, sheet, 'RRSP planner');
      await assertReachable(page, sheet, 'RRSP planner');
      await closePlanner(page, sheet);

      // The save panel: a title and a labelled name box.
      await menu(page, 'File', 'Save As...');
      await page.waitForSelector('.modal-box[data-modal="save"]');
      const panel = await page.evaluate(() => {
        const d = document.querySelector('.modal-box');
        const name = d.querySelector('input.panel-name');
        const r = d.getBoundingClientRect();
        return { title: d.querySelector('.modal-title')?.textContent || '', label: name.closest('label')?.textContent || '',
          bottom: r.bottom, right: r.right, width: innerWidth, height: innerHeight };
      });
      assert.ok(panel.title.trim() !== '', 'the save panel has no title');
      assert.ok(panel.label.trim() !== '', 'the name box has no label');
      assert.ok(panel.bottom <= panel.height && panel.right <= panel.width, `the panel ends off screen: ${JSON.stringify(panel)}`);
      await page.click('.modal-buttons button:text("Cancel")');
      await page.waitForSelector('#modal', { state: 'hidden' });

      assert.equal(await quitWithoutSaving(page, child), 0);
    } finally {
      await close();
      if (child.exitCode === null) child.kill();
    }
  });
}
