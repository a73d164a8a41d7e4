import type { WizardState } from './wizardState';

export interface StepProps {
  state: WizardState;
  update(patch: Partial<WizardState>): void;
}
