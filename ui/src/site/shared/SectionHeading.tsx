import type { ReactNode } from 'react';

/** Kicker, heading and an optional one-line sub-heading that open a marketing section. */
export function SectionHeading({
  kicker,
  title,
  children,
  centred = true,
}: {
  kicker: string;
  title: string;
  children?: ReactNode;
  centred?: boolean;
}) {
  return (
    <header className={centred ? 'site-heading site-heading-centred' : 'site-heading'}>
      <span className="kicker">{kicker}</span>
      <h2>{title}</h2>
      {children && <p className="site-subheading">{children}</p>}
    </header>
  );
}
