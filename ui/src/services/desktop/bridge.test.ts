import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installRequestRewrite, publishDesktopObject } from './bridge';

const ORIGIN = 'https://portal.example';
const appInfo = { name: 'meridel-desktop', version: '0.1.0', os: 'linux', arch: 'x86_64', token_policy: {} };
const browserFetch = window.fetch;

describe('desktop bridge', () => {
  let kept: ReturnType<typeof vi.fn>;

  beforeEach(() => {
    kept = vi.fn(async () => new Response('{}'));
    window.fetch = kept as unknown as typeof fetch;
  });

  afterEach(() => {
    window.fetch = browserFetch;
    delete window.__MERIDEL_HOST__;
    delete window.meridelDesktop;
  });

  it('changes nothing in a browser', async () => {
    installRequestRewrite(ORIGIN);
    await publishDesktopObject();
    expect(window.fetch).toBe(kept);
    expect(window.meridelDesktop).toBeUndefined();
  });

  describe('inside the host', () => {
    beforeEach(() => {
      window.__MERIDEL_HOST__ = { core: { invoke: vi.fn() } };
      installRequestRewrite(ORIGIN);
    });

    const init: RequestInit = {
      method: 'POST',
      headers: { 'X-Meridel-Kid': 'k1' },
      body: '{}',
      credentials: 'include',
    };

    it.each([
      ['/api/zizovirured/api/v1/grants', `${ORIGIN}/api/zizovirured/api/v1/grants`],
      ['/assets/index.js', '/assets/index.js'],
      ['api/zeruzo/x', 'api/zeruzo/x'],
      ['/apix/y', '/apix/y'],
      ['/api', '/api'],
      ['https://elsewhere.example/api/x', 'https://elsewhere.example/api/x'],
    ])('sends the string %s to %s with the init unchanged', async (input, target) => {
      await window.fetch(input, init);
      expect(kept).toHaveBeenCalledWith(target, init);
    });

    it('passes URL objects and request objects through, as they are absolute', async () => {
      const url = new URL('meridel://localhost/api/zeruzo/x');
      await window.fetch(url, init);
      expect(kept).toHaveBeenLastCalledWith(url, init);
      const request = new Request('https://elsewhere.example/api/x');
      await window.fetch(request);
      expect(kept).toHaveBeenLastCalledWith(request, undefined);
    });

    it('rebuilds a request object whose url is root-relative', async () => {
      const request = { url: '/api/zeruzo/api/v1/auth/login' } as Request;
      vi.spyOn(globalThis, 'Request').mockImplementation(function (this: object, target: RequestInfo | URL) {
        return { url: String(target) } as Request;
      } as unknown as typeof Request);
      await window.fetch(request, init);
      expect(kept).toHaveBeenCalledWith({ url: `${ORIGIN}/api/zeruzo/api/v1/auth/login` }, init);
    });
  });

  it('publishes the desktop object with the app info and passes vault calls through unchanged', async () => {
    const refusal = new Error('tenant_id and party_id required');
    const invoke = vi.fn(async (command: string) => {
      if (command === 'meridel_app_info') return appInfo;
      if (command === 'meridel_token_save') throw refusal;
      return 'token';
    });
    window.__MERIDEL_HOST__ = { core: { invoke } };
    await publishDesktopObject();
    const desktop = window.meridelDesktop!;
    expect(desktop.isDesktop).toBe(true);
    expect(desktop.info).toEqual(appInfo);
    await expect(desktop.saveRefresh('', 'p', 'r')).rejects.toBe(refusal);
    await expect(desktop.loadRefresh('t', 'p')).resolves.toBe('token');
    await desktop.clearRefresh('t', 'p');
    expect(invoke.mock.calls.slice(1)).toEqual([
      ['meridel_token_save', { tenantId: '', partyId: 'p', refreshToken: 'r' }],
      ['meridel_token_load', { tenantId: 't', partyId: 'p' }],
      ['meridel_token_clear', { tenantId: 't', partyId: 'p' }],
    ]);
  });

  it('publishes with undefined info when the app-info call fails', async () => {
    const invoke = vi.fn(async (command: string) => {
      if (command === 'meridel_app_info') throw new Error('refused');
      return null;
    });
    window.__MERIDEL_HOST__ = { core: { invoke } };
    await publishDesktopObject();
    expect(window.meridelDesktop?.info).toBeUndefined();
    await expect(window.meridelDesktop!.loadRefresh('t', 'p')).resolves.toBeNull();
  });

  it('publishes nothing when the bridge has no invoke operation', async () => {
    window.__MERIDEL_HOST__ = {};
    await publishDesktopObject();
    expect(window.meridelDesktop).toBeUndefined();
  });
});
