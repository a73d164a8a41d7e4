import {
  blue,
  green,
  grey400,
  grey800,
  indigo,
  mint,
  orange,
  paleBlue,
  sky,
  sun,
  teal,
  violet,
  white,
} from '../palette';
import { drawings, round } from '../sketch';

/** Data and analytics products. */
export const dataIcons = drawings({
  zorvLake: [
    indigo,
    sky,
    (g) =>
      `<path d="M50 6C40 22 20 40 20 60a30 30 0 0 0 60 0C80 40 60 22 50 6z" fill="${g}"/><path d="M28 62q5-5 11 0t11 0 11 0 11 0M30 74q5-5 10 0t10 0 10 0 10 0" stroke="${white}" stroke-width="4" stroke-linecap="round"/><circle cx="40" cy="44" r="4" fill="${mint}"/><circle cx="56" cy="34" r="3" fill="${mint}"/>`,
  ],
  zorvPipe: [
    indigo,
    blue,
    (g) =>
      `<path d="M6 28h40v44h48" stroke="${g}" stroke-width="18" stroke-linejoin="round"/><rect x="26" y="16" width="8" height="24" rx="2" fill="${grey400}"/><rect x="66" y="60" width="8" height="24" rx="2" fill="${grey400}"/><path d="M12 28h6M46 40v8M80 72h6" stroke="${sun}" stroke-width="4" stroke-linecap="round"/><path d="M84 64l8 8-8 8" stroke="${orange}" stroke-width="4" ${round}/>`,
  ],
  zorvCatalog: [
    indigo,
    violet,
    (g) =>
      `<rect x="10" y="8" width="80" height="84" rx="8" fill="${g}"/><rect x="18" y="16" width="64" height="20" rx="4" fill="${white}" opacity=".2"/><rect x="18" y="40" width="64" height="20" rx="4" fill="${white}" opacity=".2"/><rect x="18" y="64" width="64" height="20" rx="4" fill="${white}" opacity=".2"/><rect x="38" y="22" width="24" height="8" rx="4" fill="${sun}"/><rect x="38" y="46" width="24" height="8" rx="4" fill="${mint}"/><rect x="38" y="70" width="24" height="8" rx="4" fill="${orange}"/>`,
  ],
  zorvQuery: [
    indigo,
    sky,
    (g) =>
      `<path d="M8 18v50c0 6 12 10 28 10s28-4 28-10V18z" fill="${g}"/><ellipse cx="36" cy="18" rx="28" ry="10" fill="${paleBlue}"/><path d="M8 36c0 6 12 10 28 10s28-4 28-10" stroke="${white}" stroke-width="3" opacity=".7"/><path d="M80 80 92 92" stroke="${orange}" stroke-width="9" stroke-linecap="round"/><circle cx="66" cy="66" r="18" fill="${grey800}" stroke="${orange}" stroke-width="6"/><path d="M58 66h16M58 60h10M58 72h12" stroke="${mint}" stroke-width="3" stroke-linecap="round"/>`,
  ],
  zorvDash: [
    indigo,
    blue,
    (g) =>
      `<rect x="6" y="10" width="88" height="80" rx="9" fill="${g}"/><rect x="14" y="20" width="38" height="30" rx="4" fill="${white}" opacity=".2"/><path d="M18 44l8-8 8 5 12-12" stroke="${mint}" stroke-width="4" ${round}/><circle cx="72" cy="35" r="13" stroke="${sun}" stroke-width="7"/><path d="M72 22a13 13 0 0 1 13 13" stroke="${orange}" stroke-width="7"/><path d="M20 80V66M32 80V58M44 80V70M56 80V62M68 80V66M80 80V56" stroke="${sky}" stroke-width="6" stroke-linecap="round"/>`,
  ],
  zorvML: [
    indigo,
    violet,
    (g) =>
      `<path d="M16 26 50 18M16 26l34 32M16 26l34 56M16 74l34-56M16 74l34-16M16 74l34 8M50 18l34 32M50 58l34-8M50 82l34-32" stroke="${grey400}" stroke-width="3"/><circle cx="16" cy="26" r="9" fill="${teal}"/><circle cx="16" cy="74" r="9" fill="${teal}"/><circle cx="50" cy="18" r="9" fill="${g}"/><circle cx="50" cy="58" r="9" fill="${g}"/><circle cx="50" cy="82" r="9" fill="${g}"/><circle cx="84" cy="50" r="11" fill="${orange}"/>`,
  ],
  zorvGenie: [
    violet,
    indigo,
    (g) =>
      `<path d="M42 12c3 20 10 27 30 30-20 3-27 10-30 30-3-20-10-27-30-30 20-3 27-10 30-30z" fill="${g}"/><path d="M76 56c2 10 5 13 16 15-11 2-14 5-16 15-2-10-5-13-16-15 11-2 14-5 16-15z" fill="${orange}"/><path d="M78 8c1 6 3 8 10 9-7 1-9 3-10 9-1-6-3-8-10-9 7-1 9-3 10-9z" fill="${mint}"/>`,
  ],
  zorvVector: [
    indigo,
    sky,
    (g) =>
      `<path d="M14 86V16M14 86h72" stroke="${grey400}" stroke-width="4" stroke-linecap="round"/><path d="M14 86 70 30" stroke="${g}" stroke-width="7" stroke-linecap="round"/><path d="M54 28h18v18" stroke="${g}" stroke-width="7" ${round}/><path d="M14 86 78 70" stroke="${orange}" stroke-width="5" stroke-linecap="round"/><circle cx="40" cy="30" r="5" fill="${teal}"/><circle cx="84" cy="44" r="5" fill="${teal}"/><circle cx="46" cy="52" r="5" fill="${mint}"/><circle cx="30" cy="56" r="4" fill="${mint}"/>`,
  ],
  zorvStream: [
    indigo,
    blue,
    (g) =>
      `<path d="M6 30c14-12 26 12 40 0s26 12 40 0" stroke="${g}" stroke-width="8" stroke-linecap="round"/><path d="M6 52c14-12 26 12 40 0s26 12 40 0" stroke="${teal}" stroke-width="8" stroke-linecap="round"/><path d="M6 74c14-12 26 12 40 0s26 12 40 0" stroke="${sky}" stroke-width="8" stroke-linecap="round"/><path d="M86 44l8 8-8 8" stroke="${orange}" stroke-width="5" ${round}/>`,
  ],
  zorvQuality: [
    indigo,
    mint,
    (g) =>
      `<path d="M26 14h48l18 22-42 52L8 36z" fill="${g}"/><path d="M8 36h84M26 14l12 22 12-22 12 22 12-22M38 36l12 52 12-52" stroke="${white}" stroke-width="3" stroke-linejoin="round" opacity=".75"/><circle cx="82" cy="78" r="12" fill="${green}"/><path d="M76 78l4 4 8-8" stroke="${white}" stroke-width="3.5" ${round}/>`,
  ],
  zorvLineage: [
    indigo,
    violet,
    (g) =>
      `<path d="M22 50h16M38 50c10 0 10-28 26-28M38 50c10 0 10 28 26 28M72 22h8M72 78h8" stroke="${grey400}" stroke-width="4"/><rect x="6" y="38" width="28" height="24" rx="6" fill="${g}"/><rect x="56" y="10" width="24" height="24" rx="6" fill="${teal}"/><rect x="56" y="66" width="24" height="24" rx="6" fill="${orange}"/><circle cx="88" cy="22" r="6" fill="${mint}"/><circle cx="88" cy="78" r="6" fill="${sun}"/>`,
  ],
  zorvNotebook: [
    indigo,
    sky,
    (g) =>
      `<rect x="18" y="6" width="70" height="88" rx="8" fill="${g}"/><path d="M10 20h16M10 36h16M10 52h16M10 68h16M10 84h16" stroke="${grey400}" stroke-width="5" stroke-linecap="round"/><path d="M46 38 36 50l10 12M64 38l10 12-10 12" stroke="${white}" stroke-width="6" ${round}/><path d="M58 34 52 66" stroke="${sun}" stroke-width="5" stroke-linecap="round"/>`,
  ],
});
