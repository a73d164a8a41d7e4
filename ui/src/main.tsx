// The base sheet comes first: the chrome's and the pages' sheets, imported below it, build on it.
import './styles.css';
import { StrictMode } from 'react';
import { createRoot, hydrateRoot } from 'react-dom/client';
import { BrowserRouter } from 'react-router';
import {
  REDRAW_ATTRIBUTE,
  RENDERED_PATH_ATTRIBUTE,
  renderedForAddress,
  takeHeldClicks,
} from './app/boot/renderedPath';
import { Portal } from './app/Portal';
import { createQueryClient } from './app/queryClient';
import { preloadPage } from './app/routes';
import { initTheme } from './app/theme/theme';
import { installDesktopBridge, isDesktopHost } from './services/desktop/bridge';
import { readSession } from './services/stores/session';

initTheme();
installDesktopBridge();
// Loaded on demand: a browser never needs the single sign-on client at start, nor does the host
// while nobody is signed in.
if (isDesktopHost() && readSession()) {
  void import('./identity/sso/desktopSession').then((boot) => boot.resumeDesktopSession());
}
const queryClient = createQueryClient();

const root = document.getElementById('root');
if (!root) throw new Error('Meridel Portal root element missing');

const page = document.documentElement;
const rendered = renderedForAddress(page.getAttribute(RENDERED_PATH_ATTRIBUTE), window.location);
// The desktop host opens the home page as /index.html; the router knows it as "/".
if (rendered && window.location.pathname === '/index.html') {
  window.history.replaceState(window.history.state, '', `/${window.location.hash}`);
}
const portal = (
  <StrictMode>
    <BrowserRouter>
      <Portal queryClient={queryClient} />
    </BrowserRouter>
  </StrictMode>
);
// The page's code is here before React takes the markup over: nothing in it suspends, so a held
// click reaches its handler at once. A page drawn afresh then shows itself rather than a spinner
// held up by React's fallback throttle. Not awaited at the top: the page's code imports from this
// module, which has to have finished loading for that import to resolve.
void preloadPage(window.location.pathname).then(() => {
  const heldClicks = takeHeldClicks();
  if (rendered) {
    hydrateRoot(root, portal);
    for (const button of heldClicks) button.click();
  } else {
    // Markup rendered for another address (a query, a path served in its place) is not reused.
    root.replaceChildren();
    createRoot(root).render(portal);
    page.removeAttribute(RENDERED_PATH_ATTRIBUTE);
    page.removeAttribute(REDRAW_ATTRIBUTE);
  }
});
