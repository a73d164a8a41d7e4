import {
  bronze,
  green,
  grey200,
  grey300,
  grey400,
  grey500,
  grey800,
  mint,
  orange,
  red,
  rose,
  sky,
  sun,
  teal,
  violet,
  white,
} from '../palette';
import { drawings, round } from '../sketch';

/** Commerce products. */
export const commerceIcons = drawings({
  zorvShop: [
    rose,
    orange,
    (g) =>
      `<rect x="12" y="40" width="76" height="50" rx="3" fill="${grey200}"/><rect x="22" y="56" width="22" height="34" fill="${rose}"/><rect x="52" y="56" width="28" height="20" rx="2" fill="${sky}"/><path d="M8 12h84l4 20H4z" fill="${g}"/><path d="M4 32a11 9 0 0 0 23 0 11 9 0 0 0 23 0 11 9 0 0 0 23 0 11 9 0 0 0 23 0z" fill="${g}"/><path d="M27 12v20M50 12v20M73 12v20" stroke="${white}" stroke-width="3" opacity=".6"/>`,
  ],
  zorvCheckout: [
    rose,
    violet,
    (g) =>
      `<rect x="26" y="4" width="48" height="92" rx="10" fill="${g}"/><rect x="32" y="14" width="36" height="66" rx="4" fill="${white}"/><rect x="36" y="22" width="28" height="18" rx="3" fill="${sky}"/><rect x="39" y="31" width="8" height="6" rx="1" fill="${sun}"/><circle cx="50" cy="60" r="11" fill="${green}"/><path d="M45 60l4 4 7-8" stroke="${white}" stroke-width="3.5" ${round}/>`,
  ],
  zorvMarket: [
    rose,
    orange,
    (g) =>
      `<path d="M10 28h80M10 28v62M90 28v62" stroke="${grey500}" stroke-width="5" stroke-linecap="round"/><path d="M10 28l40-18 40 18" fill="${g}"/><path d="M10 28l8 12 8-12 8 12 8-12 8 12 8-12 8 12 8-12 8 12 8-12" fill="${g}" stroke="${g}" stroke-width="2" stroke-linejoin="round"/><rect x="16" y="62" width="68" height="10" rx="3" fill="${bronze}"/><circle cx="28" cy="56" r="7" fill="${red}"/><circle cx="44" cy="56" r="7" fill="${green}"/><circle cx="60" cy="56" r="7" fill="${orange}"/><circle cx="74" cy="56" r="6" fill="${sun}"/>`,
  ],
  zorvPromo: [
    rose,
    orange,
    (g) =>
      `<path d="M6 24h88v16a10 10 0 0 0 0 20v16H6V60a10 10 0 0 0 0-20z" fill="${g}"/><path d="M66 28v44" stroke="${white}" stroke-width="3" stroke-dasharray="4 5"/><path d="M22 66 50 34" stroke="${white}" stroke-width="5" stroke-linecap="round"/><circle cx="26" cy="38" r="6" stroke="${white}" stroke-width="4"/><circle cx="46" cy="62" r="6" stroke="${white}" stroke-width="4"/><circle cx="80" cy="50" r="6" fill="${sun}"/>`,
  ],
  zorvSubscribe: [
    rose,
    orange,
    (g) =>
      `<path d="M82 44A32 32 0 0 0 22 30M18 56a32 32 0 0 0 60 14" stroke="${g}" stroke-width="9" stroke-linecap="round"/><path d="M84 24v20H64M16 76V56h20" stroke="${g}" stroke-width="9" ${round}/><rect x="36" y="36" width="28" height="28" rx="5" fill="${teal}"/><path d="M36 44h28" stroke="${white}" stroke-width="3"/><circle cx="50" cy="54" r="4" fill="${white}"/>`,
  ],
  zorvPOS: [
    rose,
    violet,
    (g) =>
      `<path d="M28 4h44v26H28z" fill="${white}" stroke="${grey300}" stroke-width="2"/><path d="M36 12h28M36 20h20" stroke="${grey400}" stroke-width="3" stroke-linecap="round"/><rect x="18" y="22" width="64" height="74" rx="10" fill="${g}"/><rect x="26" y="32" width="48" height="20" rx="3" fill="${grey800}"/><path d="M34 42h16" stroke="${mint}" stroke-width="4" stroke-linecap="round"/><path d="M32 64h6M47 64h6M62 64h6M32 76h6M47 76h6M62 76h6M32 86h6M47 86h6" stroke="${white}" stroke-width="6" stroke-linecap="round"/><circle cx="65" cy="86" r="4" fill="${green}"/>`,
  ],
});
