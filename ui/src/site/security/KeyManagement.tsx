import { KeyHierarchyDiagram } from '../shared/KeyHierarchyDiagram';
import { SectionHeading } from '../shared/SectionHeading';

const points = [
  {
    title: 'Tenant separation',
    body: 'Every tenant has its own key encryption key; no key ever unwraps another tenant’s data.',
  },
  {
    title: 'Quorum unwrap for sensitive scopes',
    body: 'Keys guarding payroll, health or legal records need approvals from several custodians to unwrap.',
  },
  {
    title: 'All operations audited',
    body: 'Each wrap, unwrap and rotation is written to the tamper-proof audit log with who, what and why.',
  },
  {
    title: 'Post-Quantum hybrid',
    body: 'Key exchange combines X25519 with ML-KEM, so today’s traffic survives tomorrow’s quantum computers.',
  },
  {
    title: 'Hardware Security Module attestation',
    body: 'Root keys live in FIPS 140-3 hardware whose attestation you can verify yourself.',
  },
  {
    title: 'Bring-your-own-key',
    body: 'Hold the root in your own HSM and revoke it at any time; without it, your data is unreadable.',
  },
];

export function KeyManagement() {
  return (
    <section className="section section-soft">
      <div className="container">
        <SectionHeading
          kicker="Data protection"
          title="Where keys live. Who can use them. How they rotate."
          centred={false}
        />
        <div className="key-columns">
          <KeyHierarchyDiagram />
          <ul className="key-points">
            {points.map((point) => (
              <li key={point.title} className="key-point">
                <span className="key-point-bar" aria-hidden="true" />
                <span>
                  <strong>{point.title}</strong>
                  <span className="key-point-body">{point.body}</span>
                </span>
              </li>
            ))}
          </ul>
        </div>
      </div>
    </section>
  );
}
