import type { WizardState } from './wizardState';

export interface StepProps {
  state: WizardState;
  update(patch: Partial<WizardState>): void;
}

/** A step that sends something to the service: whether it is under way and what went wrong. */
export interface SubmittingStepProps extends StepProps {
  busy: boolean;
  /** The failure to show, or empty. */
  error: string;
}
