import type { Audience } from './types';

const enterpriseSuites = new Set(['risk', 'data', 'platform-core', 'verticals', 'vertex']);

/** The plan pre-selected for a product sold on its own, by the id of its suite. */
export function defaultTierFor(suiteId: string): string {
  if (suiteId === 'hearthly') return 'free';
  if (enterpriseSuites.has(suiteId)) return 'enterprise';
  return 'team';
}

/** Who a product sold on its own is for; bundles carry their audience in their definition. */
export function audienceFor(suiteId: string): Audience {
  if (suiteId === 'hearthly') return 'b2c';
  if (suiteId === 'workspace' || suiteId === 'commerce') return 'both';
  return 'b2b';
}
