import { DownloadIcon } from './DownloadIcon';
import { clientVersion, downloadUrl, type Installer } from './installers';

/** The large button for the build that matches the visitor's platform. */
export function PrimaryDownload({ installer }: { installer: Installer }) {
  return (
    <a className="download-primary" href={downloadUrl(installer)} data-testid="download-primary">
      <DownloadIcon size={32} />
      <span className="download-primary-text">
        <span className="download-primary-for">Download for {installer.os}</span>
        <span className="download-primary-file">{installer.fileName}</span>
        <span className="download-primary-meta">
          {[installer.arch, installer.format, installer.size].filter(Boolean).join(' · ')}
        </span>
      </span>
      <span className="download-primary-version">v{clientVersion}</span>
    </a>
  );
}
