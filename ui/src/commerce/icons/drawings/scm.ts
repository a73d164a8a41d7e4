import {
  blue,
  green,
  grey400,
  grey700,
  grey800,
  mint,
  orange,
  paleGold,
  sky,
  sun,
  teal,
  white,
} from '../palette';
import { drawings, round } from '../sketch';

/** Supply chain products. */
export const scmIcons = drawings({
  zorvProcure: [
    green,
    teal,
    (g) =>
      `<path d="M4 14h14l10 46h52l8-34H24" stroke="${g}" stroke-width="8" ${round}/><path d="M34 38h44l-4 14H37z" fill="${mint}"/><circle cx="34" cy="78" r="8" fill="${orange}"/><circle cx="74" cy="78" r="8" fill="${orange}"/>`,
  ],
  zorvSupplier: [
    green,
    mint,
    (g) =>
      `<path d="M74 14c0-6 6-8 10-6M80 8c4-5 12-2 10 4" stroke="${grey400}" stroke-width="4" stroke-linecap="round"/><path d="M6 90V44l22 14V44l22 14V44l20 12V20h14v70z" fill="${g}" stroke="${g}" stroke-width="4" stroke-linejoin="round"/><rect x="14" y="68" width="12" height="10" rx="2" fill="${sun}"/><rect x="36" y="68" width="12" height="10" rx="2" fill="${sun}"/><rect x="58" y="68" width="12" height="10" rx="2" fill="${sun}"/>`,
  ],
  zorvInventory: [
    green,
    mint,
    (g) =>
      `<rect x="10" y="52" width="38" height="38" rx="4" fill="${g}"/><rect x="52" y="52" width="38" height="38" rx="4" fill="${orange}"/><rect x="31" y="12" width="38" height="38" rx="4" fill="${sky}"/><path d="M24 52v12h10V52M66 52v12h10V52M45 12v12h10V12" fill="${white}" opacity=".75"/>`,
  ],
  zorvWarehouse: [
    green,
    teal,
    (g) =>
      `<path d="M6 38 50 12l44 26v52H6z" fill="${g}" stroke="${g}" stroke-width="4" stroke-linejoin="round"/><rect x="26" y="50" width="48" height="40" fill="${grey700}"/><path d="M26 58h48M26 66h48M26 74h48M26 82h48" stroke="${grey400}" stroke-width="3"/><rect x="34" y="74" width="14" height="16" fill="${orange}"/><rect x="50" y="78" width="12" height="12" fill="${sun}"/><circle cx="50" cy="34" r="6" fill="${white}"/>`,
  ],
  zorvFleet: [
    green,
    mint,
    (g) =>
      `<path d="M6 70V54l12-4 14-18h32l16 18 14 4v16z" fill="${g}" stroke="${g}" stroke-width="4" stroke-linejoin="round"/><path d="M36 36h12v14H24zM54 36h8l11 14H54z" fill="${white}"/><circle cx="26" cy="72" r="10" fill="${grey800}" stroke="${sun}" stroke-width="5"/><circle cx="74" cy="72" r="10" fill="${grey800}" stroke="${sun}" stroke-width="5"/><path d="M84 58h8" stroke="${orange}" stroke-width="5" stroke-linecap="round"/>`,
  ],
  zorvFreight: [
    blue,
    green,
    (g) =>
      `<rect x="20" y="26" width="18" height="22" fill="${orange}"/><rect x="40" y="26" width="18" height="22" fill="${teal}"/><rect x="60" y="36" width="18" height="12" fill="${sun}"/><rect x="40" y="12" width="18" height="12" fill="${sky}"/><path d="M4 50h92l-14 26H18z" fill="${g}"/><path d="M6 88q7-6 14 0t14 0 14 0 14 0 14 0 14 0" stroke="${sky}" stroke-width="4" stroke-linecap="round"/>`,
  ],
  zorvPlan: [
    green,
    teal,
    (g) =>
      `<path d="M8 8v84h84" stroke="${grey400}" stroke-width="5" ${round}/><path d="M56 50 92 16v40z" fill="${sun}" opacity=".45"/><path d="M16 78l14-16 12 8 14-20" stroke="${g}" stroke-width="7" ${round}/><path d="M56 50l34-14" stroke="${orange}" stroke-width="6" stroke-dasharray="7 7" stroke-linecap="round"/><circle cx="56" cy="50" r="6" fill="${white}" stroke="${green}" stroke-width="4"/>`,
  ],
  zorvTrace: [
    green,
    teal,
    (g) =>
      `<rect x="8" y="16" width="84" height="68" rx="8" fill="${g}"/><path d="M20 28v44M28 28v44M40 28v44M46 28v44M58 28v44M66 28v44M80 28v44" stroke="${white}" stroke-width="4"/><path d="M34 28v44M72 28v44" stroke="${white}" stroke-width="7"/><path d="M4 50h92" stroke="${orange}" stroke-width="4" stroke-linecap="round"/>`,
  ],
  zorvOrder: [
    green,
    mint,
    (g) =>
      `<path d="M8 34 44 20l36 14v40L44 90 8 74z" fill="${g}"/><path d="M8 34l36 14 36-14M44 48v42" stroke="${white}" stroke-width="3" stroke-linejoin="round" opacity=".8"/><path d="M24 27l36 14v12" stroke="${paleGold}" stroke-width="5"/><circle cx="76" cy="74" r="18" fill="${orange}"/><path d="M76 64v10l7 5" stroke="${white}" stroke-width="4" ${round}/>`,
  ],
  zorvReturns: [
    green,
    teal,
    (g) =>
      `<rect x="16" y="46" width="68" height="46" rx="5" fill="${g}"/><path d="M16 60h68" stroke="${white}" stroke-width="3" opacity=".7"/><path d="M44 46v14h12V46" fill="${paleGold}"/><path d="M30 26h36a11 11 0 0 1 0 22h-4" stroke="${orange}" stroke-width="7" ${round}/><path d="M40 14 28 26l12 12" stroke="${orange}" stroke-width="7" ${round}/>`,
  ],
  zorvCustoms: [
    green,
    teal,
    (g) =>
      `<circle cx="50" cy="20" r="13" fill="${g}"/><path d="M44 32h12l4 18H40z" fill="${g}"/><rect x="16" y="48" width="68" height="20" rx="5" fill="${g}"/><rect x="20" y="66" width="60" height="6" fill="${grey700}"/><path d="M14 86h72" stroke="${orange}" stroke-width="7" stroke-linecap="round"/><path d="M28 58h44" stroke="${white}" stroke-width="3" stroke-linecap="round" opacity=".6"/>`,
  ],
});
