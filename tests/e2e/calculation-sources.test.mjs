// The calculation sources of a line (a double-click on it): a source that
// holds a value is marked "  <><><>" and drawn as any row; one without a value
// has no mark and is drawn in dark grey, also after the list is shown again
// with other values.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  withMainWindow, windowSizes, windowNamed, editorFrame, openTaxFile, singleReturn, showLine128, enter,
  waitForEditorValue, waitForQuietWindow,
} from './launch.mjs';

// The rows of the sheet as drawn: their text and colour.
const drawnRows = (sheet) => sheet.locator('tr').evaluateAll((rows) =>
  rows.map((r) => ({ text: r.textContent, color: getComputedStyle(r.querySelector('td')).color })));

test('sources without a value are drawn in dark grey, those with one as any row', { timeout: 120000 }, async () => {
  await withMainWindow(windowSizes[0], async (page, { home }) => {
    const path = join(home, 'single.X09');
    writeFileSync(path, singleReturn);
    await openTaxFile(page, path);
    await showLine128(page);
    const sheet = windowNamed(page, 'Calculation Sources');
    const darkGrey = 'rgb(85, 85, 85)';
    for (const amount of ['', '1000']) {
      await enter(page, 'line128', amount);
      await waitForEditorValue(page, 'line128', amount && '1,000.00');
      await editorFrame(page).locator('input[name="line150"]').dblclick();
      await sheet.locator('td:has-text("T1 --> line128")').waitFor();
      assert.equal(await waitForQuietWindow(page), 'quiet');
      const rows = await drawnRows(sheet);
      const line128 = rows.find((r) => r.text.startsWith('T1 --> line128'));
      assert.equal(line128.text, amount ? 'T1 --> line128  <><><>' : 'T1 --> line128');
      for (const r of rows) assert.equal(r.color === darkGrey, !r.text.endsWith('  <><><>'), JSON.stringify(r));
      assert.ok(rows.some((r) => r.color === darkGrey), JSON.stringify(rows));
      await sheet.locator('button:text-is("Cancel")').click();
      await sheet.waitFor({ state: 'hidden' });
    }
  });
});
