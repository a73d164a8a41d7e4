import { Link } from 'react-router';
import { deployment } from '../../app/deployment';

export function ClosingBand() {
  return (
    <section className="closing-band">
      <div className="container closing-band-inner">
        <h2>Your sovereign Meridel tenant — live in fifteen minutes.</h2>
        <p>Sign up, pick your products and invite your team before your coffee gets cold.</p>
        <div className="actions">
          <Link to="/signup" className="btn btn-gold btn-lg">
            Onboard your organisation
          </Link>
          <a href={`mailto:${deployment.salesContactEmail}`} className="btn btn-lg btn-on-gradient">
            Talk to sales
          </a>
        </div>
      </div>
    </section>
  );
}
