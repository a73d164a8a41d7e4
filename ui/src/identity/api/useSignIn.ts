import { useMutation } from '@tanstack/react-query';
import { adminSignIn } from '../../services/operator/adminSignIn';
import { OPERATOR_HANDLE } from '../../services/stores/session';
import { isConsoleAddress } from '../signin/consoleShortcut';
import { INVALID_ADMIN_CREDENTIALS } from './messages';
import { loginWithPassword } from './loginWithPassword';

export interface Credentials {
  email: string;
  password: string;
}

/**
 * The sign-in form's submission; gives the page to open next. The console administrator's address
 * goes to the console sign-in only; a customer answered with the operator handle tries the console
 * as well and, when it refuses, still lands on the dashboard with the customer session stored.
 */
export async function signIn({ email, password }: Credentials): Promise<'/admin' | '/dashboard'> {
  if (isConsoleAddress(email)) {
    if (await adminSignIn(email.trim(), password)) return '/admin';
    throw new Error(INVALID_ADMIN_CREDENTIALS);
  }
  const session = await loginWithPassword(email, password);
  const toConsole = session.handle === OPERATOR_HANDLE && (await adminSignIn(email.trim(), password));
  return toConsole ? '/admin' : '/dashboard';
}

export const useSignIn = () => useMutation({ mutationFn: signIn });
