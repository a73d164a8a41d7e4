import { deployment } from '../../app/deployment';
import type { CheckoutResult } from '../../commerce/order';
import type { TeamRole } from '../api/teamProvision';
import { messages } from '../messages';
import { MIN_PASSWORD_LENGTH, type RowStatus } from './rowStatus';

export interface SeatRow {
  productId: string;
  subscriptionCode: string;
  seatIndex: number;
  firstName: string;
  lastName: string;
  email: string;
  password: string;
  role: TeamRole;
  status: RowStatus;
  errorMsg: string;
  createdEmail?: string;
  createdPartyId?: string;
}

export const seatKey = (row: Pick<SeatRow, 'productId' | 'subscriptionCode' | 'seatIndex'>) =>
  [row.productId, row.subscriptionCode || 'nocode', row.seatIndex].join('-');

/** One row per purchased seat (at least one per subscription); the first seat of each is its admin. */
export function seatRowsOf(order: Partial<CheckoutResult> | null): SeatRow[] {
  const subscriptions = Array.isArray(order?.subscriptions) ? order.subscriptions : [];
  return subscriptions.flatMap((subscription) => {
    const seats = Math.floor(Number(subscription.seats ?? 1));
    return Array.from(
      { length: Number.isFinite(seats) ? Math.max(1, seats) : 1 },
      (_, seatIndex): SeatRow => ({
        productId: subscription.productId,
        subscriptionCode: subscription.subscriptionCode ?? '',
        seatIndex,
        firstName: '',
        lastName: '',
        email: '',
        password: '',
        role: seatIndex === 0 ? 'org_admin' : 'member',
        status: 'idle',
        errorMsg: '',
      }),
    );
  });
}

export function seatRowProblem(row: SeatRow): string | null {
  if (!row.firstName.trim() || !row.lastName.trim() || !row.email.trim() || !row.password) {
    return messages.seatFieldsRequired;
  }
  if (row.password.length < MIN_PASSWORD_LENGTH) return messages.seatPasswordTooShort;
  return null;
}

export function seatCredentials(row: SeatRow): string {
  return [
    `Email:    ${row.createdEmail ?? row.email}`,
    `Password: ${row.password}`,
    `Sign in:  ${deployment.memberSignInUrl}`,
  ].join('\n');
}
