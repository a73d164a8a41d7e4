const figures = [
  { value: '169', label: 'Products', note: 'across 25 families' },
  { value: '8', label: 'Security layers', note: 'defence-in-depth' },
  { value: '100%', label: 'Tamper-proof audit', note: 'every action' },
  { value: '<5 min', label: 'Time to activate', note: 'per product' },
  { value: '0', label: 'Foreign data exits', note: 'sovereign deployment' },
];

export function FiguresBand() {
  return (
    <section className="figures-band" aria-label="Platform in figures">
      <ul className="container figures-grid">
        {figures.map((figure) => (
          <li key={figure.label} className="figure">
            <span className="figure-value gradient-text">{figure.value}</span>
            <strong className="figure-label">{figure.label}</strong>
            <span className="figure-note">{figure.note}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
