import {
  amber,
  blue,
  green,
  grey400,
  indigo,
  mint,
  orange,
  paleBlue,
  paleGold,
  rose,
  sky,
  sun,
  teal,
  violet,
  white,
} from '../palette';
import { drawings, round } from '../sketch';

/** Human capital products. */
export const hcmIcons = drawings({
  zorvPeople: [
    violet,
    sky,
    (g) =>
      `<circle cx="50" cy="50" r="44" fill="${g}"/><circle cx="50" cy="38" r="15" fill="${white}"/><path d="M22 82a28 24 0 0 1 56 0" fill="${white}"/><circle cx="80" cy="18" r="9" fill="${orange}"/>`,
  ],
  zorvRecruit: [
    violet,
    indigo,
    (g) =>
      `<path d="M64 64 88 88" stroke="${orange}" stroke-width="12" stroke-linecap="round"/><circle cx="42" cy="42" r="32" fill="${g}"/><circle cx="42" cy="34" r="10" fill="${white}"/><path d="M24 62a18 16 0 0 1 36 0z" fill="${white}"/>`,
  ],
  zorvOnboard: [
    violet,
    sky,
    (g) =>
      `<rect x="44" y="8" width="46" height="84" rx="5" fill="${g}"/><path d="M52 16l30 6v60l-30 6z" fill="${paleBlue}" opacity=".5"/><circle cx="74" cy="52" r="3.5" fill="${white}"/><path d="M8 52h34m-12-12 12 12-12 12" stroke="${orange}" stroke-width="8" ${round}/>`,
  ],
  zorvPayroll: [
    green,
    mint,
    (g) =>
      `<rect x="16" y="18" width="78" height="46" rx="6" fill="${teal}" opacity=".55"/><rect x="6" y="32" width="78" height="46" rx="6" fill="${g}"/><circle cx="45" cy="55" r="13" fill="${white}"/><circle cx="45" cy="55" r="6" fill="${green}"/><circle cx="18" cy="44" r="4" fill="${white}"/><circle cx="72" cy="66" r="4" fill="${white}"/><rect x="54" y="6" width="22" height="8" rx="4" fill="${violet}"/>`,
  ],
  zorvTime: [
    violet,
    sky,
    (g) =>
      `<circle cx="50" cy="54" r="38" fill="${g}"/><rect x="42" y="4" width="16" height="8" rx="3" fill="${grey400}"/><path d="M50 12v4" stroke="${grey400}" stroke-width="5"/><path d="M50 28v4M50 76v4M24 54h4M72 54h4" stroke="${white}" stroke-width="4" stroke-linecap="round"/><path d="M50 54V36M50 54l12 10" stroke="${sun}" stroke-width="6" ${round}/><circle cx="50" cy="54" r="4" fill="${white}"/>`,
  ],
  zorvLeave: [
    green,
    mint,
    (g) =>
      `<circle cx="78" cy="20" r="11" fill="${sun}"/><path d="M52 88c0-22-2-42-8-56" stroke="${amber}" stroke-width="6" stroke-linecap="round"/><path d="M44 32c-14-10-30-6-36 4 12-4 24-2 36-4zM44 32c4-14 18-22 32-16-12 2-22 8-32 16zM44 32c12-4 26 2 30 14-10-8-20-10-30-14zM44 32C30 30 18 40 18 52c6-10 16-16 26-20z" fill="${g}" stroke="${g}" stroke-width="4" stroke-linejoin="round"/><path d="M6 90q44-16 88 0" fill="${paleGold}" stroke="${sun}" stroke-width="4"/>`,
  ],
  zorvPerform: [
    violet,
    indigo,
    (g) =>
      `<circle cx="44" cy="56" r="38" fill="${g}"/><circle cx="44" cy="56" r="26" fill="${white}"/><circle cx="44" cy="56" r="15" fill="${g}"/><circle cx="44" cy="56" r="5" fill="${white}"/><path d="M44 56 84 16" stroke="${orange}" stroke-width="6" stroke-linecap="round"/><path d="M76 8v16h16" stroke="${orange}" stroke-width="6" ${round}/>`,
  ],
  zorvLearn: [
    violet,
    blue,
    (g) =>
      `<path d="M24 48v18c0 7 12 14 26 14s26-7 26-14V48L50 60z" fill="${indigo}"/><path d="M50 16 94 38 50 60 6 38z" fill="${g}"/><path d="M86 42v24" stroke="${orange}" stroke-width="4" stroke-linecap="round"/><circle cx="86" cy="70" r="6" fill="${orange}"/>`,
  ],
  zorvBenefits: [
    violet,
    rose,
    (g) =>
      `<path d="M50 30c-6-14-26-18-26-6 0 6 12 8 26 6zM50 30c6-14 26-18 26-6 0 6-12 8-26 6z" stroke="${orange}" stroke-width="6" stroke-linejoin="round"/><rect x="14" y="44" width="72" height="46" rx="5" fill="${g}"/><rect x="8" y="30" width="84" height="18" rx="5" fill="${g}"/><rect x="44" y="30" width="12" height="60" fill="${orange}"/>`,
  ],
  zorvShift: [
    violet,
    sky,
    (g) =>
      `<path d="M30 30h48m-12-12 12 12-12 12" stroke="${g}" stroke-width="9" ${round}/><path d="M70 70H22m12-12-12 12 12 12" stroke="${orange}" stroke-width="9" ${round}/><circle cx="16" cy="30" r="10" fill="${teal}"/><circle cx="84" cy="70" r="10" fill="${sun}"/>`,
  ],
  zorvTalent: [
    violet,
    indigo,
    (g) =>
      `<rect x="8" y="62" width="26" height="26" rx="5" fill="${grey400}"/><rect x="37" y="62" width="26" height="26" rx="5" fill="${paleBlue}"/><rect x="66" y="62" width="26" height="26" rx="5" fill="${sky}"/><rect x="8" y="34" width="26" height="26" rx="5" fill="${paleBlue}"/><rect x="37" y="34" width="26" height="26" rx="5" fill="${sky}"/><rect x="66" y="34" width="26" height="26" rx="5" fill="${g}"/><rect x="8" y="6" width="26" height="26" rx="5" fill="${sky}"/><rect x="37" y="6" width="26" height="26" rx="5" fill="${g}"/><rect x="66" y="6" width="26" height="26" rx="5" fill="${orange}"/><path d="M79 11l2.6 5.6 6 .6-4.6 4 1.4 6-5.4-3.2-5.4 3.2 1.4-6-4.6-4 6-.6z" fill="${white}"/>`,
  ],
});
