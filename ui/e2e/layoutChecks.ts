import type { Page } from '@playwright/test';

/** The elements that reach past the window's right edge, when the page scrolls sideways. */
export const sidewaysOverflow = (page: Page) =>
  page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    if (document.documentElement.scrollWidth <= width) return [];
    const describe = (element: Element) =>
      element.tagName.toLowerCase() + [...element.classList].map((name) => `.${name}`).join('');
    return [...document.body.querySelectorAll('*')]
      .filter((element) => element.getBoundingClientRect().right > width + 0.5)
      .slice(0, 5)
      .map(
        (element) => `${describe(element)} ends at ${Math.round(element.getBoundingClientRect().right)}px`,
      );
  });

/**
 * The drawn controls a person cannot bring into the window: cut off by a box that does not scroll,
 * or past the window's edges outside any box that scrolls sideways. A control inside a box that
 * scrolls counts as reachable when that box itself is.
 */
export const unreachableControls = (page: Page) =>
  page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const selector =
      'a[href], button, input:not([type="hidden"]), select, textarea, summary, [role="button"], [role="switch"], [role="tab"], [tabindex]:not([tabindex="-1"])';
    const describe = (element: Element) =>
      `${element.tagName.toLowerCase()} "${(element.getAttribute('aria-label') ?? element.textContent ?? '').trim().slice(0, 40)}"`;
    const problems: string[] = [];
    for (const control of document.body.querySelectorAll(selector)) {
      const own = control.getBoundingClientRect();
      if (own.width === 0 || own.height === 0 || getComputedStyle(control).visibility === 'hidden') continue;
      // Visually hidden on purpose (an input behind its styled label): the label is the control.
      if (own.width <= 1 && own.height <= 1) continue;
      let box = own;
      let problem = '';
      for (
        let parent = control.parentElement;
        parent && parent !== document.body;
        parent = parent.parentElement
      ) {
        const overflow = getComputedStyle(parent).overflowX;
        if (overflow === 'visible') continue;
        const edges = parent.getBoundingClientRect();
        if (overflow === 'auto' || overflow === 'scroll') {
          box = edges;
        } else if (box.left < edges.left - 0.5 || box.right > edges.right + 0.5) {
          problem = `cut off by ${parent.tagName.toLowerCase()}.${[...parent.classList].join('.')}`;
          break;
        }
      }
      if (!problem && (box.left < -0.5 || box.right > width + 0.5)) {
        problem = `spans ${Math.round(box.left)}–${Math.round(box.right)}px of a ${width}px window`;
      }
      if (problem) problems.push(`${describe(control)} ${problem}`);
    }
    return problems.slice(0, 8);
  });

/** Every layout fault of the page open at `path`, each named with the path. */
export async function layoutFaults(page: Page, path: string): Promise<string[]> {
  const faults = [...(await sidewaysOverflow(page)), ...(await unreachableControls(page))];
  return faults.map((fault) => `${path}: ${fault}`);
}
