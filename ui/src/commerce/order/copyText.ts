/**
 * Puts text on the system clipboard. Where the asynchronous clipboard is missing or refuses (some
 * WebKit builds inside the desktop host), a selected off-screen text area is copied instead.
 * Failures are not reported: the code stays on screen to copy by hand.
 */
export async function copyText(text: string): Promise<void> {
  try {
    if (navigator.clipboard) {
      await navigator.clipboard.writeText(text);
      return;
    }
  } catch {
    // Fall through to the selection copy.
  }
  const area = document.createElement('textarea');
  area.value = text;
  area.setAttribute('readonly', '');
  area.style.position = 'fixed';
  area.style.opacity = '0';
  document.body.append(area);
  area.select();
  try {
    document.execCommand('copy');
  } catch {
    // Nothing more to try.
  } finally {
    area.remove();
  }
}
