import { describe, expect, it } from 'vitest';
import { logoMarks } from '../../app/chrome/logoMarks';
import { bundleDefinitions } from '../catalog/bundleDefinitions';
import { catalogueSource } from '../catalog/catalogueSource';
import { iconLibrary } from './library';
import { allowedColours } from './palette';

const entries = Object.entries(iconLibrary);
const SVG_NS = 'http://www.w3.org/2000/svg';

function parse(drawing: string): Document {
  return new DOMParser().parseFromString(`<svg xmlns="${SVG_NS}">${drawing}</svg>`, 'image/svg+xml');
}

const catalogueKeys = new Set([
  ...catalogueSource.suites.flatMap((suite) => [
    suite.categoryIcon,
    ...suite.products.map((product) => product.icon),
  ]),
  ...Object.values(bundleDefinitions).map((bundle) => bundle.icon),
]);

describe('icon library contents', () => {
  it('holds 185 drawings: the three logo marks, 15 categories and 167 products', () => {
    const keys = Object.keys(iconLibrary);
    expect(keys).toHaveLength(185);
    expect(keys.filter((key) => key.startsWith('logoMark'))).toHaveLength(3);
    expect(keys.filter((key) => key.startsWith('cat'))).toHaveLength(15);
    expect(keys.filter((key) => key.startsWith('daily'))).toHaveLength(29);
  });

  it('carries the site header logo marks unchanged', () => {
    for (const [key, drawing] of Object.entries(logoMarks)) expect(iconLibrary[key]).toBe(drawing);
  });

  it('draws every icon key of the catalogue and nothing the catalogue does not use', () => {
    const undrawn = [...catalogueKeys].filter((key) => !Object.hasOwn(iconLibrary, key));
    const unused = Object.keys(iconLibrary).filter(
      (key) => !catalogueKeys.has(key) && !Object.hasOwn(logoMarks, key),
    );
    expect(undrawn).toEqual([]);
    expect(unused).toEqual([]);
  });

  it('gives every key its own artwork', () => {
    const byDrawing = new Map<string, string>();
    for (const [key, drawing] of entries) {
      // Ids carry the key, so compare the artwork with the ids taken out.
      const artwork = drawing.replaceAll(/id="[^"]*"|url\(#[^)]*\)/g, '');
      expect(byDrawing.get(artwork), `${key} repeats another drawing`).toBeUndefined();
      byDrawing.set(artwork, key);
    }
  });
});

describe('icon library markup', () => {
  const parsed = entries.map(([key, drawing]) => ({ key, drawing, document: parse(drawing) }));

  it('parses every drawing as SVG markup with content', () => {
    const broken = parsed
      .filter(({ document }) => document.getElementsByTagName('parsererror').length > 0)
      .map(({ key }) => key);
    const empty = parsed.filter(({ document }) => document.documentElement.children.length === 0);
    expect(broken).toEqual([]);
    expect(empty).toEqual([]);
  });

  it('paints only with platform and suite colours and with gradients of the same drawing', () => {
    const stray = parsed.flatMap(({ key, drawing, document }) => {
      const ids = new Set([...document.querySelectorAll('[id]')].map((element) => element.id));
      const paints = [...document.querySelectorAll('*')].flatMap((element) =>
        ['fill', 'stroke', 'stop-color', 'color']
          .map((name) => element.getAttribute(name))
          .filter((value): value is string => value !== null),
      );
      const wrongPaints = paints.filter((paint) => {
        const reference = /^url\(#(.+)\)$/.exec(paint);
        if (reference) return !ids.has(reference[1]);
        return paint !== 'none' && !allowedColours.has(paint);
      });
      const wrongHex = (drawing.match(/#[0-9A-Fa-f]{3,8}\b/g) ?? []).filter(
        (hex) => !allowedColours.has(hex),
      );
      const inlineStyle = /style=|rgba?\(|hsla?\(/.test(drawing) ? ['inline style'] : [];
      return [...wrongPaints, ...wrongHex, ...inlineStyle].map((paint) => `${key}: ${paint}`);
    });
    expect(stray).toEqual([]);
  });

  it('never reuses an id, since every drawing shares the page with others', () => {
    const ids = parsed.flatMap(({ document }) =>
      [...document.querySelectorAll('[id]')].map((element) => element.id),
    );
    expect(ids.length).toBeGreaterThanOrEqual(182);
    expect(ids.filter((id, index) => ids.indexOf(id) !== index)).toEqual([]);
  });

  it('allows every suite accent colour', () => {
    const missing = catalogueSource.suites.filter((suite) => !allowedColours.has(suite.color));
    expect(missing).toEqual([]);
  });
});
