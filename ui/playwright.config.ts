import { execFileSync } from 'node:child_process';
import { createHash, randomBytes, X509Certificate } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { defineConfig } from '@playwright/test';

/** The SPKI pin of a data folder's certificate, for Chromium's list of trusted certificates. */
const spkiPin = (dataFolder: string) =>
  createHash('sha256')
    .update(
      new X509Certificate(readFileSync(join(dataFolder, 'tls', 'cert.pem'))).publicKey.export({
        type: 'spki',
        format: 'der',
      }),
    )
    .digest('base64');

/** Chromium as every suite drives it, trusting exactly the certificates of `dataFolders`. */
const chromium = (dataFolders: string[]) => ({
  browserName: 'chromium' as const,
  launchOptions: {
    executablePath: '/usr/bin/chromium',
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      `--ignore-certificate-errors-spki-list=${dataFolders.map(spkiPin).join(',')}`,
    ],
  },
});

const shared = {
  testDir: './e2e',
  testMatch: '**/*.e2e.ts',
  fullyParallel: true,
  workers: 2,
  forbidOnly: !!process.env.CI,
  reporter: [['list']] as [string][],
  // A page that draws its content takes a few seconds to show it on a busy 2-core machine; each
  // wait for what a person waits for (a heading, a list) gets that room. Tests whose checks are
  // inherently slow state their own limit.
  expect: { timeout: 15_000 },
};
const portalSuites = { name: 'portal', testIgnore: ['**/admin.e2e.ts', '**/billingClock.e2e.ts'] };

// A platform that already runs elsewhere (scripts/e2e-cluster: two nodes behind HAProxy): the
// portal's suites run against its origin, trusting its data folder's certificate, and nothing is
// started here.
const externalOrigin = process.env.MERIDEL_E2E_ORIGIN;
const externalData = process.env.MERIDEL_E2E_DATA;
if (externalOrigin) {
  if (!externalData) throw new Error('MERIDEL_E2E_ORIGIN needs MERIDEL_E2E_DATA, its data folder.');
  process.env.NODE_EXTRA_CA_CERTS = join(externalData, 'tls', 'cert.pem');
}

export default externalOrigin
  ? defineConfig({
      ...shared,
      use: { baseURL: externalOrigin, ...chromium([externalData!]) },
      projects: [portalSuites],
    })
  : localRun();

/** Every suite against platforms of the run's own, started and stopped by Playwright. */
function localRun() {
  // One free loopback port per run, shared by the config's evaluations in the worker processes.
  const port = (process.env.MERIDEL_E2E_PORT ??= execFileSync('../scripts/free-port', {
    encoding: 'utf8',
  }).trim());
  const baseURL = `https://127.0.0.1:${port}`;
  // The admin console's suite works on the seeded demonstration portfolio, on a platform of its own:
  // no other suite's organisations or tickets change what it counts, and no other suite sees them.
  let consolePort = process.env.MERIDEL_E2E_CONSOLE_PORT;
  while (!consolePort || consolePort === port) {
    consolePort = execFileSync('../scripts/free-port', { encoding: 'utf8' }).trim();
  }
  process.env.MERIDEL_E2E_CONSOLE_PORT = consolePort;
  const consoleURL = `https://127.0.0.1:${consolePort}`;

  // The local platform serves the portal: a fresh data folder and operator password per run, made
  // once by the first evaluation and handed to the others (and to the tests) through the environment.
  const platformBin = resolve(process.env.MERIDEL_PLATFORM_BIN ?? '../build/ci/platform/meridel-platform');
  if (!existsSync(platformBin)) {
    throw new Error(`No local platform at ${platformBin}: build it or set MERIDEL_PLATFORM_BIN.`);
  }
  // The billing cycle's suite moves its platform's clock through the test hook, which only a test
  // build of the platform has: a platform of its own, so that no other suite finds its sessions, codes
  // or subscriptions out of date. Another build leaves the suite out, saying so.
  const movableClock =
    (process.env.MERIDEL_E2E_MOVABLE_CLOCK ??= String(
      execFileSync(platformBin, ['--help'], { encoding: 'utf8' }).includes('--movable-clock'),
    )) === 'true';
  let clockPort = process.env.MERIDEL_E2E_CLOCK_PORT;
  while (!clockPort || clockPort === port || clockPort === consolePort) {
    clockPort = execFileSync('../scripts/free-port', { encoding: 'utf8' }).trim();
  }
  process.env.MERIDEL_E2E_CLOCK_PORT = clockPort;
  const clockURL = `https://127.0.0.1:${clockPort}`;
  if (!process.env.MERIDEL_E2E_TEMP) {
    const temp = mkdtempSync(join(tmpdir(), 'meridel-e2e-'));
    execFileSync(platformBin, ['init', '--data', join(temp, 'data')], { stdio: 'ignore' });
    execFileSync(platformBin, ['init', '--data', join(temp, 'console-data')], { stdio: 'ignore' });
    // The clock's platform serves the same certificate as the portal's (init keeps what it finds):
    // Node trusts one of several certificates of the same name, so the tests' own requests to both
    // trust the one.
    mkdirSync(join(temp, 'clock-data', 'tls'), { recursive: true, mode: 0o700 });
    for (const file of ['cert.pem', 'key.pem']) {
      copyFileSync(join(temp, 'data', 'tls', file), join(temp, 'clock-data', 'tls', file));
    }
    execFileSync(platformBin, ['init', '--data', join(temp, 'clock-data')], { stdio: 'ignore' });
    const password = `E2e!${randomBytes(12).toString('base64url')}`;
    writeFileSync(join(temp, 'operator-password'), `${password}\n`, { mode: 0o600 });
    process.env.MERIDEL_E2E_TEMP = temp;
    process.env.MERIDEL_OPERATOR_PASSWORD = password;
    if (!movableClock) console.warn(`${platformBin} is no test build: the billing-clock suite is left out.`);
    // The tests' own requests (outbox, API checks) trust the platform's certificate and no other.
    process.env.NODE_EXTRA_CA_CERTS = join(temp, 'data', 'tls', 'cert.pem');
  }
  const temp = process.env.MERIDEL_E2E_TEMP;
  /** The command that serves the portal build from the run's data folder `folder` on `at`. */
  const serve = (at: string, folder: string, ...options: string[]) =>
    [
      platformBin,
      'serve',
      '--host 127.0.0.1',
      `--port ${at}`,
      `--data ${join(temp, folder)}`,
      `--web-root ${resolve('dist')}`,
      `--operator-password-file ${join(temp, 'operator-password')}`,
      ...options,
    ].join(' ');

  return defineConfig({
    ...shared,
    globalTeardown: './e2e/platformTeardown.ts',
    // Chromium trusts exactly the certificates of this run's platforms.
    use: { baseURL, ...chromium([join(temp, 'data'), join(temp, 'console-data')]) },
    projects: [
      portalSuites,
      { name: 'console', testMatch: '**/admin.e2e.ts', use: { baseURL: consoleURL } },
      ...(movableClock
        ? [{ name: 'billing-clock', testMatch: '**/billingClock.e2e.ts', use: { baseURL: clockURL } }]
        : []),
    ],
    webServer: [
      { command: serve(port, 'data', '--local-outbox'), port: Number(port), reuseExistingServer: false },
      {
        // Seeding the portfolio takes a while: ready once it answers, not once the port is bound.
        command: serve(consolePort, 'console-data', '--seed'),
        url: `${consoleURL}/`,
        ignoreHTTPSErrors: true,
        timeout: 240_000,
        reuseExistingServer: false,
      },
      ...(movableClock
        ? [
            {
              // A test build's platform, on a clock the tests move forward through POST /__local/clock.
              command: serve(clockPort, 'clock-data', '--local-outbox', '--movable-clock'),
              port: Number(clockPort),
              reuseExistingServer: false,
            },
          ]
        : []),
    ],
  });
}
