import {
  blue,
  bronze,
  green,
  grey400,
  grey800,
  mint,
  orange,
  red,
  rose,
  sky,
  sun,
  teal,
  white,
} from '../palette';
import { drawings, round } from '../sketch';

/** Governance, risk and compliance products. */
export const riskIcons = drawings({
  zorvComply: [
    red,
    orange,
    (g) =>
      `<rect x="6" y="10" width="88" height="64" rx="6" fill="${g}"/><rect x="12" y="16" width="76" height="52" rx="3" stroke="${white}" stroke-width="2" opacity=".7"/><path d="M22 30h32M22 42h24" stroke="${white}" stroke-width="4" stroke-linecap="round"/><path d="M62 62l-6 30 12-6 8 8 4-30z" fill="${sky}"/><circle cx="68" cy="56" r="14" fill="${sun}"/><path d="M62 56l5 5 8-9" stroke="${bronze}" stroke-width="3.5" ${round}/>`,
  ],
  zorvPolicy: [
    red,
    orange,
    (g) =>
      `<rect x="18" y="14" width="60" height="72" fill="${g}"/><rect x="10" y="6" width="76" height="14" rx="7" fill="${sun}"/><rect x="14" y="80" width="76" height="14" rx="7" fill="${sun}"/><path d="M28 34h40M28 46h40M28 58h26" stroke="${white}" stroke-width="4" stroke-linecap="round"/><circle cx="66" cy="66" r="7" fill="${blue}"/>`,
  ],
  zorvRisk: [
    red,
    orange,
    (g) =>
      `<rect x="8" y="8" width="26" height="26" rx="4" fill="${orange}"/><rect x="37" y="8" width="26" height="26" rx="4" fill="${g}"/><rect x="66" y="8" width="26" height="26" rx="4" fill="${red}"/><rect x="8" y="37" width="26" height="26" rx="4" fill="${sun}"/><rect x="37" y="37" width="26" height="26" rx="4" fill="${orange}"/><rect x="66" y="37" width="26" height="26" rx="4" fill="${g}"/><rect x="8" y="66" width="26" height="26" rx="4" fill="${mint}"/><rect x="37" y="66" width="26" height="26" rx="4" fill="${sun}"/><rect x="66" y="66" width="26" height="26" rx="4" fill="${orange}"/><circle cx="50" cy="50" r="6" fill="${white}"/>`,
  ],
  zorvAudit: [
    red,
    orange,
    (g) =>
      `<rect x="8" y="6" width="56" height="76" rx="7" fill="${g}"/><path d="M18 22h36M18 34h36M18 46h20" stroke="${white}" stroke-width="4" stroke-linecap="round"/><path d="M78 78 92 92" stroke="${blue}" stroke-width="10" stroke-linecap="round"/><circle cx="64" cy="64" r="20" fill="${white}" stroke="${blue}" stroke-width="7"/><path d="M56 64l6 6 10-11" stroke="${green}" stroke-width="5" ${round}/>`,
  ],
  zorvPrivacy: [
    red,
    rose,
    (g) =>
      `<path d="M4 50C16 28 32 18 50 18s34 10 46 32C84 72 68 82 50 82S16 72 4 50z" fill="${g}"/><circle cx="50" cy="50" r="18" fill="${white}"/><circle cx="50" cy="50" r="8" fill="${grey800}"/><path d="M16 88 84 12" stroke="${white}" stroke-width="12" stroke-linecap="round"/><path d="M16 88 84 12" stroke="${grey800}" stroke-width="6" stroke-linecap="round"/>`,
  ],
  zorvWhistle: [
    red,
    orange,
    (g) =>
      `<path d="M30 40h60v18H58a28 28 0 1 1-28-18z" fill="${g}"/><circle cx="30" cy="64" r="10" fill="${white}"/><rect x="40" y="28" width="14" height="14" rx="3" fill="${grey400}"/><path d="M62 22l6-12M76 24l10-8M84 34h10" stroke="${sky}" stroke-width="5" stroke-linecap="round"/>`,
  ],
  zorvContinuity: [
    red,
    orange,
    (g) =>
      `<path d="M50 50c-10-14-18-22-28-22a22 22 0 0 0 0 44c10 0 18-8 28-22s18-22 28-22a22 22 0 0 1 0 44c-10 0-18-8-28-22z" stroke="${g}" stroke-width="11" stroke-linejoin="round"/><circle cx="78" cy="50" r="7" fill="${teal}"/><circle cx="22" cy="50" r="7" fill="${sky}"/>`,
  ],
  zorvKYC: [
    red,
    orange,
    (g) =>
      `<path d="M8 28V14a6 6 0 0 1 6-6h14M72 8h14a6 6 0 0 1 6 6v14M92 72v14a6 6 0 0 1-6 6H72M28 92H14a6 6 0 0 1-6-6V72" stroke="${g}" stroke-width="7" ${round}/><circle cx="50" cy="40" r="14" fill="${sky}"/><path d="M24 78a26 22 0 0 1 52 0z" fill="${sky}"/><circle cx="74" cy="72" r="14" fill="${green}"/><path d="M67 72l5 5 9-9" stroke="${white}" stroke-width="4" ${round}/>`,
  ],
});
