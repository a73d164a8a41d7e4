/** The special characters a password may contain. */
export const allowedSpecials = '!@#$%^&*?_-';

/** Who the password belongs to: the administrator address and the primary domain. */
export interface PasswordContext {
  adminEmail: string;
  domain: string;
}

export type PasswordRuleId = 'len' | 'upper' | 'lower' | 'digit' | 'special' | 'charset' | 'notIdentity';

export interface PasswordRule {
  id: PasswordRuleId;
  label: string;
  test(password: string, context: PasswordContext): boolean;
}

const hasSpecial = (password: string) => [...password].some((char) => allowedSpecials.includes(char));

/** Parts of the identity at least three characters long, which the password may not contain. */
function identityParts({ adminEmail, domain }: PasswordContext): string[] {
  const localPart = adminEmail.split('@')[0].toLowerCase();
  const firstLabel = domain.split('.')[0].toLowerCase();
  return [localPart, firstLabel].filter((part) => part.length >= 3);
}

export const passwordPolicy: readonly PasswordRule[] = [
  { id: 'len', label: 'Between 8 and 30 characters', test: (p) => p.length >= 8 && p.length <= 30 },
  { id: 'upper', label: 'At least one uppercase letter (A–Z)', test: (p) => /[A-Z]/.test(p) },
  { id: 'lower', label: 'At least one lowercase letter (a–z)', test: (p) => /[a-z]/.test(p) },
  { id: 'digit', label: 'At least one digit (0–9)', test: (p) => /[0-9]/.test(p) },
  {
    id: 'special',
    label: `At least one allowed special character (${allowedSpecials})`,
    test: hasSpecial,
  },
  {
    id: 'charset',
    label: 'Only letters, digits and allowed specials',
    test: (p) =>
      p.length > 0 && [...p].every((char) => /[A-Za-z0-9]/.test(char) || allowedSpecials.includes(char)),
  },
  {
    id: 'notIdentity',
    label: 'Does not contain your name or organisation domain',
    test: (p, context) =>
      p.length > 0 && identityParts(context).every((part) => !p.toLowerCase().includes(part)),
  },
];

export interface PasswordEvaluation {
  /** 0 to 100. */
  score: number;
  failed: PasswordRuleId[];
  allPassed: boolean;
}

/** The strength score, independent of the rules, with the rules that fail. */
export function evaluatePassword(password: string, context: PasswordContext): PasswordEvaluation {
  const length = password.length;
  const score =
    (length >= 8 ? 10 : 0) +
    (length >= 12 ? 20 : 0) +
    (length >= 16 ? 15 : 0) +
    (length >= 20 ? 10 : 0) +
    (/[A-Z]/.test(password) ? 10 : 0) +
    (/[a-z]/.test(password) ? 10 : 0) +
    (/[0-9]/.test(password) ? 10 : 0) +
    (hasSpecial(password) ? 10 : 0) +
    (new Set(password).size >= 10 ? 5 : 0);
  const failed = passwordPolicy.filter((rule) => !rule.test(password, context)).map((rule) => rule.id);
  return { score: Math.min(score, 100), failed, allPassed: failed.length === 0 };
}

export interface StrengthLabel {
  text: string;
  colour: string;
}

export function strengthLabel(score: number): StrengthLabel {
  if (score < 30) return { text: 'Too weak', colour: '#EF4444' };
  if (score < 60) return { text: 'Fair', colour: '#F59E0B' };
  if (score < 85) return { text: 'Strong', colour: '#10B981' };
  return { text: 'Excellent', colour: '#0F766E' };
}
