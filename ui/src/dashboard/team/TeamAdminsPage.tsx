import { useState } from 'react';
import { Link } from 'react-router';
import { deployment } from '../../app/deployment';
import { suiteColour } from '../../commerce/catalog';
import { useDashboardGrants } from '../api/grants';
import { teamProvisionRequest } from '../api/teamProvision';
import { useProvisionTeamMember } from '../api/teamQueries';
import { useDashboardSession } from '../shell/dashboardSession';
import {
  adminCredentials,
  adminRowProblem,
  freshAdminRow,
  subscriptionChoices,
  type AdminRow,
  type AdminSubscriptionOption,
} from './adminRows';
import { suggestedEmail } from './emailSuggestion';
import { PasswordCell } from './PasswordCell';
import { copyCredentials, isLocked } from './rowStatus';
import { teamFailureMessage } from '../messages';
import './team.css';

const PLACEHOLDER_DOMAIN = 'your-domain.com';

function createdNote(row: AdminRow): string {
  if (row.existed && row.roleAssigned) return '✓ existing admin — role assigned for this product';
  if (row.existed) return '✓ already an admin for this product';
  return '✓ admin created — share credentials';
}

interface AdminRowViewProps {
  row: AdminRow;
  index: number;
  domain: string;
  choices: AdminSubscriptionOption[];
  removable: boolean;
  update(patch: Partial<AdminRow>): void;
  create(): void;
  remove(): void;
}

function AdminRowView({ row, index, domain, choices, removable, update, create, remove }: AdminRowViewProps) {
  const locked = isLocked(row.status);
  const label = `admin ${index + 1}`;
  const chosen = choices.find((choice) => choice.subscriptionCode === row.subscriptionCode);
  const rename = (patch: Pick<AdminRow, 'firstName'> | Pick<AdminRow, 'lastName'>) => {
    const next = { ...row, ...patch };
    update(
      row.emailManual ? patch : { ...patch, email: suggestedEmail(next.firstName, next.lastName, domain) },
    );
  };
  return (
    <tr className={row.status === 'created' ? 'team-row-created' : undefined}>
      <td>
        <input
          className="input team-name"
          placeholder="First"
          aria-label={`First name of ${label}`}
          value={row.firstName}
          disabled={locked}
          onChange={(event) => rename({ firstName: event.target.value })}
        />
      </td>
      <td>
        <input
          className="input team-name"
          placeholder="Last"
          aria-label={`Last name of ${label}`}
          value={row.lastName}
          disabled={locked}
          onChange={(event) => rename({ lastName: event.target.value })}
        />
      </td>
      <td>
        <input
          className="input team-email"
          type="email"
          placeholder={`first.last@${domain || PLACEHOLDER_DOMAIN}`}
          aria-label={`Email of ${label}`}
          value={row.email}
          disabled={locked}
          onChange={(event) => update({ email: event.target.value, emailManual: true })}
        />
      </td>
      <td>
        <PasswordCell
          value={row.password}
          onChange={(password) => update({ password })}
          disabled={locked}
          title="Generate a strong password (12–30 chars)"
          rowLabel={label}
        />
      </td>
      <td>
        <span className="team-role-pill">admin</span>
      </td>
      <td>
        <select
          className="select"
          aria-label={`Subscription of ${label}`}
          value={row.subscriptionCode}
          disabled={locked}
          onChange={(event) => {
            const choice = choices.find((entry) => entry.subscriptionCode === event.target.value);
            update({ subscriptionCode: event.target.value, productId: choice?.productId ?? '' });
          }}
        >
          <option value="">Pick a subscription…</option>
          {choices.map((choice) => (
            <option key={choice.subscriptionCode} value={choice.subscriptionCode}>
              {choice.displayName} · {choice.subscriptionCode}
            </option>
          ))}
        </select>
        {row.productId && (
          <div className="team-product-id dash-mono" style={{ color: suiteColour(chosen?.suite ?? '') }}>
            {row.productId}
          </div>
        )}
      </td>
      <td className="team-action">
        {row.status === 'created' ? (
          <button
            type="button"
            className="btn btn-outline btn-sm"
            onClick={() => copyCredentials(adminCredentials(row))}
          >
            📋 Copy creds
          </button>
        ) : row.status === 'submitting' ? (
          <button type="button" className="btn btn-primary btn-sm" disabled>
            Creating…
          </button>
        ) : (
          <div className="team-action-buttons">
            <button type="button" className="btn btn-primary btn-sm" onClick={create}>
              Create admin →
            </button>
            {removable && (
              <button
                type="button"
                className="btn btn-ghost btn-sm"
                title="Remove this row"
                aria-label={`Remove ${label}`}
                onClick={remove}
              >
                ✕
              </button>
            )}
          </div>
        )}
        {row.status === 'error' && (
          <div className="team-error" role="alert">
            {row.errorMsg}
          </div>
        )}
        {row.status === 'created' && <div className="team-created">{createdNote(row)}</div>}
      </td>
    </tr>
  );
}

function NoSubscriptionsYet() {
  return (
    <section className="card">
      <h2>Team admins</h2>
      <p className="dash-muted">
        You don't have any subscriptions yet — buy a product first and we'll let you create its admin here.
      </p>
      <Link to="/dashboard/catalogue" className="btn btn-primary">
        Browse the catalogue →
      </Link>
    </section>
  );
}

export function TeamAdminsPage() {
  const session = useDashboardSession();
  const { grants, refetch } = useDashboardGrants('team-grants', session.partyId);
  const provision = useProvisionTeamMember();
  const choices = subscriptionChoices(grants);
  const domain = (session.orgDomain ?? '').toLowerCase();
  const [rows, setRows] = useState<AdminRow[]>([]);
  const [seededFor, setSeededFor] = useState(0);

  // Seeded once, from the first list that has choices; refetched grants never reseed the rows.
  if (choices.length !== seededFor) {
    setSeededFor(choices.length);
    if (choices.length > 0 && rows.length === 0) setRows(choices.map(freshAdminRow));
  }

  const update = (id: string, patch: Partial<AdminRow>) =>
    setRows((current) => current.map((row) => (row.id === id ? { ...row, ...patch } : row)));

  const create = async (row: AdminRow) => {
    const problem = adminRowProblem(row);
    if (problem) {
      update(row.id, { status: 'error', errorMsg: problem });
      return;
    }
    update(row.id, { status: 'submitting', errorMsg: '' });
    let result;
    try {
      result = await provision.mutateAsync(
        teamProvisionRequest(session.partyId, { ...row, email: row.email.trim() }, 'org_admin'),
      );
    } catch (failure) {
      update(row.id, { status: 'error', errorMsg: teamFailureMessage(failure) });
      return;
    }
    update(row.id, {
      status: 'created',
      createdAt: new Date().toISOString(),
      existed: result.existed,
      roleAssigned: result.roleAssigned,
    });
    refetch();
  };

  if (choices.length === 0) return <NoSubscriptionsYet />;

  return (
    <div className="dash-page">
      <section className="card">
        <h2>Create product admins</h2>
        <p className="dash-muted dash-intro">
          Add one <strong>admin per product</strong>. They'll receive a ZeruZO and sign into the product they
          own (e.g. <code>https://workspace.{deployment.platformDomain}</code>) — from there they create their
          own users via the product's admin module.
        </p>
        <div className="team-table-wrap">
          <table className="team-table">
            <thead>
              <tr>
                <th scope="col">First name</th>
                <th scope="col">Last name</th>
                <th scope="col">
                  Email <span className="dash-muted">(auto · @{domain || PLACEHOLDER_DOMAIN})</span>
                </th>
                <th scope="col">Password</th>
                <th scope="col">Role</th>
                <th scope="col">Subscription</th>
                <th scope="col" className="team-action">
                  Create admin
                </th>
              </tr>
            </thead>
            <tbody>
              {rows.map((row, index) => (
                <AdminRowView
                  key={row.id}
                  row={row}
                  index={index}
                  domain={domain}
                  choices={choices}
                  removable={rows.length > 1}
                  update={(patch) => update(row.id, patch)}
                  create={() => void create(row)}
                  remove={() => setRows((current) => current.filter((entry) => entry.id !== row.id))}
                />
              ))}
            </tbody>
          </table>
        </div>
        <div className="team-below">
          <button
            type="button"
            className="btn btn-outline btn-sm"
            onClick={() => setRows((current) => [...current, freshAdminRow()])}
          >
            + Add another admin row
          </button>
          <span className="dash-muted">
            Each admin signs in via ZorvSSO at the product URL and uses the product's admin module to create
            their own users.
          </span>
        </div>
        <div className="team-explainer">
          <strong>How it works:</strong> creating an admin writes a <code>daravev_user</code> row tagged as
          the product's admin. The person can sign in at once via ZorvSSO at the product URL with the
          generated credentials, sees the product's admin module (Users, Roles, Audit) and creates their own
          users there — individual end users need not be provisioned here.
        </div>
      </section>
    </div>
  );
}
