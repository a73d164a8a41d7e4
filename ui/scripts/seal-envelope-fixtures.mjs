#!/usr/bin/env node
// Seals request envelopes with the portal's own sealedPost under the platform's test key and
// writes them to contracts/fixtures/envelope/portal-requests.json, where the platform's
// tests open them. Run from anywhere: node ui/scripts/seal-envelope-fixtures.mjs
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { createServer } from 'vite';

const uiRoot = fileURLToPath(new URL('..', import.meta.url));
const fixtures = new URL('../../contracts/fixtures/envelope/', import.meta.url);
const testKey = JSON.parse(readFileSync(new URL('test-key.jwk.json', fixtures), 'utf8'));

const cases = [
  { name: 'empty object', path: '/api/zeruzo/api/v1/auth/login', body: {} },
  {
    name: 'login',
    path: '/api/zeruzo/api/v1/auth/login',
    body: { email: 'ada@acme.example', password: 'Zq7!mW#p"\\ é中' },
  },
  {
    name: 'sign-up application',
    path: '/api/zeruzo/api/v1/signup/request-otp',
    body: {
      organisation_name: 'Acme Ltd',
      organisation_domain: 'acme.example',
      admin_email: 'ada@acme.example',
      admin_name: 'Ada Lovelace',
      password: 'Zq7!mWp#2x',
      country_code: 'United Kingdom',
      alt_email: '',
      mailbox_live: true,
    },
  },
  {
    name: 'array with every JSON kind',
    path: '/api/zeruzo/api/v1/x',
    body: [1, -2.5, 'two', null, true, { a: [] }],
  },
  { name: 'long text', path: '/api/zeruzo/api/v1/x', body: { text: 'x'.repeat(2000) } },
];

const server = await createServer({
  root: uiRoot,
  logLevel: 'error',
  appType: 'custom',
  server: { middlewareMode: true, hmr: false },
});
try {
  const { sealedPost } = await server.ssrLoadModule('/src/services/api/sealedClient.ts');
  let captured;
  globalThis.fetch = async (path, init = {}) => {
    if (path.endsWith('/jwks/encryption')) return Response.json(testKey);
    captured = { kid: new Headers(init.headers).get('X-Meridel-Kid'), envelope: init.body };
    return Response.json({});
  };
  const sealed = [];
  for (const { name, path, body } of cases) {
    await sealedPost(path, body);
    sealed.push({ name, path, kid: captured.kid, body, envelope: captured.envelope });
  }
  writeFileSync(new URL('portal-requests.json', fixtures), JSON.stringify(sealed, null, 2) + '\n');
  console.log(
    `wrote ${sealed.length} envelopes to ${fileURLToPath(new URL('portal-requests.json', fixtures))}`,
  );
} finally {
  await server.close();
}
