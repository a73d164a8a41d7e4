import { emptyOnFailure } from '../../../services/api/failure';
import { clearGet, sealedPost } from '../../../services/api/sealedClient';
import { ServiceRefusal } from '../../../services/api/serviceFailures';
import { billingPath } from '../../../services/api/servicePaths';
import { wireFlag, wireRecord, wireText, type WireRecord } from '../../../services/api/wireRecord';

/** An offer the billing service lists as active. */
export interface Coupon {
  code: string;
  description: string;
  discountKind: string;
  discountValue: number;
  startDate: string;
  endDate: string;
  minSubtotal: number;
  maxUses: number;
  usesCount: number;
  active: boolean;
}

/** The billing service's judgement of a coupon for one subtotal. */
export interface CouponVerdict {
  valid: boolean;
  code: string;
  description: string;
  discountKind: string;
  discountValue: number;
  /** The amount granted on the subtotal that was sent. */
  discount: number;
  minSubtotal: number;
  startDate: string;
  endDate: string;
  error?: string;
}

const numberField = (record: WireRecord, name: string): number => {
  const value = Number(record[name] ?? 0);
  return Number.isFinite(value) ? value : 0;
};
const textField = (record: WireRecord, name: string): string => wireText(record, name) ?? '';

export function mapCoupon(wire: unknown): Coupon {
  const record = wireRecord(wire);
  return {
    code: textField(record, 'code'),
    description: textField(record, 'description'),
    discountKind: textField(record, 'discount_kind'),
    discountValue: numberField(record, 'discount_value'),
    startDate: textField(record, 'start_date'),
    endDate: textField(record, 'end_date'),
    minSubtotal: numberField(record, 'min_subtotal'),
    maxUses: numberField(record, 'max_uses'),
    usesCount: numberField(record, 'uses_count'),
    active: wireFlag(record, 'active'),
  };
}

export function mapVerdict(wire: unknown): CouponVerdict {
  const record = wireRecord(wire);
  const error = wireText(record, 'error');
  return {
    valid: wireFlag(record, 'valid'),
    code: textField(record, 'code'),
    description: textField(record, 'description'),
    discountKind: textField(record, 'discount_kind'),
    discountValue: numberField(record, 'discount_value'),
    discount: numberField(record, 'discount'),
    minSubtotal: numberField(record, 'min_subtotal'),
    startDate: textField(record, 'start_date'),
    endDate: textField(record, 'end_date'),
    ...(error ? { error } : {}),
  };
}

/** The offers to show; any failure, or an answer without a list, gives none. */
export function listActiveCoupons(): Promise<Coupon[]> {
  return emptyOnFailure(async () => {
    const coupons = wireRecord(await clearGet(billingPath`billing/coupons/active`)).coupons;
    return Array.isArray(coupons) ? coupons.map(mapCoupon) : [];
  }, []);
}

/**
 * Asks whether a coupon applies to `subtotal`. A refusal is a verdict with the service's word; any
 * other failure reads as a "network" refusal.
 */
export async function validateCoupon(code: string, subtotal: number): Promise<CouponVerdict> {
  try {
    return mapVerdict(await sealedPost(billingPath`billing/coupons/validate`, { code, subtotal }));
  } catch (error) {
    if (error instanceof ServiceRefusal) return { ...mapVerdict(error.answer), valid: false };
    return { ...mapVerdict({ code }), valid: false, error: 'network' };
  }
}
