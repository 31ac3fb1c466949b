// The window as the user sees it, measured in headless Chromium (not a test):
// - an amount typed on the T1 (line 128) until line 150 shows the new total,
//   timed inside the page from leaving the box to the change being applied;
// - a form switch from the navigation list until the new page, with the
//   program's changes, has been drawn: back and forth between two forms, and
//   over forms not shown before;
// - the program's memory, its threads and the size of its kept state over
//   1,000 entries (ENTRIES=2000 to see whether a growth levels off).
// Run from the source folder after a build:
//   node bench/browser.mjs            (QUILLMARK_BUILD or build/ for the program)
//   TRACE=switch.json node bench/browser.mjs
//                                     also writes Chromium's trace of the T1/ID
//                                     switches (each marked "switch-FORM"), to
//                                     open in the browser's performance panel
//   QUILLMARK_APP=other/quillmark ... another build, to compare
import { readFileSync, writeFileSync } from 'node:fs';
import { startProgram, launchBrowser, appPath, openMainWindow, editorFrame, enter, quitWithoutSaving } from '../tests/e2e/launch.mjs';

const entries = Number(process.env.ENTRIES || 1000);

function median(xs) {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}
const ms = (x) => x.toFixed(1) + ' ms';
const mib = (kb) => (kb / 1024).toFixed(1) + ' MiB';

function status(pid, key) {
  const m = readFileSync(`/proc/${pid}/status`, 'utf8').match(new RegExp(`${key}:\\s+(\\d+)`));
  return m ? Number(m[1]) : 0;
}

// Types into line 128 inside the page and resolves with the milliseconds until
// the program's change of line 150 has been applied to the page.
function typeAndWait(page, amount) {
  return page.evaluate((amount) => new Promise((resolve, reject) => {
    const frame = document.querySelector('.editor-page iframe');
    const win = frame.contentWindow;
    const doc = frame.contentDocument;
    const input = doc.querySelector('input[name="line128"]');
    const total = doc.querySelector('input[name="line150"]');
    const bridge = win.quillmarkBridge;
    const before = total.value;
    const apply = bridge.apply;
    const timer = setTimeout(() => { bridge.apply = apply; reject(new Error('line 150 did not change')); }, 10000);
    let t0 = 0;
    bridge.apply = function (op) {
      apply(op);
      if (total.value !== before) {
        bridge.apply = apply;
        clearTimeout(timer);
        resolve(performance.now() - t0);
      }
    };
    input.focus();
    input.value = amount;
    input.dispatchEvent(new Event('input', { bubbles: true }));
    t0 = performance.now();
    input.blur();
  }), amount);
}

// Double-clicks a row of the navigation list inside the page and resolves with
// the milliseconds until the form's page is on screen: the frame's page of the
// new load has taken the program's changes (its boxes have their handlers),
// the form's name is the editor's label, and the window has been drawn since.
function switchAndWait(page, form) {
  return page.evaluate((form) => new Promise((resolve, reject) => {
    const cell = [...document.querySelectorAll('.navigation td')].find((td) => td.textContent === form);
    if (!cell) { reject(new Error('no row ' + form)); return; }
    const frame = () => document.querySelector('.editor-page iframe');
    const label = () => [...document.querySelectorAll('.label-slot .kit-label')].some((l) => l.textContent === form);
    const shell = window.quillmarkShell;
    const frameReady = shell.frameReady;
    const oldGeneration = frame().contentWindow.quillmarkBridge.generation;
    const timer = setTimeout(() => { shell.frameReady = frameReady; reject(new Error('form ' + form + ' not shown')); }, 10000);
    let t0 = 0;
    shell.frameReady = function (view, generation, bridge) {
      frameReady.apply(this, arguments);
      if (bridge !== frame().contentWindow.quillmarkBridge || generation === oldGeneration || !label()) return;
      shell.frameReady = frameReady;
      clearTimeout(timer);
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(performance.now() - t0);
      requestAnimationFrame(() => channel.port2.postMessage(0));
    };
    t0 = performance.now();
    performance.mark('switch-' + form);
    cell.dispatchEvent(new MouseEvent('dblclick', { bubbles: true }));
  }), form);
}

// Records Chromium's trace (main thread work, layout, painting, loading) while
// `work` runs, into the file named.
async function traced(context, page, file, work) {
  const cdp = await context.newCDPSession(page);
  const events = [];
  cdp.on('Tracing.dataCollected', (d) => events.push(...d.value));
  const complete = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.start', {
    categories: 'devtools.timeline,disabled-by-default-devtools.timeline,blink.user_timing,loading,v8.execute',
    transferMode: 'ReportEvents',
  });
  const result = await work();
  await cdp.send('Tracing.end');
  await complete;
  writeFileSync(file, JSON.stringify({ traceEvents: events }));
  await cdp.detach();
  return result;
}

// The size of the state the program keeps for a reload of the window.
function stateBytes(page) {
  return page.evaluate(() => fetch('api/state').then((r) => r.text()).then((t) => t.length));
}

const { child, address } = await startProgram(appPath, ['--no-browser']);
const { context, close } = await launchBrowser();
try {
  const page = await openMainWindow(context, address);
  await enter(page, 'married', 'X');
  await enter(page, 'DOB_year', '1970');
  await editorFrame(page).locator('select[name="dec31_province"]').selectOption('ON');
  await page.waitForFunction(() => /ID-ON\.htm/.test(document.querySelector('.editor-page iframe').contentWindow.location.href));

  // Forms not shown before, each once, in the order of the navigation list.
  const walk = [];
  for (const form of ['T1', 'WS', 'S1', 'S2', 'S4', 'S6', 'S7', 'S8', 'S9', 'S11', 'S12', 'ON428', 'ON479'])
    walk.push(await switchAndWait(page, form));
  const switches = [];
  const backAndForth = async () => {
    for (let i = 0; i < 20; ++i) switches.push(await switchAndWait(page, i % 2 ? 'ID' : 'T1'));
  };
  if (process.env.TRACE) await traced(context, page, process.env.TRACE, backAndForth);
  else await backAndForth();
  await switchAndWait(page, 'T1');
  await editorFrame(page).locator('input[name="line128"]').waitFor();

  const typed = [];
  const sample = async (n) => [n, status(child.pid, 'VmRSS'), await stateBytes(page), status(child.pid, 'Threads')];
  const memory = [await sample(0)];
  for (let i = 1; i <= entries; ++i) {
    typed.push(await typeAndWait(page, String(1000 + (i % 2 ? i : 2 * i))));
    if (i % (entries / 4) === 0) memory.push(await sample(i));
  }

  const first = typed.slice(0, 50);
  console.log(`typed amount to line 150: median ${ms(median(typed))}, max ${ms(Math.max(...typed))}, ` +
    `first 50 median ${ms(median(first))}, last 50 median ${ms(median(typed.slice(-50)))} (${typed.length} entries)`);
  console.log(`form switch T1/ID: median ${ms(median(switches))}, max ${ms(Math.max(...switches))} (${switches.length} switches)`);
  console.log(`form switch to a form not shown before: median ${ms(median(walk))}, max ${ms(Math.max(...walk))} ` +
    `(${walk.length} forms)`);
  for (const [n, kb, bytes, threads] of memory)
    console.log(`after ${n} entries: memory ${mib(kb)}, kept state ${(bytes / 1024).toFixed(1)} KB, ${threads} threads`);
  await quitWithoutSaving(page, child);
} finally {
  await close();
  if (child.exitCode === null) child.kill();
}
