export type { Grant, GrantStatus } from './grant';
export { isActiveGrant } from './grant';
export { mapGrant, type GrantDefaults } from './mapGrant';
export { GRANTS_CHANGE_EVENT, readGrantsCache, subscribeGrantsCache, writeGrantsCache } from './grantsCache';
export { newSubscriptionCode, SUBSCRIPTION_CODE_ALPHABET } from './subscriptionCode';
export { AUTO_RENEWAL_UNAVAILABLE } from './api/messages';
export { fetchGrants } from './api/fetchGrants';
export { setAutoRenewal } from './api/setAutoRenewal';
export {
  grantsQueryKeys,
  grantsQueryOptions,
  useGrants,
  useSetAutoRenewal,
  type AutoRenewalChange,
} from './api/grantsQueries';
