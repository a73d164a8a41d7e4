// Injected by meridel-desktop at document start into its own app-scheme pages (top frame only,
// in the page's script world). Publishes window.__MERIDEL_HOST__.core.invoke(command, args) ->
// Promise. The host's message handler lives only in the channel script's world (channel.js), out
// of reach of page script and of other frames; calls travel to it as JSON text in a window event,
// and its answers ({ok, value} or {ok, error} as JSON text) come back the same way.
//
// Arguments that JSON cannot carry as they are (functions, symbols, big integers, DOM nodes,
// dates, infinite numbers) would be dropped or changed in transit, so they are refused here,
// before anything is posted, as are texts over the host's size limits. Every refusal is a text,
// also when reading the arguments throws (a getter, a toJSON method).
(() => {
  const limits = {
    message: __MERIDEL_MAX_MESSAGE__,
    commandName: __MERIDEL_MAX_COMMAND_NAME__,
    echoedName: __MERIDEL_ECHOED_NAME__,
    string: __MERIDEL_MAX_ARGUMENT_STRING__,
  };
  const unfit = ' expected a JSON value';

  // Why `value` cannot travel, or null when it can.
  const refusal = (value, seen) => {
    switch (typeof value) {
      case 'function':
        return `invalid type: function,${unfit}`;
      case 'symbol':
        return `invalid type: symbol,${unfit}`;
      case 'bigint':
        return `invalid type: bigint \`${value}\`, expected a number JSON can carry`;
      case 'number':
        return Number.isFinite(value)
          ? null
          : `invalid type: floating point \`${value}\`, expected a finite number`;
      case 'string':
        return value.length > limits.string ? `string longer than ${limits.string} bytes` : null;
      case 'object': {
        if (value === null) return null;
        if (value instanceof Date) return `invalid type: date,${unfit}`;
        if (value instanceof Node) return `invalid type: DOM node,${unfit}`;
        if (seen.has(value)) return `invalid type: cyclic value,${unfit}`;
        seen.add(value);
        for (const item of Array.isArray(value) ? value : Object.values(value)) {
          const reason = refusal(item, seen);
          if (reason) return reason;
        }
        seen.delete(value);
        return null;
      }
      default:
        return null;
    }
  };

  // The text of whatever was thrown, which may itself be anything.
  const thrownText = (thrown) => {
    try {
      return thrown instanceof Error ? thrown.message : String(thrown);
    } catch {
      return 'an exception';
    }
  };

  // The invalid-arguments text for the first unfit argument, naming its top-level key.
  const argumentsRefusal = (command, args) => {
    const invalid = (key, reason) =>
      `invalid args \`${key}\` for command \`${command}\`: ${reason}`;
    if (args === null || typeof args !== 'object' || Array.isArray(args)) {
      const reason = refusal(args, new Set());
      return reason ? invalid('args', reason) : null;
    }
    if (args instanceof Date || args instanceof Node) return invalid('args', refusal(args, new Set()));
    for (const key of Object.keys(args)) {
      let reason;
      try {
        reason = refusal(args[key], new Set([args]));
      } catch (thrown) {
        reason = `reading it threw: ${thrownText(thrown)}`;
      }
      if (reason) return invalid(key, reason);
    }
    return null;
  };

  const nameRefusal = (command) => {
    if (command.length <= limits.commandName) return null;
    return `command name longer than ${limits.commandName} bytes: \`${command.slice(0, limits.echoedName)}…\``;
  };

  const pending = new Map();
  let lastId = 0;
  window.addEventListener('meridel-bridge-reply', (event) => {
    if (typeof event.detail !== 'string') return;
    const { id, answer } = JSON.parse(event.detail);
    const call = pending.get(id);
    if (!call) return;
    pending.delete(id);
    call(answer);
  });

  // The JSON text of the call, or the text of why it cannot be sent.
  const message = (id, command, args) => {
    let name;
    try {
      name = String(command);
    } catch (thrown) {
      return { refused: `the command name cannot be read: ${thrownText(thrown)}` };
    }
    const given = args ?? {};
    const refused = nameRefusal(name) ?? argumentsRefusal(name, given);
    if (refused) return { refused };
    let text;
    try {
      text = JSON.stringify({ id, command: name, args: given });
    } catch (thrown) {
      return { refused: `invalid args \`args\` for command \`${name}\`: ${thrownText(thrown)}` };
    }
    if (text.length > limits.message) {
      return { refused: `invoke message larger than ${limits.message} bytes` };
    }
    return { text };
  };

  const invoke = (command, args) =>
    new Promise((resolve, reject) => {
      const id = ++lastId;
      const { refused, text } = message(id, command, args);
      if (refused) {
        reject(refused);
        return;
      }
      pending.set(id, resolve);
      window.dispatchEvent(new CustomEvent('meridel-bridge-call', { detail: text }));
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
