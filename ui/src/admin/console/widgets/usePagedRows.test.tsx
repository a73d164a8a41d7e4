import { act, renderHook } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { ROWS_PER_PAGE, usePagedRows } from './usePagedRows';

const numbers = (count: number) => Array.from({ length: count }, (_, index) => index);

describe('usePagedRows', () => {
  it.each([
    ['a short list', 7, 0, 7, 0],
    ['exactly one page', ROWS_PER_PAGE, 0, ROWS_PER_PAGE, 0],
    ['a long list', 3000, 0, ROWS_PER_PAGE, 3000 - ROWS_PER_PAGE],
    ['a long list after two more pages', 3000, 2, 3 * ROWS_PER_PAGE, 3000 - 3 * ROWS_PER_PAGE],
    ['the last, partial page', 120, 2, 120, 0],
  ])('draws %s', (_, total, presses, drawn, remaining) => {
    const { result } = renderHook(() => usePagedRows(numbers(total), 'all'));
    for (let press = 0; press < presses; press += 1) act(() => result.current.showMore());
    expect(result.current.rows).toEqual(numbers(drawn));
    expect(result.current.remaining).toBe(remaining);
  });

  it('starts at the first page again for a new search or filter', () => {
    const rows = numbers(500);
    const { result, rerender } = renderHook(({ listKey }) => usePagedRows(rows, listKey), {
      initialProps: { listKey: 'all' },
    });
    act(() => result.current.showMore());
    expect(result.current.rows).toHaveLength(2 * ROWS_PER_PAGE);
    rerender({ listKey: 'at-risk' });
    expect(result.current.rows).toHaveLength(ROWS_PER_PAGE);
  });
});
