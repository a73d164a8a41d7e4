/** Shown when the billing service fails on an auto-renewal change; nothing was changed. */
export const AUTO_RENEWAL_UNAVAILABLE =
  'The billing service is unavailable. Auto-renewal was not changed — please try again.';
