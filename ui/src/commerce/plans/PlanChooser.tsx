import { useId } from 'react';
import { PlanSummary } from './PlanSummary';
import { plans } from './plans';
import './plans.css';

interface PlanChooserProps {
  planId: string;
  /** Id of the heading that names the choice. */
  labelledBy: string;
  onSelect(planId: string): void;
}

/** One card per plan; a click anywhere on a card selects it, arrow keys move between them. */
export function PlanChooser({ planId, labelledBy, onSelect }: PlanChooserProps) {
  const groupName = useId();
  return (
    <div className="plan-grid plan-grid-choice" role="radiogroup" aria-labelledby={labelledBy}>
      {plans.map((plan) => {
        const selected = plan.planId === planId;
        const classes = ['plan', selected && 'selected', plan.featured && 'featured']
          .filter(Boolean)
          .join(' ');
        return (
          <div key={plan.planId} className={classes} onClick={() => onSelect(plan.planId)}>
            <input
              className="sr-only"
              type="radio"
              name={groupName}
              value={plan.planId}
              checked={selected}
              aria-label={plan.name}
              onChange={() => onSelect(plan.planId)}
            />
            <PlanSummary plan={plan} />
          </div>
        );
      })}
    </div>
  );
}
