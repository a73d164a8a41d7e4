import { wireField, wireRecord, wireText, type WireRecord } from '../../services/api/wireRecord';
import type { Grant } from './grant';

/** Values that stand in for fields the wire record lacks; the order's own request fills some of them. */
export type GrantDefaults = Partial<
  Pick<Grant, 'billingCycle' | 'autoRenewal' | 'cardBrand' | 'cardLast4' | 'couponCode'>
>;

// Stores that keep yes/no as 0/1 or as text send it that way; anything else reads as missing.
const wireBoolean = (record: WireRecord, name: string): boolean | undefined => {
  const value = wireField(record, name);
  if (value === true || value === 1 || value === 'true') return true;
  if (value === false || value === 0 || value === 'false') return false;
  return undefined;
};

const wireNumber = (record: WireRecord, name: string): number | undefined => {
  const value = wireField(record, name);
  if (typeof value === 'number' && Number.isFinite(value)) return value;
  if (typeof value === 'string' && value.trim() !== '' && Number.isFinite(Number(value)))
    return Number(value);
  return undefined;
};

const wireCycle = (record: WireRecord): Grant['billingCycle'] | undefined => {
  const cycle = wireText(record, 'billing_cycle');
  return cycle === 'monthly' || cycle === 'annual' ? cycle : undefined;
};

const wireStatus = (record: WireRecord): Grant['status'] => {
  const status = wireText(record, 'status');
  return status === 'active' || status === 'grace' || status === 'expired' ? status : undefined;
};

/** Leaves out the optional fields that have no value, as the stored records do. */
function optional<K extends string, V>(name: K, value: V | undefined): Partial<Record<K, V>> {
  return value === undefined ? {} : ({ [name]: value } as Record<K, V>);
}

/** A grant from the billing service's wire record; snake_case names first, then camelCase. */
export function mapGrant(wire: unknown, defaults: GrantDefaults = {}): Grant {
  const record = wireRecord(wire);
  const seats = wireNumber(record, 'seats');
  return {
    // A grant without id gets a fresh one at every mapping: the service gave nothing stable to keep.
    grantId: wireText(record, 'grant_id') || crypto.randomUUID(),
    productId: wireText(record, 'product_id') ?? '',
    planId: wireText(record, 'plan_id') ?? 'team',
    ...optional('seats', seats === undefined ? undefined : Math.trunc(seats)),
    provisioned: wireBoolean(record, 'provisioned') ?? false,
    userEnabled: wireBoolean(record, 'user_enabled') ?? false,
    ...optional('provisionedAt', wireText(record, 'provisioned_at')),
    subscriptionCode: wireText(record, 'subscription_code') ?? '',
    startDate: wireText(record, 'start_date') ?? '',
    endDate: wireText(record, 'end_date') ?? '',
    billingCycle: wireCycle(record) ?? defaults.billingCycle ?? '',
    ...optional('paymentRef', wireText(record, 'payment_ref')),
    autoRenewal: wireBoolean(record, 'auto_renewal') ?? defaults.autoRenewal ?? false,
    ...optional('cardBrand', wireText(record, 'card_brand') ?? defaults.cardBrand),
    ...optional('cardLast4', wireText(record, 'card_last4') ?? defaults.cardLast4),
    ...optional('couponCode', wireText(record, 'coupon_code') ?? defaults.couponCode),
    ...optional('couponDiscount', wireNumber(record, 'coupon_discount')),
    ...optional('status', wireStatus(record)),
    ...optional('graceUntil', wireText(record, 'grace_until')),
    ...optional('unitPrice', wireNumber(record, 'unit_price')),
    ...optional('monthlyAmount', wireNumber(record, 'monthly_amount')),
  };
}
