import { useMutation, useQuery } from '@tanstack/react-query';
import { useRef, useState } from 'react';
import type { CheckoutResult } from '../../order';
import { listActiveCoupons, validateCoupon } from './coupons';
import { placeOrder, type OrderRequest } from './placeOrder';

export const checkoutQueryKeys = {
  activeCoupons: ['billing', 'coupons', 'active'] as const,
};

/** The offers list; it never fails, an unreachable service simply lists nothing. */
export function useActiveCoupons() {
  return useQuery({ queryKey: checkoutQueryKeys.activeCoupons, queryFn: listActiveCoupons });
}

export interface CouponCheck {
  code: string;
  subtotal: number;
}

export function useValidateCoupon() {
  return useMutation({ mutationFn: ({ code, subtotal }: CouponCheck) => validateCoupon(code, subtotal) });
}

/**
 * The order mutation, sent at most once at a time: a second press while one is in flight (even
 * one in the same moment, before the page has re-rendered) is dropped, and `busy` turns on at
 * once rather than when the query cache next notifies.
 */
export function usePlaceOrder(onPlaced: (result: CheckoutResult) => void) {
  const inFlight = useRef(false);
  // Kept until an order is placed, so a press that repeats a lost or failed attempt cannot buy twice.
  const intent = useRef(crypto.randomUUID());
  const [claimed, setClaimed] = useState(false);
  const mutation = useMutation({
    mutationFn: ({ session, billingCycle, lines, options }: OrderRequest) =>
      placeOrder(session, billingCycle, lines, { ...options, idempotencyKey: intent.current }),
    onSuccess: (result: CheckoutResult) => {
      intent.current = crypto.randomUUID();
      onPlaced(result);
    },
    onSettled: () => {
      inFlight.current = false;
      setClaimed(false);
    },
  });
  const submit = (request: OrderRequest) => {
    if (inFlight.current) return;
    inFlight.current = true;
    setClaimed(true);
    mutation.reset();
    mutation.mutate(request);
  };
  return { submit, busy: claimed || mutation.isPending, error: mutation.error, reset: mutation.reset };
}
