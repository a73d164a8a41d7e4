import { useState } from 'react';
import { readSession } from '../../services/stores/session';
import { useMfaState } from './api/mfaQueries';
import { TwoFactorDialog } from './TwoFactorDialog';
import './twofactor.css';

const laterRows = [
  { title: 'Hardware key (Web Authentication / FIDO2)', value: 'Coming soon' },
  { title: 'Session timeout', value: '8 hours' },
  { title: 'Allowed sign-in countries', value: 'All' },
  { title: 'Audit log access', value: 'Streaming to ZorvObserve' },
];

function mfaValue(state: { enrolled: boolean; error?: string } | undefined): string {
  if (state?.error) return state.error;
  return state?.enrolled
    ? 'ON — required on every sign-in'
    : 'Not yet set up — strongly recommended for admins';
}

/** The dashboard's security card; only the second factor behind it is live. */
export function SecuritySection() {
  const partyId = readSession()?.partyId ?? '';
  const mfa = useMfaState(partyId);
  const [open, setOpen] = useState(false);

  return (
    <section className="card" aria-labelledby="security-title">
      <h2 id="security-title">Security</h2>
      <p className="tf-intro">
        Multi-Factor Authentication, hardware keys, session policy and audit log access.
      </p>
      <ul className="tf-rows">
        <li className="tf-row">
          <div>
            <div className="tf-row-title">Multi-Factor Authentication</div>
            <div className="tf-row-value">{mfaValue(mfa.data)}</div>
          </div>
          <button type="button" className="btn btn-outline btn-sm" onClick={() => setOpen(true)}>
            {mfa.data?.enrolled ? 'Manage' : 'Configure'}
          </button>
        </li>
        {laterRows.map((row) => (
          <li key={row.title} className="tf-row">
            <div>
              <div className="tf-row-title">{row.title}</div>
              <div className="tf-row-value">{row.value}</div>
            </div>
            <span className="tf-soon">Soon</span>
          </li>
        ))}
      </ul>
      <TwoFactorDialog
        open={open}
        partyId={partyId}
        onClose={() => setOpen(false)}
        onChange={() => void mfa.refetch()}
      />
    </section>
  );
}
