import { DarkBand } from '../shared/DarkBand';
import { readableTextOn } from '../shared/readableText';
import { securityLayers } from '../shared/securityLayers';
import { ShieldDiagram } from '../shared/ShieldDiagram';

export function ShieldsBand() {
  return (
    <DarkBand label="The eight shields">
      <span className="kicker kicker-gold">The eight shields</span>
      <h2 className="band-dark-title">An attacker must defeat every shield, in order.</h2>
      <p className="band-dark-lede">
        Each layer is enforced by its own platform service and fails closed. Breaking one gains nothing: the
        next one still stands between the request and the asset.
      </p>
      <div className="band-dark-columns shields-columns">
        <ShieldDiagram size="large" />
        <ol className="layer-list">
          {securityLayers.map((layer, index) => (
            <li key={layer.name} className="layer-item">
              <span
                className="layer-badge"
                style={{ background: layer.colour, color: readableTextOn(layer.colour) }}
                aria-hidden="true"
              >
                L{index + 1}
              </span>
              <span>
                <strong className="layer-name">{layer.securityName}</strong>
                <span className="layer-description">{layer.securityDescription}</span>
              </span>
            </li>
          ))}
        </ol>
      </div>
    </DarkBand>
  );
}
