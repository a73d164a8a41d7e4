import { Icon } from '../../commerce/catalog';

interface StatTileProps {
  icon: string;
  label: string;
  value: string;
  delta: string;
}

/** One figure of a dashboard page with its label and a short line under it. */
export function StatTile({ icon, label, value, delta }: StatTileProps) {
  return (
    <div className="stat">
      <div className="stat-head">
        <span className="label">{label}</span>
        <span className="stat-icon" aria-hidden="true">
          <Icon name={icon} size={22} />
        </span>
      </div>
      <div className="value">{value}</div>
      <div className="delta">{delta}</div>
    </div>
  );
}
