import { afterEach, describe, expect, it, vi } from 'vitest';
import { resolveTheme } from '../theme/theme';
import indexPage from '../../../index.html?raw';
import {
  REDRAW_ATTRIBUTE,
  RENDERED_PATH_ATTRIBUTE,
  renderedForAddress,
  takeHeldClicks,
} from './renderedPath';

// The index page's head script runs before any module: it must judge a rendered page and the theme
// exactly as the portal's own code does once it runs.
const headScript = /<script>([\s\S]*?)<\/script>/.exec(indexPage)?.[1] ?? '';
const page = document.documentElement;

function runHeadScript(renderedPath: string | null, address: string) {
  window.history.replaceState(null, '', address);
  for (const name of [RENDERED_PATH_ATTRIBUTE, REDRAW_ATTRIBUTE, 'data-theme']) page.removeAttribute(name);
  if (renderedPath !== null) page.setAttribute(RENDERED_PATH_ATTRIBUTE, renderedPath);
  new Function(headScript)();
}

afterEach(() => {
  for (const name of [RENDERED_PATH_ATTRIBUTE, REDRAW_ATTRIBUTE, 'data-theme']) page.removeAttribute(name);
  window.history.replaceState(null, '', '/');
});

describe('the index page head script', () => {
  it.each([
    ['/', '/', true],
    ['/', '/index.html', true],
    ['/products', '/products', true],
    ['/products', '/products/', true],
    ['/products/bundle.crm', '/products/bundle.crm', true],
    ['/products', '/products?suite=Workspace', false],
    ['/', '/dashboard', false],
    ['/products', '/products.html', false],
    ['/products/bundle.crm', '/products/bundle.hcm', false],
  ])('markup rendered for %j at %j is kept: %j', (renderedPath, address, kept) => {
    runHeadScript(renderedPath, address);
    expect(renderedForAddress(renderedPath, window.location)).toBe(kept);
    expect(page.getAttribute(RENDERED_PATH_ATTRIBUTE)).toBe(kept ? renderedPath : null);
    expect(page.hasAttribute(REDRAW_ATTRIBUTE)).toBe(!kept);
  });

  it('leaves the unrendered index page as it is', () => {
    runHeadScript(null, '/dashboard/billing');
    expect(page.hasAttribute(REDRAW_ATTRIBUTE)).toBe(false);
    expect(renderedForAddress(null, window.location)).toBe(false);
  });

  it.each([
    ['light', true],
    ['dark', false],
    ['"dark"', true],
    ['Dark', false],
    [null, true],
    [null, false],
  ])('with %j stored and a dark system = %j, sets the theme the portal resolves', (stored, dark) => {
    if (stored !== null) localStorage.setItem('meridel.theme', stored);
    window.matchMedia = (query: string) =>
      ({ matches: dark && query === '(prefers-color-scheme: dark)', media: query }) as MediaQueryList;
    runHeadScript(null, '/');
    expect(page.getAttribute('data-theme')).toBe(resolveTheme());
  });

  it("holds clicks on the rendered page's buttons until the page script takes them", () => {
    document.body.innerHTML =
      '<div id="root"><button id="inside"><span>Add</span></button><a id="link" href="#x">Link</a></div>' +
      '<button id="outside">Outside</button>';
    const pressed = vi.fn();
    for (const id of ['inside', 'link', 'outside'])
      document.getElementById(id)!.addEventListener('click', pressed);
    runHeadScript('/', '/');

    document.querySelector('#inside span')!.dispatchEvent(new MouseEvent('click', { bubbles: true }));
    expect(pressed).not.toHaveBeenCalled();
    document.getElementById('link')!.click();
    document.getElementById('outside')!.click();
    expect(pressed).toHaveBeenCalledTimes(2);

    expect(takeHeldClicks()).toEqual([document.getElementById('inside')]);
    document.getElementById('inside')!.click();
    expect(pressed).toHaveBeenCalledTimes(3);
    expect(takeHeldClicks()).toEqual([]);
    document.body.replaceChildren();
  });
});
