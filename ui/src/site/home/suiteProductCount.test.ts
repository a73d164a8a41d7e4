import { describe, expect, it } from 'vitest';
import type { SuiteSummary } from '../../commerce/catalog';
import { suiteProductCount } from './suiteProductCount';

const summary = (count: number, bundledCount?: number): SuiteSummary => ({
  id: 'x',
  name: 'X',
  subtitle: '',
  description: '',
  color: '#000000',
  umbrella: 'u',
  categoryIcon: 'catX',
  count,
  bundledCount,
});

describe('suiteProductCount', () => {
  it.each([
    ['a bundle alone counts its members', summary(1, 12), 12],
    ['a bundle with products sold beside it counts both', summary(3, 8), 10],
    ['a suite without a bundle counts its products', summary(12), 12],
  ])('%s', (_name, suite, expected) => {
    expect(suiteProductCount(suite)).toBe(expected);
  });
});
