import { FormalModel } from './FormalModel';
import { KeyManagement } from './KeyManagement';
import { SecurityHero } from './SecurityHero';
import { ShieldsBand } from './ShieldsBand';
import { StandardsMapped } from './StandardsMapped';
import '../site.css';

export default function SecurityPage() {
  return (
    <>
      <SecurityHero />
      <ShieldsBand />
      <FormalModel />
      <KeyManagement />
      <StandardsMapped />
    </>
  );
}
