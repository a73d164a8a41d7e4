export function SecurityHero() {
  return (
    <section className="hero">
      <div className="container hero-inner">
        <span className="kicker">For the Chief Information Security Officer</span>
        <h1>
          <span className="gradient-text">Meridel</span> — defence in depth, by design.
        </h1>
        <p className="lede">
          Eight independent shields, one formal access predicate and keys that never leave your hardware: this
          is how Meridel keeps every tenant&apos;s data out of reach, including ours.
        </p>
      </div>
    </section>
  );
}
