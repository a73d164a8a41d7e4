import {
  amber,
  blue,
  bronze,
  green,
  grey400,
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

/** Finance products. */
export const financeIcons = drawings({
  zorvPay: [
    blue,
    teal,
    (g) =>
      `<rect x="6" y="20" width="88" height="60" rx="10" fill="${g}"/><rect x="6" y="32" width="88" height="11" fill="${grey800}"/><rect x="16" y="52" width="18" height="14" rx="3" fill="${sun}"/><path d="M22 52v14M16 59h18" stroke="${orange}" stroke-width="1.5"/><path d="M68 53a9 9 0 0 1 0 12M75 49a16 16 0 0 1 0 20" stroke="${white}" stroke-width="4" stroke-linecap="round"/>`,
  ],
  zorvLedger: [
    bronze,
    orange,
    (g) =>
      `<path d="M50 24C40 16 22 14 6 18v64c16-4 34-2 44 6 10-8 28-10 44-6V18c-16-4-34-2-44 6z" fill="${g}"/><path d="M50 24v62" stroke="${amber}" stroke-width="3"/><path d="M14 34c8-2 18-2 28 2M14 46c8-2 18-2 28 2M14 58c8-2 18-2 28 2M58 36c10-4 20-4 28-2M58 48c10-4 20-4 28-2M58 60c10-4 20-4 28-2" stroke="${white}" stroke-width="3.5" stroke-linecap="round"/>`,
  ],
  zorvReceive: [
    bronze,
    orange,
    (g) =>
      `<circle cx="50" cy="22" r="16" fill="${g}"/><path d="M55 15h-7a3.5 3.5 0 0 0 0 7h4a3.5 3.5 0 0 1 0 7h-8M50 11v3m0 15v3" stroke="${white}" stroke-width="3" ${round}/><path d="M50 42v22m-9-9 9 9 9-9" stroke="${teal}" stroke-width="6" ${round}/><path d="M10 60v24a6 6 0 0 0 6 6h68a6 6 0 0 0 6-6V60" stroke="${blue}" stroke-width="8" ${round}/>`,
  ],
  zorvInvoice: [
    bronze,
    sun,
    (g) =>
      `<path d="M12 6h40l18 18v62a6 6 0 0 1-6 6H12a6 6 0 0 1-6-6V12a6 6 0 0 1 6-6z" fill="${g}"/><path d="M52 6v18h18" fill="${paleGold}"/><path d="M16 36h40M16 48h40M16 60h24" stroke="${white}" stroke-width="5" stroke-linecap="round"/><path d="M96 56 54 72l14 6 4 14 6-10 12 6z" fill="${teal}" stroke="${teal}" stroke-width="2" stroke-linejoin="round"/>`,
  ],
  zorvExpense: [
    bronze,
    orange,
    (g) =>
      `<path d="M30 20h40v64l-7-5-6 5-7-5-6 5-7-5-7 5z" fill="${g}"/><path d="M38 34h24M38 46h24M38 58h14" stroke="${white}" stroke-width="4" stroke-linecap="round"/><path d="M8 24V12a4 4 0 0 1 4-4h12M76 8h12a4 4 0 0 1 4 4v12M92 76v12a4 4 0 0 1-4 4H76M24 92H12a4 4 0 0 1-4-4V76" stroke="${teal}" stroke-width="6" ${round}/>`,
  ],
  zorvTreasury: [
    orange,
    sun,
    (g) =>
      `<path d="M8 80h24v8H8zM8 70h24v8H8zM8 60h24v8H8z" fill="${g}"/><path d="M38 80h24v8H38zM38 70h24v8H38zM38 60h24v8H38zM38 50h24v8H38zM38 40h24v8H38z" fill="${g}"/><path d="M68 80h24v8H68zM68 70h24v8H68zM68 60h24v8H68zM68 50h24v8H68zM68 40h24v8H68zM68 30h24v8H68zM68 20h24v8H68z" fill="${g}"/><path d="M10 46 36 26l14 6 34-24" stroke="${blue}" stroke-width="5" ${round}/>`,
  ],
  zorvBudget: [
    bronze,
    orange,
    (g) =>
      `<circle cx="50" cy="50" r="32" stroke="${g}" stroke-width="22"/><circle cx="50" cy="50" r="32" stroke="${teal}" stroke-width="22" stroke-dasharray="60 142" transform="rotate(-90 50 50)"/><circle cx="50" cy="50" r="32" stroke="${sun}" stroke-width="22" stroke-dasharray="36 166" transform="rotate(18 50 50)"/><circle cx="50" cy="50" r="9" fill="${bronze}"/>`,
  ],
  zorvClose: [
    bronze,
    orange,
    (g) =>
      `<rect x="8" y="8" width="62" height="84" rx="8" fill="${g}"/><rect x="16" y="20" width="12" height="12" rx="3" fill="${white}"/><rect x="16" y="44" width="12" height="12" rx="3" fill="${white}"/><rect x="16" y="68" width="12" height="12" rx="3" fill="${white}"/><path d="M18 25l3 3 6-6M18 49l3 3 6-6" stroke="${green}" stroke-width="3" ${round}/><path d="M36 26h24M36 50h24M36 74h16" stroke="${white}" stroke-width="4" stroke-linecap="round"/><path d="M70 66v-6a9 9 0 0 1 18 0v6" stroke="${grey400}" stroke-width="5"/><rect x="62" y="64" width="34" height="28" rx="5" fill="${blue}"/><circle cx="79" cy="78" r="4" fill="${white}"/>`,
  ],
  zorvTax: [
    bronze,
    orange,
    (g) =>
      `<rect x="16" y="6" width="68" height="88" rx="10" fill="${g}"/><rect x="24" y="14" width="52" height="20" rx="4" fill="${grey800}"/><path d="M58 24h12" stroke="${mint}" stroke-width="4" stroke-linecap="round"/><rect x="24" y="42" width="14" height="10" rx="3" fill="${white}"/><rect x="43" y="42" width="14" height="10" rx="3" fill="${white}"/><rect x="62" y="42" width="14" height="10" rx="3" fill="${teal}"/><rect x="24" y="58" width="14" height="10" rx="3" fill="${white}"/><rect x="43" y="58" width="14" height="10" rx="3" fill="${white}"/><rect x="62" y="58" width="14" height="26" rx="3" fill="${teal}"/><rect x="24" y="74" width="33" height="10" rx="3" fill="${white}"/>`,
  ],
  zorvAsset: [
    bronze,
    orange,
    (g) =>
      `<path d="M6 30h56l32 20-32 20H6a4 4 0 0 1-4-4V34a4 4 0 0 1 4-4z" fill="${g}"/><circle cx="70" cy="50" r="6" fill="${white}"/><path d="M14 40v20M20 40v20M28 40v20M34 40v20M42 40v20M48 40v20" stroke="${white}" stroke-width="3"/><path d="M76 50c10 0 14-16 6-30" stroke="${grey400}" stroke-width="3" stroke-linecap="round"/>`,
  ],
  zorvConsolidate: [
    bronze,
    orange,
    (g) =>
      `<path d="M22 18c22 0 26 32 46 32M22 50h46M22 82c22 0 26-32 46-32" stroke="${grey400}" stroke-width="4"/><circle cx="16" cy="18" r="10" fill="${teal}"/><circle cx="16" cy="50" r="10" fill="${sky}"/><circle cx="16" cy="82" r="10" fill="${sun}"/><circle cx="74" cy="50" r="20" fill="${g}"/><circle cx="74" cy="50" r="8" fill="${white}"/>`,
  ],
  zorvRevenue: [
    bronze,
    sun,
    (g) =>
      `<path d="M6 92V72l22-12 18 8 20-24 28-20v68z" fill="${g}"/><path d="M6 72l22-12 18 8 20-24 28-20" stroke="${teal}" stroke-width="5" ${round}/><circle cx="28" cy="24" r="14" fill="${orange}"/><circle cx="28" cy="24" r="8" stroke="${white}" stroke-width="3"/>`,
  ],
  zorvLease: [
    bronze,
    orange,
    (g) =>
      `<path d="M14 6h44l14 14v40H14z" fill="${g}"/><path d="M24 22h24M24 32h34M24 42h28" stroke="${white}" stroke-width="4" stroke-linecap="round"/><circle cx="34" cy="74" r="14" stroke="${teal}" stroke-width="8"/><path d="M47 74h42v10M79 74v8" stroke="${teal}" stroke-width="8" ${round}/>`,
  ],
});
