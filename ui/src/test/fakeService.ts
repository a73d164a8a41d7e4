import { vi } from 'vitest';
// A key pair made for these tests only: importing it is quick where generating one is not.
import testKey from './fakeServiceKey.json';
import { contentKeyOfRead, openRequest, sealAnswer, type SealedServiceKeys } from './sealedService';

const KEY_PATH = '/api/zeruzo/api/v1/jwks/encryption';
const SEALED = 'application/meridel-sealed';

/** One request the page sent to a service (the encryption-key request is not recorded). */
export interface ServiceCall {
  method: string;
  /** The path without its query. */
  path: string;
  query: URLSearchParams;
  headers: Headers;
  /** The request body: opened when sealed, parsed when plain JSON, undefined when there is none. */
  body: unknown;
}

/**
 * What a route answers: a JSON value (sealed under the request's content key when the request
 * asked for a sealed answer, else plain JSON), a `Response` sent as it is (a failure status, an
 * empty body), or a function of the call giving either. A function that throws makes the fetch
 * itself fail, as a network failure does.
 */
export type Answer = unknown;

export interface FakeService {
  /** Answers `route`: "METHOD /api/…" for one method, or the bare path for any method. */
  on(route: string, answer: Answer): FakeService;
  /** Every call in the order sent. */
  readonly calls: ServiceCall[];
  /** The calls to one path (without query). */
  callsTo(path: string): ServiceCall[];
}

// The page caches the service's key for its whole life, so one key pair serves every test.
let keys: Promise<SealedServiceKeys> | undefined;

async function importTestKeys(): Promise<SealedServiceKeys> {
  const algorithm = { name: 'RSA-OAEP', hash: 'SHA-256' };
  const privateKey = await crypto.subtle.importKey('jwk', testKey.privateJwk, algorithm, false, ['decrypt']);
  return { publicJwk: testKey.publicJwk, privateKey };
}

function abortError(): DOMException {
  return new DOMException('The operation was aborted.', 'AbortError');
}

async function readBody(keyPair: SealedServiceKeys, headers: Headers, body: RequestInit['body']) {
  if (typeof body !== 'string' || body === '') return { body: undefined, contentKey: undefined };
  if (headers.get('Content-Type')?.startsWith(SEALED)) {
    const opened = await openRequest(keyPair.privateKey, body);
    return { body: opened.body, contentKey: opened.contentKey };
  }
  return { body: JSON.parse(body) as unknown, contentKey: undefined };
}

/**
 * A fetch-level stand-in for the platform's services: the page's own service client seals and
 * opens every request and answer for real. Routes that were not given answer 404. Install it per
 * test; the test setup removes it after each test.
 */
export function fakeService(): FakeService {
  keys ??= importTestKeys();
  const routes = new Map<string, Answer>();
  const calls: ServiceCall[] = [];

  const answerCall = async (call: ServiceCall, contentKey: CryptoKey | undefined): Promise<Response> => {
    const route = [`${call.method} ${call.path}`, call.path].find((name) => routes.has(name));
    if (route === undefined) return new Response('not found', { status: 404 });
    const answer = routes.get(route);
    const value: unknown =
      typeof answer === 'function' ? await (answer as (call: ServiceCall) => unknown)(call) : answer;
    if (value instanceof Response) return value;
    if (contentKey) return new Response(await sealAnswer(contentKey, value));
    return Response.json(value);
  };

  const fetchStub = async (input: RequestInfo | URL, init: RequestInit = {}): Promise<Response> => {
    const url = new URL(
      typeof input === 'string' || input instanceof URL ? input : input.url,
      'https://portal.test',
    );
    const keyPair = await keys!;
    if (url.pathname === KEY_PATH) return Response.json({ ...keyPair.publicJwk, kid: 'service-kid' });

    const { signal } = init;
    if (signal?.aborted) throw abortError();
    const headers = new Headers(init.headers);
    const { body, contentKey: postKey } = await readBody(keyPair, headers, init.body);
    const encKey = headers.get('X-Meridel-EncKey');
    const contentKey = postKey ?? (encKey ? await contentKeyOfRead(keyPair.privateKey, encKey) : undefined);
    const call: ServiceCall = {
      method: (init.method ?? 'GET').toUpperCase(),
      path: url.pathname,
      query: url.searchParams,
      headers,
      body,
    };
    calls.push(call);
    const response = answerCall(call, contentKey);
    if (!signal) return response;
    return Promise.race([
      response,
      new Promise<never>((_, reject) => signal.addEventListener('abort', () => reject(abortError()))),
    ]);
  };

  vi.stubGlobal('fetch', vi.fn(fetchStub));
  const service: FakeService = {
    on(route, answer) {
      routes.set(route, answer);
      return service;
    },
    calls,
    callsTo: (path) => calls.filter((call) => call.path === path),
  };
  return service;
}
