// Injected by meridel-desktop at document start into its own app-scheme pages (top frame only),
// in a script world of its own: only this world sees the host's message handler, so neither page
// script nor a frame of another origin can post to it. It takes the calls of the page's bridge
// (bridge.js), adds this run's invoke key, posts them and hands the host's answers back.
(() => {
  const key = '__MERIDEL_INVOKE_KEY__';
  const handler = window.webkit.messageHandlers.meridel;
  const answer = (id, text) =>
    window.dispatchEvent(
      new CustomEvent('meridel-bridge-reply', { detail: JSON.stringify({ id, answer: text }) }),
    );
  window.addEventListener('meridel-bridge-call', (event) => {
    if (typeof event.detail !== 'string') return;
    let call;
    try {
      call = JSON.parse(event.detail);
    } catch {
      return;
    }
    const message = JSON.stringify({ key, command: call.command, args: call.args });
    handler.postMessage(message).then(
      (text) => answer(call.id, text),
      (error) => answer(call.id, JSON.stringify({ ok: false, error: String(error) })),
    );
  });
})();
