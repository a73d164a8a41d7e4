import type { ReactNode } from 'react';

/** The navy band with two soft glows that carries the security story on both marketing pages. */
export function DarkBand({ label, children }: { label: string; children: ReactNode }) {
  return (
    <section className="section band-dark" aria-label={label}>
      <div className="container band-dark-inner">{children}</div>
    </section>
  );
}
