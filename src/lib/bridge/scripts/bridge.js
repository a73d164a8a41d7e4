// Injected by meridel-desktop at document start into its own app-scheme pages (top frame only).
// Publishes window.__MERIDEL_HOST__.core.invoke(command, args) -> Promise. The host answers every
// call with the JSON text of {ok, value} or {ok, error} (text keeps the members in the host's
// order); a refusal rejects with the host's text.
(() => {
  const key = '__MERIDEL_INVOKE_KEY__';
  const channel = window.webkit.messageHandlers.meridel;
  const invoke = (command, args) =>
    new Promise((resolve) => {
      resolve(channel.postMessage({ key, command: String(command), args: args ?? {} }));
    }).then((answer) => {
      const reply = JSON.parse(answer);
      return reply.ok ? reply.value : Promise.reject(reply.error);
    });
  Object.defineProperty(window, '__MERIDEL_HOST__', {
    value: Object.freeze({ core: Object.freeze({ invoke }) }),
    enumerable: false,
    configurable: false,
    writable: false,
  });
})();
