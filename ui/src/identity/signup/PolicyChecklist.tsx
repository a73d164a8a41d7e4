import { passwordPolicy, type PasswordRuleId } from './passwordPolicy';

interface PolicyChecklistProps {
  password: string;
  failed: readonly PasswordRuleId[];
}

/** The seven rules, each ticked once the typed password passes it. */
export function PolicyChecklist({ password, failed }: PolicyChecklistProps) {
  return (
    <div className="policy-box">
      <h3 className="policy-heading">Password policy</h3>
      <ul className="policy-rules">
        {passwordPolicy.map((rule) => {
          const state = password === '' ? 'is-empty' : failed.includes(rule.id) ? 'is-failing' : 'is-passing';
          return (
            <li key={rule.id} className={`policy-rule ${state}`}>
              <span className="policy-check" aria-hidden="true">
                {state === 'is-passing' ? '✓' : ''}
              </span>
              {rule.label}
              {password !== '' && (
                <span className="sr-only">{state === 'is-passing' ? ' (met)' : ' (not met)'}</span>
              )}
            </li>
          );
        })}
      </ul>
      <p className="policy-note">
        Server additionally checks that this password was not used as any of your last five passwords.
      </p>
    </div>
  );
}
