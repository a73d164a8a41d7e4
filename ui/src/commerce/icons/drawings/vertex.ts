import { grey600, grey800, indigo, mint, orange, purple, rust, sky, sun, violet, white } from '../palette';
import { drawings, round } from '../sketch';

/** Personal security apps. */
export const vertexIcons = drawings({
  zorvGuard: [
    purple,
    sky,
    (g) =>
      `<path d="M6 40a62 62 0 0 1 88 0M18 54a44 44 0 0 1 64 0M30 68a26 26 0 0 1 40 0" stroke="${g}" stroke-width="8" stroke-linecap="round"/><circle cx="50" cy="82" r="7" fill="${g}"/><path d="M78 56l14 5v12c0 10-6 16-14 20-8-4-14-10-14-20V61z" fill="${orange}"/><path d="M72 74l4 4 8-8" stroke="${white}" stroke-width="3" ${round}/>`,
  ],
  zorvPass: [
    purple,
    indigo,
    (g) =>
      `<rect x="4" y="50" width="92" height="34" rx="12" fill="${g}"/><path d="M20 61v12M15 64l10 6M15 70l10-6M40 61v12M35 64l10 6M35 70l10-6M60 61v12M55 64l10 6M55 70l10-6" stroke="${white}" stroke-width="3" stroke-linecap="round"/><path d="M76 60v14" stroke="${sun}" stroke-width="4" stroke-linecap="round"/><circle cx="30" cy="26" r="14" stroke="${orange}" stroke-width="8"/><path d="M44 26h40v10M74 26v8" stroke="${orange}" stroke-width="8" ${round}/>`,
  ],
  zorvFamily: [
    purple,
    violet,
    (g) =>
      `<path d="M50 4 90 18v30c0 24-16 40-40 48C26 88 10 72 10 48V18z" fill="${g}"/><circle cx="36" cy="36" r="8" fill="${white}"/><circle cx="62" cy="36" r="8" fill="${white}"/><circle cx="50" cy="56" r="6" fill="${sun}"/><path d="M22 64a14 14 0 0 1 28 0zM50 64a14 14 0 0 1 28 0z" fill="${white}"/><path d="M40 78a10 10 0 0 1 20 0z" fill="${sun}"/>`,
  ],
  zorvIDWatch: [
    purple,
    indigo,
    (g) =>
      `<circle cx="50" cy="50" r="44" fill="${g}"/><circle cx="50" cy="50" r="30" stroke="${white}" stroke-width="2" opacity=".5"/><circle cx="50" cy="50" r="15" stroke="${white}" stroke-width="2" opacity=".5"/><path d="M50 50 50 6a44 44 0 0 1 38 22z" fill="${mint}" opacity=".55"/><circle cx="66" cy="28" r="6" fill="${orange}"/><circle cx="50" cy="50" r="4" fill="${white}"/>`,
  ],
  zorvBackup: [
    purple,
    sky,
    (g) =>
      `<path d="M18 50a32 32 0 1 0 10-23" stroke="${g}" stroke-width="9" stroke-linecap="round"/><path d="M14 14v20h20" stroke="${g}" stroke-width="9" ${round}/><path d="M50 32v20l14 8" stroke="${orange}" stroke-width="7" ${round}/>`,
  ],
  zorvBrowse: [
    purple,
    indigo,
    (g) =>
      `<rect x="6" y="12" width="88" height="76" rx="10" fill="${g}"/><path d="M6 30h88" stroke="${white}" stroke-width="3" opacity=".5"/><circle cx="17" cy="21" r="3.5" fill="${orange}"/><circle cx="28" cy="21" r="3.5" fill="${sun}"/><circle cx="39" cy="21" r="3.5" fill="${mint}"/><path d="M24 52q26 22 52 0" stroke="${white}" stroke-width="6" stroke-linecap="round"/><path d="M32 62l-6 8M50 66v10M68 62l6 8" stroke="${white}" stroke-width="5" stroke-linecap="round"/>`,
  ],
  zorvAlias: [
    purple,
    indigo,
    (g) =>
      `<circle cx="50" cy="50" r="15" stroke="${g}" stroke-width="9"/><path d="M65 38v16a10 10 0 0 0 20 0v-4a35 35 0 1 0-14 28" stroke="${g}" stroke-width="9" stroke-linecap="round"/><circle cx="84" cy="84" r="10" fill="${orange}"/><path d="M80 80l8 8M88 80l-8 8" stroke="${white}" stroke-width="3" stroke-linecap="round"/>`,
  ],
  zorvLocker: [
    purple,
    grey600,
    (g) =>
      `<rect x="18" y="4" width="64" height="92" rx="6" fill="${g}"/><path d="M50 4v92" stroke="${grey800}" stroke-width="3"/><path d="M26 14h16M26 20h16M26 26h16M58 14h16M58 20h16M58 26h16" stroke="${white}" stroke-width="2.5" opacity=".6"/><rect x="38" y="46" width="24" height="20" rx="4" fill="${sun}"/><path d="M43 47v-5a7 7 0 0 1 14 0v5" stroke="${sun}" stroke-width="4"/><circle cx="50" cy="56" r="3" fill="${rust}"/>`,
  ],
});
