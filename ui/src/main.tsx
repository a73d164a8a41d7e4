// The base sheet comes first: the chrome's and the pages' sheets, imported below it, build on it.
import './styles.css';
import { QueryClientProvider } from '@tanstack/react-query';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { BrowserRouter } from 'react-router';
import { createQueryClient } from './app/queryClient';
import { AppRoutes, preloadPage } from './app/routes';
import { initTheme } from './app/theme/theme';
import { loadIconLibrary } from './commerce/icons/iconTable';
import { installDesktopBridge, isDesktopHost } from './services/desktop/bridge';

initTheme();
installDesktopBridge();
// Loaded on demand: a browser never needs the single sign-on client at start.
if (isDesktopHost()) void import('./identity/sso/desktopSession').then((boot) => boot.resumeDesktopSession());
const queryClient = createQueryClient();
void loadIconLibrary();
// The first paint shows the page itself, not a spinner held up by React's fallback throttle.
await preloadPage(window.location.pathname);

const root = document.getElementById('root');
if (!root) throw new Error('Meridel Portal root element missing');

createRoot(root).render(
  <StrictMode>
    <BrowserRouter>
      <QueryClientProvider client={queryClient}>
        <AppRoutes />
      </QueryClientProvider>
    </BrowserRouter>
  </StrictMode>,
);
