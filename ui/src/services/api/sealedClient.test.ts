import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  contentKeyOfRead,
  newServiceKeys,
  openRequest,
  sealAnswer,
  type SealedServiceKeys,
} from '../../test/sealedService';

const settings = vi.hoisted(() => ({
  fallbackEncryptionKey: null as (JsonWebKey & { kid?: string }) | null,
}));
vi.mock('../../app/deployment', () => ({ deployment: settings }));

const KEY_PATH = '/api/zeruzo/api/v1/jwks/encryption';

interface Sent {
  path: string;
  init: RequestInit;
  headers: Headers;
}

let service: SealedServiceKeys;
let fallback: SealedServiceKeys;
let sent: Sent[];
let answerRequest: (request: Sent) => Promise<Response>;
let keyAnswer: () => Response;

beforeAll(async () => {
  [service, fallback] = await Promise.all([newServiceKeys(), newServiceKeys()]);
  settings.fallbackEncryptionKey = {
    ...fallback.publicJwk,
    alg: 'RSA-OAEP-256',
    use: 'enc',
    kid: 'fpagpg-mgkkxf-0451-65',
  };
});

// The module keeps its key for the life of the page; every test is a fresh page.
async function client() {
  vi.resetModules();
  return { ...(await import('./sealedClient')), ...(await import('./serviceFailures')) };
}

beforeEach(() => {
  sent = [];
  keyAnswer = () => Response.json({ ...service.publicJwk, kid: 'service-kid' });
  answerRequest = async () => Response.json({ ok: true });
  vi.stubGlobal(
    'fetch',
    vi.fn(async (path: string, init: RequestInit = {}) => {
      const request = { path, init, headers: new Headers(init.headers) };
      sent.push(request);
      return path === KEY_PATH ? keyAnswer() : answerRequest(request);
    }),
  );
});

afterEach(() => vi.unstubAllGlobals());

const serviceCalls = () => sent.filter((request) => request.path !== KEY_PATH);

describe('sealedPost', () => {
  it('seals the body for the service and opens its sealed answer', async () => {
    answerRequest = async ({ init }) => {
      const opened = await openRequest(service.privateKey, init.body as string);
      return new Response(await sealAnswer(opened.contentKey, { echo: opened.body }));
    };
    const { sealedPost } = await client();
    const body = { email: 'ada@example.org', password: 'pässword "quoted"' };
    await expect(sealedPost('/api/zeruzo/api/v1/auth/login', body)).resolves.toEqual({ echo: body });

    const [request] = serviceCalls();
    expect(request.init).toMatchObject({ method: 'POST', credentials: 'include' });
    expect(Object.fromEntries(request.headers)).toEqual({
      'content-type': 'application/meridel-sealed; v=1',
      accept: 'application/meridel-sealed; v=1',
      'x-meridel-kid': 'service-kid',
    });
    const opened = await openRequest(service.privateKey, request.init.body as string);
    expect(opened).toMatchObject({ kid: 'service-kid', wrappedKeyLength: 256 });
  });

  it('gives "{}" a 420-character envelope under the default key id', async () => {
    const { publicJwk } = service;
    keyAnswer = () => Response.json({ kty: publicJwk.kty, n: publicJwk.n, e: publicJwk.e });
    const { sealedPost } = await client();
    await sealedPost('/x', {});
    const [request] = serviceCalls();
    expect(request.init.body).toHaveLength(420);
    expect(request.headers.get('X-Meridel-Kid')).toBe('fpagpg-mgkkxf-0451-65');
  });

  it.each([
    ['a failure status', () => new Response('not found', { status: 404 })],
    ['JSON that is no key', () => Response.json({ kty: 'RSA' })],
    ['text that is no JSON', () => new Response('<html>')],
  ])('falls back to the built-in key on %s and keeps it for the page', async (_, answer) => {
    keyAnswer = answer;
    const { sealedPost } = await client();
    await sealedPost('/x', { n: 1 });
    await sealedPost('/x', { n: 2 });

    expect(sent.filter((request) => request.path === KEY_PATH)).toHaveLength(1);
    for (const [index, request] of serviceCalls().entries()) {
      expect(request.headers.get('X-Meridel-Kid')).toBe('fpagpg-mgkkxf-0451-65');
      const opened = await openRequest(fallback.privateKey, request.init.body as string);
      expect(opened).toMatchObject({
        kid: 'fpagpg-mgkkxf-0451-65',
        wrappedKeyLength: 256,
        body: { n: index + 1 },
      });
    }
  });

  it('fails as the service when neither its key nor a built-in one is there, and sends nothing', async () => {
    keyAnswer = () => new Response('', { status: 503 });
    const saved = settings.fallbackEncryptionKey;
    settings.fallbackEncryptionKey = null;
    const module = await client();
    const failure = await module.sealedPost('/x', {}).catch((error: unknown) => error);
    settings.fallbackEncryptionKey = saved;
    expect(failure).toBeInstanceOf(module.ServiceError);
    expect(failure).toMatchObject({ message: 'encryption key unavailable', status: undefined });
    expect(serviceCalls()).toEqual([]);
  });

  it('lets the caller change method and credentials and override a header of its own', async () => {
    const { sealedPost } = await client();
    await sealedPost(
      '/x',
      {},
      {
        method: 'DELETE',
        credentials: 'same-origin',
        headers: { 'x-meridel-kid': 'caller-kid', 'X-Extra': '1' },
      },
    );
    const [request] = serviceCalls();
    expect(request.init).toMatchObject({ method: 'DELETE', credentials: 'same-origin' });
    expect(request.headers.get('X-Meridel-Kid')).toBe('caller-kid');
    expect(request.headers.get('X-Extra')).toBe('1');
    await expect(openRequest(service.privateKey, request.init.body as string)).resolves.toMatchObject({
      body: {},
    });
  });

  it('never lets the caller replace the envelope', async () => {
    const { sealedPost } = await client();
    await sealedPost('/x', { secret: 1 }, { body: '{"secret":1}' });
    const [request] = serviceCalls();
    await expect(openRequest(service.privateKey, request.init.body as string)).resolves.toMatchObject({
      body: { secret: 1 },
    });
  });
});

describe('answers of both operations', () => {
  const operations = [
    ['sealedPost', 'POST', (module: Awaited<ReturnType<typeof client>>) => module.sealedPost('/p?q=1', {})],
    ['sealedGet', 'GET', (module: Awaited<ReturnType<typeof client>>) => module.sealedGet('/p?q=1')],
  ] as const;

  it.each(operations)('%s raises a ServiceError with the status outside 2xx', async (_, method, call) => {
    answerRequest = async () => Response.json({ error: 'boom' }, { status: 502 });
    const module = await client();
    const failure = await call(module).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(module.ServiceError);
    expect(failure).toMatchObject({ message: `sealed ${method} /p?q=1 failed`, status: 502 });
  });

  it.each(operations)('%s raises "empty response" on a blank answer', async (_, __, call) => {
    answerRequest = async () => new Response(' \n\t ');
    const module = await client();
    const failure = await call(module).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(module.ServiceError);
    expect(failure).toMatchObject({ message: 'empty response', status: undefined });
  });

  it.each(operations)('%s accepts plain JSON answers', async (_, __, call) => {
    answerRequest = async () => new Response('  []\n');
    await expect(call(await client())).resolves.toEqual([]);
  });

  it.each(operations)(
    '%s raises a ServiceRefusal with the word and answer unchanged',
    async (_, __, call) => {
      answerRequest = async () => new Response('{"error":"too_many_attempts","message":"Wait."}');
      const module = await client();
      const failure = await call(module).catch((error: unknown) => error);
      expect(failure).toBeInstanceOf(module.ServiceRefusal);
      expect(failure).toMatchObject({
        word: 'too_many_attempts',
        answer: { error: 'too_many_attempts', message: 'Wait.' },
      });
    },
  );

  it.each(operations)(
    '%s raises SessionEnded on 401 and reports the ended session',
    async (_, method, call) => {
      answerRequest = async () => Response.json({ error: 'unauthorised' }, { status: 401 });
      const reported = vi.fn();
      window.addEventListener('meridel-session-ended', reported);
      const module = await client();
      const failure = await call(module).catch((error: unknown) => error);
      window.removeEventListener('meridel-session-ended', reported);
      expect(failure).toBeInstanceOf(module.SessionEnded);
      expect(failure).toMatchObject({ message: `sealed ${method} /p?q=1 failed`, status: 401 });
      expect(reported).toHaveBeenCalledOnce();
    },
  );

  it.each(operations)('%s raises "bad version 2" on an envelope of another version', async (_, __, call) => {
    answerRequest = async () =>
      new Response(btoa('ZV1\u0000\u0002\u0000' + 'x'.repeat(30)).replace(/=+$/, ''));
    await expect(call(await client())).rejects.toMatchObject({
      name: 'MalformedAnswer',
      message: 'bad version 2',
    });
  });

  it('raises a MalformedAnswer for a tampered answer, keeping the decryption error', async () => {
    answerRequest = async ({ init }) => {
      const opened = await openRequest(service.privateKey, init.body as string);
      const text = await sealAnswer(opened.contentKey, { ok: true });
      return new Response(text.slice(0, -2) + (text.endsWith('AA') ? 'BB' : 'AA'));
    };
    const module = await client();
    const failure = await module.sealedPost('/x', {}).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(module.MalformedAnswer);
    expect(failure).toMatchObject({ cause: { name: 'OperationError' } });
  });

  it('raises ServiceUnreachable for a network failure, in its own words', async () => {
    const offline = new TypeError('Failed to fetch');
    answerRequest = async () => {
      throw offline;
    };
    const module = await client();
    const failure = await module.sealedGet('/x').catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(module.ServiceUnreachable);
    expect(failure).not.toBeInstanceOf(module.ServiceError);
    expect(failure).toMatchObject({ message: 'Failed to fetch', cause: offline });
  });
});

describe('sealedGet', () => {
  it('sends the wrapped content key and opens the answer sealed under it', async () => {
    answerRequest = async ({ headers }) => {
      const contentKey = await contentKeyOfRead(service.privateKey, headers.get('X-Meridel-EncKey') ?? '');
      return new Response(await sealAnswer(contentKey, { grants: [{ grant_id: 'g/1' }] }));
    };
    const { sealedGet } = await client();
    await expect(sealedGet('/api/zizovirured/api/v1/parties/p/grants')).resolves.toEqual({
      grants: [{ grant_id: 'g/1' }],
    });
    const [request] = serviceCalls();
    expect(request.init.method).toBeUndefined();
    expect(request.init.body).toBeUndefined();
    expect(request.init.credentials).toBe('include');
    expect(request.headers.get('Accept')).toBe('application/meridel-sealed; v=1');
    expect(request.headers.get('X-Meridel-Kid')).toBe('service-kid');
    expect(request.headers.get('X-Meridel-EncKey')).toMatch(/^[A-Za-z0-9_-]{342}$/);
  });

  it('adds the caller’s headers, which win over its own', async () => {
    const { sealedGet } = await client();
    await sealedGet('/x', {
      headers: [
        ['X-Sllquzi-Fadfl', 'token'],
        ['accept', 'application/json'],
      ],
    });
    const [request] = serviceCalls();
    expect(request.headers.get('X-Sllquzi-Fadfl')).toBe('token');
    expect(request.headers.get('Accept')).toBe('application/json');
  });
});
