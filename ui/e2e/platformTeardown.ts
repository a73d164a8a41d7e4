import { rmSync } from 'node:fs';

/** Removes the temporary data folder of the platform that served this run. */
export default function removePlatformData(): void {
  const folder = process.env.MERIDEL_E2E_TEMP;
  if (folder) rmSync(folder, { recursive: true, force: true });
}
