// What the planner sheets say, at both window sizes: each slider is named and
// captioned by what it sets; the charts' axis amounts and legends are whole,
// of a readable size, clear of one another and in view; and the donation
// planner of a single person says nothing of a spouse or of both returns.
// Quit, New and Open with each planner open after Evaluate save what was
// typed and never the planner's trial.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  startApp, launchBrowser, openMainWindow, menu, exited, tempFolder, windowSizes, enter, editorFrame, waitForQuietWindow, taxFile,
} from './launch.mjs';


// A couple of Ontario: his pension to split, her salary, his medical expenses.
const couple = taxFile(
  [['ID', { first_name: 'Robert', last_name: 'Tremblay', married: 'X', DOB_year: '1944', dec31_province: 'ON' }],
    ['T4A', { box16: '40000.00', box22: '8000.00' }], ['MEDICAL', { amount1: '3000.00' }], ['T1032', { lineE: '5000.00' }]],
  [['ID', { first_name: 'Marie-Josée', last_name: 'Tremblay', married: 'X', DOB_year: '1950', dec31_province: 'ON' }],
    ['T4', { box14: '20000.00' }]]);
// A single person with a salary and a donation.
const single = taxFile(
  [['ID', { first_name: 'Anne', last_name: 'Roy', single: 'X', DOB_year: '1970', dec31_province: 'ON' }],
    ['T4', { box14: '60000.00', box22: '12000.00' }], ['DONATION', { chart01_amount1: '1500.00' }]]);

const sheetNamed = (name) => `#windows .window:not(.hidden):has(.window-name:text-is("${name}"))`;

async function openFile(page, path) {
  await menu(page, 'File', 'Open...');
  await page.waitForSelector('.modal-message:has-text("Do you want to save the changes"), .modal-box .panel-name');
  if (await page.locator('.modal-message:has-text("Do you want to save the changes")').count()) {
    await page.click('.modal-buttons button:text-is("No")');
  }
  await page.locator('.modal-box .panel-name').fill(path);
  await page.click('.modal-buttons button:text-is("Open")');
  await page.waitForSelector('#modal.hidden', { state: 'attached' });
  assert.equal(await waitForQuietWindow(page), 'quiet');
}

// Opens a planner from the Tax Return menu, answering Yes to its question if it asks one.
async function openPlanner(page, item, name) {
  await menu(page, 'Tax Return', item);
  await page.waitForSelector(`.modal-message, ${sheetNamed(name)}`);
  if (await page.locator('#modal:not(.hidden) .modal-message').count()) await page.click('.modal-buttons button:text-is("Yes")');
  await page.waitForSelector(`${sheetNamed(name)} svg text`);
}

async function closePlanner(page, name) {
  await page.click(`${sheetNamed(name)} button:text("Close")`);
  await page.waitForSelector(sheetNamed(name), { state: 'detached' });
}

// What cannot be read of a sheet's chart: words smaller than 11 pixels as
// shown, shortened, outside the picture, over one another, or a picture out of view.
function unreadable(page, name) {
  return page.locator(`${sheetNamed(name)} svg`).evaluate((svg) => {
    const box = svg.getBoundingClientRect();
    const scale = box.width / svg.viewBox.baseVal.width;
    const words = [...svg.querySelectorAll('text')].map((t) => {
      const r = t.getBoundingClientRect();
      return { text: t.textContent, left: r.left, right: r.right, top: r.top, bottom: r.bottom,
        size: parseFloat(t.getAttribute('font-size')) * scale };
    });
    const problems = [];
    if (box.top < 0 || box.left < 0 || box.bottom > window.innerHeight || box.right > window.innerWidth) {
      problems.push(`the chart is out of view: ${JSON.stringify(box)}`);
    }
    words.forEach((w, i) => {
      if (w.size < 11) problems.push(`${w.text}: ${w.size}px`);
      if (/\.\.\.$/.test(w.text)) problems.push(`${w.text}: shortened`);
      if (w.left < box.left - 0.5 || w.right > box.right + 0.5 || w.top < box.top - 0.5 || w.bottom > box.bottom + 0.5) {
        problems.push(`${w.text}: outside the chart`);
      }
      words.slice(i + 1).forEach((o) => {
        if (w.left < o.right - 0.5 && o.left < w.right - 0.5 && w.top < o.bottom - 0.5 && o.top < w.bottom - 0.5) {
          problems.push(`${w.text} over ${o.text}`);
        }
      });
    });
    return { words: words.map((w) => w.text), problems };
  });
}

// Each slider of a sheet: its accessible name and whether a caption of that
// name is shown beside it, on its left.
function sliders(page, name) {
  return page.locator(`${sheetNamed(name)} input[type="range"]`).evaluateAll((ranges) => ranges.map((r) => {
    const own = r.getBoundingClientRect();
    const captions = [...r.closest('.window-body').querySelectorAll('.kit-label')].filter((c) => {
      const b = c.getBoundingClientRect();
      return b.height > 0 && b.right <= own.left + 1 && b.top < own.bottom && own.top < b.bottom &&
        c.textContent === r.getAttribute('aria-label');
    });
    return { name: r.getAttribute('aria-label'), captioned: captions.length === 1 };
  }));
}

for (const size of windowSizes) {
  test(`planner sheets name their sliders and show readable charts at ${size.width}x${size.height}`, { timeout: 240000 }, async () => {
    const home = tempFolder('qm-planner-texts-');
    writeFileSync(join(home, 'couple.X09'), couple);
    writeFileSync(join(home, 'single.X09'), single);
    const { child, address } = await startApp({ home });
    const { context, close } = await launchBrowser();
    try {
      const page = await openMainWindow(context, address, size);
      await openFile(page, join(home, 'couple.X09'));
      const planners = [
        ['Pension Splitter...', 'Pension Splitter', ['Pension split to spouse']],
        ['Medical Expenses Planner...', 'Medical Expenses Planner', ['Medical expenses shared between the returns']],
        ['RRSP Planner...', 'RRSP Planner', ['RRSP contribution']],
      ];
      for (const [item, name, names] of planners) {
        await openPlanner(page, item, name);
        await page.screenshot({ path: join(home, `${name.split(' ')[0]}-${size.width}.png`) });
        const chart = await unreadable(page, name);
        assert.deepEqual(chart.problems, [], `${name}: ${JSON.stringify(chart.words)}`);
        assert.deepEqual(await sliders(page, name), names.map((n) => ({ name: n, captioned: true })), name);
        await closePlanner(page, name);
      }

      // A single person's donation planner: this return alone.
      await openFile(page, join(home, 'single.X09'));
      const name = 'Donation and Gift Planner';
      await openPlanner(page, 'Donation and Gift Planner...', name);
      await page.screenshot({ path: join(home, `Donation-${size.width}.png`) });
      const words = await page.locator(`${sheetNamed(name)} .window-body`).evaluate((b) => b.innerText);
      assert.doesNotMatch(words, /spouse|both returns/i);
      assert.match(words, /Estimate, this return/);
      assert.deepEqual(await sliders(page, name), [
        { name: 'Donations claimed on this return', captioned: true },
        { name: 'Donations claimed this year', captioned: true },
      ]);
      const chart = await unreadable(page, name);
      assert.deepEqual(chart.problems, [], JSON.stringify(chart.words));
      await closePlanner(page, name);
      // The planners changed nothing to save: Quit ends the program at once.
      await menu(page, 'Quillmark', 'Quit Quillmark');
      await page.waitForSelector('.quit');
      assert.equal(await exited(child), 0);
    } finally {
      await close();
      if (child.exitCode === null) child.kill();
    }
  });
}

// Each planner with each command that leaves the file, each pair at one of the two sizes.
const leaving = [
  ['RRSP Planner...', 'RRSP Planner', couple], ['Pension Splitter...', 'Pension Splitter', couple],
  ['Medical Expenses Planner...', 'Medical Expenses Planner', couple],
  ['Donation and Gift Planner...', 'Donation and Gift Planner', single],
];
leaving.forEach(([item, name, file], p) => ['Quit', 'New', 'Open'].forEach((command, c) => {
  const size = windowSizes[(p + c) % 2];
  test(`${command} with the ${name} open after Evaluate saves what was typed at ${size.width}x${size.height}`, { timeout: 180000 }, async () => {
    const home = tempFolder('qm-planner-leave-');
    const path = join(home, 'return.X09');
    writeFileSync(path, file);
    const { child, address } = await startApp({ home });
    const { context, close } = await launchBrowser();
    try {
      const page = await openMainWindow(context, address, size);
      await openFile(page, path);
      await editorFrame(page).locator('input[name="last_name"]').waitFor();
      // The file as the program writes it, then a name typed after it was saved.
      await page.keyboard.press('Control+s');
      assert.equal(await waitForQuietWindow(page), 'quiet');
      const saved = readFileSync(path, 'utf8');
      await enter(page, 'last_name', 'Lee');

      // The planner's trial: the first slider half way, evaluated.
      await openPlanner(page, item, name);
      await page.locator(`${sheetNamed(name)} input[type="range"]`).first().evaluate((r) => {
        r.value = String(Math.round((Number(r.min) + Number(r.max)) / 2));
        r.dispatchEvent(new Event('change'));
      });
      assert.equal(await waitForQuietWindow(page), 'quiet');
      await page.click(`${sheetNamed(name)} button:text("Evaluate")`);
      assert.equal(await waitForQuietWindow(page), 'quiet');

      await menu(page, command === 'Quit' ? 'Quillmark' : 'File', command === 'Quit' ? 'Quit Quillmark' : command === 'New' ? 'New' : 'Open...');
      await page.waitForSelector('.modal-message:has-text("Do you want to save the changes")');
      await page.click('.modal-buttons button:text("Yes")');
      if (command === 'Quit') {
        await page.waitForSelector('.quit');
        assert.equal(await exited(child), 0);
      } else if (command === 'New') {
        await page.waitForSelector(sheetNamed(name), { state: 'detached' });
        await page.waitForSelector('.label-slot .kit-label:text-is("ID")');
      } else {
        // The open panel follows the save; Escape keeps the file open.
        await page.locator('.modal-box .panel-name').waitFor();
        await page.keyboard.press('Escape');
        await page.waitForSelector(sheetNamed(name), { state: 'detached' });
      }
      // The file holds the name typed (and the copies of it on the first
      // return's forms, T1A's full name among them) and, else, what it held
      // before the planner.
      const end = saved.indexOf('</return>');
      const typed = saved.slice(0, end)
        .replace(/(<field name="last_name"[^>]*>)[^<]*</g, '$1Lee<')
        .replace(/(<form name="T1A"><formData index="1"><field name="name"[^>]*>\S+ )[^<]*</, '$1Lee<') + saved.slice(end);
      assert.notEqual(typed, saved);
      assert.ok(readFileSync(path, 'utf8') === typed, 'the file saved is not the one typed');
    } finally {
      await close();
      if (child.exitCode === null) child.kill();
      rmSync(home, { recursive: true, force: true });
    }
  });
}));
