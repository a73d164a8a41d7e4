import { useState } from 'react';
import type { PaymentMethod } from '../api/paymentMethods';
import {
  usePaymentMethods,
  useRemovePaymentMethod,
  useSetDefaultPaymentMethod,
} from '../api/paymentMethodQueries';
import { messages } from '../messages';
import { AddCardDialog } from './AddCardDialog';

const twoDigits = (value: number) => String(value).padStart(2, '0').slice(-2);

/** "Ada Lovelace · expires 03/27"; the expiry only when both of its parts are known. */
export function cardHolderLine(method: PaymentMethod): string {
  const holder = method.cardholderName || '—';
  if (!method.expiryMonth || !method.expiryYear) return holder;
  return `${holder} · expires ${twoDigits(method.expiryMonth)}/${twoDigits(method.expiryYear)}`;
}

interface PaymentMethodsCardProps {
  partyId: string;
  tenantId: string;
}

export function PaymentMethodsCard({ partyId, tenantId }: PaymentMethodsCardProps) {
  const list = usePaymentMethods(partyId);
  const methods = list.data ?? [];
  const makeDefault = useSetDefaultPaymentMethod(partyId);
  const remove = useRemovePaymentMethod(partyId);
  const [adding, setAdding] = useState(false);
  const busyId = makeDefault.isPending
    ? makeDefault.variables
    : remove.isPending
      ? remove.variables
      : undefined;

  const confirmRemove = (method: PaymentMethod) => {
    if (window.confirm(messages.removeCardConfirm)) remove.mutate(method.id);
  };

  return (
    <section className="card" aria-labelledby="payment-methods-title">
      <div className="dash-card-head">
        <h2 id="payment-methods-title">Payment methods</h2>
        <button type="button" className="btn btn-outline btn-sm" onClick={() => setAdding(true)}>
          + Add new payment method
        </button>
      </div>
      {methods.length === 0 ? (
        <p className="dash-muted">No payment methods yet. Add one to receive automatic renewals.</p>
      ) : (
        <ul className="pm-list">
          {methods.map((method) => {
            const last4 = method.last4 ?? '';
            return (
              <li key={method.id} className={`pm-row${method.default ? ' is-default' : ''}`}>
                <span className="pm-chip" aria-hidden="true">
                  {(method.brand || 'card').toUpperCase()}
                </span>
                <div className="pm-text">
                  <div className="pm-number">
                    <span>•••• •••• •••• {last4}</span>
                    {method.default && <span className="badge badge-green">Default</span>}
                  </div>
                  <div className="dash-muted">{cardHolderLine(method)}</div>
                </div>
                <div className="pm-actions">
                  {!method.default && (
                    <button
                      type="button"
                      className="btn btn-outline btn-sm"
                      aria-label={`Make default: card ending ${last4}`}
                      disabled={busyId === method.id}
                      onClick={() => makeDefault.mutate(method.id)}
                    >
                      Make default
                    </button>
                  )}
                  <button
                    type="button"
                    className="btn btn-ghost btn-sm pm-remove"
                    aria-label={`Remove: card ending ${last4}`}
                    disabled={busyId === method.id}
                    onClick={() => confirmRemove(method)}
                  >
                    Remove
                  </button>
                </div>
              </li>
            );
          })}
        </ul>
      )}
      {adding && (
        <AddCardDialog
          partyId={partyId}
          tenantId={tenantId}
          existingCount={methods.length}
          onClose={() => setAdding(false)}
          onSaved={() => {
            setAdding(false);
            void list.refetch();
          }}
        />
      )}
    </section>
  );
}
