const tiers = [
  {
    width: 240,
    fill: '#F59E0B',
    title: 'Hardware Security Module (HSM)',
    sub: 'Root of trust · tamper-evident hardware',
  },
  {
    width: 300,
    fill: '#1E40AF',
    title: 'Key Encryption Key (KEK)',
    sub: 'Tenant-scoped · never leaves ZorvVault',
  },
  {
    width: 360,
    fill: '#14B8A6',
    title: 'Data Encryption Key (DEK)',
    sub: 'Per object / per message · rotates by policy',
  },
  { width: 420, fill: '#1E293B', title: 'Encrypted Data', sub: 'AES-256-Galois/Counter Mode at rest' },
] as const;

const canvas = 420;
const centre = canvas / 2;
const rowTop = (index: number) => 24 + 100 * index;

/** Keys from the hardware root down to the data they protect; each tier wraps the one below. */
export function KeyHierarchyDiagram() {
  return (
    <svg
      className="key-hierarchy-diagram"
      width={canvas}
      height={canvas}
      viewBox={`0 0 ${canvas} ${canvas}`}
      role="img"
      aria-label="Key hierarchy: the hardware security module wraps key encryption keys, which wrap data encryption keys, which encrypt the data"
    >
      {tiers.map((tier, index) => {
        const y = rowTop(index);
        return (
          <g key={tier.title}>
            <rect
              x={centre - tier.width / 2}
              y={y}
              width={tier.width}
              height={86}
              rx={10}
              fill={tier.fill}
              opacity={0.96}
            />
            <text x={centre} y={y + 36} textAnchor="middle" fill="#fff" fontSize={14} fontWeight={800}>
              {tier.title}
            </text>
            <text x={centre} y={y + 60} textAnchor="middle" fill="#fff" fillOpacity={0.85} fontSize={11}>
              {tier.sub}
            </text>
            {index < tiers.length - 1 && (
              <path
                d={`M${centre} ${y + 92} L${centre - 6} ${y + 100} L${centre + 6} ${y + 100} Z`}
                fill="#F59E0B"
              />
            )}
          </g>
        );
      })}
    </svg>
  );
}
