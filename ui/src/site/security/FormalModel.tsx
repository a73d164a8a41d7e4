import { SectionHeading } from '../shared/SectionHeading';

const conditions = [
  'trust tier  ≥  required tier',
  'tenant is active',
  'membership is valid',
  'product grant is provisioned',
  'product grant is user-enabled',
  'feature flag is enabled',
  'policy permits this action',
];

const indent = ' '.repeat(13);

export function FormalModel() {
  return (
    <section className="section">
      <div className="container">
        <SectionHeading kicker="The formal model" title="One predicate. Eight conditions. Every request.">
          ZorvAccess evaluates the same conjunction for every call; if any term is false, the answer is no.
        </SectionHeading>
        <pre className="predicate" aria-label="The access predicate">
          <span className="predicate-allow">ALLOW</span>
          {'  ⇔  authenticated'}
          {conditions.map((condition) => `\n${indent}∧  ${condition}`)}
        </pre>
      </div>
    </section>
  );
}
