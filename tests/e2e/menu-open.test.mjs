// While a menu is open it has the mouse and the keys, as a desktop menu has:
// a press anywhere beside it (the form and its other boxes, the interview,
// the navigation, the form list, the toolbars, a sheet, the bar beside the
// titles, outside the window) only closes it, and the entry being typed is
// never lost; its keys walk its commands and never reach the box behind it,
// nor the print preview; Tab out of it closes it. A command chosen with the
// keys runs as one chosen with the mouse, and Save gives the keyboard back to
// the box it took the entry from, its amount chosen. A right-click beside
// an open menu reaches nothing behind it; a click on another menu's title
// opens that menu. The box that has the keyboard stays in view when the
// window is made smaller.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  withMainWindow, windowSizes, windowNamed, editorFrame, editorValue, tabTo, waitForQuietWindow, waitForLabel, menu,
  modalShown, waitingModal, answerPanel, interview, interviewPage, interviewReady, forwardTo, toT1, focused,
  singleReturn, caret, menusOpen, openTaxFile, showLine128, typeIntoLine128 as typeInto, clickAt, menuTitle as title,
  openMenuNamed as openMenu,
} from './launch.mjs';

// The command the keys have come to in the menu open.
const shownCommand = (page) => page.evaluate(() => {
  const b = document.querySelector('.menu.open .menu-items button.active');
  return b ? b.textContent : null;
});
const openMenuName = (page) => page.evaluate(() => (document.querySelector('.menu.open') || { dataset: {} }).dataset.menu || null);
// Walks to a menu's title with Shift+Tab from where the keyboard is and opens it with Enter.
async function openByKeys(page, menuName) {
  await tabTo(page, (f) => f.frame === 'shell' && f.tag === 'BUTTON' && f.text === menuName, { back: true });
  await page.keyboard.press('Enter');
  await page.locator(`.menu.open[data-menu="${menuName}"]`).waitFor();
}

// Opens the tax file of one return and shows its T1.
async function openSingle(page, home) {
  const path = join(home, 'single.X09');
  writeFileSync(path, singleReturn);
  await openTaxFile(page, path);
  await showLine128(page);
  return path;
}

// What the window shows beside the form: the interview's page and its ticks,
// the form shown and its page, the windows and messages open.
const around = async (page) => ({
  interview: await interviewPage(page),
  ticks: await interview(page).locator('input[type="radio"], input[type="checkbox"]').evaluateAll((l) => l.map((i) => i.checked)),
  form: await page.locator('.label-slot .kit-label').textContent(),
  address: await page.evaluate(() => document.querySelector('.editor-page iframe').contentWindow.location.pathname),
  windows: await page.locator('#windows .window:not(.hidden) .window-name').allTextContents(),
  message: await modalShown(page),
  rows: await page.$$eval('.navigation td', (tds) => tds.length),
});

// The boxes nearest line 128 that are other ones a person types in, or calculated ones, shown in the frame.
async function nearBoxes(page, calculated, count) {
  const names = await editorFrame(page).locator('input[name="line128"]').evaluate((at, calc) => {
    const y = at.getBoundingClientRect().top;
    return [...at.ownerDocument.querySelectorAll('input.amt')].filter((i) => i !== at && i.readOnly === calc && i.name &&
      i.getBoundingClientRect().top >= 0 && i.getBoundingClientRect().bottom <= innerHeight)
      .sort((a, b) => Math.abs(a.getBoundingClientRect().top - y) - Math.abs(b.getBoundingClientRect().top - y)).map((i) => i.name);
  }, calculated);
  return names.slice(0, count).map((name) => editorFrame(page).locator(`input[name="${name}"]`));
}
const nearBox = async (page, calculated) => (await nearBoxes(page, calculated, 1))[0];

// Everything beside an open menu that a press could reach. `at` gives the
// place pressed (a list of places, pressed each in turn), `twice` presses it
// twice as a double-click, `paces` are the times between the press and the
// next key, `rounds` how often the row comes round, Tab between; `sheet` is
// open over the window (its keyboard kept), `outside` the press lands outside
// the window, where a box scrolled out of the frame's view lies.
const beside = [
  { what: 'the interview\'s forward arrow', menu: 'Quillmark', at: (page) => interview(page).locator('img[title="FORWARD"]') },
  { what: 'the interview\'s back arrow', menu: 'File', at: (page) => interview(page).locator('img[title="BACK"]') },
  { what: 'a choice of the interview', menu: 'File', at: (page) => interview(page).locator('input[type="radio"], input[type="checkbox"]').first() },
  { what: 'the interview\'s section', menu: 'Form', at: (page) => page.locator('.interview .segmented button').nth(2) },
  { what: 'a row of the form list', menu: 'Tax Return', at: (page) => page.locator('.navigation td:text-is("S1")'), twice: true },
  { what: 'the slip pop-up', menu: 'File', at: (page) => page.locator('.navigation .ctl-popUpButton[title="Add a slip"] select') },
  { what: 'a page tab of the form', menu: 'Quillmark', at: (page) => page.locator('[data-slot="editor.tabs"] button').nth(1) },
  { what: 'another box of the page', menu: ['File', 'Form'], at: (page) => nearBoxes(page, false, 6), rounds: 3, paces: [0, 80, 400] },
  { what: 'a calculated box of the form', menu: 'Quillmark', at: (page) => nearBox(page, true), twice: true },
  { what: 'the box being typed in', menu: 'Tax Return', at: (page) => editorFrame(page).locator('input[name="line128"]'), twice: true },
  { what: 'the status line', menu: 'File', at: (page) => page.locator('.statusbar') },
  { what: 'a box scrolled out of view', menu: ['Form', 'File'], at: (page) => editorFrame(page).locator('input[name="line128"]'), outside: true, paces: [0, 80] },
  { what: 'a row of Search Forms\' list', menu: 'Form', sheet: 'Search Forms', twice: true,
    at: (page) => windowNamed(page, 'Search Forms').locator('td:text-is("S3")') },
];

test('a press beside an open menu only closes it: the entry being typed is kept', { timeout: 600000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home }) => {
    const path = await openSingle(page, home);
    // An interview page with a choice to tick.
    await interviewReady(page);
    await forwardTo(page, 'I2mn6');
    await showLine128(page);
    for (const b of beside) {
      const menus = [b.menu].flat();
      const places = [await b.at(page)].flat();
      assert.ok(places.length > 0, b.what);
      for (let round = 0; round < (b.rounds || 1); round++) {
        for (const pace of b.paces || [0]) {
          for (const twice of b.twice ? [false, true] : [false]) {
            for (let i = 0; i < places.length; i++) {
              const how = `${b.what}${places.length > 1 ? ` ${i + 1}` : ''}${twice ? ', double-clicked' : ''}` +
                `${b.rounds ? `, round ${round + 1}` : ''}${b.paces ? `, the next key ${pace} ms after` : ''}`;
              await typeInto(page, '201');
              await page.keyboard.press('ArrowLeft');
              let sheet = null;
              if (b.sheet) {
                // The sheet has the keyboard: the press beside the menu leaves it there.
                sheet = windowNamed(page, b.sheet);
                await page.keyboard.press('Control+f');
                await sheet.locator('input').waitFor();
              }
              const before = await around(page);
              const keyboard = await focused(page);
              await openMenu(page, menus[(round + i) % menus.length]);
              // The place as the window stands now: typing into line 128 may have
              // scrolled the page since the place was found.
              const place = b.outside ? places[i] : [await b.at(page)].flat()[i] || places[i];
              const box = await place.boundingBox();
              const [x, y] = b.outside ? [box.x + box.width / 2, -40] : [box.x + box.width / 2, box.y + box.height / 2];
              assert.equal(await page.evaluate(([x, y]) => {
                const e = document.elementFromPoint(x, y);
                return !e ? 'outside the window' : e.closest('.menu') ? 'under the menu' : 'beside';
              }, [x, y]), b.outside ? 'outside the window' : 'beside', how);
              if (twice) await page.mouse.dblclick(x, y);
              else await page.mouse.click(x, y);
              // The person's pace: the next key comes this long after the press.
              if (pace) await new Promise((resolve) => setTimeout(resolve, pace));
              if (!sheet) await page.keyboard.type('9');
              assert.equal(await menusOpen(page), 0, `${how}: the menu closed`);
              assert.equal(await waitForQuietWindow(page), 'quiet', `${how}: no message`);
              assert.deepEqual(await around(page), before, `${how}: nothing happened but the menu closing`);
              if (sheet) {
                assert.deepEqual(await focused(page), keyboard, `${how}: the sheet kept the keyboard`);
                await page.keyboard.press('Escape');
                await sheet.waitFor({ state: 'hidden' });
                await page.keyboard.type('2091');
              }
              assert.deepEqual(await caret(page), { name: 'line128', text: '2091', chosen: '', at: sheet ? 4 : 3 }, how);
              await page.keyboard.press('Tab');
              assert.equal(await waitForQuietWindow(page), 'quiet', how);
              assert.equal(await editorValue(page, 'line128'), '2,091.00', how);
            }
          }
        }
      }
    }
    // The entry made beside every menu is the one saved.
    await typeInto(page, '201');
    await openMenu(page, 'File');
    await clickAt(page, interview(page).locator('img[title="FORWARD"]'));
    await page.keyboard.press('Control+s');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.match(readFileSync(path, 'utf8'), /<field name="line128" [^>]*>201\.00</);
  });
});

test('the keys of an open menu walk it and never reach the box behind it', { timeout: 300000 }, async () => {
  await withMainWindow(windowSizes[0], async (page, { home }) => {
    await openSingle(page, home);
    // Down twice and Escape on a menu opened by the mouse: the caret has not moved.
    await typeInto(page, '12');
    await page.keyboard.press('ArrowLeft');
    await openMenu(page, 'File');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Escape');
    assert.equal(await menusOpen(page), 0);
    await page.keyboard.type('3');
    await page.keyboard.press('Tab');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(await editorValue(page, 'line128'), '132.00', 'Down and Escape went to the menu');

    // Letters, Backspace, Tab and Delete are the menu's; Enter with no command shown closes it.
    await typeInto(page, '12');
    await page.keyboard.press('ArrowLeft');
    await openMenu(page, 'Form');
    for (const key of ['a', '7', 'Backspace', 'Delete', 'Tab', 'Shift+Tab', 'Home']) await page.keyboard.press(key);
    assert.equal(await openMenuName(page), 'Form', 'the keys left the menu open');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.deepEqual(await caret(page), { name: 'line128', text: '12', chosen: '', at: 1 }, 'the box got no key');
    await page.keyboard.press('Escape');
    await openMenu(page, 'Form');
    await page.keyboard.press('Enter');
    assert.equal(await menusOpen(page), 0, 'Enter closed the menu');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(await windowNamed(page, 'Search Forms').isVisible(), false, 'Enter chose nothing');
    assert.deepEqual(await caret(page), { name: 'line128', text: '12', chosen: '', at: 1 }, 'Enter stayed out of the box');

    // Down and Up walk the commands offered, round, the dimmed one skipped.
    await openMenu(page, 'Form');
    await page.waitForSelector('.menu.open .menu-items button:text-is("Split T3/T5 between Spouses"):disabled');
    const offered = await page.$$eval('.menu.open .menu-items button:enabled', (l) => l.map((b) => b.textContent));
    const walked = [];
    for (let i = 0; i <= offered.length; i++) { await page.keyboard.press('ArrowDown'); walked.push(await shownCommand(page)); }
    assert.deepEqual(walked, [...offered, offered[0]], 'Down');
    const back = [];
    for (let i = 0; i < offered.length; i++) { await page.keyboard.press('ArrowUp'); back.push(await shownCommand(page)); }
    assert.deepEqual(back, offered.slice().reverse(), 'Up');

    // Left and Right open the menus beside it, round the bar.
    const names = await page.$$eval('#menubar .menu', (l) => l.map((m) => m.dataset.menu));
    const at = names.indexOf('Form');
    await page.keyboard.press('ArrowRight');
    assert.equal(await openMenuName(page), names[(at + 1) % names.length]);
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await openMenuName(page), names[(at - 1 + names.length) % names.length]);
    assert.equal(await menusOpen(page), 1);
    await page.keyboard.press('ArrowRight');

    // Enter chooses the command shown: the entry is taken as by the command's key.
    for (let i = 0; i < 20 && await shownCommand(page) !== 'Search Forms...'; i++) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    const search = windowNamed(page, 'Search Forms');
    await search.waitFor({ state: 'visible' });
    assert.equal(await menusOpen(page), 0);
    await page.keyboard.press('Escape');
    await search.waitFor({ state: 'hidden' });
    assert.equal(await editorValue(page, 'line128'), '12.00');

    // A menu walked to with the keys and closed by a click on its title: the
    // keyboard is back where the person set off from, the amount Tab took chosen.
    await typeInto(page, '45');
    await openByKeys(page, 'Form');
    await page.keyboard.press('ArrowDown');
    await title(page, 'Form').click();
    assert.equal(await menusOpen(page), 0);
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.deepEqual(await caret(page), { name: 'line128', text: '45.00', chosen: '45.00', at: 0 }, 'its title again');
    await page.keyboard.type('6');
    await page.keyboard.press('Tab');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(await editorValue(page, 'line128'), '6.00');
  });
});

// The command the keys are at in the menu open: the one focused (Tab walks
// the commands) or the one shown (Down walks them).
const commandAt = (page) => page.evaluate(() => {
  const a = document.activeElement;
  const b = a && a.closest('.menu.open .menu-items') ? a : document.querySelector('.menu.open .menu-items button.active');
  return b ? b.textContent : null;
});

// Opens a menu with the keys from the box being typed in and goes to its command by `key` (ArrowDown or Tab).
async function walkTo(page, menuName, command, key) {
  await openByKeys(page, menuName);
  for (let i = 0; i < 20 && await commandAt(page) !== command; i++) await page.keyboard.press(key);
  assert.equal(await commandAt(page), command);
}

// Commands chosen with the keys, each as the mouse chooses it: the entry is
// taken, and the keyboard is back in its box, the amount chosen.
const chosen = [
  { command: 'Save', menu: 'File', saved: true },
  { command: 'Save As...', menu: 'File', saved: true, panel: true },
  { command: 'Search Forms...', menu: 'Form', sheet: 'Search Forms', ready: 'input' },
  { command: 'Print...', menu: 'File', sheet: 'Print', ready: 'button:text-is("Print"):enabled' },
];

test('a command chosen with the keys gives the keyboard back as one chosen with the mouse', { timeout: 600000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home }) => {
    let path = await openSingle(page, home);
    let typed = 10;
    // After the command: the entry is saved (by a command that saves), and
    // the keyboard is back in its box, the amount chosen: the next key replaces it.
    const after = async (c, what) => {
      if (c.panel) {
        await page.locator(`${waitingModal} .panel-name`).waitFor();
        path = join(home, `other-${typed}.X09`);
        await answerPanel(page, path);
      }
      if (c.sheet) {
        const sheet = windowNamed(page, c.sheet);
        await sheet.locator(c.ready).first().waitFor();
        await page.keyboard.press('Escape');
        await sheet.waitFor({ state: 'hidden' });
      }
      assert.equal(await waitForQuietWindow(page), 'quiet', what);
      assert.equal(await menusOpen(page), 0, what);
      const amount = `${typed}.00`;
      if (c.saved) assert.match(readFileSync(path, 'utf8'), new RegExp(`<field name="line128" [^>]*>${amount}<`), what);
      assert.deepEqual(await caret(page), { name: 'line128', text: amount, chosen: amount, at: 0 }, what);
      await page.keyboard.type('5');
      await page.keyboard.press('Tab');
      assert.equal(await waitForQuietWindow(page), 'quiet', what);
      assert.equal(await editorValue(page, 'line128'), '5.00', `${what}: the next key landed`);
    };
    for (const c of chosen) {
      for (const key of ['ArrowDown', 'Tab']) {
        const what = `${c.command} reached by ${key} and Enter`;
        await typeInto(page, String(++typed));
        await walkTo(page, c.menu, c.command, key);
        await page.keyboard.press('Enter');
        await after(c, what);
      }
    }
    // Ctrl+S while a menu is open, reached with the keys or opened with the mouse.
    for (const how of ['keys', 'mouse']) {
      const what = `Ctrl+S with a menu opened by the ${how}`;
      await typeInto(page, String(++typed));
      if (how === 'keys') await walkTo(page, 'Form', 'Search Forms...', 'ArrowDown');
      else await openMenu(page, 'Form');
      await page.keyboard.press('Control+s');
      await after(chosen[0], what);
    }
  });
});

// Types 12 into line 128, the caret after the 1.
async function typeCaretAfter1(page) {
  await typeInto(page, '12');
  await page.keyboard.press('ArrowLeft');
}
// The box kept its text and caret: the 3 typed lands after the 1, and Tab takes 132.
async function keptAndTaken(page, what) {
  await page.keyboard.type('3');
  assert.deepEqual(await caret(page), { name: 'line128', text: '132', chosen: '', at: 2 }, what);
  await page.keyboard.press('Tab');
  assert.equal(await waitForQuietWindow(page), 'quiet', what);
  assert.equal(await editorValue(page, 'line128'), '132.00', what);
}

test('a menu closes as it is left: a press of any button beside its titles, Tab past its ends', { timeout: 300000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home }) => {
    await openSingle(page, home);
    const names = await page.$$eval('#menubar .menu', (l) => l.map((m) => m.dataset.menu));
    // The bar beside the last title.
    const bar = await page.locator('#menubar').boundingBox();
    const last = await title(page, names[names.length - 1]).boundingBox();
    const beside = [(last.x + last.width + bar.x + bar.width) / 2, bar.y + bar.height / 2];
    for (const name of names) {
      for (const button of ['right', 'left', 'middle']) {
        const what = `${button} press beside the titles, ${name} open`;
        await typeCaretAfter1(page);
        await openMenu(page, name);
        await page.mouse.click(...beside, { button });
        assert.equal(await menusOpen(page), 0, what);
        await keptAndTaken(page, what);
      }
    }

    // Tab past the last command of each menu reached by Tab, and Shift+Tab
    // back past its title: the menu closes as the keyboard leaves it.
    for (const name of names) {
      for (const back of [false, true]) {
        const what = `${back ? 'Shift+Tab' : 'Tab'} out of ${name}`;
        await typeInto(page, '12');
        await openByKeys(page, name);
        const inMenu = () => page.evaluate(() => !!document.activeElement.closest('.menu.open'));
        let presses = 0;
        do { await page.keyboard.press(back ? 'Shift+Tab' : 'Tab'); presses++; } while (await inMenu() && presses < 30);
        assert.equal(await inMenu(), false, what);
        await page.waitForFunction(() => !document.querySelector('.menu.open'));
        // The keyboard is where Tab took it, in the window, never in a hidden command.
        assert.equal(await page.evaluate(() => {
          const a = document.activeElement;
          return a !== document.body && a.getClientRects().length > 0 && !!a.closest('#main');
        }), true, what);
        assert.equal(await waitForQuietWindow(page), 'quiet', what);
        assert.equal(await editorValue(page, 'line128'), '12.00', what);
      }
    }
  });
});

// Every press, click and context menu that reaches the window's documents
// (the shell's, the form's page and the interview's), from now on.
const recordPresses = (page) => page.evaluate(() => {
  window.qmPresses = [];
  const docs = [['shell', document], ['form', document.querySelector('.editor-page iframe').contentDocument],
    ['interview', document.querySelector('.interview iframe').contentDocument]];
  for (const [where, doc] of docs) {
    for (const type of ['mousedown', 'mouseup', 'click', 'auxclick', 'contextmenu']) {
      doc.addEventListener(type, (ev) => { window.qmPresses.push(`${type} on ${where} ${ev.target.tagName}`); });
    }
  }
});
const presses = (page) => page.evaluate(() => window.qmPresses.splice(0));

test('a right-click beside an open menu only closes it: nothing behind it sees the press', { timeout: 300000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home }) => {
    await openSingle(page, home);
    await interviewReady(page);
    const places = [
      ['another box of the page', async () => (await nearBoxes(page, false, 1))[0]],
      ['a calculated box of the page', () => nearBox(page, true)],
      ['the interview\'s page', () => interview(page).locator('body')],
      ['a row of the form list', () => page.locator('.navigation td:text-is("S1")')],
      ['the slip pop-up', () => page.locator('.navigation .ctl-popUpButton[title="Add a slip"] select')],
      ['the status line', () => page.locator('.statusbar')],
    ];
    const names = await page.$$eval('#menubar .menu', (l) => l.map((m) => m.dataset.menu));
    for (const [i, [where, at]] of places.entries()) {
      const what = `right-click on ${where}, ${names[i % names.length]} open`;
      await typeCaretAfter1(page);
      await recordPresses(page);
      const before = await around(page);
      await openMenu(page, names[i % names.length]);
      await presses(page);
      await clickAt(page, await at(), { button: 'right' });
      assert.equal(await menusOpen(page), 0, what);
      assert.deepEqual(await presses(page), [], `${what}: nothing behind the menu saw the press`);
      assert.equal(await waitForQuietWindow(page), 'quiet', what);
      assert.deepEqual(await around(page), before, `${what}: nothing happened but the menu closing`);
      await keptAndTaken(page, what);
    }
  });
});

test('a click on another menu\'s title while one is open opens that menu in its place', { timeout: 300000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home }) => {
    await openSingle(page, home);
    const names = await page.$$eval('#menubar .menu', (l) => l.map((m) => m.dataset.menu));
    for (const from of ['File', 'Form']) {
      for (const to of names.filter((n) => n !== from)) {
        const what = `${to}'s title clicked while ${from} is open`;
        await typeCaretAfter1(page);
        await openMenu(page, from);
        await clickAt(page, title(page, to));
        assert.equal(await openMenuName(page), to, what);
        assert.equal(await menusOpen(page), 1, what);
        assert.ok(await page.locator(`.menu.open[data-menu="${to}"] .menu-items button`).first().isVisible(), `${what}: its commands shown`);
        // Its title again closes it; the box keeps its text and caret.
        await clickAt(page, title(page, to));
        assert.equal(await menusOpen(page), 0, what);
        await keptAndTaken(page, what);
      }
    }
  });
});

test('a menu opened with the keyboard in the print preview takes the keys', { timeout: 300000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home }) => {
    await openSingle(page, home);
    await typeInto(page, '12');
    await menu(page, 'File', 'Print...');
    const preview = windowNamed(page, 'Print');
    await preview.locator('button:text-is("Print"):enabled').waitFor();
    // The keyboard in the preview's page, and in one of the form's pages in it.
    const pages = preview.frameLocator('iframe');
    for (const where of ['the preview', 'a page of the form']) {
      if (where === 'the preview') await pages.locator('body').click({ position: { x: 2, y: 2 } });
      else await pages.frameLocator('iframe').first().locator('body').click({ position: { x: 5, y: 5 } });
      await openMenu(page, 'File');
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowDown');
      assert.equal(await shownCommand(page), 'Open...', `${where}: Down walked the menu`);
      await page.keyboard.press('Escape');
      assert.equal(await menusOpen(page), 0, `${where}: Escape closed the menu`);
      assert.equal(await preview.isVisible(), true, `${where}: the preview stays`);
    }
    await page.keyboard.press('Escape');
    await preview.waitFor({ state: 'hidden' });
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(await editorValue(page, 'line128'), '12.00');
  });
});

// Boxes of each kind, what is typed into them and what the program makes of it.
const boxes = [
  { form: 'T1', box: 'line128', typed: '7', taken: '7.00', next: '5', last: '5.00' },
  { form: 'ID', box: 'city', typed: 'Ottawa', taken: 'Ottawa', next: 's', last: 'Ottawas' },
  { form: 'ID', box: 'SIN', typed: '130 692 544', taken: '130-692-544', next: '130692544', last: '130-692-544' },
  { form: 'ID', box: 'DOB_day', typed: '7', taken: '07', next: '5', last: '05' },
  { form: 'ID', box: 'first_name', typed: 'Jo', taken: 'Jo', next: 'e', last: 'Joe' },
];

test('the key after Save lands in the box the entry was taken from', { timeout: 600000 }, async () => {
  await withMainWindow(windowSizes[0], async (page, { home }) => {
    const path = await openSingle(page, home);
    let n = 0;
    for (const b of boxes) {
      for (const how of ['Ctrl+S', 'File > Save']) {
        const what = `${b.box} after ${how}`;
        if (await page.locator('.label-slot .kit-label').textContent() !== b.form) {
          await page.dblclick(`.navigation td:text-is("${b.form}")`);
          await waitForLabel(page, b.form);
        }
        const box = editorFrame(page).locator(`input[name="${b.box}"]`);
        await box.click();
        await page.keyboard.press('Control+a');
        await page.keyboard.type(b.typed);
        if (how === 'Ctrl+S') await page.keyboard.press('Control+s'); else await menu(page, 'File', 'Save');
        assert.equal(await waitForQuietWindow(page), 'quiet', what);
        const chosen = b.taken === b.typed ? '' : b.taken;
        assert.deepEqual(await caret(page), { name: b.box, text: b.taken, chosen, at: chosen ? 0 : b.taken.length }, what);
        assert.match(readFileSync(path, 'utf8'), new RegExp(`<field name="${b.box}" [^>]*>${b.taken}<`), what);
        await page.keyboard.type(b.next);
        await page.keyboard.press('Tab');
        assert.equal(await waitForQuietWindow(page), 'quiet', what);
        assert.equal(await editorValue(page, b.box), b.last, what);
        n++;
      }
    }
    assert.equal(n, boxes.length * 2);

    // Save As, its panel answered: the same.
    await typeInto(page, '8');
    await page.keyboard.press('Control+Shift+S');
    await page.locator(`${waitingModal} .panel-name`).waitFor();
    await answerPanel(page, join(home, 'other.X09'));
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.deepEqual(await caret(page), { name: 'line128', text: '8.00', chosen: '8.00', at: 0 }, 'after Save As');
    await page.keyboard.type('5');
    await page.keyboard.press('Tab');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(await editorValue(page, 'line128'), '5.00', 'after Save As');
  });
});

test('the first Save of a new return gives the keyboard back after its panel', { timeout: 180000 }, async () => {
  await withMainWindow(windowSizes[1], async (page, { home }) => {
    await toT1(page);
    await typeInto(page, '9');
    await page.keyboard.press('Control+s');
    await page.locator(`${waitingModal} .panel-name`).waitFor();
    await answerPanel(page, join(home, 'first.X09'));
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(await page.title(), 'Quillmark 2009 - first.X09');
    assert.deepEqual(await caret(page), { name: 'line128', text: '9.00', chosen: '9.00', at: 0 });
    await page.keyboard.type('5');
    await page.keyboard.press('Tab');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(await editorValue(page, 'line128'), '5.00');
  });
});

test('the box with the keyboard stays in view when the window is made smaller', { timeout: 180000 }, async () => {
  await withMainWindow(windowSizes[0], async (page) => {
    await toT1(page);
    // The box lowest in the frame's view that takes an amount.
    const name = await editorFrame(page).locator('body').evaluate(() => {
      const boxes = [...document.querySelectorAll('input.amt')].filter((i) => !i.readOnly && i.name &&
        i.getBoundingClientRect().bottom < innerHeight && i.getBoundingClientRect().top > 0);
      return boxes.sort((a, b) => b.getBoundingClientRect().bottom - a.getBoundingClientRect().bottom)[0].name;
    });
    const box = editorFrame(page).locator(`input[name="${name}"]`);
    await box.click();
    await page.keyboard.type('3');
    await page.setViewportSize({ width: 1024, height: 560 });
    await page.waitForFunction((n) => {
      const w = document.querySelector('.editor-page iframe').contentWindow;
      const r = w.document.querySelector(`input[name="${n}"]`).getBoundingClientRect();
      return w.innerHeight < 560 && r.top >= 0 && r.bottom <= w.innerHeight;
    }, name);
    assert.deepEqual(await focused(page).then((f) => [f.frame, f.name]), ['editor', name]);
    await page.keyboard.type('4');
    await page.keyboard.press('Tab');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal(await editorValue(page, name), '34.00');
  });
});
