import { describe, expect, it } from 'vitest';
import { productHighlights } from './productHighlights';

const access = 'Gated by the ZorvAccess Policy Decision Point';
const ledger = 'Recorded in the tamper-proof audit ledger';
const keys = 'Encrypted at rest with a per-tenant Data Encryption Key';
const filler = 'One identity gates access — ZeruZO provisions and revokes in seconds.';

describe('productHighlights', () => {
  it.each([
    ['no highlights: the platform lines, then the filler twice', [], [access, ledger, keys, filler, filler]],
    ['own lines first, then platform lines', ['Payroll', 'Tax'], ['Payroll', 'Tax', access, ledger, keys]],
    [
      'a platform line repeated in other letter case kept once, as first seen',
      ['Payroll', 'RECORDED IN THE TAMPER-PROOF AUDIT LEDGER'],
      ['Payroll', 'RECORDED IN THE TAMPER-PROOF AUDIT LEDGER', access, keys, filler],
    ],
    [
      'repeats among its own lines and empty lines dropped',
      ['Payroll', '', 'payroll', 'Tax'],
      ['Payroll', 'Tax', access, ledger, keys],
    ],
    [
      'more than five own lines cut to five',
      ['a1', 'a2', 'a3', 'a4', 'a5', 'a6'],
      ['a1', 'a2', 'a3', 'a4', 'a5'],
    ],
  ])('%s', (_case, highlights, expected) => {
    expect(productHighlights({ highlights })).toEqual(expected);
  });
});
