// First paint and time to interactive of portal pages in Chromium against static copies of the
// same pages, and the Brotli sizes of what the portal ships. Run by bench/portal-first-paint.
//   node bench/portal_first_paint.mjs PLATFORM_BIN DIST FLOOR_OUT
// FLOOR_OUT receives the static copy of "/" (index.html beside the build's files) for the host
// figures that follow.
import { execFileSync, spawn } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(join(here, '..', 'ui', 'package.json'))('@playwright/test');

const RUNS = 7;
const PAGES = [
  ['home', '/'],
  ['products', '/products'],
  ['bundle', '/products/bundle.crm'],
];
// Quiet main thread this long after the last long task counts as interactive (Lighthouse waits
// 5 s; pages here have settled well before 2 s of quiet).
const QUIET_MS = 2000;

const [platformBin, distArg, floorOut] = process.argv.slice(2);
const dist = resolve(distArg);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const brotli = (bytes) =>
  brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;

function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

/** The platform serving `webRoot` on a free loopback port, from a fresh data folder. */
async function startPlatform(webRoot) {
  const temp = mkdtempSync(join(tmpdir(), 'meridel-bench-'));
  execFileSync(platformBin, ['init', '--data', join(temp, 'data')], { stdio: 'ignore' });
  const port = execFileSync(join(here, '..', 'scripts', 'free-port'), { encoding: 'utf8' }).trim();
  const server = spawn(
    platformBin,
    ['serve', '--host', '127.0.0.1', '--port', port, '--data', join(temp, 'data'), '--web-root', webRoot],
    { stdio: 'ignore' },
  );
  const origin = `https://127.0.0.1:${port}`;
  for (let tries = 0; ; tries += 1) {
    try {
      execFileSync('curl', ['-ksf', '-o', '/dev/null', `${origin}/favicon.svg`]);
      break;
    } catch (error) {
      if (tries > 200) throw error;
      await new Promise((done) => setTimeout(done, 100));
    }
  }
  return {
    origin,
    stop() {
      server.kill();
      rmSync(temp, { recursive: true, force: true });
    },
  };
}

// Records long tasks and the moment the page's main heading belongs to React: drawn by the page's
// script, or the rendered heading taken over by hydration.
const WATCH = `(() => {
  window.__bench = { longTaskEnd: 0, lastLongTaskAt: 0, ready: null };
  new PerformanceObserver((list) => {
    for (const task of list.getEntries()) {
      window.__bench.longTaskEnd = Math.max(window.__bench.longTaskEnd, task.startTime + task.duration);
      window.__bench.lastLongTaskAt = performance.now();
    }
  }).observe({ type: 'longtask', buffered: true });
  const poll = () => {
    const heading = document.querySelector('main h1, h1');
    if (heading && Object.keys(heading).some((key) => key.startsWith('__reactFiber$'))) {
      window.__bench.ready = performance.now();
    } else {
      requestAnimationFrame(poll);
    }
  };
  requestAnimationFrame(poll);
})();`;

async function measure(browser, url, { scripted }) {
  const context = await browser.newContext({ ignoreHTTPSErrors: true, viewport: { width: 1280, height: 800 } });
  await context.addInitScript(WATCH);
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(
    ([scripted, quiet]) =>
      performance.getEntriesByName('first-contentful-paint').length > 0 &&
      (!scripted || window.__bench.ready !== null) &&
      performance.now() - Math.max(window.__bench.lastLongTaskAt, window.__bench.ready ?? 0) > quiet,
    [scripted, QUIET_MS],
    { timeout: 60_000, polling: 100 },
  );
  const figures = await page.evaluate(() => {
    const fcp = performance.getEntriesByName('first-contentful-paint')[0].startTime;
    const navigation = performance.getEntriesByType('navigation')[0];
    const { longTaskEnd, ready } = window.__bench;
    return { fcp, tti: Math.max(fcp, navigation.domContentLoadedEventEnd, longTaskEnd, ready ?? 0) };
  });
  await context.close();
  return figures;
}

/** The page as it stands once drawn, without any script: a static page of the same size. */
async function staticCopy(browser, url) {
  const context = await browser.newContext({ ignoreHTTPSErrors: true, viewport: { width: 1280, height: 800 } });
  await context.addInitScript(WATCH);
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.__bench.ready !== null, null, { timeout: 60_000 });
  const html = await page.evaluate(() => {
    const copy = document.documentElement.cloneNode(true);
    copy.querySelectorAll('script, link[rel=modulepreload]').forEach((node) => node.remove());
    copy.removeAttribute('data-rendered');
    return `<!doctype html>\n${copy.outerHTML}`;
  });
  await context.close();
  return html;
}

/** What "/" fetches before its first paint: with script off when it paints without, else with. */
async function firstPaintFiles(browser, origin) {
  for (const javaScriptEnabled of [false, true]) {
    const context = await browser.newContext({ ignoreHTTPSErrors: true, javaScriptEnabled });
    const page = await context.newPage();
    await page.goto(`${origin}/`, { waitUntil: 'load' });
    const paths = await page
      .waitForFunction(
        () => {
          const paint = performance.getEntriesByName('first-contentful-paint')[0];
          if (!paint) return null;
          const fetched = performance
            .getEntriesByType('resource')
            .filter((entry) => entry.responseEnd <= paint.startTime)
            .map((entry) => new URL(entry.name).pathname);
          return ['/', ...fetched];
        },
        null,
        { timeout: 5_000 },
      )
      .then((handle) => handle.jsonValue())
      .catch(() => null);
    await context.close();
    if (paths) return { paths, javaScriptEnabled };
  }
  throw new Error('"/" never painted');
}

function storeFile(path) {
  return join(dist, path === '/' ? 'index.html' : path.slice(1));
}

async function main() {
  const webRoot = mkdtempSync(join(tmpdir(), 'meridel-bench-root-'));
  cpSync(dist, webRoot, { recursive: true });
  const platform = await startPlatform(webRoot);
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  try {
    // The static floors: each page once drawn, served as a plain file beside the build.
    for (const [name, path] of PAGES) {
      writeFileSync(join(webRoot, `bench-static-${name}.html`), await staticCopy(browser, platform.origin + path));
    }
    cpSync(dist, floorOut, { recursive: true });
    writeFileSync(join(floorOut, 'index.html'), readFileSync(join(webRoot, 'bench-static-home.html')));

    console.log('Chromium (median of %d runs, ms from navigation start)', RUNS);
    console.log('page                    FCP     TTI   static FCP  static TTI  FCP / static');
    for (const [name, path] of PAGES) {
      const portal = [];
      const floor = [];
      // Alternated, so that a busy spell on the machine weighs on both alike.
      for (let run = 0; run < RUNS; run += 1) {
        portal.push(await measure(browser, platform.origin + path, { scripted: true }));
        floor.push(await measure(browser, `${platform.origin}/bench-static-${name}.html`, { scripted: false }));
      }
      const [fcp, tti, floorFcp, floorTti] = [
        median(portal.map((f) => f.fcp)),
        median(portal.map((f) => f.tti)),
        median(floor.map((f) => f.fcp)),
        median(floor.map((f) => f.tti)),
      ];
      console.log(
        `${path.padEnd(22)} ${fcp.toFixed(0).padStart(5)} ${tti.toFixed(0).padStart(7)} ` +
          `${floorFcp.toFixed(0).padStart(12)} ${floorTti.toFixed(0).padStart(11)} ${(fcp / floorFcp).toFixed(2).padStart(13)}`,
      );
    }

    // The index page as the build wrote it (a build that renders pages keeps it as shell.html).
    const unrendered = existsSync(join(dist, 'shell.html')) ? 'shell.html' : 'index.html';
    const shell = readFileSync(join(dist, unrendered), 'utf8');
    const entry = [...shell.matchAll(/<script type="module"[^>]* src="([^"]+)"|rel="modulepreload"[^>]* href="([^"]+)"/g)].map(
      (match) => match[1] ?? match[2],
    );
    const entryBytes = entry.reduce((sum, path) => sum + brotli(readFileSync(storeFile(path))), 0);
    const { paths, javaScriptEnabled } = await firstPaintFiles(browser, platform.origin);
    const firstPaint = [...new Set(paths)];
    const firstPaintBytes = firstPaint.reduce((sum, path) => sum + brotli(readFileSync(storeFile(path))), 0);
    const store = files(dist);
    const storeBytes = store.reduce((sum, file) => sum + brotli(readFileSync(file)), 0);
    console.log('\nBrotli sizes (quality 11, as the host stores them)');
    console.log(`entry script and its static imports (${entry.length} files): ${kb(entryBytes)}`);
    console.log(
      `first paint of "/" (${firstPaint.length} files, script ${javaScriptEnabled ? 'needed' : 'not needed'}): ` +
        `${kb(firstPaintBytes)}: ${firstPaint.join(' ')}`,
    );
    console.log(`whole store (${store.length} files): ${kb(storeBytes)} (goal < 350 KB)`);
    for (const kind of ['.js', '.css', '.woff2', '.html']) {
      const of = store.filter((file) => file.endsWith(kind));
      const bytes = of.reduce((sum, file) => sum + brotli(readFileSync(file)), 0);
      console.log(`  ${kind.slice(1).padEnd(6)} ${String(of.length).padStart(3)} files ${kb(bytes).padStart(9)}`);
    }
  } finally {
    await browser.close();
    platform.stop();
    rmSync(webRoot, { recursive: true, force: true });
  }
}

await main();
