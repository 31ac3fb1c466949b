// The window as the user sees it, measured in headless Chromium (not a test):
// - an amount typed on the T1 (line 128) until line 150 shows the new total,
//   timed inside the page from leaving the box to the frame drawn after the
//   change was applied;
// - a form switch from the navigation list until the new page, with the
//   program's changes, has been drawn: back and forth between two forms (the
//   keyboard in the list, as the press leaves it, and again from a box of the
//   page, where it lands in a box of the page shown), and over forms not
//   shown before;
// - each of the two also as a person does it, with the real mouse and keys:
//   the row double-clicked (its two presses choose the row first) and the
//   amount typed key by key and left with Tab;
// Beside each figure: its floor, the browser doing the same on its own in the
// same run (drawing the changed total; swapping the same page in place), and
// the program's share, its own CPU time per entry or switch. The machine is
// shared, so the load is printed too.
// - a message box: a refused amount on the T1 until the frame after its
//   message has been drawn, beside the browser showing the same box alone;
// - the program's memory, its threads and the size of its kept state over
//   1,000 entries (ENTRIES=2000 to see whether a growth levels off).
// Run from the source folder after a build:
//   node bench/browser.mjs            (QUILLMARK_BUILD or build/ for the program)
//   TRACE=switch.json node bench/browser.mjs
//                                     also writes Chromium's trace of the T1/ID
//                                     switches (each marked "switch-FORM"), to
//                                     open in the browser's performance panel
//   QUILLMARK_APP=other/quillmark ... another build, to compare
//   SIZE=800x600 node bench/browser.mjs
//                                     the window at that size (else the browser's own, 1280x720)
import { readFileSync, writeFileSync } from 'node:fs';
import { loadavg } from 'node:os';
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

// The program's CPU time so far (user and system), in milliseconds.
function cpuMs(pid) {
  const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
  return (Number(fields[11]) + Number(fields[12])) * 10;  // clock ticks of 10 ms
}

// Types into line 128 inside the page and resolves with the milliseconds until
// the frame after the program's change of line 150 has been drawn: from
// leaving the box, its value set by script (the floor of the road), or, `byKeys`,
// from the Tab that leaves it after the amount was typed key by key.
async function typeAndWait(page, amount, byKeys = false) {
  await page.evaluate(({ amount, byKeys }) => { window.benchDone = new Promise((resolve, reject) => {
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
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now() - t0);
        win.requestAnimationFrame(() => channel.port2.postMessage(0));
      }
    };
    if (byKeys) {
      doc.addEventListener('keydown', (e) => { if (e.key === 'Tab' && !t0) t0 = performance.now(); }, { capture: true });
      return;
    }
    input.focus();
    input.value = amount;
    input.dispatchEvent(new Event('input', { bubbles: true }));
    t0 = performance.now();
    input.blur();
  }); }, { amount, byKeys });
  if (byKeys) {
    const input = editorFrame(page).locator('input[name="line128"]');
    await input.click();
    await page.keyboard.press('Control+A');
    // At a quick typist's pace: each key reaches the page as a person's does.
    await page.keyboard.type(amount, { delay: 40 });
    await page.keyboard.press('Tab');
  }
  return page.evaluate(() => window.benchDone);
}

// Double-clicks a row of the navigation list inside the page and resolves with
// the milliseconds until the form's page is on screen: the frame's page of the
// new load has taken the program's changes (its boxes have their handlers),
// the form's name is the editor's label, and the window has been drawn since.
// With `fromBox`, the keyboard stays in a box of the page left, as when a
// command shows another page where the person was typing: the keyboard then
// lands in a box of the page shown. With `byMouse`, the real mouse
// double-clicks the row, timed from its first press: a person's double-click
// first sends the two presses' choices of the row to the program.
async function switchAndWait(page, form, fromBox = false, byMouse = false) {
  await page.evaluate(({ form, fromBox, byMouse }) => { window.benchDone = new Promise((resolve, reject) => {
    const cell = [...document.querySelectorAll('.navigation td')].find((td) => td.textContent === form);
    if (!cell) { reject(new Error('no row ' + form)); return; }
    const frame = () => document.querySelector('.editor-page iframe');
    const label = () => [...document.querySelectorAll('.label-slot .kit-label')].some((l) => l.textContent === form);
    const shell = window.quillmarkShell;
    const frameReady = shell.frameReady;
    const oldGeneration = frame().contentWindow.quillmarkBridge.generation;
    if (fromBox) frame().contentDocument.querySelector('input:not([readonly]):not([type="hidden"])').focus();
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
    if (byMouse) {
      cell.scrollIntoView({ block: 'nearest' });
      document.addEventListener('pointerdown', () => { if (!t0) t0 = performance.now(); }, { capture: true, once: true });
      return;
    }
    t0 = performance.now();
    performance.mark('switch-' + form);
    // The press gives the keyboard to the list, as a person's does; a
    // dispatched event moves no keyboard of its own.
    if (!fromBox) cell.closest('[tabindex]').focus();
    cell.dispatchEvent(new MouseEvent('dblclick', { bubbles: true }));
  }); }, { form, fromBox, byMouse });
  if (byMouse) await page.locator('.navigation td').filter({ hasText: new RegExp(`^${form}$`) }).first().dblclick();
  return page.evaluate(() => window.benchDone);
}

// Types a refused amount into line 128 inside the page and resolves with the
// milliseconds until the frame after its message box has been drawn.
function refuseAndWait(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const input = document.querySelector('.editor-page iframe').contentDocument.querySelector('input[name="line128"]');
    const modal = document.getElementById('modal');
    const timer = setTimeout(() => reject(new Error('no message')), 10000);
    let t0 = 0;
    const shown = new MutationObserver(() => {
      if (modal.classList.contains('hidden')) return;
      shown.disconnect();
      clearTimeout(timer);
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(performance.now() - t0);
      requestAnimationFrame(() => channel.port2.postMessage(0));
    });
    shown.observe(modal, { attributes: true });
    input.focus();
    input.value = 'abc';
    input.dispatchEvent(new Event('input', { bubbles: true }));
    t0 = performance.now();
    input.blur();
  }));
}

// The floor of a message box: the browser showing the same box on its own,
// from the box put in place to the frame drawn after it.
function messageAlone(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const modal = document.getElementById('modal');
    const copy = modal.cloneNode(true);
    copy.id = 'modal-alone';
    copy.classList.add('hidden');
    document.body.appendChild(copy);
    void document.body.offsetHeight;
    const t0 = performance.now();
    copy.classList.remove('hidden');
    copy.querySelector('button').focus();
    const channel = new MessageChannel();
    channel.port1.onmessage = () => { copy.remove(); resolve(performance.now() - t0); };
    requestAnimationFrame(() => channel.port2.postMessage(0));
  }));
}

// The floor of a typed amount: the browser drawing a new total in the same
// page with no program, from the change to the frame drawn after it.
function drawAlone(page, amount) {
  return page.evaluate((amount) => new Promise((resolve) => {
    const frame = document.querySelector('.editor-page iframe');
    const win = frame.contentWindow;
    const total = frame.contentDocument.querySelector('input[name="line150"]');
    const t0 = performance.now();
    total.value = amount;
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve(performance.now() - t0);
    win.requestAnimationFrame(() => channel.port2.postMessage(0));
  }), amount);
}

// The floor of a form switch: the browser swapping the same pages in place
// (the first shown at the start, then each next in turn, round) with no
// program, in a frame of the editor's size laid over it, from the swap to the
// frame drawn after it. Resolves with each swap's time.
function swapAlone(page, addresses, count) {
  return page.evaluate(async ({ addresses, count }) => {
    const editor = document.querySelector('.editor-page iframe');
    const box = editor.getBoundingClientRect();
    const f = document.createElement('iframe');
    f.style.cssText = `position:fixed;left:${box.left}px;top:${box.top}px;width:${box.width}px;` +
      `height:${box.height}px;border:0;background:white;z-index:1000`;
    // The pages' own addresses, without the view they belong to: their bridge sends nothing.
    const paths = addresses.map((a) => new URL(a).pathname);
    const texts = await Promise.all(paths.map((p) => fetch(p).then((r) => r.text())));
    await new Promise((resolve) => { f.onload = resolve; f.src = paths[0]; document.body.appendChild(f); });
    const times = [];
    for (let i = 0; i < count; ++i) {
      const doc = f.contentDocument;
      const win = f.contentWindow;
      times.push(await new Promise((resolve) => {
        const t0 = performance.now();
        const next = new DOMParser().parseFromString(texts[(i + 1) % texts.length], 'text/html');
        win.scrollTo(0, 0);
        doc.replaceChild(doc.adoptNode(next.documentElement), doc.documentElement);
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now() - t0);
        win.requestAnimationFrame(() => channel.port2.postMessage(0));
      }));
    }
    f.remove();
    return times;
  }, { addresses, count });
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
  const [width, height] = (process.env.SIZE || '').split('x').map(Number);
  const page = await openMainWindow(context, address, width && height ? { width, height } : undefined);
  await enter(page, 'married', 'X');
  await enter(page, 'DOB_year', '1970');
  await editorFrame(page).locator('select[name="dec31_province"]').selectOption('ON');
  await page.waitForFunction(() => /ID-ON\.htm/.test(document.querySelector('.editor-page iframe').contentWindow.location.href));

  // Forms not shown before, each once, in the order of the navigation list.
  const frameAddress = () => page.evaluate(() => document.querySelector('.editor-page iframe').contentWindow.location.href);
  const walk = [];
  const walked = [];
  for (const form of ['T1', 'WS', 'S1', 'S2', 'S4', 'S6', 'S7', 'S8', 'S9', 'S11', 'S12', 'ON428', 'ON479']) {
    walk.push(await switchAndWait(page, form));
    walked.push(await frameAddress());
  }
  // Its floor: the browser swapping the same pages in place, each once, in a frame that has shown none of them.
  const walkFloor = await swapAlone(page, walked, walked.length - 1);
  const switches = [];
  const addresses = {};
  const backAndForth = async () => {
    for (let i = 0; i < 20; ++i) {
      const form = i % 2 ? 'ID' : 'T1';
      switches.push(await switchAndWait(page, form));
      addresses[form] = await frameAddress();
    }
  };
  const loadBefore = loadavg()[0];
  const switchCpu = cpuMs(child.pid);
  if (process.env.TRACE) await traced(context, page, process.env.TRACE, backAndForth);
  else await backAndForth();
  const switchCpuEach = (cpuMs(child.pid) - switchCpu) / switches.length;
  const landed = [];
  for (let i = 0; i < 20; ++i) landed.push(await switchAndWait(page, i % 2 ? 'ID' : 'T1', true));
  // As a person switches: the real mouse double-clicking the row.
  const byMouse = [];
  for (let i = 0; i < 20; ++i) byMouse.push(await switchAndWait(page, i % 2 ? 'ID' : 'T1', false, true));
  const swapFloor = await swapAlone(page, [addresses.T1, addresses.ID], 20);
  await switchAndWait(page, 'T1');
  await editorFrame(page).locator('input[name="line128"]').waitFor();

  // Message boxes: each answered, the amount then typed again as one that is taken.
  const messages = [];
  const messageFloor = [];
  const messageCpu = cpuMs(child.pid);
  for (let i = 0; i < 30; ++i) {
    messages.push(await refuseAndWait(page));
    messageFloor.push(await messageAlone(page));
    await page.locator('#modal .modal-buttons button:text-is("OK")').click();
    await page.waitForSelector('#modal', { state: 'hidden' });
    await enter(page, 'line128', '1000');
  }
  const messageCpuEach = (cpuMs(child.pid) - messageCpu) / messages.length;

  const typed = [];
  const sample = async (n) => [n, status(child.pid, 'VmRSS'), await stateBytes(page), status(child.pid, 'Threads')];
  const memory = [await sample(0)];
  const typedCpu = cpuMs(child.pid);
  for (let i = 1; i <= entries; ++i) {
    typed.push(await typeAndWait(page, String(1000 + (i % 2 ? i : 2 * i))));
    if (i % (entries / 4) === 0) memory.push(await sample(i));
  }
  const typedCpuEach = (cpuMs(child.pid) - typedCpu) / entries;
  // As a person types: the amount key by key, then Tab.
  const typedByKeys = [];
  for (let i = 1; i <= 50; ++i) typedByKeys.push(await typeAndWait(page, String(3000 + i), true));
  const drawFloor = [];
  for (let i = 0; i < 50; ++i) drawFloor.push(await drawAlone(page, String(5000 + i)));
  const loadAfter = loadavg()[0];

  const first = typed.slice(0, 50);
  const share = (cpu, figure) => `program CPU ${ms(cpu)} each, ${(100 * cpu / figure).toFixed(0)} % of the median`;
  console.log(`load average ${loadBefore.toFixed(1)} before, ${loadAfter.toFixed(1)} after`);
  console.log(`typed amount to the drawn frame (line 150): median ${ms(median(typed))}, max ${ms(Math.max(...typed))}, ` +
    `first 50 median ${ms(median(first))}, last 50 median ${ms(median(typed.slice(-50)))} (${typed.length} entries); ` +
    `floor, the browser drawing the change alone: median ${ms(median(drawFloor))}; ${share(typedCpuEach, median(typed))}`);
  console.log(`typed amount by keys, from the Tab that leaves the box to the drawn frame: median ${ms(median(typedByKeys))}, ` +
    `max ${ms(Math.max(...typedByKeys))} (${typedByKeys.length} entries); floor as above: median ${ms(median(drawFloor))}`);
  console.log(`form switch T1/ID: median ${ms(median(switches))}, max ${ms(Math.max(...switches))} (${switches.length} switches); ` +
    `floor, the browser swapping the same page in place: median ${ms(median(swapFloor))}; ` +
    `${share(switchCpuEach, median(switches))}`);
  console.log(`form switch T1/ID by the mouse's double-click, from its first press: median ${ms(median(byMouse))}, ` +
    `max ${ms(Math.max(...byMouse))} (${byMouse.length} switches); floor as above: median ${ms(median(swapFloor))}`);
  console.log(`form switch T1/ID from a box, the keyboard landing in the page shown: median ${ms(median(landed))}, ` +
    `max ${ms(Math.max(...landed))} (${landed.length} switches)`);
  console.log(`form switch to a form not shown before: median ${ms(median(walk))}, max ${ms(Math.max(...walk))} ` +
    `(${walk.length} forms); floor, the browser swapping the same pages in place, each once: ` +
    `median ${ms(median(walkFloor))}`);
  console.log(`message box, a refused amount to the drawn frame: median ${ms(median(messages))}, ` +
    `max ${ms(Math.max(...messages))} (${messages.length} messages); floor, the browser showing the same box alone: ` +
    `median ${ms(median(messageFloor))}; program CPU ${ms(messageCpuEach)} each (the entry, its message and the next entry)`);
  for (const [n, kb, bytes, threads] of memory)
    console.log(`after ${n} entries: memory ${mib(kb)}, kept state ${(bytes / 1024).toFixed(1)} KB, ${threads} threads`);
  await quitWithoutSaving(page, child);
} finally {
  await close();
  if (child.exitCode === null) child.kill();
}
