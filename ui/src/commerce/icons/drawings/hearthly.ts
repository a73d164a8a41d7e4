import {
  amber,
  blue,
  bronze,
  brown,
  deepBlue,
  deepTeal,
  green,
  grey200,
  grey300,
  grey400,
  grey500,
  grey600,
  grey700,
  grey800,
  indigo,
  mint,
  orange,
  paleGold,
  purple,
  red,
  rose,
  sky,
  sun,
  teal,
  violet,
  white,
} from '../palette';
import { drawings, round } from '../sketch';

/** Consumer apps for the household. */
export const hearthlyIcons = drawings({
  dailyPhotos: [
    sky,
    teal,
    (g) =>
      `<rect x="6" y="14" width="88" height="72" rx="10" fill="${g}"/><circle cx="70" cy="34" r="9" fill="${sun}"/><path d="M6 74l26-30 20 22 12-12 30 28v4a10 10 0 0 1-10 10H16A10 10 0 0 1 6 86z" fill="${green}"/><path d="M52 66l12-12 30 28" fill="${deepTeal}"/>`,
  ],
  dailyNotes: [
    sun,
    orange,
    (g) =>
      `<path d="M12 10h76v56L64 90H12z" fill="${g}"/><path d="M64 90V66h24z" fill="${amber}"/><path d="M24 30h52M24 44h52M24 58h30" stroke="${brown}" stroke-width="4" stroke-linecap="round" opacity=".6"/>`,
  ],
  dailyWallet: [
    brown,
    orange,
    (g) =>
      `<rect x="16" y="14" width="56" height="30" rx="4" fill="${sky}" transform="rotate(-10 44 29)"/><rect x="6" y="28" width="88" height="62" rx="10" fill="${g}"/><path d="M62 48h32v24H62a12 12 0 0 1 0-24z" fill="${sun}"/><circle cx="66" cy="60" r="5" fill="${brown}"/>`,
  ],
  dailyHealth: [
    rose,
    red,
    (g) =>
      `<g transform="rotate(-40 46 42)"><path d="M12 42a18 18 0 0 1 18-18h16v36H30a18 18 0 0 1-18-18z" fill="${g}"/><path d="M46 24h16a18 18 0 0 1 0 36H46z" fill="${sun}"/><path d="M22 36a8 8 0 0 1 8-6" stroke="${white}" stroke-width="4" stroke-linecap="round" opacity=".7"/></g><path d="M74 92 60 78c-6-6-2-14 5-14 4 0 7 3 9 5 2-2 5-5 9-5 7 0 11 8 5 14z" fill="${teal}"/>`,
  ],
  dailyFitness: [
    teal,
    blue,
    (g) =>
      `<rect x="6" y="34" width="12" height="32" rx="4" fill="${g}"/><rect x="16" y="24" width="14" height="52" rx="5" fill="${g}"/><rect x="70" y="24" width="14" height="52" rx="5" fill="${g}"/><rect x="82" y="34" width="12" height="32" rx="4" fill="${g}"/><rect x="30" y="45" width="40" height="10" rx="3" fill="${grey500}"/>`,
  ],
  dailyRecipes: [
    orange,
    red,
    (g) =>
      `<path d="M34 22c-4-6 4-10 0-16M50 22c-4-6 4-10 0-16M66 22c-4-6 4-10 0-16" stroke="${grey400}" stroke-width="4" stroke-linecap="round"/><rect x="12" y="34" width="76" height="8" rx="4" fill="${grey600}"/><path d="M16 42h68v30a16 16 0 0 1-16 16H32a16 16 0 0 1-16-16z" fill="${g}"/><path d="M4 50h12M84 50h12" stroke="${grey600}" stroke-width="7" stroke-linecap="round"/>`,
  ],
  dailyGroceries: [
    amber,
    orange,
    (g) =>
      `<circle cx="34" cy="34" r="12" fill="${red}"/><path d="M52 36 62 14l6 4-6 22z" fill="${orange}"/><path d="M64 16c2-6 8-8 12-6" stroke="${green}" stroke-width="4" stroke-linecap="round"/><path d="M34 22c0-4 2-8 6-8" stroke="${green}" stroke-width="3" stroke-linecap="round"/><path d="M6 42h88l-10 46H16z" fill="${g}"/><path d="M28 54v22M42 54v22M58 54v22M72 54v22" stroke="${white}" stroke-width="4" stroke-linecap="round" opacity=".6"/>`,
  ],
  dailyBudget: [
    rose,
    orange,
    (g) =>
      `<path d="M84 44a36 30 0 0 0-68-6l-8-4v16l6 2a36 30 0 0 0 12 22v12h12v-6a40 40 0 0 0 20 0v6h12V74a30 30 0 0 0 10-14h6V44z" fill="${g}"/><circle cx="66" cy="46" r="4" fill="${grey800}"/><rect x="38" y="24" width="20" height="6" rx="3" fill="${white}" opacity=".7"/><circle cx="48" cy="12" r="8" fill="${sun}"/>`,
  ],
  dailyCalendar: [
    red,
    rose,
    (g) =>
      `<rect x="10" y="14" width="80" height="78" rx="10" fill="${white}" stroke="${grey300}" stroke-width="2"/><path d="M10 24a10 10 0 0 1 10-10h60a10 10 0 0 1 10 10v12H10z" fill="${g}"/><path d="M30 6v16M70 6v16" stroke="${grey500}" stroke-width="6" stroke-linecap="round"/><path d="M50 82 34 66c-6-6-3-16 5-16 5 0 8 3 11 7 3-4 6-7 11-7 8 0 11 10 5 16z" fill="${orange}"/>`,
  ],
  dailyFamily: [
    teal,
    green,
    (g) =>
      `<circle cx="26" cy="24" r="11" fill="${g}"/><path d="M8 78V54a18 18 0 0 1 36 0v24z" fill="${g}"/><circle cx="74" cy="24" r="11" fill="${orange}"/><path d="M56 78V54a18 18 0 0 1 36 0v24z" fill="${orange}"/><circle cx="50" cy="52" r="8" fill="${sky}"/><path d="M38 90V76a12 12 0 0 1 24 0v14z" fill="${sky}"/>`,
  ],
  dailyMessages: [
    green,
    teal,
    (g) =>
      `<path d="M50 10c24 0 42 15 42 34S74 78 50 78c-5 0-9 0-13-2L14 90l6-20C12 63 8 54 8 44 8 25 26 10 50 10z" fill="${g}"/><path d="M42 44v-6a8 8 0 0 1 16 0v6" stroke="${white}" stroke-width="4"/><rect x="36" y="42" width="28" height="20" rx="4" fill="${white}"/><circle cx="50" cy="52" r="3" fill="${green}"/>`,
  ],
  dailyMusic: [
    rose,
    violet,
    (g) =>
      `<path d="M36 70V22l50-12v48" stroke="${g}" stroke-width="8" stroke-linejoin="round"/><path d="M36 34l50-12" stroke="${g}" stroke-width="10"/><ellipse cx="26" cy="72" rx="14" ry="11" fill="${g}"/><ellipse cx="76" cy="60" rx="14" ry="11" fill="${g}"/>`,
  ],
  dailyPodcasts: [
    violet,
    purple,
    (g) =>
      `<rect x="34" y="6" width="32" height="54" rx="16" fill="${g}"/><path d="M40 22h8M40 32h8M40 42h8" stroke="${white}" stroke-width="3" stroke-linecap="round" opacity=".7"/><path d="M22 44a28 28 0 0 0 56 0M50 72v14M34 90h32" stroke="${grey500}" stroke-width="6" stroke-linecap="round"/><path d="M82 18a20 20 0 0 1 0 24M90 10a32 32 0 0 1 0 40" stroke="${orange}" stroke-width="4" stroke-linecap="round"/>`,
  ],
  dailyNews: [
    grey600,
    grey700,
    (g) =>
      `<path d="M18 12h70a4 4 0 0 1 4 4v64a10 10 0 0 1-10 10H16A10 10 0 0 1 6 80V34h12z" fill="${grey200}"/><path d="M18 12h70a4 4 0 0 1 4 4v64a10 10 0 0 1-10 10H10a8 8 0 0 0 8-8z" fill="${g}"/><rect x="26" y="22" width="56" height="10" rx="2" fill="${white}"/><rect x="26" y="40" width="24" height="22" rx="2" fill="${orange}"/><path d="M58 42h24M58 52h24M58 62h24M26 72h56" stroke="${white}" stroke-width="4" stroke-linecap="round"/>`,
  ],
  dailyWeather: [
    sky,
    blue,
    (g) =>
      `<circle cx="38" cy="36" r="18" fill="${sun}"/><path d="M38 6v6M12 36H6M18 16l4 4M58 16l-4 4M18 56l4-4" stroke="${orange}" stroke-width="5" stroke-linecap="round"/><path d="M32 84a16 16 0 0 1-2-32 22 22 0 0 1 42-4 18 18 0 0 1 4 36z" fill="${g}"/>`,
  ],
  dailyMaps: [
    green,
    mint,
    (g) =>
      `<path d="M6 20 34 10l32 10 28-10v70l-28 10-32-10-28 10z" fill="${g}"/><path d="M34 10v70M66 20v70" stroke="${white}" stroke-width="2" opacity=".6"/><path d="M14 64c10-8 22 4 34-6s22-4 36-14" stroke="${white}" stroke-width="4" stroke-dasharray="1 8" stroke-linecap="round"/><path d="M66 20a12 12 0 0 1 12 12c0 9-12 22-12 22S54 41 54 32a12 12 0 0 1 12-12z" fill="${red}"/><circle cx="66" cy="32" r="4.5" fill="${white}"/>`,
  ],
  dailyTravel: [
    orange,
    amber,
    (g) =>
      `<path d="M36 24V14a4 4 0 0 1 4-4h20a4 4 0 0 1 4 4v10" stroke="${grey600}" stroke-width="6"/><rect x="14" y="24" width="72" height="62" rx="10" fill="${g}"/><path d="M34 24v62M66 24v62" stroke="${bronze}" stroke-width="6"/><circle cx="28" cy="90" r="5" fill="${grey600}"/><circle cx="72" cy="90" r="5" fill="${grey600}"/><circle cx="50" cy="48" r="7" fill="${sky}"/><rect x="42" y="62" width="16" height="10" rx="3" fill="${mint}"/>`,
  ],
  dailyJournal: [
    brown,
    rose,
    (g) =>
      `<rect x="14" y="6" width="70" height="88" rx="8" fill="${g}"/><rect x="14" y="6" width="12" height="88" rx="4" fill="${brown}"/><path d="M66 6v30l7-6 7 6V6" fill="${sun}"/><circle cx="54" cy="58" r="14" fill="${paleGold}"/><circle cx="49" cy="55" r="2" fill="${brown}"/><circle cx="59" cy="55" r="2" fill="${brown}"/><path d="M48 62c3 3 9 3 12 0" stroke="${brown}" stroke-width="2.5" stroke-linecap="round"/>`,
  ],
  dailySleep: [
    deepBlue,
    indigo,
    (g) =>
      `<path d="M60 12a38 38 0 1 0 28 56A32 32 0 0 1 60 12z" fill="${g}"/><path d="M70 14h12L70 28h12M84 36h8l-8 9h8" stroke="${sun}" stroke-width="4" ${round}/><circle cx="30" cy="84" r="2" fill="${sun}"/>`,
  ],
  dailyMeditate: [
    teal,
    violet,
    (g) =>
      `<path d="M50 18c10 12 10 40 0 56-10-16-10-44 0-56z" fill="${g}"/><path d="M50 74c-4-20-18-34-32-36 0 18 12 34 32 36zM50 74c4-20 18-34 32-36 0 18-12 34-32 36z" fill="${mint}" opacity=".85"/><path d="M50 74C40 64 20 60 6 64c10 10 26 14 44 10zM50 74c10-10 30-14 44-10-10 10-26 14-44 10z" fill="${teal}"/><path d="M20 86h60" stroke="${grey400}" stroke-width="4" stroke-linecap="round"/>`,
  ],
  dailyBooks: [
    red,
    orange,
    (g) =>
      `<rect x="10" y="22" width="18" height="68" rx="3" fill="${g}"/><rect x="30" y="12" width="18" height="78" rx="3" fill="${teal}"/><rect x="50" y="28" width="14" height="62" rx="3" fill="${sky}"/><rect x="66" y="26" width="16" height="66" rx="3" fill="${sun}" transform="rotate(-14 74 59)"/><path d="M14 34h10M34 24h10M34 78h10M14 78h10" stroke="${white}" stroke-width="3" opacity=".7"/><path d="M6 92h88" stroke="${grey500}" stroke-width="4" stroke-linecap="round"/>`,
  ],
  dailyKids: [
    rose,
    orange,
    (g) =>
      `<path d="M56 6 88 38 56 70 24 38z" fill="${g}"/><path d="M56 6v64M24 38h64" stroke="${white}" stroke-width="3" opacity=".7"/><path d="M56 70c-4 8-12 8-14 14s-10 8-14 10" stroke="${grey500}" stroke-width="3" stroke-linecap="round"/><path d="M46 78l-6 2 2 6zM34 88l-6 1 2 6z" fill="${teal}"/><circle cx="18" cy="18" r="8" fill="${sun}"/>`,
  ],
  dailyPets: [
    bronze,
    orange,
    (g) =>
      `<path d="M50 50c12 0 30 18 30 30 0 8-8 12-16 10-6-2-10-4-14-4s-8 2-14 4c-8 2-16-2-16-10 0-12 18-30 30-30z" fill="${g}"/><ellipse cx="22" cy="42" rx="9" ry="12" fill="${g}"/><ellipse cx="78" cy="42" rx="9" ry="12" fill="${g}"/><ellipse cx="38" cy="20" rx="9" ry="13" fill="${g}"/><ellipse cx="62" cy="20" rx="9" ry="13" fill="${g}"/>`,
  ],
  dailySmartHome: [
    teal,
    sky,
    (g) =>
      `<path d="M10 46 50 12l40 34v40a6 6 0 0 1-6 6H16a6 6 0 0 1-6-6z" fill="${g}"/><path d="M30 58a28 28 0 0 1 40 0M38 66a16 16 0 0 1 24 0" stroke="${white}" stroke-width="5" stroke-linecap="round"/><circle cx="50" cy="76" r="5" fill="${sun}"/>`,
  ],
  dailyGarden: [
    green,
    mint,
    (g) =>
      `<path d="M50 60V32" stroke="${green}" stroke-width="5" stroke-linecap="round"/><path d="M50 42C50 26 36 16 20 18c0 16 14 26 30 24zM50 34c0-14 12-24 28-24 0 14-12 26-28 24z" fill="${g}"/><path d="M20 58h60l-8 34H28z" fill="${bronze}"/><rect x="16" y="54" width="68" height="12" rx="4" fill="${orange}"/>`,
  ],
  dailyTasks: [
    blue,
    teal,
    (g) =>
      `<rect x="6" y="8" width="26" height="26" rx="7" fill="${g}"/><path d="M12 21l5 5 10-11" stroke="${white}" stroke-width="4" ${round}/><rect x="6" y="40" width="26" height="26" rx="7" fill="${g}"/><path d="M12 53l5 5 10-11" stroke="${white}" stroke-width="4" ${round}/><rect x="8" y="74" width="22" height="22" rx="6" stroke="${grey400}" stroke-width="4"/><path d="M42 21h50M42 53h42M42 85h46" stroke="${orange}" stroke-width="7" stroke-linecap="round"/>`,
  ],
  dailyHabits: [
    red,
    sun,
    (g) =>
      `<path d="M50 94c-20 0-32-14-32-30 0-18 14-26 16-44 10 6 14 16 12 26 6-4 8-10 8-16 12 10 28 22 28 38 0 14-12 26-32 26z" fill="${g}"/><path d="M50 94c-10 0-16-6-16-14 0-10 10-14 14-24 8 6 18 14 18 24 0 8-6 14-16 14z" fill="${sun}"/>`,
  ],
  dailyDrive: [
    sky,
    violet,
    (g) =>
      `<path d="M28 80a20 20 0 0 1-2-40 26 26 0 0 1 50-4 22 22 0 0 1 0 44z" fill="${g}"/><path d="M50 70 38 58c-5-5-2-13 4-13 4 0 6 2 8 5 2-3 4-5 8-5 6 0 9 8 4 13z" fill="${white}"/>`,
  ],
  dailyMarket: [
    orange,
    rose,
    (g) =>
      `<path d="M10 44 44 10h34a4 4 0 0 1 4 4v34L48 82a6 6 0 0 1-8 0L10 52a6 6 0 0 1 0-8z" fill="${g}"/><circle cx="66" cy="26" r="7" fill="${white}"/><path d="M66 58a24 24 0 0 0 24 20M90 78v-10M90 78h-10" stroke="${teal}" stroke-width="5" ${round}/><path d="M36 40l16 16M44 48" stroke="${white}" stroke-width="5" stroke-linecap="round"/>`,
  ],
});
