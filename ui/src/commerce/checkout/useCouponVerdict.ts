import { useEffect, useEffectEvent, useRef, useState } from 'react';
import type { BillingCycle } from '../plans';
import { useValidateCoupon } from './api/checkoutQueries';
import type { CouponVerdict } from './api/coupons';

const unchecked = (code: string): CouponVerdict => ({
  valid: false,
  code,
  description: '',
  discountKind: '',
  discountValue: 0,
  discount: 0,
  minSubtotal: 0,
  startDate: '',
  endDate: '',
});

/** A verdict with the code, cycle and amount due it was asked for. */
interface KeptVerdict {
  code: string;
  cycle: BillingCycle;
  amountDue: number;
  verdict: CouponVerdict;
}

export interface CouponVerdictState {
  /** The verdict for the cycle and amount due on screen; undefined while there is none. */
  verdict: CouponVerdict | undefined;
  /** The code of the coupon that applies to the amount on screen, when one does. */
  appliedCode: string | undefined;
  /** A validation is running, including the one a change of cycle asks for. */
  checking: boolean;
  /** The kept verdict was for another cycle or amount and the service is asked again. */
  rechecking: boolean;
  apply: (code: string) => void;
  clear: () => void;
}

/**
 * The billing service's coupon verdict for the cycle and amount due on screen. A verdict belongs
 * to the amount it was computed for: the service charges the coupon on the chosen cycle's amount,
 * so after a change of cycle the code is sent again and the old verdict is never shown meanwhile.
 */
export function useCouponVerdict(cycle: BillingCycle, amountDue: number): CouponVerdictState {
  const validation = useValidateCoupon();
  const [kept, setKept] = useState<KeptVerdict>();
  const current = kept !== undefined && kept.cycle === cycle && kept.amountDue === amountDue;

  // A verdict asked for before the coupon was removed or replaced is not kept.
  const generation = useRef(0);
  const { isPending, mutate } = validation;
  const ask = (code: string, forCycle: BillingCycle, forAmount: number) => {
    const asked = generation.current;
    const keep = (verdict: CouponVerdict) => {
      if (generation.current === asked) setKept({ code, cycle: forCycle, amountDue: forAmount, verdict });
    };
    mutate(
      { code, subtotal: forAmount },
      { onSuccess: keep, onError: () => keep({ ...unchecked(code), error: 'network' }) },
    );
  };
  const askAgain = useEffectEvent(ask);

  const stale = kept !== undefined && !current;
  // Nothing is due once the order is placed and the cart emptied: no coupon to ask about.
  const staleCode = stale && amountDue > 0 ? kept.code : undefined;
  useEffect(() => {
    if (staleCode !== undefined && !isPending) askAgain(staleCode, cycle, amountDue);
  }, [staleCode, isPending, cycle, amountDue]);

  const verdict = current ? kept.verdict : undefined;
  return {
    verdict,
    appliedCode: verdict?.valid ? verdict.code || kept?.code : undefined,
    checking: isPending,
    rechecking: stale,
    apply: (code) => {
      generation.current += 1;
      ask(code, cycle, amountDue);
    },
    clear: () => {
      generation.current += 1;
      setKept(undefined);
    },
  };
}
