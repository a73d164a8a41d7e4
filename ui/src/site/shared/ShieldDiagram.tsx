import { securityLayers } from './securityLayers';

interface ShieldGeometry {
  canvas: number;
  radii: readonly number[];
  opacity: number;
  /** How far below a circle's top edge its label's baseline sits. */
  labelInset: number;
  label: { fontSize: number; letterSpacing: number };
  asset: { baseline: number; fontSize: number; letterSpacing: number };
}

const geometry: Record<'small' | 'large', ShieldGeometry> = {
  small: {
    canvas: 340,
    radii: [150, 132, 114, 96, 78, 60, 42, 26],
    opacity: 0.94,
    labelInset: 14,
    label: { fontSize: 9, letterSpacing: 1.4 },
    asset: { baseline: 174, fontSize: 11, letterSpacing: 1.2 },
  },
  large: {
    canvas: 420,
    radii: [195, 172, 149, 126, 103, 80, 57, 34],
    opacity: 0.95,
    labelInset: 16,
    label: { fontSize: 10, letterSpacing: 1.6 },
    asset: { baseline: 216, fontSize: 13, letterSpacing: 1.4 },
  },
};

const fontFamily = 'Inter, sans-serif';

/** The eight shields as concentric circles around the protected asset. */
export function ShieldDiagram({ size }: { size: 'small' | 'large' }) {
  const { canvas, radii, opacity, labelInset, label, asset } = geometry[size];
  const centre = canvas / 2;
  return (
    <svg
      className="shield-diagram"
      width={canvas}
      height={canvas}
      viewBox={`0 0 ${canvas} ${canvas}`}
      role="img"
      aria-label="Eight concentric security layers around the asset, from Perimeter outside to Governance inside"
    >
      {securityLayers.map((layer, index) => (
        <circle
          key={layer.name}
          cx={centre}
          cy={centre}
          r={radii[index]}
          fill={layer.colour}
          opacity={opacity}
        />
      ))}
      {securityLayers.map((layer, index) => (
        <text
          key={layer.name}
          x={centre}
          y={centre - radii[index] + labelInset}
          textAnchor="middle"
          fill="#fff"
          fontFamily={fontFamily}
          fontSize={label.fontSize}
          fontWeight={800}
          letterSpacing={label.letterSpacing}
        >
          {layer.name.toUpperCase()}
        </text>
      ))}
      <text
        x={centre}
        y={asset.baseline}
        textAnchor="middle"
        fill="#fff"
        fontFamily={fontFamily}
        fontSize={asset.fontSize}
        fontWeight={900}
        letterSpacing={asset.letterSpacing}
      >
        ASSET
      </text>
    </svg>
  );
}
