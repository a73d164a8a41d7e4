import { defineConfig } from '@playwright/test';
export default defineConfig({
  testDir: './e2e',
  testMatch: 'sso.e2e.ts',
  workers: 1,
  reporter: [['list']],
  outputDir: '/tmp/oidc-e2e/results',
  use: {
    baseURL: `https://127.0.0.1:${process.env.OIDC_PORT}`,
    ignoreHTTPSErrors: true,
    browserName: 'chromium',

    launchOptions: { executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] },
  },
});
