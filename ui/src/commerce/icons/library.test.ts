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
  it.each(entries)('%s parses as SVG markup', (_key, drawing) => {
    const document = parse(drawing);
    expect(document.getElementsByTagName('parsererror')).toHaveLength(0);
    expect(document.documentElement.children.length).toBeGreaterThan(0);
  });

  it.each(entries)('%s paints only with platform and suite colours', (_key, drawing) => {
    const document = parse(drawing);
    const ids = new Set([...document.querySelectorAll('[id]')].map((element) => element.id));
    const paints = [...document.querySelectorAll('*')].flatMap((element) =>
      ['fill', 'stroke', 'stop-color']
        .map((name) => element.getAttribute(name))
        .filter((value): value is string => value !== null),
    );
    const stray = paints.filter((paint) => {
      const reference = /^url\(#(.+)\)$/.exec(paint);
      if (reference) return !ids.has(reference[1]);
      return paint !== 'none' && !allowedColours.has(paint);
    });
    expect(stray).toEqual([]);
    expect(drawing).not.toMatch(/style=|rgb\(|hsl\(/);
  });

  it('never reuses a gradient or clip id, since every drawing shares the page with others', () => {
    const ids = entries.flatMap(([, drawing]) =>
      [...parse(drawing).querySelectorAll('[id]')].map((element) => element.id),
    );
    expect(ids.length).toBeGreaterThanOrEqual(182);
    expect(new Set(ids).size).toBe(ids.length);
  });

  it('allows every suite accent colour', () => {
    for (const suite of catalogueSource.suites) expect(allowedColours.has(suite.color)).toBe(true);
  });
});
