import { describe, expect, it } from 'vitest';
import { debPackageSizes } from './packageFacts';

describe('debPackageSizes', () => {
  it.each([
    { facts: { size: 693_248, installedSize: 1_468_416 }, sizes: { size: '0.7 MB', installed: '1.5 MB' } },
    {
      facts: { size: 4_049_999, installedSize: 12_000_000 },
      sizes: { size: '4.0 MB', installed: '12.0 MB' },
    },
    { facts: undefined, sizes: {} },
  ])('$facts gives $sizes', ({ facts, sizes }) => {
    expect(debPackageSizes(facts)).toEqual(sizes);
  });
});
