import type { CohortMonth } from '../insights';

/** Sign-ups per month, bars scaled to the busiest month. */
export function CohortChart({ months }: { months: CohortMonth[] }) {
  const busiest = Math.max(1, ...months.map((month) => month.signups));
  return (
    <div className="cohort-chart">
      {months.map((month) => (
        <div key={month.month} className="cohort-column">
          <span className="cohort-count">{month.signups > 0 ? month.signups : ''}</span>
          <span
            className={`cohort-bar${month.signups > 0 ? ' filled' : ''}`}
            style={{ height: `${Math.max(2, (month.signups / busiest) * 130)}px` }}
          />
          <span className="cohort-label">{month.month.slice(2)}</span>
        </div>
      ))}
    </div>
  );
}
