import type { ReactNode } from 'react';

interface AuthFrameProps {
  kicker: string;
  heading: ReactNode;
  lede: ReactNode;
  points: readonly string[];
  children: ReactNode;
}

/** The two-column frame of the sign-in and sign-up pages: a descriptive aside and the page's card. */
export function AuthFrame({ kicker, heading, lede, points, children }: AuthFrameProps) {
  return (
    <div className="auth-shell">
      <aside className="auth-aside">
        <span className="auth-kicker">{kicker}</span>
        <h1>{heading}</h1>
        <p>{lede}</p>
        <ul className="auth-points">
          {points.map((point) => (
            <li key={point}>{point}</li>
          ))}
        </ul>
      </aside>
      <div className="auth-main">
        <div className="auth-card">{children}</div>
      </div>
    </div>
  );
}
