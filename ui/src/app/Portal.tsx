import { QueryClientProvider, type QueryClient } from '@tanstack/react-query';
import { AppRoutes } from './routes';
import { SessionEndGuard } from './SessionEndGuard';

/**
 * The portal below its router: the same tree is rendered at build time and in the page, so that
 * the page can take over the rendered markup.
 */
export function Portal({ queryClient }: { queryClient: QueryClient }) {
  return (
    <QueryClientProvider client={queryClient}>
      <SessionEndGuard />
      <AppRoutes />
    </QueryClientProvider>
  );
}
