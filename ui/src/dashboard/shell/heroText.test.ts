import { describe, expect, it } from 'vitest';
import { firstName, showsHero } from './heroText';

describe('the hero', () => {
  it.each([
    ['Ada Lovelace', 'Ada'],
    ['Plato', 'Plato'],
    [' Leading Space', ' Leading Space'],
    ['', ''],
  ])('greets "%s" as "%s"', (displayName, greeted) => {
    expect(firstName(displayName)).toBe(greeted);
  });

  it.each([
    ['/dashboard', true],
    ['/dashboard/catalogue', true],
    ['/dashboard/catalogue/', true],
    ['/dashboard/catalogue/zorvhealth', false],
    ['/dashboard/catalogue/bundle.hcm/', false],
    ['/dashboard/catalogue/zorvhealth/more', true],
    ['/dashboard/products', true],
  ])('on %s is shown: %s', (pathname, shown) => {
    expect(showsHero(pathname)).toBe(shown);
  });
});
