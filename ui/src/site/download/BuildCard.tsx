import { downloadUrl, type Installer } from './installers';

/** One build of the "All builds" grid. */
export function BuildCard({ installer }: { installer: Installer }) {
  return (
    <a className="download-build" href={downloadUrl(installer)} data-testid={`download-${installer.slug}`}>
      <span className="download-build-head">
        <strong>{installer.os}</strong>
        <span className="download-build-format">{installer.format}</span>
      </span>
      <span className="download-build-arch">{installer.arch}</span>
      <code className="download-build-file">{installer.fileName}</code>
      <span className="download-build-action">
        <span>{installer.size ? `Download · ${installer.size}` : 'Download'}</span>
        <span aria-hidden="true">↓</span>
      </span>
      {installer.note && <em className="download-build-note">{installer.note}</em>}
    </a>
  );
}
