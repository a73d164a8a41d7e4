// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { pageAssets, renderedDocument, renderedFile } from './renderedDocument.ts';

// The index page as the build writes it: its entry script and style sheet already linked.
const template = [
  '<!doctype html>',
  '<html lang="en">',
  '<head><script type="module" crossorigin src="/assets/index-A1.js"></script>',
  '<link rel="stylesheet" crossorigin href="/assets/index-B2.css"></head>',
  '<body><div id="root"></div></body>',
  '</html>',
].join('\n');

const chunk = (imports: string[], css: string[] = []) => ({
  type: 'chunk',
  imports,
  viteMetadata: { importedCss: new Set(css) },
});

describe('renderedFile', () => {
  it.each([
    ['/', 'index.html'],
    ['/pricing', 'pricing.html'],
    ['/products/bundle.hcm', 'products/bundle.hcm.html'],
  ])('writes %s to %s, the file a server tries for it', (path, file) => {
    expect(renderedFile(path)).toBe(file);
  });
});

describe('renderedDocument', () => {
  it('puts the markup in the root, marks the path, and links styles before code', () => {
    const document = renderedDocument(
      template,
      '/pricing',
      '<main><h1>Pricing</h1></main>',
      ['assets/Pricing-C3.js'],
      ['assets/Pricing-D4.css'],
    );
    expect(document).toContain('<html lang="en" data-rendered="/pricing">');
    expect(document).toContain('<div id="root"><main><h1>Pricing</h1></main></div>');
    const head = document.slice(0, document.indexOf('</head>'));
    expect(head.indexOf('href="/assets/Pricing-D4.css"')).toBeGreaterThan(-1);
    expect(head.indexOf('href="/assets/Pricing-D4.css"')).toBeLessThan(
      head.indexOf('<link rel="modulepreload" crossorigin href="/assets/Pricing-C3.js">'),
    );
  });

  it('keeps markup that holds replacement patterns exactly as rendered', () => {
    const html = "<p>$& and $' and $` and $1 cost $$5</p>";
    const document = renderedDocument(template, '/', html, [], []);
    expect(document).toContain(`<div id="root">${html}</div>`);
  });

  it.each([
    ['a quote that would end the attribute', '/x"><script>alert(1)</script>'],
    ['a segment that climbs out of the build folder', '/products/..'],
    ['a segment of one dot', '/./pricing'],
    ['an empty segment', '//pricing'],
    ['no leading slash', 'pricing'],
  ])('refuses a path with %s', (_, path) => {
    expect(() => renderedDocument(template, path, '<main></main>', [], [])).toThrow(
      `Unexpected page path ${path}`,
    );
  });

  it('refuses an index page whose root is not empty', () => {
    const filled = template.replace('<div id="root"></div>', '<div id="root">old</div>');
    expect(() => renderedDocument(filled, '/', '<main></main>', [], [])).toThrow(
      'The index page has no empty root element.',
    );
  });
});

describe('pageAssets', () => {
  it('lists what the page needs in load order, once each, without what the index page links', () => {
    // The page and the cart both import the shared chunk, which imports the entry back.
    const bundle = {
      'assets/index-A1.js': chunk(['assets/shared-E5.js'], ['assets/index-B2.css']),
      'assets/shared-E5.js': chunk(['assets/index-A1.js'], ['assets/shared-F6.css']),
      'assets/cart-G7.js': chunk(['assets/shared-E5.js'], ['assets/shared-F6.css', 'assets/cart-H8.css']),
      'assets/Page-J9.js': chunk(
        ['assets/shared-E5.js', 'assets/cart-G7.js', 'assets/logo.svg'],
        ['assets/page-K1.css'],
      ),
      'assets/logo.svg': { type: 'asset' },
    };
    expect(pageAssets(bundle, 'assets/Page-J9.js', template)).toEqual({
      js: ['assets/shared-E5.js', 'assets/cart-G7.js', 'assets/Page-J9.js'],
      css: ['assets/shared-F6.css', 'assets/cart-H8.css', 'assets/page-K1.css'],
    });
  });
});
