/// <reference types="vitest/config" />
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';

// The deployment profile is shared with the C++ builds: one JSON file per profile.
// MERIDEL_DEPLOYMENT_FILE lets a test build use a profile it generated (a free port, say).
const profile = process.env.MERIDEL_DEPLOYMENT ?? 'local';
const profilePath =
  process.env.MERIDEL_DEPLOYMENT_FILE ??
  fileURLToPath(new URL(`../config/deployment/${profile}.json`, import.meta.url));
const deployment = JSON.parse(readFileSync(profilePath, 'utf8')) as { portalOrigin: string };

export default defineConfig({
  // Absolute asset paths: deep links such as /products/x must still find /assets/.
  base: '/',
  plugins: [
    react(),
    {
      name: 'meridel-index-origin',
      transformIndexHtml: (html) => html.replaceAll('%PORTAL_ORIGIN%', deployment.portalOrigin),
    },
  ],
  resolve: { alias: { '@deployment': profilePath } },
  build: { target: 'es2022', assetsInlineLimit: 0 },
  test: {
    environment: 'jsdom',
    include: ['src/**/*.test.{ts,tsx}'],
    setupFiles: ['./src/test/setup.ts'],
    restoreMocks: true,
  },
});
