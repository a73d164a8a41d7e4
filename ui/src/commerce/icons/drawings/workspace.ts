import {
  blue,
  deepBlue,
  deepTeal,
  green,
  grey400,
  grey500,
  grey600,
  mint,
  orange,
  paleBlue,
  royal,
  sky,
  sun,
  teal,
  violet,
  white,
} from '../palette';
import { drawings, round } from '../sketch';

/** Workspace products, the two flagships among them. */
export const workspaceIcons = drawings({
  zorvMail: [
    blue,
    sky,
    (g) =>
      `<rect x="6" y="22" width="84" height="60" rx="10" fill="${g}"/><path d="M12 30l36 27 36-27" stroke="${white}" stroke-width="6" ${round}/><circle cx="84" cy="22" r="12" fill="${orange}"/><path d="M84 16v8" stroke="${white}" stroke-width="4" stroke-linecap="round"/><circle cx="84" cy="29" r="2.5" fill="${white}"/>`,
  ],
  zorvConnect: [
    teal,
    sky,
    (g) =>
      `<path d="M44 30h40a8 8 0 0 1 8 8v26a8 8 0 0 1-8 8h-2v14L68 72H44a8 8 0 0 1-8-8V38a8 8 0 0 1 8-8z" fill="${orange}"/><path d="M16 12h44a8 8 0 0 1 8 8v28a8 8 0 0 1-8 8H34L20 68V56h-4a8 8 0 0 1-8-8V20a8 8 0 0 1 8-8z" fill="${g}"/><circle cx="24" cy="34" r="4" fill="${white}"/><circle cx="38" cy="34" r="4" fill="${white}"/><circle cx="52" cy="34" r="4" fill="${white}"/>`,
  ],
  zorvDocs: [
    royal,
    sky,
    (g) =>
      `<path d="M16 6h44l22 22v60a6 6 0 0 1-6 6H16a6 6 0 0 1-6-6V12a6 6 0 0 1 6-6z" fill="${g}"/><path d="M60 6v22h22" fill="${paleBlue}"/><path d="M22 40h48M22 52h48M22 64h48M22 76h30" stroke="${white}" stroke-width="4" stroke-linecap="round"/><path d="M60 72v12" stroke="${orange}" stroke-width="4" stroke-linecap="round"/>`,
  ],
  zorvSheets: [
    green,
    teal,
    (g) =>
      `<rect x="8" y="10" width="84" height="80" rx="8" fill="${g}"/><path d="M8 18a8 8 0 0 1 8-8h68a8 8 0 0 1 8 8v12H8z" fill="${deepTeal}"/><path d="M8 50h84M8 70h84M36 10v80M64 10v80" stroke="${white}" stroke-width="3"/><rect x="38" y="52" width="24" height="16" fill="${sun}"/>`,
  ],
  zorvSlides: [
    orange,
    sun,
    (g) =>
      `<path d="M50 70v10M50 80 34 94M50 80l16 14" stroke="${grey500}" stroke-width="5" stroke-linecap="round"/><rect x="6" y="10" width="88" height="60" rx="6" fill="${g}"/><rect x="2" y="6" width="96" height="8" rx="4" fill="${grey600}"/><circle cx="34" cy="40" r="14" fill="${white}"/><path d="M34 40V26a14 14 0 0 1 14 14z" fill="${royal}"/><path d="M58 32h24M58 42h24M58 52h16" stroke="${white}" stroke-width="4" stroke-linecap="round"/>`,
  ],
  zorvDrive: [
    royal,
    sky,
    (g) =>
      `<path d="M6 22a6 6 0 0 1 6-6h22l8 10h46a6 6 0 0 1 6 6v50a6 6 0 0 1-6 6H12a6 6 0 0 1-6-6z" fill="${g}"/><path d="M6 36h88" stroke="${white}" stroke-width="3" opacity=".5"/><path d="M44 62 60 54M44 62l16 10" stroke="${white}" stroke-width="3"/><circle cx="42" cy="62" r="6" fill="${sun}"/><circle cx="62" cy="52" r="6" fill="${mint}"/><circle cx="62" cy="73" r="6" fill="${mint}"/>`,
  ],
  zorvCalendar: [
    royal,
    sky,
    (g) =>
      `<rect x="8" y="14" width="84" height="78" rx="9" fill="${g}"/><path d="M8 22a8 8 0 0 1 8-8h68a8 8 0 0 1 8 8v12H8z" fill="${deepBlue}"/><path d="M28 6v14M72 6v14" stroke="${grey400}" stroke-width="6" stroke-linecap="round"/><path d="M22 48h8M40 48h8M58 48h8M76 48h4M22 62h8M40 62h8M76 62h4M22 76h8M40 76h8M58 76h8" stroke="${white}" stroke-width="5" stroke-linecap="round"/><rect x="54" y="54" width="16" height="16" rx="4" fill="${orange}"/>`,
  ],
  zorvForms: [
    royal,
    sky,
    (g) =>
      `<rect x="10" y="6" width="80" height="88" rx="8" fill="${g}"/><rect x="20" y="18" width="60" height="12" rx="3" fill="${white}"/><circle cx="26" cy="46" r="6" stroke="${white}" stroke-width="3"/><circle cx="26" cy="46" r="2.5" fill="${white}"/><path d="M38 46h36" stroke="${white}" stroke-width="4" stroke-linecap="round"/><rect x="20" y="58" width="12" height="12" rx="3" fill="${white}"/><path d="M22 64l3 3 6-6" stroke="${green}" stroke-width="3" ${round}/><path d="M38 64h30" stroke="${white}" stroke-width="4" stroke-linecap="round"/><rect x="52" y="78" width="28" height="10" rx="5" fill="${orange}"/>`,
  ],
  zorvWiki: [
    orange,
    sun,
    (g) =>
      `<path d="M50 8a28 28 0 0 0-16 51v11h32V59A28 28 0 0 0 50 8z" fill="${g}"/><path d="M42 52l8-12 8 12" stroke="${white}" stroke-width="4" ${round}/><rect x="36" y="72" width="28" height="8" rx="3" fill="${grey500}"/><rect x="40" y="82" width="20" height="8" rx="4" fill="${grey600}"/><path d="M8 36h8M84 36h8M18 12l6 6M82 12l-6 6" stroke="${royal}" stroke-width="5" stroke-linecap="round"/>`,
  ],
  zorvSign: [
    royal,
    violet,
    (g) =>
      `<path d="M8 82c8-14 14-16 16-8s-6 12-2 12 12-18 18-16 0 12 4 12 8-6 12-6" stroke="${sky}" stroke-width="4" ${round}/><path d="M8 92h84" stroke="${grey400}" stroke-width="3" stroke-linecap="round"/><path d="M62 70 94 22 82 10 52 58z" fill="${g}"/><path d="M52 58 50 76l12-6z" fill="${sun}"/><path d="M80 14l10 10" stroke="${white}" stroke-width="3"/>`,
  ],
});
