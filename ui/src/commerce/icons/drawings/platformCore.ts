import {
  amber,
  blue,
  deepBlue,
  deepTeal,
  grey400,
  grey600,
  grey800,
  indigo,
  mint,
  orange,
  paleBlue,
  sky,
  sun,
  teal,
  white,
} from '../palette';
import { drawings, round } from '../sketch';

/** The foundation services every subscription includes. */
export const platformCoreIcons = drawings({
  zorvSSO: [
    teal,
    blue,
    (g) =>
      `<circle cx="30" cy="58" r="20" fill="${g}"/><circle cx="26" cy="58" r="7" fill="${grey800}"/><path d="M48 58h42v10M78 58v14" stroke="${g}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/><rect x="46" y="12" width="14" height="14" rx="4" fill="${orange}"/><rect x="64" y="12" width="14" height="14" rx="4" fill="${sky}"/><rect x="82" y="12" width="14" height="14" rx="4" fill="${mint}"/><path d="M53 26v10M71 26v10M89 26v10M53 36h36" stroke="${grey400}" stroke-width="3"/>`,
  ],
  zorvMaster: [
    blue,
    sky,
    (g) =>
      `<rect x="22" y="8" width="66" height="50" rx="8" fill="${paleBlue}" opacity=".6"/><rect x="16" y="20" width="66" height="50" rx="8" fill="${sky}" opacity=".7"/><rect x="10" y="32" width="66" height="56" rx="8" fill="${g}"/><path d="M22 70h42M22 78h28" stroke="${white}" stroke-width="4" stroke-linecap="round"/><path d="M43 38l5 10 11 1-8 8 2 11-10-5-10 5 2-11-8-8 11-1z" fill="${sun}"/>`,
  ],
  zorvAuthenticator: [
    blue,
    teal,
    (g) =>
      `<rect x="24" y="4" width="52" height="92" rx="12" fill="${g}"/><rect x="30" y="16" width="40" height="60" rx="4" fill="${grey800}"/><path d="M36 38h6M47 38h6M58 38h6" stroke="${mint}" stroke-width="6" stroke-linecap="round"/><circle cx="50" cy="58" r="9" stroke="${grey600}" stroke-width="4"/><path d="M50 49a9 9 0 0 1 9 9" stroke="${orange}" stroke-width="4" stroke-linecap="round"/><circle cx="50" cy="86" r="4" fill="${white}"/>`,
  ],
  zorvEvents: [
    indigo,
    sky,
    (g) =>
      `<path d="M20 22v24M50 22v24M80 22v24M35 56v22M65 56v22" stroke="${grey400}" stroke-width="4"/><rect x="6" y="44" width="88" height="14" rx="7" fill="${g}"/><path d="M16 51h60m-8-5 8 5-8 5" stroke="${white}" stroke-width="3" ${round}/><circle cx="20" cy="18" r="9" fill="${teal}"/><circle cx="50" cy="18" r="9" fill="${orange}"/><circle cx="80" cy="18" r="9" fill="${mint}"/><circle cx="35" cy="82" r="9" fill="${sun}"/><circle cx="65" cy="82" r="9" fill="${sky}"/>`,
  ],
  zorvConfig: [
    blue,
    sky,
    (g) =>
      `<path d="M24 12v76M50 12v76M76 12v76" stroke="${grey400}" stroke-width="6" stroke-linecap="round"/><rect x="12" y="54" width="24" height="16" rx="8" fill="${g}"/><rect x="38" y="22" width="24" height="16" rx="8" fill="${teal}"/><rect x="64" y="64" width="24" height="16" rx="8" fill="${orange}"/>`,
  ],
  zorvNotify: [
    orange,
    sun,
    (g) =>
      `<path d="M50 10c-15 0-25 11-25 27v19l-9 13h68l-9-13V37c0-16-10-27-25-27z" fill="${g}"/><path d="M40 76a10 10 0 0 0 20 0z" fill="${amber}"/><circle cx="78" cy="22" r="11" fill="${blue}"/><path d="M76 18l3-2v12" stroke="${white}" stroke-width="3" ${round}/>`,
  ],
  zorvStore: [
    teal,
    blue,
    (g) =>
      `<path d="M14 24h72l-8 64H22z" fill="${g}"/><ellipse cx="50" cy="24" rx="36" ry="10" fill="${mint}"/><ellipse cx="50" cy="24" rx="26" ry="5" fill="${deepTeal}"/><path d="M42 54v-6a8 8 0 0 1 16 0v6" stroke="${white}" stroke-width="4"/><rect x="38" y="53" width="24" height="18" rx="4" fill="${white}"/><circle cx="50" cy="62" r="3" fill="${blue}"/>`,
  ],
  zorvSearch: [
    blue,
    sky,
    (g) =>
      `<path d="M62 62 88 88" stroke="${orange}" stroke-width="13" stroke-linecap="round"/><circle cx="42" cy="42" r="30" fill="${paleBlue}" fill-opacity=".3" stroke="${g}" stroke-width="10"/><path d="M28 34h28M28 44h20M28 54h24" stroke="${sky}" stroke-width="5" stroke-linecap="round"/>`,
  ],
  zorvFlow: [
    blue,
    sky,
    (g) =>
      `<path d="M25 32v18h11M64 50h13M77 30v40" stroke="${grey400}" stroke-width="4" stroke-linejoin="round"/><rect x="8" y="10" width="34" height="22" rx="7" fill="${g}"/><path d="M50 36 64 50 50 64 36 50z" fill="${orange}"/><rect x="62" y="10" width="32" height="22" rx="7" fill="${teal}"/><rect x="62" y="68" width="32" height="22" rx="7" fill="${mint}"/><path d="M18 21h14" stroke="${white}" stroke-width="4" stroke-linecap="round"/>`,
  ],
  zorvTenant: [
    blue,
    deepBlue,
    (g) =>
      `<rect x="16" y="8" width="68" height="84" rx="6" fill="${g}"/><rect x="24" y="16" width="24" height="16" rx="3" fill="${teal}"/><rect x="52" y="16" width="24" height="16" rx="3" fill="${orange}"/><rect x="24" y="38" width="24" height="16" rx="3" fill="${sun}"/><rect x="52" y="38" width="24" height="16" rx="3" fill="${mint}"/><rect x="24" y="60" width="24" height="16" rx="3" fill="${sky}"/><rect x="52" y="60" width="24" height="16" rx="3" fill="${paleBlue}"/><rect x="42" y="80" width="16" height="12" fill="${grey800}"/>`,
  ],
  zeruZO: [
    blue,
    teal,
    (g) =>
      `<circle cx="50" cy="50" r="44" fill="${g}"/><path d="M26 52a24 24 0 0 1 48 0v5c0 6-1 12-3 17M35 76c2-6 3-13 3-20v-4a12 12 0 0 1 24 0v6c0 9-2 17-6 24M50 50v8c0 11-3 20-9 28" stroke="${white}" stroke-width="5" ${round}/><circle cx="50" cy="20" r="4" fill="${sun}"/>`,
  ],
  zizoVirured: [
    blue,
    sky,
    (g) =>
      `<path d="M20 8h52v84l-9-6-8 6-9-6-8 6-9-6-9 6z" fill="${g}"/><path d="M30 26h32M30 40h32M30 54h18" stroke="${white}" stroke-width="5" stroke-linecap="round"/><circle cx="70" cy="72" r="16" fill="${orange}"/><path d="M75 65h-7a3.5 3.5 0 0 0 0 7h4a3.5 3.5 0 0 1 0 7h-8" stroke="${white}" stroke-width="3.5" ${round}/>`,
  ],
  zorvVault: [
    deepBlue,
    sky,
    (g) =>
      `<rect x="18" y="84" width="12" height="8" rx="2" fill="${grey600}"/><rect x="70" y="84" width="12" height="8" rx="2" fill="${grey600}"/><rect x="10" y="10" width="80" height="76" rx="10" fill="${g}"/><rect x="6" y="26" width="8" height="14" rx="2" fill="${grey400}"/><rect x="6" y="56" width="8" height="14" rx="2" fill="${grey400}"/><circle cx="52" cy="48" r="20" fill="${grey800}" stroke="${sun}" stroke-width="5"/><path d="M52 34v6M52 56v6M38 48h6M60 48h6" stroke="${sun}" stroke-width="4" stroke-linecap="round"/><circle cx="52" cy="48" r="5" fill="${mint}"/>`,
  ],
  zorvShield: [
    blue,
    teal,
    (g) =>
      `<path d="M50 6 86 19v27c0 23-15 39-36 48C29 85 14 69 14 46V19z" fill="${g}"/><path d="M50 14v72c15-8 27-21 27-40V25z" fill="${white}" opacity=".15"/><path d="M33 49l11 11 23-23" stroke="${white}" stroke-width="8" ${round}/>`,
  ],
  zorvObserve: [
    indigo,
    teal,
    (g) =>
      `<path d="M4 50C16 27 32 16 50 16s34 11 46 34C84 73 68 84 50 84S16 73 4 50z" fill="${g}"/><circle cx="50" cy="50" r="24" fill="${white}"/><path d="M28 52h8l5-12 8 22 6-14 4 4h13" stroke="${teal}" stroke-width="5" ${round}/><circle cx="80" cy="22" r="7" fill="${orange}"/>`,
  ],
  zorvBridge: [
    blue,
    sky,
    (g) =>
      `<path d="M4 56Q18 44 26 16Q50 62 74 16Q82 44 96 56" stroke="${teal}" stroke-width="4" stroke-linejoin="round"/><path d="M12 50v10M40 36v24M50 40v20M60 36v24M88 50v10" stroke="${mint}" stroke-width="3"/><rect x="21" y="12" width="10" height="72" rx="3" fill="${g}"/><rect x="69" y="12" width="10" height="72" rx="3" fill="${g}"/><rect x="2" y="58" width="96" height="9" rx="3" fill="${orange}"/><path d="M6 88q7-6 14 0t14 0 14 0 14 0 14 0 14 0" stroke="${sky}" stroke-width="4" stroke-linecap="round"/>`,
  ],
  zorvGovernID: [
    blue,
    sky,
    (g) =>
      `<rect x="6" y="18" width="88" height="64" rx="10" fill="${g}"/><rect x="40" y="12" width="20" height="12" rx="4" fill="${grey400}"/><circle cx="30" cy="44" r="9" fill="${white}"/><path d="M16 70a14 12 0 0 1 28 0z" fill="${white}"/><path d="M52 42h30M52 54h22" stroke="${white}" stroke-width="5" stroke-linecap="round"/><circle cx="78" cy="68" r="7" fill="${sun}"/>`,
  ],
  zorvAccess: [
    teal,
    blue,
    (g) =>
      `<path d="M30 44V32a20 20 0 0 1 40 0v12" stroke="${grey400}" stroke-width="9" stroke-linecap="round"/><rect x="16" y="42" width="68" height="50" rx="10" fill="${g}"/><circle cx="50" cy="62" r="8" fill="${white}"/><path d="M50 66v12" stroke="${white}" stroke-width="7" stroke-linecap="round"/><circle cx="78" cy="20" r="10" fill="${orange}"/><path d="M74 20l3 3 6-6" stroke="${white}" stroke-width="3" ${round}/>`,
  ],
  zorvLaser: [
    grey600,
    blue,
    (g) =>
      `<path d="M40 60 86 14" stroke="${sun}" stroke-width="12" stroke-linecap="round" opacity=".35"/><path d="M40 60 86 14" stroke="${orange}" stroke-width="4" stroke-linecap="round"/><path d="M86 4v20M76 14h20M79 7l14 14M93 7 79 21" stroke="${sun}" stroke-width="3" stroke-linecap="round"/><rect x="6" y="52" width="42" height="26" rx="6" transform="rotate(-45 27 65)" fill="${g}"/><circle cx="22" cy="70" r="5" fill="${mint}"/><path d="M8 94h36" stroke="${grey400}" stroke-width="5" stroke-linecap="round"/>`,
  ],
});
