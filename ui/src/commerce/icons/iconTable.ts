/** Icon key to drawing: the inner markup of an SVG image. */
export type IconTable = Readonly<Record<string, string>>;

declare global {
  interface Window {
    OstrelIcons?: IconTable;
    ICONS?: IconTable;
  }
}

const ICONS_EVENT = 'meridel-icons-change';
const EMPTY: IconTable = Object.freeze({});

/** The published table, or an empty one while the drawings are still on their way. */
export function readIconTable(): IconTable {
  return window.OstrelIcons ?? EMPTY;
}

export const emptyIconTable = (): IconTable => EMPTY;

export function subscribeIcons(listener: () => void): () => void {
  window.addEventListener(ICONS_EVENT, listener);
  return () => window.removeEventListener(ICONS_EVENT, listener);
}

/** Puts the table on the window under both of its global names and tells the icons on screen. */
export function publishIcons(table: IconTable): void {
  window.OstrelIcons = table;
  window.ICONS = table;
  window.dispatchEvent(new Event(ICONS_EVENT));
}

let loading: Promise<void> | undefined;

/**
 * The drawings are a chunk of their own so the entry script stays small, fetched when the first
 * icon is drawn: a page without icons never holds them (about 4 MiB of the web process in the
 * desktop host). Every later caller shares the download. When the chunk cannot be fetched the
 * icons stay empty images and the next caller tries again.
 */
export function loadIconLibrary(): Promise<void> {
  loading ??= import('./library').then(
    ({ iconLibrary }) => publishIcons(iconLibrary),
    () => {
      loading = undefined;
    },
  );
  return loading;
}
