import type { CSSProperties } from 'react';
import { Icon } from '../../commerce/catalog';
import { SectionHeading } from '../shared/SectionHeading';

const audiences = [
  {
    title: 'Enterprise',
    tone: 'var(--primary-blue)',
    icon: 'catCommerce',
    lede: 'Run every department on one identity, one bill and one audit trail.',
    bullets: [
      'CRM, HR, finance and supply chain as flat per-seat bundles',
      'Single sign-on and MFA for every employee',
      'Row-Level Security between subsidiaries',
      'Dedicated or sovereign deployment',
      'Named success manager from day one',
    ],
  },
  {
    title: 'Government & public sector',
    tone: 'var(--secondary-teal)',
    icon: 'catVerticals',
    lede: 'Digital services that keep citizen data inside your borders.',
    bullets: [
      'In-country hosting with no foreign data exits',
      'Keys held in your own hardware security modules',
      'Controls mapped to national frameworks',
      'Procurement-ready contracts and invoicing',
      'Accessible, multilingual citizen portals',
    ],
  },
  {
    title: 'Citizens & consumers',
    tone: 'var(--accent-orange)',
    icon: 'catHearthly',
    lede: 'Everyday apps for families that never sell or mine what you share.',
    bullets: [
      'No advertising, no profiling, ever',
      'End-to-end encrypted messages and files',
      'One account for the whole household',
      'Free to start, a few dollars for everything',
      'Export or delete your data at any time',
    ],
  },
];

export function Audiences() {
  return (
    <section className="section section-soft">
      <div className="container">
        <SectionHeading
          kicker="Built for every kind of organisation"
          title="Meridel is for everyone who refuses to trade sovereignty for convenience."
        />
        <div className="site-grid-3">
          {audiences.map((audience) => (
            <article
              key={audience.title}
              className="card audience-card"
              style={{ '--tone': audience.tone } as CSSProperties}
            >
              <Icon name={audience.icon} size={48} />
              <h3>{audience.title}</h3>
              <p className="audience-lede">{audience.lede}</p>
              <ul className="audience-bullets">
                {audience.bullets.map((bullet) => (
                  <li key={bullet}>
                    <span className="audience-tick" aria-hidden="true">
                      ✓
                    </span>
                    {bullet}
                  </li>
                ))}
              </ul>
            </article>
          ))}
        </div>
      </div>
    </section>
  );
}
