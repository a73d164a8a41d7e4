import {
  blue,
  bronze,
  green,
  grey400,
  grey500,
  grey600,
  grey800,
  indigo,
  mint,
  orange,
  sky,
  sun,
  teal,
  violet,
  white,
} from '../palette';
import { drawings, round } from '../sketch';

/** Developer platform products. */
export const devPlatformIcons = drawings({
  zorvCode: [
    grey600,
    indigo,
    (g) =>
      `<path d="M26 22v56M26 62c0-16 48-10 48-30" stroke="${g}" stroke-width="7" stroke-linecap="round"/><circle cx="26" cy="18" r="10" fill="${g}"/><circle cx="26" cy="82" r="10" fill="${teal}"/><circle cx="74" cy="24" r="10" fill="${orange}"/><circle cx="26" cy="18" r="4" fill="${white}"/><circle cx="74" cy="24" r="4" fill="${white}"/><circle cx="26" cy="82" r="4" fill="${white}"/>`,
  ],
  zorvDeploy: [
    grey600,
    sky,
    (g) =>
      `<path d="M36 70c-6 2-12 8-14 22 14-2 20-8 22-14z" fill="${orange}"/><path d="M34 58 24 56l14-18h12zM42 66l2 10 18-14V50z" fill="${teal}"/><path d="M88 12C66 10 46 24 34 58l8 8C76 54 90 34 88 12z" fill="${g}"/><circle cx="64" cy="36" r="8" fill="${white}"/><circle cx="64" cy="36" r="4" fill="${sky}"/>`,
  ],
  zorvRegistry: [
    grey600,
    blue,
    (g) =>
      `<path d="M50 6 90 26v48L50 94 10 74V26z" fill="${g}"/><path d="M10 26l40 20 40-20M50 46v48" stroke="${white}" stroke-width="3" opacity=".7"/><path d="M50 6 90 26 50 46 10 26z" fill="${sky}"/><path d="M22 40v28M32 45v28M40 49v28" stroke="${mint}" stroke-width="4" stroke-linecap="round"/><path d="M62 56l18-9v14l-18 9z" fill="${orange}"/>`,
  ],
  zorvFunctions: [
    grey600,
    sky,
    (g) =>
      `<path d="M28 78a20 20 0 0 1-2-40 26 26 0 0 1 50-4 18 18 0 0 1-2 44z" fill="${g}"/><path d="M56 30 38 58h14l-6 26 22-34H54l6-20z" fill="${sun}" stroke="${orange}" stroke-width="2" stroke-linejoin="round"/>`,
  ],
  zorvTest: [
    grey600,
    teal,
    (g) =>
      `<path d="M36 8h28M40 8v26L14 80a8 8 0 0 0 7 12h58a8 8 0 0 0 7-12L60 34V8" fill="${g}" stroke="${grey400}" stroke-width="4" stroke-linejoin="round"/><path d="M26 60h48l10 18a6 6 0 0 1-5 9H21a6 6 0 0 1-5-9z" fill="${mint}"/><circle cx="44" cy="72" r="4" fill="${white}"/><circle cx="58" cy="66" r="3" fill="${white}"/><circle cx="80" cy="24" r="12" fill="${green}"/><path d="M74 24l4 4 8-8" stroke="${white}" stroke-width="3.5" ${round}/>`,
  ],
  zorvFlags: [
    grey600,
    indigo,
    (g) =>
      `<path d="M16 6v88" stroke="${grey500}" stroke-width="6" stroke-linecap="round"/><path d="M19 10c20-8 30 8 54 0v36c-24 8-34-8-54 0z" fill="${g}"/><rect x="40" y="66" width="48" height="26" rx="13" fill="${teal}"/><circle cx="75" cy="79" r="9" fill="${white}"/>`,
  ],
  zorvCanvas: [
    grey600,
    violet,
    (g) =>
      `<rect x="6" y="6" width="88" height="88" rx="10" fill="${g}" opacity=".25"/><rect x="14" y="14" width="30" height="30" rx="5" fill="${sky}"/><circle cx="70" cy="29" r="15" fill="${orange}"/><path d="M29 54 46 84H12z" fill="${mint}"/><path d="M58 50v36l9-9 7 14 6-3-7-14h13z" fill="${white}" stroke="${grey800}" stroke-width="3" stroke-linejoin="round"/>`,
  ],
  zorvSandbox: [
    grey600,
    grey800,
    (g) =>
      `<path d="M6 48h88l-8 40H14z" fill="${g}"/><path d="M12 50c10-14 30-18 44-10s28 2 34 10z" fill="${sun}"/><path d="M58 8l6 26" stroke="${bronze}" stroke-width="5" stroke-linecap="round"/><path d="M58 30l14-4 4 12c-6 6-12 6-16 2z" fill="${orange}"/><path d="M22 64h56M20 74h60" stroke="${white}" stroke-width="3" opacity=".4"/><circle cx="30" cy="38" r="6" fill="${mint}"/>`,
  ],
});
