interface CatalogueHeadingProps {
  bundles: number;
  singles: number;
  coreServices: number;
  embedded: boolean;
}

export function CatalogueHeading({ bundles, singles, coreServices, embedded }: CatalogueHeadingProps) {
  if (embedded) {
    return (
      <header className="catalog-head compact">
        <span className="kicker">Catalogue</span>
        <h2>Add another product</h2>
        <p className="product-muted">
          {bundles} bundles · {singles} vertical solutions · Platform Core included
        </p>
      </header>
    );
  }
  return (
    <header className="catalog-head">
      <span className="kicker">The catalogue</span>
      <h1>
        {bundles} family bundles. {singles} vertical solutions.
      </h1>
      <p className="lede">
        Buy a whole product family as one subscription — every bundle includes the {coreServices}-service
        Platform Core. Vertical solutions are sold individually.
      </p>
    </header>
  );
}
