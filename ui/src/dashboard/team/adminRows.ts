import { deployment } from '../../app/deployment';
import { findProduct } from '../../commerce/catalog';
import type { Grant } from '../../commerce/grants';
import { messages } from '../messages';
import { MIN_PASSWORD_LENGTH, type RowStatus } from './rowStatus';

export interface AdminRow {
  id: string;
  firstName: string;
  lastName: string;
  email: string;
  /** Set for good once the user types into the e-mail field: suggestions stop for this row. */
  emailManual: boolean;
  password: string;
  productId: string;
  subscriptionCode: string;
  status: RowStatus;
  errorMsg: string;
  createdAt?: string;
  existed?: boolean;
  roleAssigned?: boolean;
}

export interface AdminSubscriptionOption {
  productId: string;
  subscriptionCode: string;
  displayName: string;
  suite?: string;
}

export function freshAdminRow(choice?: AdminSubscriptionOption): AdminRow {
  return {
    id: crypto.randomUUID(),
    firstName: '',
    lastName: '',
    email: '',
    emailManual: false,
    password: '',
    productId: choice?.productId ?? '',
    subscriptionCode: choice?.subscriptionCode ?? '',
    status: 'idle',
    errorMsg: '',
  };
}

/** One choice per grant that carries a subscription code, in grant order. */
export function subscriptionChoices(grants: readonly Grant[]): AdminSubscriptionOption[] {
  return grants
    .filter((grant) => grant.subscriptionCode)
    .map((grant) => {
      const product = findProduct(grant.productId);
      return {
        productId: grant.productId,
        subscriptionCode: grant.subscriptionCode,
        displayName: product?.displayName ?? grant.productId,
        ...(product && { suite: product.suite }),
      };
    });
}

/** Why a row cannot be created yet, or null when it can. */
export function adminRowProblem(row: AdminRow): string | null {
  if (!row.firstName.trim() || !row.lastName.trim() || !row.email.trim()) return messages.adminFieldsRequired;
  if (row.password.length < MIN_PASSWORD_LENGTH) return messages.adminPasswordTooShort;
  if (!row.productId || !row.subscriptionCode) return messages.adminSubscriptionRequired;
  return null;
}

/** Where the row's product admin signs in. */
export function adminLaunchUrl(productId: string): string {
  const product = findProduct(productId);
  if (product?.launchUrl) return product.launchUrl;
  return `https://${(product?.shortName ?? productId).toLowerCase()}.${deployment.platformDomain}`;
}

/** The four lines handed to a new product admin, values aligned in one column. */
export function adminCredentials(row: AdminRow): string {
  const product = findProduct(row.productId);
  const password = row.existed ? '(use the existing ZeruZO password — unchanged)' : row.password;
  return [
    `Email:     ${row.email}`,
    `Password:  ${password}`,
    `Sign in:   ${adminLaunchUrl(row.productId)}`,
    `Role:      Product admin (${product?.displayName ?? row.productId})`,
  ]
    .map((line) => `${line}\n`)
    .join('');
}
