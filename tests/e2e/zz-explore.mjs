import { withMainWindow, toT1, focused, menu, enter, editorFrame, windowNamed, waitForQuietWindow } from './launch.mjs';
await withMainWindow({ width: 1400, height: 900 }, async (page) => {
  await toT1(page);
  await editorFrame(page).locator('input[name="line128"]').focus();
  await page.keyboard.press('Control+p');
  const sheet = windowNamed(page, 'Print');
  await sheet.locator('button:text-is("Print"):enabled').waitFor({ timeout: 90000 });
  await page.evaluate(() => { window.qmLog = []; for (const t of ['keydown','keypress','keyup','click','mousedown']) document.addEventListener(t, e => qmLog.push(t + ' ' + e.key + ' ' + e.target.tagName + ' ' + (e.target.textContent||'').slice(0,10) + ' ' + e.defaultPrevented), true); });
  for (const [aim, key] of [['sel', 'ArrowDown'], ['sel', 'Enter'], ['file', 'Enter'], ['file', ' ']]) {
    if (aim === 'sel') await page.locator('.navigation .ctl-popUpButton[title="Add a slip"] select').focus();
    else await page.locator('.menu[data-menu="File"] > button').focus();
    await page.keyboard.press(key);
    await waitForQuietWindow(page);
    console.log(aim, key, await page.locator('.menu.open').count(), JSON.stringify(await focused(page)));
  }
  console.log(await page.evaluate(() => [...document.querySelectorAll("#windows .window")].map(w => w.className + " " + w.id)));
});
