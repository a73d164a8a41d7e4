import { QueryClientProvider } from '@tanstack/react-query';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { BrowserRouter } from 'react-router';
import { createQueryClient } from './app/queryClient';
import { AppRoutes, preloadPage } from './app/routes';
import { initTheme } from './app/theme/theme';
import { loadIconLibrary } from './commerce/icons/iconTable';
import { installDesktopBridge } from './services/desktop/bridge';
import './styles.css';

initTheme();
installDesktopBridge();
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
