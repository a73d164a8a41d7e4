import { useState } from 'react';
import { Link } from 'react-router';
import { deployment } from '../../app/deployment';
import { findProduct, suiteColour } from '../../commerce/catalog';
import { readLastOrder } from '../../commerce/order';
import { readSession, type Session } from '../../services/stores/session';
import { useProvisionTeamMember } from '../api/teamQueries';
import { teamProvisionRequest, type TeamRole } from '../api/teamProvision';
import { ProductTile } from '../shared/ProductTile';
import { generatePassword } from './generatePassword';
import { PasswordCell } from './PasswordCell';
import { copyCredentials, GENERATED_PASSWORD_LENGTH, isLocked } from './rowStatus';
import { seatCredentials, seatKey, seatRowProblem, seatRowsOf, type SeatRow } from './seatRows';
import { teamFailureMessage } from '../messages';
import '../dashboard.css';
import './team.css';

interface SeatRowViewProps {
  row: SeatRow;
  update(patch: Partial<SeatRow>): void;
  create(): void;
}

function SeatRowView({ row, update, create }: SeatRowViewProps) {
  const product = findProduct(row.productId);
  const colour = suiteColour(product?.suite ?? '');
  const locked = isLocked(row.status);
  const label = `${product?.displayName ?? row.productId} seat ${row.seatIndex + 1}`;
  return (
    <tr className={row.status === 'created' ? 'team-row-created' : undefined}>
      <td>
        <div className="team-product">
          {product && <ProductTile product={product} size={32} />}
          <div>
            <div className="team-product-name" style={{ color: colour }}>
              {product?.displayName ?? row.productId}
            </div>
            <div className="dash-mono dash-muted">{row.productId}</div>
          </div>
        </div>
      </td>
      <td>{row.subscriptionCode ? <code>{row.subscriptionCode}</code> : '—'}</td>
      <td>
        <input
          className="input team-name"
          placeholder="First"
          aria-label={`First name for ${label}`}
          value={row.firstName}
          disabled={locked}
          onChange={(event) => update({ firstName: event.target.value })}
        />
      </td>
      <td>
        <input
          className="input team-name"
          placeholder="Last"
          aria-label={`Last name for ${label}`}
          value={row.lastName}
          disabled={locked}
          onChange={(event) => update({ lastName: event.target.value })}
        />
      </td>
      <td>
        <input
          className="input team-seat-email"
          type="email"
          placeholder="colleague@example.com"
          aria-label={`Email for ${label}`}
          value={row.email}
          disabled={locked}
          onChange={(event) => update({ email: event.target.value })}
        />
      </td>
      <td>
        <PasswordCell
          value={row.password}
          onChange={(password) => update({ password })}
          disabled={locked}
          title="Generate strong password"
          rowLabel={label}
        />
      </td>
      <td>
        <select
          className="select"
          aria-label={`Role for ${label}`}
          value={row.role}
          disabled={locked}
          onChange={(event) => update({ role: event.target.value as TeamRole })}
        >
          <option value="org_admin">admin</option>
          <option value="member">member</option>
        </select>
      </td>
      <td className="team-action">
        {row.status === 'created' ? (
          <button
            type="button"
            className="btn btn-outline btn-sm"
            onClick={() => copyCredentials(seatCredentials(row))}
          >
            📋 Copy creds
          </button>
        ) : row.status === 'submitting' ? (
          <button type="button" className="btn btn-primary btn-sm" disabled>
            Creating…
          </button>
        ) : (
          <button type="button" className="btn btn-primary btn-sm" onClick={create}>
            Create →
          </button>
        )}
        {row.status === 'error' && (
          <div className="team-error" role="alert">
            {row.errorMsg}
          </div>
        )}
        {row.status === 'created' && <div className="team-created">✓ provisioned</div>}
      </td>
    </tr>
  );
}

function SignInRequired() {
  return (
    <section className="section center">
      <h1>Sign in required</h1>
      <p className="muted">Sign in as an org admin to provision your team.</p>
      <Link to="/login" className="btn btn-primary">
        Sign in →
      </Link>
    </section>
  );
}

function SeatTable({ session }: { session: Session }) {
  const provision = useProvisionTeamMember();
  const [rows, setRows] = useState(() => seatRowsOf(readLastOrder()));
  const [autoFilled, setAutoFilled] = useState(false);
  const created = rows.filter((row) => row.status === 'created').length;

  const update = (key: string, patch: Partial<SeatRow>) =>
    setRows((current) => current.map((row) => (seatKey(row) === key ? { ...row, ...patch } : row)));

  const autoGenerate = () => {
    setRows((current) =>
      current.map((row) =>
        row.status === 'idle' && !row.password
          ? { ...row, password: generatePassword(GENERATED_PASSWORD_LENGTH) }
          : row,
      ),
    );
    setAutoFilled(true);
  };

  const create = async (row: SeatRow) => {
    const key = seatKey(row);
    const problem = seatRowProblem(row);
    if (problem) {
      update(key, { status: 'error', errorMsg: problem });
      return;
    }
    update(key, { status: 'submitting', errorMsg: '' });
    let result;
    try {
      result = await provision.mutateAsync(teamProvisionRequest(session.partyId, row, row.role));
    } catch (failure) {
      update(key, { status: 'error', errorMsg: teamFailureMessage(failure) });
      return;
    }
    update(key, {
      status: 'created',
      createdEmail: result.email || row.email,
      ...(result.partyId !== undefined && { createdPartyId: result.partyId }),
    });
  };

  if (rows.length === 0) {
    return (
      <section className="card">
        <h2>No seats found</h2>
        <p className="muted">Your checkout doesn't appear to include any seats yet.</p>
        <Link to="/dashboard/catalogue" className="btn btn-primary">
          Browse the catalogue →
        </Link>
      </section>
    );
  }

  return (
    <>
      {rows.length > 1 && (
        <div className="team-bulk">
          <button
            type="button"
            className="btn btn-outline btn-sm"
            disabled={autoFilled}
            onClick={autoGenerate}
          >
            🎲 Auto-generate passwords for all empty rows
          </button>
          <span className="dash-muted">
            {created} / {rows.length} provisioned
          </span>
        </div>
      )}
      <div className="card team-table-wrap">
        <table className="team-table">
          <thead>
            <tr>
              {['Product', 'Subscription', 'First name', 'Last name', 'Email', 'Password', 'Role'].map(
                (title) => (
                  <th key={title} scope="col">
                    {title}
                  </th>
                ),
              )}
              <th scope="col" className="team-action">
                Action
              </th>
            </tr>
          </thead>
          <tbody>
            {rows.map((row, index) => (
              <SeatRowView
                // Two seats may share a key (one product, no code): the index keeps them apart on screen.
                key={`${seatKey(row)}-${index}`}
                row={row}
                update={(patch) => update(seatKey(row), patch)}
                create={() => void create(row)}
              />
            ))}
          </tbody>
        </table>
      </div>
    </>
  );
}

export default function TeamSetupPage() {
  const session = readSession();
  if (!session) return <SignInRequired />;
  return (
    <div className="section-tight">
      <div className="container team-setup">
        <div className="kicker">Step 3 of 3 · Set up your team</div>
        <h1 className="team-setup-title">Add team members to your products</h1>
        <p className="muted">
          Each row below is one seat you purchased. Fill in the name and email, click 🎲 to generate a strong
          password, then <strong>Create</strong>. We'll provision the user instantly — share the email +
          password with your colleague to sign in via ZorvSSO.
        </p>
        <SeatTable session={session} />
        <div className="team-setup-foot">
          <Link to="/dashboard" className="btn btn-primary">
            Done — go to my dashboard
          </Link>
          <Link to="/order/success">← Back to order summary</Link>
          <span className="dash-muted team-setup-signin">
            Provisioned team members sign in at{' '}
            <code>{deployment.memberSignInUrl.replace(/^https:\/\//, '')}</code>
          </span>
        </div>
      </div>
    </div>
  );
}
