/// <reference types="vitest/config" />
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';
import { fontFaces } from './plugins/fontFaces.ts';
import { indexPageScript } from './plugins/indexPageScript.ts';
import { prerenderPages } from './plugins/prerenderPages.ts';

// The deployment profile is shared with the C++ builds: one JSON file per profile.
// MERIDEL_DEPLOYMENT_FILE lets a test build use a profile it generated (a free port, say).
const profile = process.env.MERIDEL_DEPLOYMENT ?? 'local';
const profilePath =
  process.env.MERIDEL_DEPLOYMENT_FILE ??
  fileURLToPath(new URL(`../contracts/deployment/${profile}.json`, import.meta.url));
const deployment = JSON.parse(readFileSync(profilePath, 'utf8')) as {
  portalOrigin: string;
  [setting: string]: unknown;
};
// The local platform makes its envelope key pair on this machine, so a build for it takes the
// public half from the file the platform wrote instead of a committed key.
const fallbackKeyFile = process.env.MERIDEL_FALLBACK_ENCRYPTION_KEY_FILE;
if (fallbackKeyFile) deployment.fallbackEncryptionKey = JSON.parse(readFileSync(fallbackKeyFile, 'utf8'));
// The Linux package's sizes, measured by scripts/package, when the portal is built after it: the
// download page states no size it was not given.
const packageFactsFile = process.env.MERIDEL_PACKAGE_FACTS_FILE;
if (packageFactsFile) deployment.desktopPackage = JSON.parse(readFileSync(packageFactsFile, 'utf8'));

export default defineConfig({
  // Absolute asset paths: deep links such as /products/x must still find /assets/.
  base: '/',
  plugins: [
    react(),
    fontFaces(),
    {
      name: 'meridel-deployment',
      resolveId: (id) => (id === '@deployment' ? '\0meridel-deployment' : undefined),
      load: (id) =>
        id === '\0meridel-deployment' ? `export default ${JSON.stringify(deployment)};` : undefined,
    },
    {
      name: 'meridel-index-origin',
      transformIndexHtml: (html) => html.replaceAll('%PORTAL_ORIGIN%', deployment.portalOrigin),
    },
    indexPageScript(),
    prerenderPages(),
  ],
  build: {
    target: 'es2022',
    assetsInlineLimit: 0,
    // One style sheet for every page: each rendered page links it instead of its own handful, and
    // it is fetched once for the whole visit.
    cssCodeSplit: false,
    // The browsers the portal runs in preload modules themselves.
    modulePreload: { polyfill: false },
  },
  test: {
    environment: 'jsdom',
    include: ['src/**/*.test.{ts,tsx}', 'plugins/**/*.test.ts'],
    setupFiles: ['./src/test/setup.ts'],
    restoreMocks: true,
    // A wizard test types a few hundred keystrokes through jsdom: about 1 s on an idle 2-core
    // machine, several times that while builds run beside it. 20 s still stops a hung test.
    testTimeout: 20_000,
  },
});
