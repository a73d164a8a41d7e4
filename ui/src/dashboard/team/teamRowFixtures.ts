import { freshAdminRow, type AdminRow } from './adminRows';
import type { SeatRow } from './seatRows';

/** An admin row of the Team admins page filled in for ZorvHealth, ready to be created. */
export const filledAdminRow: AdminRow = {
  ...freshAdminRow({
    productId: 'zorvhealth',
    subscriptionCode: 'ZRV-AAAA-BBBB-CCCC',
    displayName: 'ZorvHealth',
  }),
  firstName: 'Grace',
  lastName: 'Hopper',
  email: 'grace.hopper@acme.test',
  password: 'Kq7!mPz#4vLxR2s!',
};

/** The second seat of a bundle bought without a code, filled in, ready to be created. */
export const filledSeatRow: SeatRow = {
  productId: 'bundle.hcm',
  subscriptionCode: '',
  seatIndex: 1,
  firstName: 'Alan',
  lastName: 'Turing',
  email: 'alan@acme.test',
  password: 'Wz9#rTq!2nBvH7k@',
  role: 'member',
  status: 'idle',
  errorMsg: '',
};
