import { afterEach, describe, expect, it, vi } from 'vitest';

const drawing = '<rect width="10" height="10"/>';

vi.mock('./library', () => ({ iconLibrary: { zorvMail: drawing } }));

afterEach(() => {
  delete window.OstrelIcons;
  delete window.ICONS;
  vi.resetModules();
});

describe('icon table on the window', () => {
  it('reads as empty until published, then both globals hold the table and listeners hear it', async () => {
    const { publishIcons, readIconTable, subscribeIcons } = await import('./iconTable');
    expect(readIconTable()).toEqual({});
    const listener = vi.fn();
    const unsubscribe = subscribeIcons(listener);
    const table = { zorvMail: drawing };
    publishIcons(table);
    expect([window.OstrelIcons, window.ICONS, readIconTable()]).toEqual([table, table, table]);
    unsubscribe();
    publishIcons({});
    expect(listener).toHaveBeenCalledTimes(1);
  });

  it('loads the drawings once however many callers ask', async () => {
    const { loadIconLibrary, subscribeIcons } = await import('./iconTable');
    const listener = vi.fn();
    subscribeIcons(listener);
    await Promise.all([loadIconLibrary(), loadIconLibrary()]);
    await loadIconLibrary();
    expect(window.OstrelIcons).toEqual({ zorvMail: drawing });
    expect(listener).toHaveBeenCalledTimes(1);
  });

  it('stays empty when the drawings chunk fails to load and lets a later caller retry', async () => {
    vi.doMock('./library', () => {
      throw new Error('chunk unavailable');
    });
    const { loadIconLibrary } = await import('./iconTable');
    await loadIconLibrary();
    expect(window.OstrelIcons).toBeUndefined();
    vi.doMock('./library', () => ({ iconLibrary: { zorvMail: drawing } }));
    await loadIconLibrary();
    expect(window.OstrelIcons).toEqual({ zorvMail: drawing });
  });
});
