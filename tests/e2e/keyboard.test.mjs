// The window from the keyboard alone: Tab, Enter, Space, Escape and the
// arrows take a person from the interview's first page to the review's Done,
// through a message, a print, a slip added from "Add a slip" and an error
// link that lands in its box; the navigation list's rows are reached with Tab
// and the arrow keys and opened with Enter or Space; windows, sheets and
// panels are dialogs named by their titles; and after a print nothing in the
// off-screen print frame takes a Tab.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  withMainWindow, windowSizes, windowNamed, menu, interviewReady, interviewPage, modalShown, fillIdentification,
  waitForEditorPage, waitForLabel, focused, tabTo, waitForQuietWindow,
} from './launch.mjs';

// Presses a key and waits for the interview's next page (as clickAndLoad does for a click).
async function pressAndLoad(page, key) {
  const before = await page.evaluate(() => {
    const f = document.querySelector('.interview iframe');
    f.contentDocument.qmLeft = true;
    return f.contentWindow.location.href;
  });
  await page.keyboard.press(key);
  await page.waitForFunction((b) => {
    const f = document.querySelector('.interview iframe');
    const d = f.contentDocument;
    return (f.contentWindow.location.href !== b && d && !d.qmLeft && d.readyState === 'complete' && f.contentWindow.InterviewForward) ||
      !!document.querySelector('#modal:not(.hidden)');
  }, before);
  if (await modalShown(page)) assert.fail(`message: ${await page.locator('.modal-message').textContent()}`);
  await interviewReady(page);
}

const onIcon = (icon) => (at) => at.frame === 'interview' && at.tag === 'A' && at.icon === icon;

for (const size of windowSizes) {
  test(`keyboard: from the interview's first page to the review's Done at ${size.width}x${size.height}`, { timeout: 600000 }, async () => {
    await withMainWindow(size, async (page, { home }) => {
      await page.waitForFunction(() => /I1mn1\.htm/.test(document.querySelector('.interview iframe').src));
      await interviewReady(page);

      // Forward with Enter, back with Space, forward again with Space.
      await tabTo(page, onIcon('FORWARD'));
      await pressAndLoad(page, 'Enter');
      const second = await interviewPage(page);
      assert.notEqual(second, 'I1mn1');
      await tabTo(page, onIcon('BACK'));
      await pressAndLoad(page, ' ');
      assert.equal(await interviewPage(page), 'I1mn1');
      await tabTo(page, onIcon('FORWARD'));
      await pressAndLoad(page, ' ');
      assert.equal(await interviewPage(page), second);

      // The list of pages visited opens from its icon with Enter; Escape leaves a refusal.
      await tabTo(page, onIcon('QUICK JUMP'));
      await page.keyboard.press('Enter');
      await page.locator('.quickjump td').first().waitFor();

      // The identification, typed box by box in the editor.
      for (let i = 0; i < 60 && await interviewPage(page) !== 'I2mn1'; i++) {
        await tabTo(page, onIcon('FORWARD'));
        await pressAndLoad(page, 'Enter');
      }
      assert.equal(await interviewPage(page), 'I2mn1');
      const inEditor = (name) => (at) => at.frame === 'editor' && at.name === name;
      for (const [name, text] of [['first_name', 'Ann'], ['last_name', 'Lee']]) {
        await tabTo(page, inEditor(name));
        await page.keyboard.type(text);
        await page.keyboard.press('Tab');
      }
      // The province from its list by its first letter: the Ontario page of the form follows.
      await tabTo(page, inEditor('dec31_province'));
      await page.keyboard.press('o');
      await waitForEditorPage(page, /ID-ON\.htm/);
      for (const [name, text] of [['DOB_year', '1970'], ['married', 'X']]) {
        await tabTo(page, inEditor(name));
        await page.keyboard.type(text);
        await page.keyboard.press('Tab');
      }
      await page.waitForFunction(() => {
        const s = document.querySelector('.navigation .ctl-popUpButton[title="Return"] select');
        return s && /Ann Lee/.test(s.options[s.selectedIndex].text);
      });

      // On round to the navigation list, down to the T1, open it with Enter and type line 128.
      await tabTo(page, (at) => at.kind === 'tableView' && !at.window, { limit: 300 });
      for (let i = 0; i < 40 && !/^\s*T1\s*$/.test(await page.locator('.navigation tr.selected td').first().textContent().catch(() => '')); i++) {
        await page.keyboard.press('ArrowDown');
      }
      await page.keyboard.press('Enter');
      await waitForLabel(page, 'T1');
      await tabTo(page, inEditor('line128'));
      await page.keyboard.type('1500');
      await page.keyboard.press('Tab');

      // The T1 printed: Ctrl+P, Tab to the sheet's Print, Enter; the keyboard comes back to the form.
      const onForm = await focused(page);
      await page.keyboard.press('Control+p');
      const sheet = windowNamed(page, 'Print');
      await sheet.waitFor({ state: 'visible' });
      await sheet.locator('button:text-is("Print"):enabled').waitFor({ timeout: 90000 });
      await tabTo(page, (at) => !!at.window && at.tag === 'BUTTON' && at.text === 'Print');
      await page.keyboard.press('Enter');
      await sheet.waitFor({ state: 'hidden' });
      await page.waitForFunction(() => { const f = document.getElementById('kit-print'); return f && f.inert; }, null, { timeout: 90000 });
      assert.deepEqual(await focused(page), onForm);

      // A T4 from "Add a slip": the arrows down to it, Enter adds one; its box 14 typed.
      const slips = page.locator('.navigation .ctl-popUpButton[title="Add a slip"] select');
      await tabTo(page, (at) => at.control === 'Add a slip', { back: true, limit: 300 });
      for (let i = 0; i < 60 && await slips.evaluate((s) => s.options[s.selectedIndex].text) !== 'T4'; i++) {
        await page.keyboard.press('ArrowDown');
      }
      await page.keyboard.press('Enter');
      await waitForLabel(page, 'T4 (1)');
      await tabTo(page, inEditor('box14'), { limit: 300 });
      await page.keyboard.type('20000');
      await page.keyboard.press('Tab');

      // A bottom tab refuses with a message; Escape leaves it, and the keyboard stays on the tab.
      const onTab = await tabTo(page, (at) => at.frame === 'shell' && at.tag === 'BUTTON' && !!at.text && !at.window &&
        at.text === 'Income');
      await page.keyboard.press('Enter');
      await page.locator('.modal-message:has-text("three icons at the bottom")').waitFor();
      await page.keyboard.press('Escape');
      await page.waitForSelector('#modal', { state: 'hidden' });
      assert.deepEqual(await focused(page), onTab);

      // The identification page's SIN link, reached with Tab while the T4 is
      // shown: Enter opens the identification with the keyboard in the SIN
      // box, and it stays there once the window is quiet; the SIN is typed there.
      await tabTo(page, (at) => at.frame === 'interview' && at.tag === 'A' && at.id === 'ID_SIN', { limit: 300 });
      await page.keyboard.press('Enter');
      await waitForLabel(page, 'ID');
      await page.waitForFunction(() => {
        const d = document.querySelector('.editor-page iframe').contentDocument;
        return d && d.activeElement && d.activeElement.name === 'SIN';
      });
      assert.equal(await waitForQuietWindow(page), 'quiet');
      assert.equal((await focused(page)).name, 'SIN', JSON.stringify(await focused(page)));
      await page.screenshot({ path: join(home, `link-${size.width}.png`) });
      await page.keyboard.type('130 692 544');
      await page.keyboard.press('Tab');
      await page.waitForFunction(() => {
        const d = document.querySelector('.editor-page iframe').contentDocument;
        return d.querySelector('input[name="SIN"]').value.replace(/\D/g, '') === '130692544';
      });

      // The foreign-property question: its Yes and No are one stop, No chosen with an arrow.
      for (let i = 0; i < 60 && await interviewPage(page) !== 'I2mn6'; i++) {
        await tabTo(page, onIcon('FORWARD'));
        await pressAndLoad(page, 'Enter');
      }
      await tabTo(page, (at) => at.frame === 'interview' && at.id === 'field_foreign_property_yes');
      await page.keyboard.press('ArrowDown');
      await page.waitForFunction(() => {
        const d = document.querySelector('.editor-page iframe').contentDocument;
        const i = d && d.querySelector('[name="foreign_property_no"]');
        return i && i.value === 'X';
      });

      // On to the review page; its button runs the review.
      for (let i = 0; i < 200 && await interviewPage(page) !== 'I6mn1'; i++) {
        await tabTo(page, onIcon('FORWARD'));
        await pressAndLoad(page, 'Enter');
      }
      assert.equal(await interviewPage(page), 'I6mn1');
      await tabTo(page, (at) => at.frame === 'interview' && at.tag === 'BUTTON' && at.id === 'review');
      await page.keyboard.press('Enter');
      const review = windowNamed(page, 'Review');
      await review.waitFor({ state: 'visible' });
      await review.locator('.kit-label:has-text("Error:")').waitFor();
      assert.equal(await review.getAttribute('role'), 'dialog');
      assert.equal(await page.evaluate(() => {
        const w = [...document.querySelectorAll('.window')].find((x) => !x.classList.contains('hidden'));
        return document.getElementById(w.getAttribute('aria-labelledby')).textContent;
      }), 'Review');
      // The window took the keyboard: its list of rows.
      const inList = (at) => at.window && at.kind === 'tableView';
      assert.ok(inList(await focused(page)), JSON.stringify(await focused(page)));

      // Each row in turn with the arrow keys: Space ticks a Review row; on an
      // Error row it is refused, and Escape leaves the refusal.
      const rows = review.locator('.ctl-tableView tr:has(td)');
      const count = await rows.count();
      assert.ok(count > 1);
      let ticked = 0;
      for (let r = 0; r < count; r++) {
        await page.keyboard.press('ArrowDown');
        await page.waitForFunction((n) => {
          const trs = [...document.querySelectorAll('.window:not(.hidden) .ctl-tableView tr:has(td)')];
          return trs[n] && trs[n].classList.contains('selected');
        }, r);
        const kind = (await rows.nth(r).locator('td').nth(1).textContent()).trim();
        await page.keyboard.press(' ');
        if (kind === 'Error') {
          await page.locator('.modal-message:has-text("You can\'t tick box for \\"Error\\" item.")').waitFor();
          await page.keyboard.press('Escape');
          await page.waitForSelector('#modal', { state: 'hidden' });
          assert.ok(inList(await focused(page)), 'the keyboard is back in the list');
        } else {
          await rows.nth(r).locator('td:first-child:has-text("\u2611")').waitFor();
          ticked++;
        }
      }
      assert.ok(ticked > 0);
      await page.screenshot({ path: join(home, `review-${size.width}.png`) });
      await tabTo(page, (at) => at.tag === 'BUTTON' && at.text === 'Done' && !!at.window);
      await page.keyboard.press('Enter');
      await review.waitFor({ state: 'hidden' });
      await page.screenshot({ path: join(home, `done-${size.width}.png`) });
    });
  });
}

test('keyboard: the navigation list opens a form with Enter and Space; panels are named dialogs with lists', { timeout: 120000 }, async () => {
  await withMainWindow(windowSizes[1], async (page) => {
    await fillIdentification(page);
    const list = page.locator('.navigation .ctl-tableView');
    assert.equal(await list.getAttribute('role'), 'listbox');
    // Tab reaches the list (from the menu bar); Home, then the arrows, choose a row.
    await page.locator('.menu[data-menu="File"] > button').focus();
    await tabTo(page, (at) => at.kind === 'tableView' && !at.window);
    await page.keyboard.press('Home');
    for (const [key, form] of [['Enter', 'T1'], [' ', 'S1']]) {
      for (let i = 0; i < 40; i++) {
        const chosen = await list.locator('tr.selected td').first().textContent().catch(() => '');
        if (chosen.trim() === form) break;
        await page.keyboard.press('ArrowDown');
      }
      assert.equal(await list.getAttribute('aria-activedescendant'), await list.locator('tr.selected').getAttribute('id'));
      await page.keyboard.press(key);
      await waitForLabel(page, form);
      await list.focus();
    }

    // The save question first: an alert dialog, named by the program and described by its question.
    await page.keyboard.press('Control+o');
    const alert = page.locator('#modal .modal-box[data-modal="alert"]');
    await alert.waitFor();
    assert.equal(await alert.getAttribute('role'), 'alertdialog');
    assert.equal(await alert.getAttribute('aria-label'), 'Quillmark');
    assert.match(await page.evaluate(() => {
      const d = document.querySelector('#modal .modal-box');
      return document.getElementById(d.getAttribute('aria-describedby')).textContent;
    }), /^Do you want to save the changes/);
    await page.click('.modal-buttons button:text-is("No")');
    // The open panel: a dialog named "Open" whose files are a list; Escape closes it.
    const panel = page.locator('#modal .modal-box:not([data-modal="alert"])');
    await panel.waitFor();
    assert.equal(await panel.getAttribute('role'), 'dialog');
    assert.equal(await page.evaluate(() => {
      const d = document.querySelector('#modal .modal-box');
      return document.getElementById(d.getAttribute('aria-labelledby')).textContent;
    }), 'Open');
    assert.equal(await panel.locator('.panel-list').getAttribute('role'), 'list');
    const items = await panel.locator('.panel-list > div').count();
    assert.equal(await panel.locator('.panel-list > [role="listitem"]').count(), items);
    await page.keyboard.press('Escape');
    await page.waitForSelector('#modal', { state: 'hidden' });
  });
});

test('keyboard: a row chosen with the arrows stays chosen while the program answers slowly', { timeout: 120000 }, async () => {
  // Every answer of the program reaches the window 400 ms late, in order, as on a busy machine.
  const slowAnswers = (context) => context.routeWebSocket(/\/socket/, (ws) => {
    const server = ws.connectToServer();
    server.onMessage((m) => setTimeout(() => ws.send(m), 400));
  });
  await withMainWindow(windowSizes[1], async (page) => {
    await fillIdentification(page);
    const list = page.locator('.navigation .ctl-tableView');
    await list.focus();
    await page.keyboard.press('Home');
    await page.waitForFunction(() => document.querySelector('.navigation .ctl-tableView tr.selected'));
    assert.equal(await waitForQuietWindow(page), 'quiet');
    // Every row shown as chosen from here on, in turn.
    const chosen = () => list.locator('tr').evaluateAll((trs) => trs.findIndex((tr) => tr.classList.contains('selected')));
    const start = await chosen();
    await list.evaluate((l) => {
      window.qmChosen = [];
      new MutationObserver(() => {
        const at = [...l.querySelectorAll('tr')].findIndex((tr) => tr.classList.contains('selected'));
        if (window.qmChosen[window.qmChosen.length - 1] !== at) window.qmChosen.push(at);
      }).observe(l, { attributes: true, subtree: true, childList: true });
    });
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    // Every late answer has come once the window is quiet.
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.deepEqual(await page.evaluate(() => window.qmChosen), [start + 1, start + 2], 'the chosen row moved back while the answers came');
    assert.equal(await chosen(), start + 2);
  }, { prepare: slowAnswers });
});

test('keyboard: after a print, Tab never goes into the print frame', { timeout: 120000 }, async () => {
  await withMainWindow(windowSizes[1], async (page) => {
    await menu(page, 'File', 'Print...');
    const sheet = windowNamed(page, 'Print');
    await sheet.waitFor({ state: 'visible' });
    assert.equal(await sheet.getAttribute('role'), 'dialog');
    await page.click('.window:not(.hidden) button:text-is("Print"):enabled');
    // Printing has ended once the print frame's document has loaded (its print() returns at once here).
    await page.waitForFunction(() => {
      const f = document.getElementById('kit-print');
      return f && f.srcdoc.includes('@page') && f.contentDocument && f.contentDocument.readyState === 'complete' &&
        f.contentDocument.querySelector('iframe');
    }, null, { timeout: 90000 });
    await sheet.waitFor({ state: 'hidden' });
    // The print frame is the page's last element: Shift+Tab from the first
    // control comes to it first, Tab from the first control last.
    for (const key of ['Shift+Tab', 'Tab']) {
      await page.locator('.menu[data-menu="File"] > button').focus();
      for (let i = 0; i < 60; i++) {
        await page.keyboard.press(key);
        const at = await focused(page);
        assert.notEqual(at.frame, 'kit-print', `${key} ${i + 1} went into the print frame`);
      }
    }
  });
});
