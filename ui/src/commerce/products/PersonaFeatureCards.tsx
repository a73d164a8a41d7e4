import { useState, type CSSProperties } from 'react';
import { Icon, type ProductRecord } from '../catalog';
import { hasCuratedFeatures, personaFeatures } from './personaFeatures';
import { personas, type PersonaKey } from './personas';

/** Every member's features as one persona sees them, with a bar to switch persona. */
export function PersonaFeatureCards({
  members,
  colour,
}: {
  members: readonly ProductRecord[];
  colour: string;
}) {
  const [persona, setPersona] = useState<PersonaKey>('user');
  const badge = persona[0].toUpperCase();
  const tone = personas.find((entry) => entry.key === persona)?.tone ?? colour;

  return (
    <section className="product-personas" aria-labelledby="personas-title">
      <div className="product-persona-bar">
        <div className="product-persona-bar-text">
          <h2 id="personas-title">Features by persona</h2>
          <p className="product-muted">What does it do for me?</p>
        </div>
        <div className="product-persona-buttons" role="group" aria-labelledby="personas-title">
          {personas.map((entry) => (
            <button
              key={entry.key}
              type="button"
              className={`product-persona${entry.key === persona ? ' active' : ''}`}
              style={{ '--persona-tone': entry.tone } as CSSProperties}
              aria-pressed={entry.key === persona}
              onClick={() => setPersona(entry.key)}
            >
              <span className="product-persona-label">{entry.label}</span>
              <span className="product-persona-sub">{entry.subLabel}</span>
            </button>
          ))}
        </div>
      </div>
      <div className="product-member-grid">
        {members.map((member) => (
          <article key={member.productId} className="card product-member">
            <header className="product-member-head">
              <Icon name={member.icon} size={40} />
              <div>
                <h3 className="product-member-name">
                  {member.displayName}
                  {hasCuratedFeatures(member.productId) ? (
                    <span className="badge product-curated">Curated</span>
                  ) : null}
                </h3>
                <p className="product-muted">{member.tagline}</p>
              </div>
            </header>
            <ul className="product-member-features">
              {personaFeatures(member, persona).map((feature) => (
                <li key={feature.title}>
                  <span className="product-persona-badge" style={{ background: tone }} aria-hidden="true">
                    {badge}
                  </span>
                  <span>
                    <strong>{feature.title}:</strong> {feature.description}
                  </span>
                </li>
              ))}
            </ul>
          </article>
        ))}
      </div>
    </section>
  );
}
