import type { ReactNode } from 'react';
import type { BadgeStyle } from '../../insights';

/** A small pill in a status or segment style. */
export function StylePill({ style, children }: { style: BadgeStyle; children?: ReactNode }) {
  return (
    <span className="console-pill" style={{ background: style.background, color: style.color }}>
      {children ?? style.label}
    </span>
  );
}
