/**
 * A sketch is a drawing with one diagonal gradient for its main body: the two stop colours and
 * a function that receives the gradient's fill reference. The gradient id is derived from the
 * icon key, so ids never collide between icons that share a page.
 */
export type Sketch = readonly [from: string, to: string, draw: (fill: string) => string];

function gradientDefs(id: string, from: string, to: string): string {
  return `<defs><linearGradient id="${id}" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${from}"/><stop offset="1" stop-color="${to}"/></linearGradient></defs>`;
}

/** Turns a table of sketches into a table of drawings (the inner markup of an SVG image). */
export function drawings(sketches: Readonly<Record<string, Sketch>>): Record<string, string> {
  return Object.fromEntries(
    Object.entries(sketches).map(([key, [from, to, draw]]) => {
      const id = `${key}-g`;
      return [key, gradientDefs(id, from, to) + draw(`url(#${id})`)];
    }),
  );
}

/** Round caps and joins, the house style of every open stroke. */
export const round = 'stroke-linecap="round" stroke-linejoin="round"';
