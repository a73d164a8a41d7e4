interface HeroFigureProps {
  label: string;
  value: string | number;
  sub: string;
  positive?: boolean;
  warning?: boolean;
}

export function HeroFigure({ label, value, sub, positive = false, warning = false }: HeroFigureProps) {
  const tone = warning ? ' warning' : positive ? ' positive' : '';
  return (
    <div className="hero-figure">
      <div className="hero-figure-label">{label}</div>
      <div className={`hero-figure-value${tone}`}>{value}</div>
      <div className="hero-figure-sub">{sub}</div>
    </div>
  );
}
