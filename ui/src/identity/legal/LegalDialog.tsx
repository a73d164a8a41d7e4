import { ModalDialog } from '../../app/widgets/ModalDialog';
import { LEGAL_INTRO, type LegalDocument } from './legalDocument';

interface LegalDialogProps {
  document: LegalDocument;
  open: boolean;
  onClose(): void;
}

/** A legal text to read before consenting; both buttons only close it. */
export function LegalDialog({ document, open, onClose }: LegalDialogProps) {
  return (
    <ModalDialog
      open={open}
      onClose={onClose}
      title={document.title}
      footer={
        <>
          <button type="button" className="btn btn-ghost" onClick={onClose}>
            Cancel
          </button>
          <button type="button" className="btn btn-brand" onClick={onClose}>
            {document.confirmLabel}
          </button>
        </>
      }
    >
      <p className="legal-intro">{LEGAL_INTRO}</p>
      {document.sections.map(({ heading, text }) => (
        <section key={heading} className="legal-section">
          <h3>{heading}</h3>
          <p>{text}</p>
        </section>
      ))}
    </ModalDialog>
  );
}
