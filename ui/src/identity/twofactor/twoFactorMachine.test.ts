import { describe, expect, it } from 'vitest';
import {
  CODE_MISMATCH,
  CODE_REQUIRED,
  initialTwoFactorState,
  twoFactorReducer,
  type TwoFactorEvent,
  type TwoFactorState,
} from './twoFactorMachine';

const newSetup = { enrolled: false, secret: 'JBSWY3DPEHPK3PXP', qrImageUri: 'data:image/png;base64,AAAA' };
const onSetup = { enrolled: true, accountLabel: 'ada@acme.example' };

const run = (events: TwoFactorEvent[], from: TwoFactorState = initialTwoFactorState) =>
  events.reduce(twoFactorReducer, from);

const enrolShow = run([{ type: 'setup-answered', answer: newSetup }]);
const alreadyOn = run([{ type: 'setup-answered', answer: onSetup }]);

describe('two-factor dialog states', () => {
  it.each<[string, TwoFactorEvent[], Partial<TwoFactorState>]>([
    [
      'a failed setup',
      [{ type: 'setup-answered', answer: { enrolled: false, error: 'unauthorised' } }],
      { phase: 'error', error: 'unauthorised' },
    ],
    [
      'a new enrolment',
      [{ type: 'setup-answered', answer: newSetup }],
      { phase: 'enrol-show', setup: newSetup },
    ],
    [
      'an enrolled party',
      [{ type: 'setup-answered', answer: onSetup }],
      { phase: 'already-on', setup: onSetup },
    ],
  ])('loading → %s', (_, events, expected) => {
    expect(run(events)).toMatchObject(expected);
  });

  it('keeps only digits, at most six', () => {
    expect(run([{ type: 'code-typed', text: '12a 34-5678' }], enrolShow).code).toBe('123456');
  });

  it.each([
    ['five digits', '12345', { phase: 'enrol-show', error: CODE_REQUIRED }],
    ['six digits', '123456', { phase: 'verifying', error: null }],
  ])('activating with %s', (_, code, expected) => {
    expect(run([{ type: 'code-typed', text: code }, { type: 'activate' }], enrolShow)).toMatchObject(
      expected,
    );
  });

  it('does nothing on activate without a secret', () => {
    const noSecret = run([
      { type: 'setup-answered', answer: { enrolled: false } },
      { type: 'code-typed', text: '123456' },
    ]);
    expect(run([{ type: 'activate' }], noSecret)).toBe(noSecret);
  });

  it.each([
    ['the service error', { ok: false, error: 'invalid_code' }, 'invalid_code'],
    ['the 30-second hint without ok or error', { ok: false }, CODE_MISMATCH],
  ])('a failed verification goes back to enrol-show with %s and keeps the code', (_, outcome, error) => {
    const verifying = run([{ type: 'code-typed', text: '123456' }, { type: 'activate' }], enrolShow);
    expect(run([{ type: 'verified', outcome }], verifying)).toMatchObject({
      phase: 'enrol-show',
      error,
      code: '123456',
    });
  });

  it('a successful verification is enrolled', () => {
    const verifying = run([{ type: 'code-typed', text: '123456' }, { type: 'activate' }], enrolShow);
    expect(run([{ type: 'verified', outcome: { ok: true } }], verifying).phase).toBe('enrolled');
  });

  it('a failed disabling stays on with its error and leaves the busy state', () => {
    const state = run(
      [{ type: 'disable-started' }, { type: 'disabled', outcome: { ok: false, error: 'network down' } }],
      alreadyOn,
    );
    expect(state).toMatchObject({ phase: 'already-on', error: 'network down', busy: false });
  });

  it('a disabling that succeeds shows the fresh secret once it arrives', () => {
    const fresh = { enrolled: false, secret: 'NEWSECRET', qrImageUri: 'data:image/png;base64,BBBB' };
    const disabled = run(
      [{ type: 'disable-started' }, { type: 'disabled', outcome: { ok: true } }],
      alreadyOn,
    );
    expect(disabled).toMatchObject({ phase: 'enrol-show', busy: false });
    expect(run([{ type: 'fresh-setup', answer: fresh }], disabled).setup).toBe(fresh);
  });

  it('ignores a late answer for a state it no longer is in', () => {
    expect(run([{ type: 'verified', outcome: { ok: true } }], enrolShow)).toBe(enrolShow);
    expect(run([{ type: 'setup-answered', answer: onSetup }], enrolShow)).toBe(enrolShow);
  });
});
