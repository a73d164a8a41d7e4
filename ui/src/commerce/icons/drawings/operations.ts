import { deepTeal, grey400, grey800, mint, orange, sky, sun, teal, white } from '../palette';
import { drawings, round } from '../sketch';

/** Operations products. */
export const operationsIcons = drawings({
  zorvField: [
    deepTeal,
    mint,
    (g) =>
      `<path d="M50 4a32 32 0 0 1 32 32c0 24-32 58-32 58S18 60 18 36A32 32 0 0 1 50 4z" fill="${g}"/><path d="M58 22a10 10 0 0 0-12 13L32 49l6 6 14-14a10 10 0 0 0 13-12l-6 6-6-1-1-6z" fill="${white}"/>`,
  ],
  zorvMaintain: [
    deepTeal,
    teal,
    (g) =>
      `<g fill="${orange}"><circle cx="66" cy="66" r="18"/><rect x="61" y="38" width="10" height="56" rx="3"/><rect x="38" y="61" width="56" height="10" rx="3"/><rect x="61" y="38" width="10" height="56" rx="3" transform="rotate(45 66 66)"/><rect x="61" y="38" width="10" height="56" rx="3" transform="rotate(-45 66 66)"/></g><circle cx="66" cy="66" r="8" fill="${white}"/><path d="M40 12a16 16 0 0 0-20 21L6 47l10 10 14-14a16 16 0 0 0 21-20l-10 10-9-2-2-9z" fill="${g}"/>`,
  ],
  zorvProject: [
    deepTeal,
    teal,
    (g) =>
      `<path d="M8 8v84" stroke="${grey400}" stroke-width="4" stroke-linecap="round"/><rect x="14" y="14" width="40" height="14" rx="7" fill="${g}"/><rect x="30" y="34" width="34" height="14" rx="7" fill="${sky}"/><rect x="46" y="54" width="44" height="14" rx="7" fill="${orange}"/><rect x="62" y="74" width="28" height="14" rx="7" fill="${sun}"/><path d="M54 21h4v13M64 41h4v13" stroke="${grey400}" stroke-width="3"/>`,
  ],
  zorvFacility: [
    deepTeal,
    teal,
    (g) =>
      `<path d="M8 8h84v84H8zM8 50h26M50 8v30M50 60v32M66 50h26" stroke="${g}" stroke-width="6" stroke-linejoin="round"/><path d="M34 50a16 16 0 0 1 16-16" stroke="${grey400}" stroke-width="3" stroke-dasharray="3 4"/><rect x="60" y="20" width="22" height="14" rx="3" fill="${orange}"/><circle cx="71" cy="41" r="4" fill="${sky}"/><rect x="18" y="64" width="22" height="14" rx="3" fill="${sun}"/><circle cx="29" cy="85" r="4" fill="${sky}"/><rect x="60" y="64" width="22" height="14" rx="3" fill="${mint}"/>`,
  ],
  zorvInspect: [
    deepTeal,
    teal,
    (g) =>
      `<path d="M8 32a8 8 0 0 1 8-8h12l6-10h28l6 10h14a8 8 0 0 1 8 8v44a8 8 0 0 1-8 8H16a8 8 0 0 1-8-8z" fill="${g}"/><circle cx="48" cy="52" r="20" fill="${grey800}" stroke="${white}" stroke-width="5"/><circle cx="48" cy="52" r="8" fill="${sky}"/><circle cx="78" cy="78" r="16" fill="${orange}"/><path d="M71 78l5 5 9-10" stroke="${white}" stroke-width="4" ${round}/>`,
  ],
});
