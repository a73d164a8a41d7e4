import { describe, expect, it, vi } from 'vitest';
import { readGrantsCache, writeGrantsCache } from './grantsCache';

describe('grants cache', () => {
  it.each([
    ['a missing key', null],
    ['text that is not JSON', '{"partyId":'],
  ])('reads %s as no grants', (_, stored) => {
    if (stored !== null) localStorage.setItem('meridel.portal.grants', stored);
    expect(readGrantsCache()).toEqual([]);
  });

  it('announces a write even when nothing was stored', () => {
    const listener = vi.fn();
    window.addEventListener('meridel-grants-change', listener);
    writeGrantsCache([]);
    window.removeEventListener('meridel-grants-change', listener);
    expect(listener).toHaveBeenCalledTimes(1);
  });
});
