import {
  amber,
  blue,
  bronze,
  brown,
  cyan,
  deepBlue,
  green,
  grey400,
  grey600,
  grey800,
  indigo,
  mint,
  orange,
  purple,
  red,
  rose,
  rust,
  sky,
  sun,
  teal,
  violet,
  white,
} from '../palette';
import { drawings, round } from '../sketch';

/** One drawing per suite family, shown on suite cards, sections and bundles. */
export const categoryIcons = drawings({
  catPlatformCore: [
    blue,
    sky,
    (g) =>
      `<path d="M50 12 88 31 50 50 12 31Z" fill="${g}"/><path d="M12 50l38 19 38-19" stroke="${teal}" stroke-width="7" ${round}/><path d="M12 68l38 19 38-19" stroke="${orange}" stroke-width="7" ${round}/>`,
  ],
  catCRM: [
    cyan,
    mint,
    (g) =>
      `<circle cx="66" cy="32" r="11" fill="${sky}"/><path d="M46 72c0-13 9-22 20-22s20 9 20 22z" fill="${sky}"/><circle cx="38" cy="38" r="14" fill="${g}"/><path d="M12 88c0-16 11-28 26-28s26 12 26 28z" fill="${g}"/><path d="M82 22c-3-4-9-2-8 3l8 8 8-8c1-5-5-7-8-3z" fill="${orange}"/>`,
  ],
  catHCM: [
    violet,
    sky,
    (g) =>
      `<circle cx="50" cy="20" r="10" fill="${g}"/><path d="M34 44a16 13 0 0 1 32 0z" fill="${g}"/><path d="M50 48v6M22 56V54h56v2" stroke="${grey400}" stroke-width="4" ${round}/><circle cx="22" cy="68" r="8" fill="${teal}"/><path d="M9 90a13 11 0 0 1 26 0z" fill="${teal}"/><circle cx="78" cy="68" r="8" fill="${orange}"/><path d="M65 90a13 11 0 0 1 26 0z" fill="${orange}"/>`,
  ],
  catSCM: [
    green,
    mint,
    (g) =>
      `<rect x="6" y="24" width="56" height="44" rx="6" fill="${g}"/><path d="M62 36h16l16 16v16H62z" fill="${sky}"/><path d="M68 42h8l9 10H68z" fill="${white}"/><path d="M18 46h28m-9-9 9 9-9 9" stroke="${white}" stroke-width="6" ${round}/><circle cx="24" cy="72" r="9" fill="${sun}" stroke="${grey800}" stroke-width="4"/><circle cx="76" cy="72" r="9" fill="${sun}" stroke="${grey800}" stroke-width="4"/>`,
  ],
  catFinance: [
    bronze,
    sun,
    (g) =>
      `<path d="M8 90h84" stroke="${grey400}" stroke-width="4" stroke-linecap="round"/><rect x="12" y="60" width="16" height="26" rx="3" fill="${g}"/><rect x="34" y="46" width="16" height="40" rx="3" fill="${g}"/><rect x="56" y="32" width="16" height="54" rx="3" fill="${g}"/><circle cx="74" cy="22" r="15" fill="${teal}"/><path d="M79 15h-7a4 4 0 0 0 0 8h4a4 4 0 0 1 0 8h-8M74 11v4m0 16v4" stroke="${white}" stroke-width="3.5" ${round}/>`,
  ],
  catRisk: [
    red,
    orange,
    (g) =>
      `<path d="M50 14 88 80H12Z" fill="${g}" stroke="${g}" stroke-width="10" stroke-linejoin="round"/><path d="M50 36v22" stroke="${white}" stroke-width="9" stroke-linecap="round"/><circle cx="50" cy="71" r="5.5" fill="${white}"/>`,
  ],
  catData: [
    indigo,
    sky,
    (g) =>
      `<path d="M18 22v56c0 6 14 11 32 11s32-5 32-11V22z" fill="${g}"/><ellipse cx="50" cy="22" rx="32" ry="11" fill="${mint}"/><path d="M18 42c0 6 14 11 32 11s32-5 32-11M18 60c0 6 14 11 32 11s32-5 32-11" stroke="${white}" stroke-width="3.5" opacity=".75"/>`,
  ],
  catCommerce: [
    rose,
    orange,
    (g) =>
      `<path d="M36 38V28a14 14 0 0 1 28 0v10" stroke="${sun}" stroke-width="6" stroke-linecap="round"/><path d="M16 34h68l-5 54H21z" fill="${g}" stroke="${g}" stroke-width="4" stroke-linejoin="round"/><circle cx="36" cy="44" r="4" fill="${white}"/><circle cx="64" cy="44" r="4" fill="${white}"/><path d="M38 66l8 8 16-16" stroke="${white}" stroke-width="6" ${round}/>`,
  ],
  catOperations: [
    teal,
    blue,
    (g) =>
      `<g fill="${g}"><circle cx="50" cy="50" r="28"/><rect x="43" y="8" width="14" height="84" rx="4"/><rect x="43" y="8" width="14" height="84" rx="4" transform="rotate(45 50 50)"/><rect x="43" y="8" width="14" height="84" rx="4" transform="rotate(90 50 50)"/><rect x="43" y="8" width="14" height="84" rx="4" transform="rotate(135 50 50)"/></g><circle cx="50" cy="50" r="14" fill="${sun}"/><circle cx="50" cy="50" r="6" fill="${grey800}"/>`,
  ],
  catWorkspace: [
    blue,
    sky,
    (g) =>
      `<rect x="10" y="10" width="36" height="36" rx="9" fill="${g}"/><rect x="54" y="10" width="36" height="36" rx="18" fill="${teal}"/><rect x="10" y="54" width="36" height="36" rx="9" fill="${orange}"/><rect x="54" y="54" width="36" height="36" rx="9" fill="${mint}"/><path d="M62 72h20M72 62v20" stroke="${white}" stroke-width="6" stroke-linecap="round"/>`,
  ],
  catDevPlatform: [
    grey600,
    grey800,
    (g) =>
      `<rect x="8" y="14" width="84" height="72" rx="10" fill="${g}"/><circle cx="20" cy="26" r="4" fill="${orange}"/><circle cx="32" cy="26" r="4" fill="${sun}"/><circle cx="44" cy="26" r="4" fill="${mint}"/><path d="M24 48l12 10-12 10" stroke="${mint}" stroke-width="6" ${round}/><path d="M44 70h28" stroke="${sky}" stroke-width="6" stroke-linecap="round"/>`,
  ],
  catITSM: [
    deepBlue,
    sky,
    (g) =>
      `<path d="M8 26h84v16a8 8 0 0 0 0 16v16H8V58a8 8 0 0 0 0-16z" fill="${g}"/><path d="M66 30v40" stroke="${white}" stroke-width="3" stroke-dasharray="4 5"/><path d="M24 50l9 9 17-17" stroke="${sun}" stroke-width="7" ${round}/>`,
  ],
  catVerticals: [
    rust,
    orange,
    (g) =>
      `<path d="M6 90h88" stroke="${grey400}" stroke-width="4" stroke-linecap="round"/><rect x="10" y="38" width="26" height="50" rx="3" fill="${teal}"/><rect x="40" y="12" width="24" height="76" rx="3" fill="${g}"/><rect x="68" y="50" width="22" height="38" rx="3" fill="${sky}"/><path d="M47 22h4m4 0h4M47 34h4m4 0h4M47 46h4m4 0h4M47 58h4m4 0h4M16 50h4m6 0h4M16 62h4m6 0h4M74 60h10M74 72h10" stroke="${white}" stroke-width="5"/>`,
  ],
  catVertex: [
    purple,
    sky,
    (g) =>
      `<path d="M50 12 88 80H12Z" fill="${g}"/><path d="M50 12v44M12 80l38-24 38 24" stroke="${white}" stroke-width="3" opacity=".8"/><circle cx="50" cy="12" r="7" fill="${sun}"/><circle cx="88" cy="80" r="7" fill="${sun}"/><circle cx="12" cy="80" r="7" fill="${sun}"/><circle cx="50" cy="56" r="8" fill="${mint}"/>`,
  ],
  catHearthly: [
    brown,
    orange,
    (g) =>
      `<rect x="64" y="16" width="10" height="20" rx="2" fill="${amber}"/><path d="M12 48 50 14l38 34v36a5 5 0 0 1-5 5H17a5 5 0 0 1-5-5z" fill="${g}"/><path d="M50 78 36 64c-6-6-2-16 6-16 4 0 6 2 8 5 2-3 4-5 8-5 8 0 12 10 6 16z" fill="${sun}"/>`,
  ],
});
