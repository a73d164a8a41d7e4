import { beforeEach, describe, expect, it, vi } from 'vitest';

const KEY = 'meridel.portal.cart';
const line = { productId: 'bundle.crm', planId: 'team', seats: 5 };

/** A fresh cart store, created over whatever the test put into storage. */
async function loadCart() {
  vi.resetModules();
  return (await import('./cart')).useCart;
}

const stored = () => JSON.parse(localStorage.getItem(KEY)!);

describe('cart store', () => {
  beforeEach(() => localStorage.clear());

  it('persists exactly the items under version 0', async () => {
    const cart = await loadCart();
    cart.getState().add('bundle.crm', 'team', 5);
    expect(stored()).toEqual({ state: { items: [line] }, version: 0 });
  });

  it('replaces plan and seats of an existing line in place, without summing', async () => {
    const cart = await loadCart();
    const { add } = cart.getState();
    add('a', 'team', 2);
    add('b', 'free', 1);
    add('a', 'enterprise', 9);
    expect(cart.getState().items).toEqual([
      { productId: 'a', planId: 'enterprise', seats: 9 },
      { productId: 'b', planId: 'free', seats: 1 },
    ]);
    expect(cart.getState().count()).toBe(2);
  });

  it('changes seats and plan of one line, ignores unknown products, removes and clears', async () => {
    const cart = await loadCart();
    const { add, setSeats, setPlan, remove, clear } = cart.getState();
    add('a', 'team', 2);
    add('b', 'team', 3);
    setPlan('a', 'free');
    setSeats('b', 7);
    setSeats('nope', 4);
    expect(cart.getState().items).toEqual([
      { productId: 'a', planId: 'free', seats: 2 },
      { productId: 'b', planId: 'team', seats: 7 },
    ]);
    remove('a');
    expect(cart.getState().items.map((l) => l.productId)).toEqual(['b']);
    clear();
    expect(cart.getState().count()).toBe(0);
    expect(stored().state.items).toEqual([]);
  });

  it.each([
    ['version 0', { state: { items: [line] }, version: 0 }, [line]],
    ['no numeric version', { state: { items: [line] } }, [line]],
    ['version 1', { state: { items: [line] }, version: 1 }, []],
  ])('loads a stored entry with %s', async (_, entry, items) => {
    localStorage.setItem(KEY, JSON.stringify(entry));
    const cart = await loadCart();
    expect(cart.getState().items).toEqual(items);
  });

  it('starts empty over an entry of another version and overwrites it with version 0 on the next change', async () => {
    localStorage.setItem(KEY, JSON.stringify({ state: { items: [line] }, version: 1 }));
    const cart = await loadCart();
    expect(stored().version).toBe(1);
    cart.getState().add('x', 'free', 1);
    expect(stored()).toEqual({
      state: { items: [{ productId: 'x', planId: 'free', seats: 1 }] },
      version: 0,
    });
  });

  it.each([
    ['items that are null', { items: null }, []],
    ['items that are text', { items: 'bundle.crm' }, []],
    ['a state that is no record', 'items', []],
    [
      'malformed lines among good ones',
      {
        items: [
          null,
          'bundle.crm',
          { productId: 'a', planId: 'team' },
          { productId: 'b', planId: 'team', seats: '3' },
          { productId: 7, planId: 'team', seats: 1 },
          line,
          { ...line, seats: 9 },
          { productId: 'c', planId: 'free', seats: 2, add: 'extra' },
        ],
      },
      [line, { productId: 'c', planId: 'free', seats: 2 }],
    ],
  ])('restores only the well-formed lines of a version-0 entry with %s', async (_, state, items) => {
    localStorage.setItem(KEY, JSON.stringify({ state, version: 0 }));
    const cart = await loadCart();
    expect(cart.getState().items).toEqual(items);
    expect(cart.getState().count()).toBe(items.length);
  });

  it('keeps its operations when the stored state has fields named like them', async () => {
    localStorage.setItem(
      KEY,
      JSON.stringify({ state: { items: [line], add: 'x', clear: 1, count: null }, version: 0 }),
    );
    const cart = await loadCart();
    cart.getState().add('x', 'free', 1);
    expect(cart.getState().count()).toBe(2);
    cart.getState().clear();
    expect(cart.getState().items).toEqual([]);
    expect(stored()).toEqual({ state: { items: [] }, version: 0 });
  });

  it('ignores an entry that does not parse', async () => {
    localStorage.setItem(KEY, '{"state":');
    const cart = await loadCart();
    expect(cart.getState().items).toEqual([]);
  });

  it('keeps working in memory when storage cannot be used', async () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    const cart = await loadCart();
    cart.getState().add('a', 'team', 1);
    expect(cart.getState().items).toHaveLength(1);
  });
});
