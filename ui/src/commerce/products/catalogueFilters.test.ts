import { describe, expect, it } from 'vitest';
import { sellableCatalogue, type ProductRecord } from '../catalog';
import {
  filtersToParams,
  groupBySuite,
  matchingEntries,
  readFilters,
  splitBySection,
  type CatalogueFilters,
} from './catalogueFilters';

const record = (
  fields: Partial<ProductRecord> & Pick<ProductRecord, 'productId' | 'suite'>,
): ProductRecord => ({
  shortName: fields.productId,
  displayName: fields.productId,
  tagline: '',
  description: '',
  icon: '',
  audience: 'b2b',
  defaultTier: 'team',
  features: [],
  highlights: [],
  launchUrl: '',
  ...fields,
});

const crmBundle = record({
  productId: 'bundle.crm',
  suite: 'Customer',
  displayName: 'Customer Cloud',
  tagline: 'Pipeline to renewal',
  shortName: 'catCRM',
  isBundle: true,
  bundledProductIds: ['zorvlead'],
});
const homeBundle = record({ productId: 'bundle.home', suite: 'Home', audience: 'b2c', isBundle: true });
const mail = record({
  productId: 'zorvmail',
  suite: 'Workspace',
  displayName: 'ZorvMail',
  shortName: 'zorvMail',
});
const clinic = record({
  productId: 'zorvclinic',
  suite: 'Vertical Health',
  displayName: 'ZorvClinic',
  tagline: 'Patient records',
  shortName: 'zorvEHR',
});
const list = [crmBundle, mail, homeBundle, clinic];

const filters = (change: Partial<CatalogueFilters> = {}): CatalogueFilters => ({
  suite: 'All',
  section: 'All',
  q: null,
  ...change,
});

describe('the address and the filters', () => {
  it.each([
    ['', filters()],
    ['?suite=Workspace&q=mail&section=b2c', filters({ suite: 'Workspace', q: 'mail', section: 'b2c' })],
    ['?q=', filters({ q: '' })],
    ['?section=retail', filters()],
    ['?suite=Risk%20%26%20Compliance', filters({ suite: 'Risk & Compliance' })],
  ])('reads %j', (search, expected) => {
    expect(readFilters(new URLSearchParams(search))).toEqual(expected);
  });

  it.each([
    [filters(), ''],
    [filters({ suite: 'Risk & Compliance' }), 'suite=Risk+%26+Compliance'],
    [filters({ section: 'vertical', q: 'zo' }), 'q=zo&section=vertical'],
    [filters({ q: '' }), 'q='],
  ])('writes %j as %j', (value, search) => {
    expect(filtersToParams(value).toString()).toBe(search);
    expect(readFilters(filtersToParams(value))).toEqual(value);
  });
});

describe('matchingEntries', () => {
  it.each([
    ['everything with no filter', filters(), ['bundle.crm', 'zorvmail', 'bundle.home', 'zorvclinic']],
    ['one suite by display name', filters({ suite: 'Workspace' }), ['zorvmail']],
    ['consumer bundles by section', filters({ section: 'b2c' }), ['bundle.home']],
    ['vertical suites by their name', filters({ section: 'vertical' }), ['zorvclinic']],
    ['a search on the name, any case', filters({ q: '  ZORVMAIL ' }), ['zorvmail']],
    ['a search on the tagline', filters({ q: 'patient' }), ['zorvclinic']],
    ['a search on the icon key alone', filters({ q: 'ehr' }), ['zorvclinic']],
    ['not a bundle by its members', filters({ q: 'zorvlead' }), []],
    ['all filters at once', filters({ suite: 'Customer', section: 'b2b', q: 'pipeline' }), ['bundle.crm']],
    ['a section and a suite that disagree', filters({ suite: 'Workspace', section: 'b2c' }), []],
  ])('keeps %s', (_case, value, ids) => {
    expect(matchingEntries(list, value).map((product) => product.productId)).toEqual(ids);
  });
});

describe('sections and groups', () => {
  it('puts consumer bundles, vertical suites and the rest in their sections, order kept', () => {
    const sections = splitBySection(list);
    expect(sections.b2b).toEqual([crmBundle, mail]);
    expect(sections.b2c).toEqual([homeBundle]);
    expect(sections.vertical).toEqual([clinic]);
  });

  it('groups by suite in order of first appearance with the bundle set apart', () => {
    const alsoCrm = record({ productId: 'zorvextra', suite: 'Customer' });
    expect(groupBySuite([mail, alsoCrm, crmBundle])).toEqual([
      { suite: 'Workspace', others: [mail], size: 1 },
      { suite: 'Customer', bundle: crmBundle, others: [alsoCrm], size: 2 },
    ]);
  });

  it('sizes the built-in sections 13, 2 and 12', () => {
    const sections = splitBySection(sellableCatalogue);
    expect([sections.b2b.length, sections.b2c.length, sections.vertical.length]).toEqual([13, 2, 12]);
  });
});
