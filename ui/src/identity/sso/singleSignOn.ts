import type { User } from 'oidc-client-ts';
import { getOidcClient } from './oidcClient';

/** Leaves the page for the provider's sign-in; `returnPath` comes back as the user's state data. */
export async function startSingleSignOn(returnPath: string): Promise<void> {
  await getOidcClient().signinRedirect({ state: returnPath });
}

let completion: { url: string; result: Promise<User | null> } | undefined;

/**
 * Processes the provider's answer in the current address. The same answer is processed once per
 * page, however often the callback page mounts: its one-time state is gone after the first pass.
 * Resolves to null when the answer belonged to a silent renewal in a hidden frame, which the
 * client has handed to the page that opened the frame.
 */
export function completeSingleSignOn(): Promise<User | null> {
  const url = window.location.href;
  if (completion?.url !== url) {
    completion = {
      url,
      result: getOidcClient()
        .signinCallback(url)
        .then((user) => user ?? null),
    };
  }
  return completion.result;
}
