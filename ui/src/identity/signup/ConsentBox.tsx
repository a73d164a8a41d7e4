import { useState } from 'react';
import { LegalDialog } from '../legal/LegalDialog';
import { privacyPolicy } from '../legal/privacyPolicy';
import { termsOfService } from '../legal/termsOfService';

interface ConsentBoxProps {
  orgName: string;
  checked: boolean;
  onChange(checked: boolean): void;
}

type OpenText = 'terms' | 'privacy' | null;

/** The consent checkbox; its two links open the legal texts in a dialog each. */
export function ConsentBox({ orgName, checked, onChange }: ConsentBoxProps) {
  const [openText, setOpenText] = useState<OpenText>(null);
  const close = () => setOpenText(null);
  return (
    <>
      <label className={checked ? 'consent-box is-checked' : 'consent-box'}>
        <input type="checkbox" checked={checked} onChange={(event) => onChange(event.target.checked)} />
        <span>
          I have reviewed and agree to the{' '}
          <button type="button" className="link-button" onClick={() => setOpenText('terms')}>
            Terms of Service
          </button>{' '}
          and the{' '}
          <button type="button" className="link-button" onClick={() => setOpenText('privacy')}>
            Privacy Policy
          </button>
          , and confirm I am authorised to onboard an organisation on behalf of{' '}
          <strong>{orgName.trim() || 'this organisation'}</strong>.
        </span>
      </label>
      <LegalDialog document={termsOfService} open={openText === 'terms'} onClose={close} />
      <LegalDialog document={privacyPolicy} open={openText === 'privacy'} onClose={close} />
    </>
  );
}
