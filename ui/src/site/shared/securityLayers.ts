/** The eight shields, outermost first, with the colour each one carries on both marketing pages. */
export interface SecurityLayer {
  /** The name as the home page writes it. */
  name: string;
  /** The security page writes three of the names in sentence case. */
  securityName: string;
  colour: string;
  homeDescription: string;
  securityDescription: string;
}

export const securityLayers: readonly SecurityLayer[] = [
  {
    name: 'Perimeter',
    securityName: 'Perimeter',
    colour: '#1E293B',
    homeDescription: 'ZorvShield edge firewall, DDoS absorption and TLS 1.3 on every hop.',
    securityDescription:
      'ZorvShield terminates TLS 1.3 at the edge, absorbs volumetric attacks and drops traffic that fails the web-application firewall before it reaches a service.',
  },
  {
    name: 'Authentication',
    securityName: 'Authentication',
    colour: '#1E40AF',
    homeDescription: 'ZeruZO single sign-on with OpenID Connect, passkeys and TOTP.',
    securityDescription:
      'ZeruZO proves who is asking: OpenID Connect sessions, argon2id password hashes, passkeys and time-based one-time codes, with step-up for sensitive scopes.',
  },
  {
    name: 'Authorization',
    securityName: 'Authorization',
    colour: '#3B82F6',
    homeDescription: 'ZorvAccess decides every request against policy, role and trust tier.',
    securityDescription:
      'The ZorvAccess policy decision point evaluates role, attributes and trust tier on every request; services never make their own access decisions.',
  },
  {
    name: 'Tenant Isolation',
    securityName: 'Tenant isolation',
    colour: '#14B8A6',
    homeDescription: 'Row-Level Security keeps every tenant in its own partition.',
    securityDescription:
      'Row-Level Security binds every query to the caller’s tenant in the database itself, so a faulty service cannot read across tenants.',
  },
  {
    name: 'Data Protection',
    securityName: 'Data protection',
    colour: '#0D9488',
    homeDescription: 'ZorvVault envelope encryption with tenant-scoped keys in an HSM.',
    securityDescription:
      'ZorvVault encrypts every object under its own data key, wrapped by a tenant key that never leaves the hardware security module.',
  },
  {
    name: 'Observability',
    securityName: 'Observability',
    colour: '#10B981',
    homeDescription: 'ZorvObserve hash-chained audit of every action, exported over OpenTelemetry.',
    securityDescription:
      'ZorvObserve writes a hash-chained, append-only audit trail of every decision and exports traces and metrics over OpenTelemetry.',
  },
  {
    name: 'Supply Chain',
    securityName: 'Supply chain',
    colour: '#F59E0B',
    homeDescription: 'Signed builds, SBOMs and SLSA provenance for every release.',
    securityDescription:
      'Every release is built reproducibly, signed, shipped with a software bill of materials and SLSA provenance, and verified before it runs.',
  },
  {
    name: 'Governance',
    securityName: 'Governance',
    colour: '#EF4444',
    homeDescription: 'Controls mapped to ISO/IEC 27001, SOC 2 and GDPR, reviewed continuously.',
    securityDescription:
      'Controls are mapped to ISO/IEC 27001, SOC 2, NIST 800-53 and GDPR, with evidence collected continuously and reviewed by an independent auditor.',
  },
];
