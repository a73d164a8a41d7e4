import { sealedGet, sealedPost } from '../../services/api/sealedClient';
import { billingPath } from '../../services/api/servicePaths';
import { wireField, wireFlag, wireRecord, wireText, type WireRecord } from '../../services/api/wireRecord';

/** A saved card: only its brand, last four digits, expiry and holder ever reach the service. */
export interface PaymentMethod {
  id: string;
  partyId: string;
  tenantId: string;
  kind: string;
  brand?: string;
  last4?: string;
  expiryMonth?: number;
  expiryYear?: number;
  cardholderName?: string;
  default: boolean;
  createdAt?: string;
}

export interface NewPaymentMethod {
  partyId: string;
  tenantId: string;
  brand: string;
  last4: string;
  expiryMonth: number;
  expiryYear: number;
  cardholderName: string;
  makeDefault: boolean;
}

function wireNumber(record: WireRecord, snakeName: string): number | undefined {
  const raw = wireField(record, snakeName);
  if (raw === undefined || raw === null || raw === '') return undefined;
  const value = Number(raw);
  return Number.isFinite(value) ? value : undefined;
}

export function mapPaymentMethod(wire: unknown): PaymentMethod {
  const record = wireRecord(wire);
  const brand = wireText(record, 'brand');
  const last4 = wireText(record, 'last4');
  const expiryMonth = wireNumber(record, 'expiry_month');
  const expiryYear = wireNumber(record, 'expiry_year');
  const cardholderName = wireText(record, 'cardholder_name');
  const createdAt = wireText(record, 'created_at');
  return {
    id: wireText(record, 'id') ?? wireText(record, 'ID') ?? crypto.randomUUID(),
    partyId: wireText(record, 'party_id') ?? '',
    tenantId: wireText(record, 'tenant_id') ?? '',
    kind: wireText(record, 'kind') ?? 'card',
    ...(brand !== undefined && { brand }),
    ...(last4 !== undefined && { last4 }),
    ...(expiryMonth !== undefined && { expiryMonth }),
    ...(expiryYear !== undefined && { expiryYear }),
    ...(cardholderName !== undefined && { cardholderName }),
    default: wireFlag(record, 'default'),
    ...(createdAt !== undefined && { createdAt }),
  };
}

/** The party's saved cards in service order; an empty list on any failure. */
export async function listPaymentMethods(partyId: string): Promise<PaymentMethod[]> {
  try {
    const answer = wireRecord(await sealedGet(billingPath`billing/payment-methods?party_id=${partyId}`));
    const methods = wireField(answer, 'payment_methods');
    return Array.isArray(methods) ? methods.map(mapPaymentMethod) : [];
  } catch {
    return [];
  }
}

/** Saves a card; null when the service refuses it or cannot be reached. */
export async function addPaymentMethod(card: NewPaymentMethod): Promise<PaymentMethod | null> {
  try {
    const answer = wireRecord(
      await sealedPost(billingPath`billing/payment-methods`, {
        party_id: card.partyId,
        tenant_id: card.tenantId,
        kind: 'card',
        brand: card.brand,
        last4: card.last4,
        expiry_month: card.expiryMonth,
        expiry_year: card.expiryYear,
        cardholder_name: card.cardholderName,
        make_default: card.makeDefault,
      }),
    );
    const saved = wireField(answer, 'payment_method');
    if (typeof saved !== 'object' || saved === null) return null;
    return mapPaymentMethod(saved);
  } catch {
    return null;
  }
}

async function confirmed(request: Promise<unknown>): Promise<boolean> {
  try {
    return wireRecord(await request).ok === true;
  } catch {
    return false;
  }
}

export function setDefaultPaymentMethod(methodId: string): Promise<boolean> {
  return confirmed(sealedPost(billingPath`billing/payment-methods/${methodId}/set-default`, {}));
}

export function removePaymentMethod(methodId: string): Promise<boolean> {
  return confirmed(sealedPost(billingPath`billing/payment-methods/${methodId}`, {}, { method: 'DELETE' }));
}
