/** A legal text shown in a dialog before consent: twelve titled sections. */
export interface LegalDocument {
  title: string;
  confirmLabel: string;
  sections: readonly { heading: string; text: string }[];
}

export const LEGAL_INTRO = 'Effective from sign-up. Material changes require renewed consent.';
