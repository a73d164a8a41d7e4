import type { AnchorHTMLAttributes } from 'react';

/** A link that opens in a new window without opener or referrer. */
export function ExternalLink(props: AnchorHTMLAttributes<HTMLAnchorElement>) {
  return <a target="_blank" rel="noopener noreferrer" {...props} />;
}
