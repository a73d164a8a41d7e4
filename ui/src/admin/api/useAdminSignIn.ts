import { useMutation } from '@tanstack/react-query';
import { adminSignIn } from '../../services/operator/adminSignIn';
import { INVALID_CREDENTIALS } from './messages';

export interface AdminCredentials {
  email: string;
  password: string;
}

/** The admin sign-in page's submission: the stored admin session, or a failure to show. */
export function useAdminSignIn() {
  return useMutation({
    mutationFn: async ({ email, password }: AdminCredentials) => {
      const session = await adminSignIn(email, password);
      if (!session) throw new Error(INVALID_CREDENTIALS);
      return session;
    },
  });
}
