import { act, render, screen } from '@testing-library/react';
import { Suspense, useState } from 'react';
import { describe, expect, it } from 'vitest';
import { lazyPage } from './lazyPage';

function Counter() {
  const [count, setCount] = useState(0);
  return <button onClick={() => setCount(count + 1)}>clicked {count}</button>;
}

const page = () => lazyPage(async () => ({ default: Counter }));
const inSuspense = (Page: ReturnType<typeof page>) => (
  <Suspense fallback={<p>loading</p>}>
    <Page />
  </Suspense>
);

describe('lazyPage', () => {
  it('renders a preloaded page at once, without the fallback', async () => {
    const Page = page();
    await Page.preload();
    render(inSuspense(Page));
    expect(screen.getByRole('button')).toHaveTextContent('clicked 0');
    expect(screen.queryByText('loading')).toBeNull();
  });

  it('suspends until loaded and keeps the page state when its parent renders again', async () => {
    const Page = page();
    const { rerender } = render(inSuspense(Page));
    expect(screen.getByText('loading')).toBeInTheDocument();
    const button = await screen.findByRole('button');
    act(() => button.click());
    rerender(inSuspense(Page));
    expect(screen.getByRole('button')).toHaveTextContent('clicked 1');
  });

  it('tries again after a failed load', async () => {
    let attempts = 0;
    const Page = lazyPage(async () => {
      attempts += 1;
      if (attempts === 1) throw new Error('offline');
      return { default: Counter };
    });
    await expect(Page.preload()).rejects.toThrow('offline');
    await Page.preload();
    expect(attempts).toBe(2);
  });
});
