import { blue, deepBlue, grey400, grey500, grey700, mint, orange, red, sky, teal, white } from '../palette';
import { drawings } from '../sketch';

/** IT service management products. */
export const itsmIcons = drawings({
  zorvSupport: [
    teal,
    blue,
    (g) =>
      `<path d="M20 56v-8a30 30 0 0 1 60 0v8" stroke="${g}" stroke-width="8" stroke-linecap="round"/><rect x="10" y="48" width="18" height="28" rx="7" fill="${g}"/><rect x="72" y="48" width="18" height="28" rx="7" fill="${g}"/><path d="M81 76c0 9-9 14-22 14h-4" stroke="${grey400}" stroke-width="5" stroke-linecap="round"/><rect x="42" y="84" width="16" height="10" rx="5" fill="${orange}"/>`,
  ],
  zorvIncident: [
    red,
    orange,
    (g) =>
      `<path d="M24 78V52a26 26 0 0 1 52 0v26z" fill="${g}"/><path d="M38 52a12 12 0 0 1 12-12" stroke="${white}" stroke-width="5" stroke-linecap="round"/><rect x="14" y="78" width="72" height="14" rx="4" fill="${deepBlue}"/><path d="M50 6v12M14 22l8 8M86 22l-8 8M4 50h10M86 50h10" stroke="${orange}" stroke-width="5" stroke-linecap="round"/>`,
  ],
  zorvChange: [
    deepBlue,
    grey700,
    (g) =>
      `<rect x="28" y="4" width="44" height="92" rx="14" fill="${g}"/><circle cx="50" cy="24" r="10" fill="${red}"/><circle cx="50" cy="50" r="10" fill="${orange}"/><circle cx="50" cy="76" r="10" fill="${mint}"/><path d="M28 20H16l12 12M28 46H16l12 12M72 20h12L72 32M72 46h12L72 58" fill="${grey500}"/>`,
  ],
  zorvCMDB: [
    deepBlue,
    sky,
    (g) =>
      `<path d="M50 50 20 20M50 50l30-30M50 50 20 80M50 50l30 30" stroke="${grey400}" stroke-width="4"/><rect x="34" y="36" width="32" height="28" rx="5" fill="${g}"/><path d="M40 45h20M40 54h20" stroke="${white}" stroke-width="3" stroke-linecap="round"/><rect x="6" y="8" width="28" height="20" rx="4" fill="${teal}"/><rect x="66" y="8" width="28" height="20" rx="4" fill="${orange}"/><rect x="6" y="72" width="28" height="20" rx="4" fill="${sky}"/><rect x="66" y="72" width="28" height="20" rx="4" fill="${mint}"/><circle cx="28" cy="18" r="2.5" fill="${white}"/><circle cx="88" cy="18" r="2.5" fill="${white}"/><circle cx="28" cy="82" r="2.5" fill="${white}"/><circle cx="88" cy="82" r="2.5" fill="${white}"/>`,
  ],
});
