// Injected by meridel-desktop at document start into its own app-scheme pages (top frame only,
// in the page's script world), after the bridge and before any page script. Links that would
// open a new window (target "_blank", or a Ctrl- or Shift-click) go to the desktop's browser,
// mail or telephony program through the URL opener; every other click is left to the page and
// the web view, so ordinary links navigate inside the portal.
(() => {
  const invoke = window.__MERIDEL_HOST__.core.invoke;
  const schemes = ['http:', 'https:', 'mailto:', 'tel:'];

  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    // The composed path reaches into shadow trees, where a link's own target would be hidden.
    const anchor = event
      .composedPath()
      .find((node) => node instanceof HTMLElement && node.tagName === 'A');
    if (!anchor || !anchor.href) return;
    if (anchor.target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(anchor.href);
    } catch {
      return;
    }
    if (!schemes.includes(url.protocol)) return;
    event.preventDefault();
    invoke('opener:open_url', { url: url.href }).catch(() => {});
  });
})();
