import profile from '@deployment';

/** The Linux package's sizes in bytes, measured by scripts/package when it builds the package. */
export interface DesktopPackageFacts {
  size: number;
  installedSize: number;
}

/** Build-time settings of the deployment profile (contracts/deployment/<profile>.json). */
export interface Deployment {
  profile: string;
  portalHost: string;
  /** "https://" + portal host, no trailing "/". */
  portalOrigin: string;
  platformDomain: string;
  consoleAdminEmail: string;
  oidcIssuer: string;
  oidcClientId: string;
  oidcRedirectPath: string;
  oidcScopes: string;
  fallbackEncryptionKey: unknown;
  knownDomains: string[];
  supportContactEmail: string;
  supportAliasEmail: string;
  salesContactEmail: string;
  memberSignInUrl: string;
  makerSiteUrl: string;
  downloadBase: string;
  updateEndpoint: string;
  updatePublicKey: string;
  /** Present when the portal is built after the package (scripts/run). */
  desktopPackage?: DesktopPackageFacts;
}

export const deployment: Deployment = profile;
