// The console at scale, in Chromium: for each portfolio size the platform seeds (serve
// --seed-clients N), the seeding time, the time until the Customers, Renewals and Tickets pages
// show their rows, the time from a search keystroke to the updated list on screen, the page's JS
// heap and the size of the client listing's answers. Run by bench/portal-console-scale.
//   node bench/portal_console_scale.mjs PLATFORM_BIN DIST SIZE...
import { execFileSync, spawn } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { loadavg, tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(join(here, '..', 'ui', 'package.json'))('@playwright/test');

const RUNS = Number(process.env.MERIDEL_BENCH_RUNS ?? 5);
// Each keystroke changes the shown count: letters that some but not all clients' names, domains
// (all end in ".example") or addresses hold, each followed by Backspace back to the whole list.
const KEYS = ['q', 'Backspace', 'z', 'Backspace', 'j', 'Backspace', 'k', 'Backspace'];
const OPERATOR = 'operator@ostrel.example';
// What a person would wait for, on a busy machine, at the largest size.
const PAGE_PATIENCE_MS = 120_000;
const KEY_PATIENCE_MS = 60_000;

const [platformBin, distArg, ...sizeArgs] = process.argv.slice(2);
const dist = resolve(distArg);
const sizes = sizeArgs.map(Number);

/** The median of the loads that showed their rows; NaN when none did. */
const median = (values) => {
  const sorted = values.filter((value) => value !== null).sort((a, b) => a - b);
  return sorted.length === 0 ? NaN : sorted[Math.floor(sorted.length / 2)];
};
const failed = (row) =>
  [...row.customers, ...row.renewals, ...row.tickets].filter((value) => value === null).length;
const mib = (bytes) => bytes / (1024 * 1024);
const load = () =>
  loadavg()
    .map((value) => value.toFixed(1))
    .join(' ');

/** CPU seconds the process has used so far. */
function cpuSeconds(pid) {
  const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return (Number(fields[11]) + Number(fields[12])) / 100;
}

/**
 * The platform with a fresh data folder, seeded with `clients` organisations. Resolves once it
 * serves and its first periodic work (the billing run over the seeded renewals) has settled.
 */
async function startPlatform(clients, webRoot) {
  const temp = mkdtempSync(join(tmpdir(), 'meridel-bench-console-'));
  const data = join(temp, 'data');
  execFileSync(platformBin, ['init', '--data', data], { stdio: 'ignore' });
  const password = `Op!${randomBytes(12).toString('base64url')}`;
  writeFileSync(join(temp, 'operator-password'), `${password}\n`, {
    mode: 0o600,
  });
  const port = execFileSync(join(here, '..', 'scripts', 'free-port'), {
    encoding: 'utf8',
  }).trim();
  const started = performance.now();
  const server = spawn(
    platformBin,
    [
      'serve',
      ...['--host', '127.0.0.1', '--port', port, '--data', data, '--web-root', webRoot],
      ...['--operator-password-file', join(temp, 'operator-password'), '--seed-clients', String(clients)],
    ],
    { stdio: ['ignore', 'pipe', 'inherit'] },
  );
  const stop = () => {
    server.kill();
    rmSync(temp, { recursive: true, force: true });
  };
  // The platform prints its origin once the seed is in. Mails (megabytes of them at 30,000) come
  // before and after: only the end of what came so far is kept, for a line split between chunks.
  const line = 'Meridel platform: ';
  let tail = '';
  const seeded = await new Promise((done, failed) => {
    server.stdout.on('data', (chunk) => {
      if (tail === null) return;
      const text = tail + chunk.toString();
      if (text.includes(line)) {
        tail = null;
        done(performance.now() - started);
      } else {
        tail = text.slice(-line.length);
      }
    });
    server.on('exit', (code) => failed(new Error(`the platform stopped (${code}) while seeding ${clients}`)));
  }).catch((error) => {
    stop();
    throw error;
  });
  // Settled: less than a tenth of a core used over two seconds.
  for (let previous = cpuSeconds(server.pid); ;) {
    await new Promise((done) => setTimeout(done, 2000));
    const now = cpuSeconds(server.pid);
    if (now - previous < 0.2) break;
    previous = now;
  }
  return { origin: `https://127.0.0.1:${port}`, password, seeded, stop };
}

/**
 * Resolves at the first frame after which `ready` holds, with the time since navigation start, or
 * with null when it has not held within `patience` ms (a listing that failed shows no rows).
 */
const WATCH_READY = `window.__benchReady = (ready, patience) => new Promise((done) => {
  // A timer as well as frames: a page that draws nothing new gets no frames to give up in.
  const giveUp = setTimeout(() => done(null), Math.max(0, patience - performance.now()));
  const poll = () => {
    if (!ready()) return requestAnimationFrame(poll);
    clearTimeout(giveUp);
    requestAnimationFrame(() => setTimeout(() => done(performance.now())));
  };
  poll();
});`;

const READY = {
  customers: (clients) => `(() => document.querySelector('tr.clickable-row') !== null &&
    (document.querySelector('.console-page-head p')?.textContent ?? '').startsWith('${clients} tenants'))`,
  renewals: () => `(() => document.querySelector('li.bucket-row') !== null)`,
  tickets: () => `(() => {
    const client = document.querySelector('li.ticket-row .ticket-client');
    return client !== null && !client.textContent.includes('Unknown tenant');
  })`,
};

async function timeToRows(context, origin, section, clients) {
  const page = await context.newPage();
  await page.goto(`${origin}/admin/${section}`, {
    waitUntil: 'domcontentloaded',
  });
  const shown = await page.evaluate(`window.__benchReady(${READY[section](clients)}, ${PAGE_PATIENCE_MS})`);
  return { page, shown };
}

/** The client listing's requests: how many, their bytes and the span from first ask to last byte. */
async function listingFigures(page) {
  return page.evaluate(() => {
    const entries = performance
      .getEntriesByType('resource')
      .filter((entry) => entry.name.includes('/admin/clients'));
    return {
      requests: entries.length,
      bytes: entries.reduce((sum, entry) => sum + entry.encodedBodySize, 0),
      span:
        Math.max(...entries.map((entry) => entry.responseEnd)) -
        Math.min(...entries.map((entry) => entry.startTime)),
    };
  });
}

/** From a key's press to the frame that shows the list it asked for. */
async function keystroke(page, key) {
  // Listening before the key is sent: the answer is awaited only once the press is delivered.
  await page.evaluate((patience) => {
    const head = document.querySelector('.console-page-head p');
    const before = head.textContent;
    window.__benchKey = new Promise((done, failed) => {
      let pressed = null;
      document.addEventListener('keydown', (event) => (pressed = event.timeStamp), {
        capture: true,
        once: true,
      });
      const observer = new MutationObserver(() => {
        if (head.textContent === before || pressed === null) return;
        observer.disconnect();
        requestAnimationFrame(() => setTimeout(() => done(performance.now() - pressed)));
      });
      observer.observe(head, {
        characterData: true,
        childList: true,
        subtree: true,
      });
      setTimeout(() => failed(new Error(`no new list ${patience} ms after "${before}"`)), patience);
    });
  }, KEY_PATIENCE_MS);
  await page.keyboard.press(key);
  return page.evaluate(() => window.__benchKey);
}

async function signIn(context, platform) {
  const page = await context.newPage();
  await page.goto(`${platform.origin}/admin/login`);
  await page.getByLabel('Admin email').fill(OPERATOR);
  await page.getByTestId('admin-password').fill(platform.password);
  await page.getByRole('button', { name: 'Sign in as admin' }).click();
  await page.waitForURL(/\/admin$/, { timeout: PAGE_PATIENCE_MS });
  await page.close();
}

async function measureSize(browser, clients, webRoot) {
  const platform = await startPlatform(clients, webRoot);
  const context = await browser.newContext({
    ignoreHTTPSErrors: true,
    viewport: { width: 1280, height: 800 },
  });
  context.setDefaultTimeout(PAGE_PATIENCE_MS);
  await context.addInitScript(WATCH_READY);
  try {
    await signIn(context, platform);
    const figures = {
      clients,
      seeded: platform.seeded,
      customers: [],
      renewals: [],
      tickets: [],
      keys: [],
    };
    for (let run = 0; run < RUNS; run += 1) {
      for (const section of ['renewals', 'tickets']) {
        const { page, shown } = await timeToRows(context, platform.origin, section, clients);
        figures[section].push(shown);
        await page.close();
      }
      const { page, shown } = await timeToRows(context, platform.origin, 'customers', clients);
      figures.customers.push(shown);
      // Search and heap on the first page that showed the whole portfolio.
      if (shown !== null && figures.listing === undefined) {
        figures.listing = await listingFigures(page);
        await page.getByLabel('Search customers').focus();
        try {
          for (const key of KEYS) figures.keys.push(await keystroke(page, key));
        } catch (error) {
          console.log(`${clients} clients: ${error.message}`);
        }
        const cdp = await context.newCDPSession(page);
        figures.heap = (await cdp.send('Runtime.getHeapUsage')).usedSize;
        await cdp.send('HeapProfiler.collectGarbage');
        figures.heapAfterGc = (await cdp.send('Runtime.getHeapUsage')).usedSize;
      }
      await page.close();
    }
    return figures;
  } finally {
    await context.close();
    platform.stop();
  }
}

/** One size's figures; its Customers time also against the first size's. */
function printRow(row, base) {
  const customers = median(row.customers);
  const searched = row.listing !== undefined;
  console.log(
    [
      String(row.clients).padStart(7),
      (row.seeded / 1000).toFixed(1).padStart(7),
      customers.toFixed(0).padStart(13),
      (customers / median(base.customers)).toFixed(2).padStart(8),
      median(row.renewals).toFixed(0).padStart(12),
      median(row.tickets).toFixed(0).padStart(11),
      (searched ? `${median(row.keys).toFixed(0)}/${Math.max(...row.keys).toFixed(0)}` : '—').padStart(16),
      (searched ? `${mib(row.heap).toFixed(1)} (${mib(row.heapAfterGc).toFixed(1)})` : '—').padStart(20),
      `${failed(row)}/${3 * RUNS}`.padStart(13),
      (searched ? String(row.listing.requests) : '—').padStart(19),
      (searched ? (row.listing.bytes / 1000).toFixed(0) : '—').padStart(7),
      (searched ? row.listing.span.toFixed(0) : '—').padStart(6),
    ].join(' '),
  );
}

async function main() {
  const webRoot = mkdtempSync(join(tmpdir(), 'meridel-bench-root-'));
  cpSync(dist, webRoot, { recursive: true });
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  try {
    console.log(`load average at start: ${load()} (${RUNS} loads of each page per size, medians)`);
    console.log(
      '\nclients  seed s  customers ms  × first  renewals ms  tickets ms  key ms med/max  heap MiB (after GC)' +
        '  failed loads  listing: requests  KB  ms',
    );
    let base;
    for (const clients of sizes) {
      const row = await measureSize(browser, clients, webRoot);
      base ??= row;
      printRow(row, base);
    }
  } finally {
    await browser.close();
    rmSync(webRoot, { recursive: true, force: true });
  }
  console.log(`load average at end: ${load()}`);
  console.log('goal: customers at 3,000 within 1.5× of 300; a keystroke within 100 ms; heap under 100 MiB');
}

await main();
