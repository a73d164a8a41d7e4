import { describe, expect, it } from 'vitest';
import type { Grant } from './grant';
import { readGrantsCache, writeGrantsCache } from './grantsCache';

const grant = { grantId: 'g-1', productId: 'zorvhealth' } as Grant;

describe('grants cache', () => {
  it.each([
    ['a missing key', null],
    ['text that is not JSON', '{"partyId":'],
    ['a list of another time, without its party', '[{"grantId":"g-1"}]'],
    ['a record whose grants are no list', '{"partyId":"p-1","grants":{}}'],
  ])('reads %s as no grants', (_, stored) => {
    if (stored !== null) localStorage.setItem('meridel.portal.grants', stored);
    expect(readGrantsCache('p-1')).toEqual([]);
  });

  it("gives the party's own list only", () => {
    writeGrantsCache('p-1', [grant]);
    expect(readGrantsCache('p-1')).toEqual([grant]);
    expect(readGrantsCache('p-2')).toEqual([]);
  });
});
