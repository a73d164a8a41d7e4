import type { InstallerSlug } from './installers';

/** The parts of `navigator` the guess reads; client hints exist only in Chromium-based browsers. */
export interface PlatformHints {
  userAgent?: string;
  userAgentData?: { platform?: string };
}

/**
 * Guesses which installer fits the visitor. The order of the checks decides ties, so a text naming
 * both macOS and Linux counts as macOS; the portable Linux build is never the guess.
 */
export function detectPlatform(
  hints: PlatformHints | undefined = globalThis.navigator,
): InstallerSlug | null {
  const ua = hints?.userAgent ?? '';
  const platform = (hints?.userAgentData?.platform ?? '').toLowerCase();
  if (platform.includes('mac') || ua.includes('Mac OS')) {
    return ua.includes('Intel') && !/arm/i.test(ua) ? 'macos-x86_64' : 'macos-arm64';
  }
  if (platform.includes('windows') || ua.includes('Windows')) return 'windows-x86_64';
  if (platform.includes('linux') || ua.includes('Linux')) return 'linux-deb';
  return null;
}
