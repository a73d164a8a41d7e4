interface KpiTileProps {
  label: string;
  value: string | number;
  hint: string;
}

export function KpiTile({ label, value, hint }: KpiTileProps) {
  return (
    <div className="stat">
      <span className="label">{label}</span>
      <div className="value">{value}</div>
      <div className="delta">{hint}</div>
    </div>
  );
}
