// A tax file handed to the program: `quillmark FILE` starts with that file open;
// a later `quillmark FILE` gives the file to that run and ends, and the run
// opens it as File > Open does, asking first about unsaved changes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  appPath, startProgram, launchBrowser, tempFolder, openMainWindow, menu, enter, taxFile, waitingModal,
  waitForEditorValue, waitForQuietWindow, exited,
} from './launch.mjs';

const person = (first) => taxFile([['ID', { first_name: first, last_name: 'Lee', single: 'X', DOB_year: '1970', dec31_province: 'ON' }],
  ['T1', { line101: '30,000.00' }]]);

// Runs `quillmark FILE` beside the running program; resolves with its exit code and what it printed.
function handOver(env, file) {
  return new Promise((resolve, reject) => {
    const child = spawn(appPath, ['--no-browser', file], { env: { ...process.env, ...env } });
    let out = '';
    child.stdout.on('data', (d) => { out += d.toString(); });
    child.on('error', reject);
    child.on('exit', (code) => resolve({ code, out }));
  });
}

async function answer(page, message, button) {
  const box = page.locator(waitingModal).filter({ has: page.locator('.modal-message', { hasText: message }) });
  await box.waitFor();
  await box.locator(`.modal-buttons button:text-is("${button}")`).click();
}

test('a file handed at start and to the running program is opened, after the save question', { timeout: 240000 }, async () => {
  const home = tempFolder('qm-handed-');
  // A folder of the test's own for the channel, so that no other run takes its files.
  const env = { HOME: home, XDG_RUNTIME_DIR: tempFolder('qm-handed-run-') };
  const files = { ann: join(home, 'ann.X09'), rose: join(home, 'rose.X09') };
  writeFileSync(files.ann, person('Ann'));
  writeFileSync(files.rose, person('Rose'));
  const { child, address } = await startProgram(appPath, ['--no-browser', files.ann], { env });
  const { context, close } = await launchBrowser();
  try {
    const page = await openMainWindow(context, address);
    await waitForEditorValue(page, 'first_name', 'Ann');
    assert.match(await page.title(), /ann\.X09/);

    // Read as Open reads: nothing to save, so the next file opens without a question.
    const rose = await handOver(env, files.rose);
    assert.equal(rose.code, 0);
    assert.match(rose.out, /handed to it/);
    await waitForEditorValue(page, 'first_name', 'Rose');
    assert.match(await page.title(), /rose\.X09/);

    // With a change unsaved the question comes first: Cancel keeps the return, No opens the file.
    await enter(page, 'city', 'Ottawa');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    assert.equal((await handOver(env, files.ann)).code, 0);
    await answer(page, 'Do you want to save the changes', 'Cancel');
    assert.equal(await waitForQuietWindow(page), 'quiet');
    await waitForEditorValue(page, 'city', 'Ottawa');
    assert.match(await page.title(), /rose\.X09/);
    assert.equal((await handOver(env, files.ann)).code, 0);
    await answer(page, 'Do you want to save the changes', 'No');
    await waitForEditorValue(page, 'first_name', 'Ann');
    await waitForEditorValue(page, 'city', '');

    await menu(page, 'Quillmark', 'Quit Quillmark');
    await page.waitForSelector('.quit');
    assert.equal(await exited(child), 0);
    // Once it has ended, a file starts a run of its own.
    const { child: next } = await startProgram(appPath, ['--no-browser', files.rose], { env });
    next.kill();
  } finally {
    await close();
    child.kill();
    if (!process.env.QUILLMARK_KEEP) {
      rmSync(home, { recursive: true, force: true });
      rmSync(env.XDG_RUNTIME_DIR, { recursive: true, force: true });
    }
  }
});
