import { cyan, green, grey400, mint, orange, sky, sun, teal, white } from '../palette';
import { drawings, round } from '../sketch';

/** Customer relationship products. */
export const crmIcons = drawings({
  zorvSales: [
    cyan,
    mint,
    (g) =>
      `<circle cx="50" cy="50" r="44" fill="${g}"/><path d="M22 66l18-18 12 12 24-24" stroke="${white}" stroke-width="8" ${round}/><path d="M60 34h18v18" stroke="${sun}" stroke-width="8" ${round}/>`,
  ],
  zorvLeads: [
    cyan,
    sky,
    (g) =>
      `<circle cx="28" cy="12" r="6" fill="${orange}"/><circle cx="50" cy="9" r="6" fill="${teal}"/><circle cx="72" cy="13" r="6" fill="${sky}"/><path d="M8 26h84L58 60v24l-16 10V60z" fill="${g}" stroke="${g}" stroke-width="4" stroke-linejoin="round"/><path d="M24 36h52" stroke="${white}" stroke-width="4" stroke-linecap="round" opacity=".8"/>`,
  ],
  zorvPipeline: [
    cyan,
    teal,
    (g) =>
      `<rect x="6" y="10" width="26" height="80" rx="6" fill="${g}" opacity=".35"/><rect x="37" y="10" width="26" height="80" rx="6" fill="${g}" opacity=".35"/><rect x="68" y="10" width="26" height="80" rx="6" fill="${g}" opacity=".35"/><rect x="10" y="16" width="18" height="14" rx="3" fill="${white}"/><rect x="10" y="35" width="18" height="14" rx="3" fill="${white}"/><rect x="10" y="54" width="18" height="14" rx="3" fill="${white}"/><rect x="41" y="16" width="18" height="14" rx="3" fill="${sun}"/><rect x="41" y="35" width="18" height="14" rx="3" fill="${sun}"/><rect x="72" y="16" width="18" height="14" rx="3" fill="${green}"/>`,
  ],
  zorvQuote: [
    cyan,
    sky,
    (g) =>
      `<rect x="12" y="6" width="56" height="74" rx="7" fill="${g}"/><path d="M22 22h36M22 34h36M22 46h22" stroke="${white}" stroke-width="5" stroke-linecap="round"/><path d="M52 58h28l12 14-12 14H52a4 4 0 0 1-4-4V62a4 4 0 0 1 4-4z" fill="${orange}"/><circle cx="80" cy="72" r="4" fill="${white}"/><path d="M57 78l12-12" stroke="${white}" stroke-width="3" stroke-linecap="round"/>`,
  ],
  zorvCampaign: [
    cyan,
    teal,
    (g) =>
      `<path d="M12 38h16l40-24v70L28 62H12a4 4 0 0 1-4-4V42a4 4 0 0 1 4-4z" fill="${g}"/><path d="M28 62l8 24h10l-6-24" fill="${grey400}"/><path d="M80 38a14 14 0 0 1 0 24M86 28a26 26 0 0 1 0 44" stroke="${orange}" stroke-width="6" stroke-linecap="round"/>`,
  ],
  zorvContact: [
    cyan,
    sky,
    (g) =>
      `<path d="M6 54 20 18h60l14 36v28a6 6 0 0 1-6 6H12a6 6 0 0 1-6-6z" fill="${g}"/><path d="M6 54h24l6 10h28l6-10h24" stroke="${white}" stroke-width="5" stroke-linejoin="round"/><path d="M36 36l14 10 14-10" stroke="${sun}" stroke-width="5" ${round}/><circle cx="80" cy="18" r="12" fill="${orange}"/><path d="M75 18h10M80 13v10" stroke="${white}" stroke-width="3" stroke-linecap="round"/>`,
  ],
  zorvService: [
    cyan,
    teal,
    (g) =>
      `<circle cx="50" cy="50" r="31" stroke="${g}" stroke-width="22"/><circle cx="50" cy="50" r="31" stroke="${orange}" stroke-width="22" stroke-dasharray="16 32.7" stroke-dashoffset="8"/><circle cx="50" cy="50" r="42" stroke="${white}" stroke-width="1.5" opacity=".6"/>`,
  ],
  zorvLoyalty: [
    orange,
    sun,
    (g) =>
      `<path d="M28 6h16l10 30H38zM56 6h16L62 36H46z" fill="${teal}"/><path d="M44 6h12l-6 18z" fill="${cyan}"/><circle cx="50" cy="64" r="28" fill="${g}"/><circle cx="50" cy="64" r="21" stroke="${white}" stroke-width="2.5" opacity=".7"/><path d="M50 50l4.5 9 10 1.5-7.2 7 1.7 10L50 73l-9 4.5 1.7-10-7.2-7 10-1.5z" fill="${white}"/>`,
  ],
  zorvPartner: [
    cyan,
    sky,
    (g) =>
      `<circle cx="36" cy="50" r="24" stroke="${g}" stroke-width="11"/><circle cx="64" cy="50" r="24" stroke="${orange}" stroke-width="11"/><path d="M54 29a24 24 0 0 1 10-3" stroke="${g}" stroke-width="11"/>`,
  ],
  zorvSurvey: [
    cyan,
    mint,
    (g) =>
      `<circle cx="46" cy="54" r="38" fill="${g}"/><circle cx="33" cy="46" r="5" fill="${white}"/><circle cx="59" cy="46" r="5" fill="${white}"/><path d="M30 64c8 10 24 10 32 0" stroke="${white}" stroke-width="6" stroke-linecap="round"/><path d="M82 4l4 9 10 1-7 7 2 10-9-5-9 5 2-10-7-7 10-1z" fill="${orange}"/>`,
  ],
  zorvVoice: [
    cyan,
    teal,
    (g) =>
      `<path d="M28 10c5 0 12 14 12 18s-8 8-8 12c2 9 17 24 26 26 4 0 8-8 12-8s18 7 18 12-6 20-18 20C42 90 10 58 10 30c0-12 10-20 18-20z" fill="${g}"/><path d="M60 12a28 28 0 0 1 28 28M60 26a14 14 0 0 1 14 14" stroke="${orange}" stroke-width="6" stroke-linecap="round"/>`,
  ],
  zorvJourney: [
    cyan,
    teal,
    (g) =>
      `<path d="M16 86c22 0 10-28 30-28s18-18 28-18" stroke="${g}" stroke-width="6" stroke-dasharray="2 10" stroke-linecap="round"/><circle cx="16" cy="86" r="8" fill="${teal}"/><path d="M74 6a15 15 0 0 1 15 15c0 11-15 27-15 27S59 32 59 21A15 15 0 0 1 74 6z" fill="${orange}"/><circle cx="74" cy="21" r="6" fill="${white}"/>`,
  ],
});
