import {
  amber,
  deepBlue,
  green,
  grey300,
  grey500,
  grey600,
  orange,
  red,
  rust,
  sky,
  sun,
  teal,
  white,
} from '../palette';
import { drawings, round } from '../sketch';

/** Industry solutions (the know-your-customer product lives with the risk suite). */
export const verticalsIcons = drawings({
  zorvHealth: [
    rust,
    red,
    (g) =>
      `<path d="M36 6h28a4 4 0 0 1 4 4v22h22a4 4 0 0 1 4 4v28a4 4 0 0 1-4 4H68v22a4 4 0 0 1-4 4H36a4 4 0 0 1-4-4V68H10a4 4 0 0 1-4-4V36a4 4 0 0 1 4-4h22V10a4 4 0 0 1 4-4z" fill="${g}"/><path d="M16 50h18l6-12 10 24 6-12h28" stroke="${white}" stroke-width="6" ${round}/>`,
  ],
  zorvBank: [
    rust,
    orange,
    (g) =>
      `<path d="M50 6 94 30H6z" fill="${g}" stroke="${g}" stroke-width="4" stroke-linejoin="round"/><circle cx="50" cy="21" r="5" fill="${white}"/><path d="M20 38v38M40 38v38M60 38v38M80 38v38" stroke="${sky}" stroke-width="9" stroke-linecap="round"/><rect x="8" y="80" width="84" height="12" rx="3" fill="${g}"/>`,
  ],
  zorvInsure: [
    rust,
    orange,
    (g) =>
      `<path d="M8 50a42 40 0 0 1 84 0c-5-5-12-5-14 0-4-5-11-5-14 0-3-5-11-5-14 0-3-5-10-5-14 0-3-5-10-5-14 0-3-5-10-5-14 0z" fill="${g}"/><path d="M50 8v4M50 50v30a8 8 0 0 1-16 0" stroke="${grey600}" stroke-width="6" stroke-linecap="round"/><path d="M20 14l-4 8M86 60l-4 8M14 64l-4 8" stroke="${sky}" stroke-width="4" stroke-linecap="round"/>`,
  ],
  zorvGov: [
    rust,
    orange,
    (g) =>
      `<path d="M50 4v12" stroke="${grey500}" stroke-width="3"/><path d="M51 4h12l-3 4 3 4H51z" fill="${red}"/><path d="M24 44a26 26 0 0 1 52 0z" fill="${g}"/><rect x="14" y="44" width="72" height="8" rx="2" fill="${g}"/><path d="M24 56v24M40 56v24M60 56v24M76 56v24" stroke="${sky}" stroke-width="7" stroke-linecap="round"/><rect x="6" y="82" width="88" height="10" rx="3" fill="${g}"/>`,
  ],
  zorvCampus: [
    rust,
    orange,
    (g) =>
      `<rect x="10" y="72" width="80" height="18" rx="4" fill="${sky}"/><rect x="16" y="56" width="70" height="16" rx="4" fill="${teal}"/><rect x="12" y="40" width="74" height="16" rx="4" fill="${g}"/><path d="M20 48h50M24 64h50" stroke="${white}" stroke-width="3" opacity=".7"/><path d="M60 38c-10 0-12-12-6-18 4-4 10-2 12 0 2-2 8-4 12 0 6 6 4 18-6 18z" fill="${red}"/><path d="M66 20c0-6 4-10 8-10" stroke="${green}" stroke-width="4" stroke-linecap="round"/>`,
  ],
  zorvRetail: [
    rust,
    orange,
    (g) =>
      `<path d="M44 22a8 8 0 1 1 10 8v8L10 64a4 4 0 0 0 2 8h76a4 4 0 0 0 2-8L54 38" stroke="${g}" stroke-width="6" ${round}/><path d="M60 70h26l8 10-8 10H60a4 4 0 0 1-4-4V74a4 4 0 0 1 4-4z" fill="${teal}"/><circle cx="84" cy="80" r="3" fill="${white}"/>`,
  ],
  zorvEnergy: [
    orange,
    sun,
    (g) =>
      `<circle cx="50" cy="50" r="44" fill="${deepBlue}"/><path d="M58 8 24 56h24l-8 36 36-50H52z" fill="${g}" stroke="${g}" stroke-width="3" stroke-linejoin="round"/>`,
  ],
  zorvFarm: [
    amber,
    sun,
    (g) =>
      `<path d="M50 94V20" stroke="${green}" stroke-width="5" stroke-linecap="round"/><g fill="${g}"><ellipse cx="50" cy="14" rx="6" ry="10"/><ellipse cx="38" cy="30" rx="6" ry="11" transform="rotate(-30 38 30)"/><ellipse cx="62" cy="30" rx="6" ry="11" transform="rotate(30 62 30)"/><ellipse cx="38" cy="50" rx="6" ry="11" transform="rotate(-30 38 50)"/><ellipse cx="62" cy="50" rx="6" ry="11" transform="rotate(30 62 50)"/><ellipse cx="38" cy="70" rx="6" ry="11" transform="rotate(-30 38 70)"/><ellipse cx="62" cy="70" rx="6" ry="11" transform="rotate(30 62 70)"/></g><path d="M50 84c-10-6-22-6-30 0M50 84c10-6 22-6 30 0" stroke="${green}" stroke-width="5" stroke-linecap="round"/>`,
  ],
  zorvLegal: [
    rust,
    orange,
    (g) =>
      `<path d="M50 10v74M16 24h68M30 90h40" stroke="${g}" stroke-width="6" stroke-linecap="round"/><circle cx="50" cy="10" r="5" fill="${sun}"/><path d="M16 24 6 54h20zM84 24 74 54h20z" stroke="${grey500}" stroke-width="3" stroke-linejoin="round"/><path d="M4 54a12 10 0 0 0 24 0zM72 54a12 10 0 0 0 24 0z" fill="${sky}"/>`,
  ],
  zorvConstruct: [
    orange,
    sun,
    (g) =>
      `<path d="M14 70a36 36 0 0 1 72 0z" fill="${g}"/><path d="M42 36V18a4 4 0 0 1 4-4h8a4 4 0 0 1 4 4v18" fill="${amber}"/><rect x="4" y="68" width="92" height="12" rx="6" fill="${rust}"/><path d="M30 44v22M70 44v22" stroke="${white}" stroke-width="4" stroke-linecap="round" opacity=".6"/>`,
  ],
  zorvHotel: [
    rust,
    orange,
    (g) =>
      `<path d="M8 20v70M92 60v30M8 76h84" stroke="${grey500}" stroke-width="7" stroke-linecap="round"/><rect x="8" y="56" width="84" height="20" rx="3" fill="${g}"/><rect x="14" y="40" width="26" height="16" rx="7" fill="${white}" stroke="${grey300}" stroke-width="2"/><path d="M44 56V44a6 6 0 0 1 6-6h36a6 6 0 0 1 6 6v12z" fill="${sky}"/><path d="M70 10h6l-6 8h6M82 2h5l-5 7h5" stroke="${teal}" stroke-width="3" ${round}/>`,
  ],
});
