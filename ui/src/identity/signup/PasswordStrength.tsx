import { strengthLabel } from './passwordPolicy';

/** The strength bar and its label; nothing while the password is empty. */
export function PasswordStrength({ password, score }: { password: string; score: number }) {
  if (password === '') return null;
  const label = strengthLabel(score);
  return (
    <div className="strength">
      <div className="strength-track">
        <div className="strength-fill" style={{ width: `${score}%`, background: label.colour }} />
      </div>
      <div className="strength-label" style={{ color: label.colour }}>
        {label.text}
      </div>
    </div>
  );
}
