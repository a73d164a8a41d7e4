export interface BarRow {
  label: string;
  right: string;
  sub: string;
  value: number;
  colour: string;
}

/** Rows whose bars are scaled to the largest value of the list. */
export function BarList({ rows }: { rows: BarRow[] }) {
  const largest = Math.max(1, ...rows.map((row) => row.value));
  return (
    <ul className="bar-list">
      {rows.map((row, index) => (
        <li key={`${row.label}-${index}`}>
          <div className="bar-list-head">
            <span className="bar-list-label">{row.label}</span>
            <span>{row.right}</span>
          </div>
          <div className="bar-track">
            <div
              className="bar-fill"
              style={{ width: `${(row.value / largest) * 100}%`, background: row.colour }}
            />
          </div>
          <div className="console-soft console-small">{row.sub}</div>
        </li>
      ))}
    </ul>
  );
}
