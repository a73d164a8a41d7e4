export type { Grant, GrantStatus } from './grant';
export { isActiveGrant } from './grant';
export { mapGrant, type GrantDefaults } from './mapGrant';
export { readGrantsCache } from './grantsCache';
export { newSubscriptionCode, SUBSCRIPTION_CODE_ALPHABET } from './subscriptionCode';
export { AUTO_RENEWAL_UNAVAILABLE } from './api/messages';
export { fetchGrants } from './api/fetchGrants';
export { setAutoRenewal } from './api/setAutoRenewal';
export { grantsQueryKeys, useSetAutoRenewal, type AutoRenewalChange } from './api/grantsQueries';
