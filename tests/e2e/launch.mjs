// Shared set-up of the browser tests: starts a program that prints
// "Quillmark is running at <address>", and Debian's chromium through
// playwright-core, headless, with no network beyond this machine.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

// Starts the program; resolves with {child, address} once it printed its address.
export function startProgram(command, args, { timeoutMs = 30000 } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    const timer = setTimeout(() => { child.kill(); reject(new Error('no address printed: ' + out)); }, timeoutMs);
    child.stdout.on('data', (d) => {
      out += d.toString();
      const m = out.match(/running at (http:\/\/127\.0\.0\.1:\d+\/[0-9a-f]+\/)/);
      if (m) { clearTimeout(timer); resolve({ child, address: m[1] }); }
    });
    child.on('exit', (code) => { clearTimeout(timer); reject(new Error('program exited early: ' + code + ' ' + out)); });
  });
}

export function exited(child, timeoutMs = 10000) {
  if (child.exitCode !== null) return Promise.resolve(child.exitCode);
  return new Promise((resolve, reject) => {
    const t = setTimeout(() => reject(new Error('program did not exit')), timeoutMs);
    child.once('exit', (code) => { clearTimeout(t); resolve(code); });
  });
}

export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'qm-chromium-'));
  // A fresh profile each run (playwright passes it as --user-data-dir).
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  return {
    context,
    async close() { await context.close(); rmSync(profile, { recursive: true, force: true }); },
  };
}

// The application under test: QUILLMARK_APP, else the build folder's program.
export const appPath = process.env.QUILLMARK_APP ||
  (process.env.QUILLMARK_BUILD ? join(process.env.QUILLMARK_BUILD, 'quillmark') : 'build/quillmark');

// The form editor's page.
export const editorFrame = (page) => page.frameLocator('.editor-page iframe');

// Types a value into a field of the page shown and leaves the field.
export async function enter(page, name, value) {
  const input = editorFrame(page).locator(`input[name="${name}"]`);
  await input.fill(value);
  await input.press('Tab');
}

// Runs a menu command of the main window.
export async function menu(page, menuName, item) {
  await page.click(`.menu[data-menu="${menuName}"] > button`);
  await page.click(`.menu-items button:text-is("${item}")`);
}

// Opens the main window in the browser and waits for the identification form.
export async function openMainWindow(context, address, size) {
  const page = await context.newPage();
  if (size) await page.setViewportSize(size);
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForSelector('.label-slot .kit-label:text-is("ID")');
  return page;
}

// Quits from the application menu, answering No to the save question of a
// changed return; resolves with the program's exit code.
export async function quitWithoutSaving(page, child) {
  await menu(page, 'Quillmark', 'Quit Quillmark');
  await page.waitForSelector('.modal-message:has-text("Do you want to save the changes")');
  await page.click('.modal-buttons button:text("No")');
  await page.waitForSelector('.quit');
  return exited(child);
}

// The two window sizes the main window must work at.
export const windowSizes = [{ width: 1400, height: 900 }, { width: 1024, height: 700 }];

// The value of a box of the editor's page (null when the page has none).
export function editorValue(page, name) {
  return page.evaluate((n) => {
    const f = document.querySelector('.editor-page iframe');
    const i = f && f.contentDocument && f.contentDocument.querySelector(`[name="${n}"]`);
    return i ? i.value : null;
  }, name);
}

// The name of the box that has the focus in the editor's page.
export function editorFocus(page) {
  return page.evaluate(() => {
    const f = document.querySelector('.editor-page iframe');
    const a = f && f.contentDocument && f.contentDocument.activeElement;
    return a && a.name ? a.name : null;
  });
}

// Fills what the identification form needs for the other forms, then opens
// the T1 from the navigation list.
export async function toT1(page, province = 'ON') {
  const id = editorFrame(page);
  await id.locator('input[name="married"]').waitFor();
  await enter(page, 'married', 'X');
  await enter(page, 'DOB_year', '1970');
  await id.locator('select[name="dec31_province"]').selectOption(province);
  await page.waitForFunction((p) => new RegExp(`ID-${p}\\.htm`).test(document.querySelector('.editor-page iframe').contentWindow.location.href), province);
  await page.dblclick('.navigation td:text-is("T1")');
  await page.waitForSelector('.label-slot .kit-label:text-is("T1")');
  await editorFrame(page).locator('input[name="line101"]').waitFor();
}
