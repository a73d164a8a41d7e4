import { Icon } from '../../commerce/catalog';
import { SectionHeading } from '../shared/SectionHeading';

const differentiators = [
  {
    icon: 'zorvVault',
    title: 'Sovereign by default',
    body: 'Your keys, your jurisdiction, your hardware if you want it. Data stays where your law says it lives.',
  },
  {
    icon: 'zorvShield',
    title: 'Zero ads. Zero training.',
    body: 'We never sell attention and never train models on your content. Your data is not our product.',
  },
  {
    icon: 'zorvLaser',
    title: 'Post-Quantum ready today',
    body: 'Hybrid key exchange pairs classical and post-quantum algorithms, so recorded traffic stays secret tomorrow.',
  },
  {
    icon: 'zeruZO',
    title: 'One identity, 169 products',
    body: 'ZeruZO signs your people in once and carries their trust tier into every product they open.',
  },
  {
    icon: 'zorvObserve',
    title: 'Tamper-proof audit, by default',
    body: 'Every action lands in a hash-chained log that nobody, including us, can rewrite after the fact.',
  },
  {
    icon: 'zorvBridge',
    title: 'No lock-in. Ever.',
    body: 'Open standards and full exports in open formats: leaving is a download, not a project.',
  },
];

export function Differentiators() {
  return (
    <section className="section">
      <div className="container">
        <SectionHeading
          kicker="Six things you will not find anywhere else"
          title="Built for the post-cloud era."
        >
          The guarantees other platforms sell as add-ons are where Meridel starts.
        </SectionHeading>
        <div className="site-grid-3">
          {differentiators.map((item) => (
            <article key={item.title} className="card differentiator">
              <span className="icon-tile">
                <Icon name={item.icon} size={40} />
              </span>
              <h3>{item.title}</h3>
              <p>{item.body}</p>
            </article>
          ))}
        </div>
      </div>
    </section>
  );
}
