import { deployment, type DesktopPackageFacts } from '../../app/deployment';

/** A size in bytes as the page writes it: decimal megabytes with one decimal. */
export function megabytes(bytes: number): string {
  return `${(bytes / 1_000_000).toFixed(1)} MB`;
}

/**
 * The Linux package's download and installed size, measured when the package was built; nothing
 * when this portal was built without a package beside it, so that the page states no figure it
 * does not know.
 */
export function debPackageSizes(facts: DesktopPackageFacts | undefined = deployment.desktopPackage): {
  size?: string;
  installed?: string;
} {
  if (!facts) return {};
  return { size: megabytes(facts.size), installed: megabytes(facts.installedSize) };
}
