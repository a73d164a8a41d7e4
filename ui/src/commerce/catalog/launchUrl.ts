import { deployment } from '../../app/deployment';
import { launchAddresses } from './launchAddresses';

/** Where a product opens after purchase, by icon key. */
export function launchUrlFor(iconKey: string): string {
  if (Object.hasOwn(launchAddresses, iconKey)) return launchAddresses[iconKey];
  const label = iconKey.replace(/^zorv/i, '').toLowerCase() || iconKey.toLowerCase();
  return `https://${label}.${deployment.platformDomain}`;
}
