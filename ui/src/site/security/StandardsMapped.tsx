import { Link } from 'react-router';
import { SectionHeading } from '../shared/SectionHeading';

const standards = [
  { short: 'ISO/IEC 27001', full: 'International Organisation for Standardisation 27001' },
  { short: 'SOC 2 Type II', full: 'Service Organisation Control 2' },
  { short: 'NIST 800-53', full: 'National Institute of Standards and Technology Special Publication 800-53' },
  { short: 'GDPR', full: 'General Data Protection Regulation (European Union)' },
  { short: 'PCI DSS', full: 'Payment Card Industry Data Security Standard' },
  { short: 'HIPAA', full: 'Health Insurance Portability and Accountability Act' },
];

export function StandardsMapped() {
  return (
    <section className="section">
      <div className="container">
        <SectionHeading kicker="Standards mapped" title="Auditor-ready, day one." />
        <ul className="site-grid-3 standards-grid">
          {standards.map((standard) => (
            <li key={standard.short} className="card standard-card">
              <strong className="standard-short">{standard.short}</strong>
              <span className="standard-full">{standard.full}</span>
            </li>
          ))}
        </ul>
        <div className="site-more">
          <Link to="/signup" className="btn btn-brand btn-lg">
            Onboard your organisation →
          </Link>
        </div>
      </div>
    </section>
  );
}
