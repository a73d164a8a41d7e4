import type { MfaOutcome, MfaSetup } from './api/mfa';

export type TwoFactorPhase = 'loading' | 'error' | 'already-on' | 'enrol-show' | 'verifying' | 'enrolled';

export interface TwoFactorState {
  phase: TwoFactorPhase;
  setup: MfaSetup | null;
  /** Digits only, at most six. */
  code: string;
  error: string | null;
  /** Set while a disabling is in flight. */
  busy: boolean;
}

export type TwoFactorEvent =
  | { type: 'setup-answered'; answer: MfaSetup }
  | { type: 'code-typed'; text: string }
  | { type: 'activate' }
  | { type: 'verified'; outcome: MfaOutcome }
  | { type: 'disable-started' }
  | { type: 'disabled'; outcome: MfaOutcome }
  | { type: 'fresh-setup'; answer: MfaSetup };

export const CODE_REQUIRED = 'Enter the 6-digit code from your authenticator app.';
export const CODE_MISMATCH = "That code didn't match. Wait for the next 30-second window and try again.";

/** Every opening of the dialog starts here. */
export const initialTwoFactorState: TwoFactorState = {
  phase: 'loading',
  setup: null,
  code: '',
  error: null,
  busy: false,
};

export const isSixDigits = (code: string) => /^\d{6}$/.test(code);

/** What "Activate" does now: nothing without a secret, a hint without six digits, else verify. */
export function activation(state: TwoFactorState): 'ignore' | 'hint' | 'verify' {
  if (state.phase !== 'enrol-show' || !state.setup?.secret) return 'ignore';
  return isSixDigits(state.code) ? 'verify' : 'hint';
}

export function twoFactorReducer(state: TwoFactorState, event: TwoFactorEvent): TwoFactorState {
  switch (event.type) {
    case 'setup-answered':
      if (state.phase !== 'loading') return state;
      if (event.answer.error) return { ...state, phase: 'error', error: event.answer.error };
      return { ...state, setup: event.answer, phase: event.answer.enrolled ? 'already-on' : 'enrol-show' };
    case 'code-typed':
      return { ...state, code: event.text.replace(/\D/g, '').slice(0, 6) };
    case 'activate': {
      const next = activation(state);
      if (next === 'ignore') return state;
      if (next === 'hint') return { ...state, error: CODE_REQUIRED };
      return { ...state, error: null, phase: 'verifying' };
    }
    case 'verified':
      if (state.phase !== 'verifying') return state;
      if (event.outcome.error || !event.outcome.ok) {
        return { ...state, phase: 'enrol-show', error: event.outcome.error || CODE_MISMATCH };
      }
      return { ...state, phase: 'enrolled', error: null };
    case 'disable-started':
      return state.phase === 'already-on' ? { ...state, busy: true, error: null } : state;
    case 'disabled':
      if (state.phase !== 'already-on') return state;
      if (event.outcome.error) return { ...state, busy: false, error: event.outcome.error };
      return { ...state, busy: false, phase: 'enrol-show', code: '', error: null };
    case 'fresh-setup':
      if (state.phase !== 'enrol-show') return state;
      // A failed fresh setup leaves no secret to enrol with, so its reason is shown.
      if (event.answer.error) return { ...state, error: event.answer.error };
      return { ...state, setup: event.answer };
  }
}
