import { create } from 'zustand';
import { persist, type PersistStorage, type StorageValue } from 'zustand/middleware';

/** One product the user is about to buy. */
export interface CartLine {
  productId: string;
  planId: string;
  seats: number;
}

interface CartData {
  items: CartLine[];
}

export interface CartState extends CartData {
  /** Adds a line, or replaces plan and seats of the product's line in place. */
  add(productId: string, planId: string, seats: number): void;
  setSeats(productId: string, seats: number): void;
  setPlan(productId: string, planId: string): void;
  remove(productId: string): void;
  clear(): void;
  count(): number;
}

export const CART_STORAGE_KEY = 'meridel.portal.cart';
const CART_VERSION = 0;

/**
 * Local storage for the cart that never throws: an unusable storage leaves the cart in memory,
 * and an entry of another numeric version or one that does not parse reads as no entry.
 */
const cartStorage: PersistStorage<CartData> = {
  getItem(name) {
    try {
      const text = window.localStorage.getItem(name);
      if (text === null) return null;
      const value = JSON.parse(text) as StorageValue<CartData>;
      if (typeof value !== 'object' || value === null) return null;
      if (typeof value.version === 'number' && value.version !== CART_VERSION) return null;
      return value;
    } catch {
      return null;
    }
  },
  setItem(name, value) {
    try {
      window.localStorage.setItem(name, JSON.stringify(value));
    } catch {
      // The cart keeps working in memory for the life of the page.
    }
  },
  removeItem(name) {
    try {
      window.localStorage.removeItem(name);
    } catch {
      // Nothing stored to remove.
    }
  },
};

const isCartLine = (line: unknown): line is CartLine => {
  if (typeof line !== 'object' || line === null) return false;
  const { productId, planId, seats } = line as Record<string, unknown>;
  return typeof productId === 'string' && typeof planId === 'string' && Number.isInteger(seats);
};

/**
 * The lines of a stored entry: only well-formed lines, each with just its three fields, and one
 * per product. Anything else in the entry is ignored, so a damaged entry can never replace an
 * operation or blank the pages that list the lines.
 */
export function storedLines(persisted: unknown): CartLine[] {
  const items = (persisted as { items?: unknown } | null)?.items;
  if (!Array.isArray(items)) return [];
  const lines: CartLine[] = [];
  for (const line of items) {
    if (!isCartLine(line) || lines.some((kept) => kept.productId === line.productId)) continue;
    lines.push({ productId: line.productId, planId: line.planId, seats: line.seats });
  }
  return lines;
}

const updateLine = (items: CartLine[], productId: string, change: Partial<CartLine>) =>
  items.map((line) => (line.productId === productId ? { ...line, ...change } : line));

export const useCart = create<CartState>()(
  persist(
    (set, get) => ({
      items: [],
      add: (productId, planId, seats) =>
        set(({ items }) => ({
          items: items.some((line) => line.productId === productId)
            ? updateLine(items, productId, { planId, seats })
            : [...items, { productId, planId, seats }],
        })),
      setSeats: (productId, seats) =>
        set(({ items }) => ({ items: updateLine(items, productId, { seats }) })),
      setPlan: (productId, planId) =>
        set(({ items }) => ({ items: updateLine(items, productId, { planId }) })),
      remove: (productId) =>
        set(({ items }) => ({ items: items.filter((line) => line.productId !== productId) })),
      clear: () => set({ items: [] }),
      count: () => get().items.length,
    }),
    {
      name: CART_STORAGE_KEY,
      version: CART_VERSION,
      storage: cartStorage,
      partialize: ({ items }) => ({ items }),
      merge: (persisted, current) => ({ ...current, items: storedLines(persisted) }),
    },
  ),
);

/** The cart's lines in order of first addition. */
export const useCartLines = () => useCart((state) => state.items);
export const useCartCount = () => useCart((state) => state.items.length);
export const useCartHasLines = () => useCart((state) => state.items.length > 0);
export const useCartLine = (productId: string) =>
  useCart((state) => state.items.find((line) => line.productId === productId));
