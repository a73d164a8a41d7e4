import { screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { openConsole, slow } from '../console/consoleFixture';

describe('ProductStrategyPage', () => {
  it('shows each product’s share of revenue and the cross-sell estimate', async () => {
    openConsole('/admin/products');
    const table = await screen.findByRole('table', {}, slow);
    const rows = within(table).getAllByRole('row').slice(1);
    expect(rows.map((row) => row.textContent)).toEqual([
      // 600 + 50 + 30 + 100 + 50 of 1,430.
      expect.stringMatching(/^ZorvMail.*3\$830\$10k58\.0%$/),
      expect.stringMatching(/^Customer Experience Suite.*1\$400\$4\.8k28\.0%$/),
      expect.stringMatching(/^unknown-product—1\$200\$2\.4k14\.0%$/),
    ]);
    // Attach rate 7 / 3 = 2.33 is above two: nothing to add.
    expect(screen.getByText(/^Attach rate is currently 2\.33\./)).toHaveTextContent(
      'Lifting it to 2.0 would add roughly $0 in MRR without acquiring a single new customer.',
    );
  });
});
