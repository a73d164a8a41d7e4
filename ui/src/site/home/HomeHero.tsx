import { Link } from 'react-router';

const trustItems = [
  'End-to-end encrypted communication',
  'Post-Quantum hybrid cryptography',
  'ISO/IEC 27001 · SOC 2 · GDPR',
  'Sovereign deployment available',
];

export function HomeHero() {
  return (
    <section className="hero">
      <div className="container hero-inner">
        <span className="kicker">
          Ostrel · <span className="gradient-text">Meridel</span> Platform
        </span>
        <h1>
          One Identity.
          <br />
          One Hundred and Sixty-Nine Products.
          <br />
          <span className="gradient-text">Total Sovereignty.</span>
        </h1>
        <p className="lede">
          <strong className="gradient-text">Meridel</strong> is the sovereign trust platform that puts your
          organisation&apos;s identity, work and data on infrastructure you control, behind one sign-on and
          eight layers of defence.
        </p>
        <div className="actions">
          <Link to="/signup" className="btn btn-brand btn-lg">
            Onboard your organisation
          </Link>
          <Link to="/products" className="btn btn-outline btn-lg">
            Browse the catalogue
          </Link>
        </div>
        <ul className="trust-row">
          {trustItems.map((item) => (
            <li key={item}>{item}</li>
          ))}
        </ul>
      </div>
    </section>
  );
}
