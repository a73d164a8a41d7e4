import { Link } from 'react-router';

export default function HomePage() {
  return (
    <section className="hero">
      <div className="container hero-inner">
        <span className="kicker">Sovereign digital trust</span>
        <h1>
          One identity. <span className="gradient-text">Total sovereignty.</span>
        </h1>
        <p className="lede">
          Meridel brings your organisation&apos;s work, data, identity and decisions onto one platform that
          you control.
        </p>
        <div className="actions">
          <Link to="/signup" className="btn btn-brand btn-lg">
            Get started
          </Link>
          <Link to="/products" className="btn btn-outline btn-lg">
            Browse the catalogue
          </Link>
        </div>
      </div>
    </section>
  );
}
