import { Link } from 'react-router';
import { DarkBand } from '../shared/DarkBand';
import { securityLayers } from '../shared/securityLayers';
import { ShieldDiagram } from '../shared/ShieldDiagram';

export function HomeSecurityBand() {
  return (
    <DarkBand label="Security in our DNA">
      <span className="kicker kicker-gold">Security in our DNA</span>
      <h2 className="band-dark-title">
        Most platforms bolt security on. We started with the threat model and built the platform around it.
      </h2>
      <p className="band-dark-lede">
        Every request crosses eight independent shields before it touches your data. Each one is owned by a
        platform service, observable, and audited — so a single mistake never becomes a breach.
      </p>
      <div className="band-dark-columns">
        <ShieldDiagram size="small" />
        <ul className="layer-list">
          {securityLayers.map((layer) => (
            <li key={layer.name} className="layer-item">
              <span
                className="layer-dot"
                style={{ background: layer.colour, boxShadow: `0 0 0 5px ${layer.colour}33` }}
                aria-hidden="true"
              />
              <span>
                <strong className="layer-name">{layer.name}</strong>
                <span className="layer-description">{layer.homeDescription}</span>
              </span>
            </li>
          ))}
        </ul>
      </div>
      <div className="actions">
        <Link to="/security" className="btn btn-gold btn-lg">
          See the architecture →
        </Link>
        <Link to="/products?suite=Platform%20Core" className="btn btn-outline btn-lg btn-on-dark">
          Inspect the platform core
        </Link>
      </div>
    </DarkBand>
  );
}
