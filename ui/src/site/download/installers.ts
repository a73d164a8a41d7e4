import { deployment } from '../../app/deployment';
import { debPackageSizes } from './packageFacts';

/** The desktop client release this portal build offers; it matches the host's own version. */
export const clientVersion = '0.1.0';

export type InstallerSlug =
  'macos-arm64' | 'macos-x86_64' | 'windows-x86_64' | 'linux-deb' | 'linux-appimage';

export interface Installer {
  slug: InstallerSlug;
  os: string;
  arch: string;
  format: string;
  fileName: string;
  /** Absent when the size is not known to this build. */
  size?: string;
  note?: string;
}

/**
 * Every build, in the order the page lists them. The Linux package's size is measured when it is
 * built; the other sizes are display texts of this release.
 */
export const installers: readonly Installer[] = [
  {
    slug: 'macos-arm64',
    os: 'macOS',
    arch: 'Apple silicon (M1/M2/M3/M4)',
    format: '.dmg',
    fileName: `Meridel_${clientVersion}_aarch64.dmg`,
    size: '6.1 MB',
  },
  {
    slug: 'macos-x86_64',
    os: 'macOS',
    arch: 'Intel',
    format: '.dmg',
    fileName: `Meridel_${clientVersion}_x64.dmg`,
    size: '6.4 MB',
  },
  {
    slug: 'windows-x86_64',
    os: 'Windows',
    arch: 'x86_64 · 10/11',
    format: '.exe (NSIS)',
    fileName: `Meridel_${clientVersion}_x64-setup.exe`,
    size: '2.7 MB',
  },
  {
    slug: 'linux-deb',
    os: 'Linux',
    arch: 'x86_64 · Debian / Ubuntu',
    format: '.deb',
    fileName: `Meridel_${clientVersion}_amd64.deb`,
    size: debPackageSizes().size,
  },
  {
    slug: 'linux-appimage',
    os: 'Linux',
    arch: 'x86_64 · any distro',
    format: '.AppImage',
    fileName: `Meridel_${clientVersion}_amd64.AppImage`,
    size: '94.0 MB',
    note: 'Portable — no install required, just chmod +x. Bundles GTK + WebKit runtime.',
  },
];

export function downloadUrl(installer: Installer, base: string = deployment.downloadBase): string {
  return `${base}/${installer.fileName}`;
}

/** Splits the builds into the one matching the visitor's platform and the rest, in list order. */
export function arrangeInstallers(detected: InstallerSlug | null): {
  primary: Installer | undefined;
  others: Installer[];
} {
  return {
    primary: installers.find((installer) => installer.slug === detected),
    others: installers.filter((installer) => installer.slug !== detected),
  };
}

/** Host name of the release server that the updater asks for new versions. */
export function releaseServerHost(updateEndpoint: string = deployment.updateEndpoint): string {
  return new URL(updateEndpoint).hostname;
}
