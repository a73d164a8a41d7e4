import { Icon } from '../../commerce/catalog';
import { SectionHeading } from '../shared/SectionHeading';

const steps = [
  {
    number: '01',
    title: 'Create your tenant',
    icon: 'zeruZO',
    body: 'Register your organisation and verify your e-mail. ZeruZO sets up your identity domain on the spot.',
  },
  {
    number: '02',
    title: 'Pick your products',
    icon: 'catPlatformCore',
    body: 'Choose suites or single products, plan and seats. Platform Core comes with every subscription.',
  },
  {
    number: '03',
    title: 'Invite your team',
    icon: 'zorvGovernID',
    body: 'Name product administrators, send invitations and let your people sign in with one identity.',
  },
];

export function HowItWorks() {
  return (
    <section className="section">
      <div className="container">
        <SectionHeading
          kicker="How it works"
          title="From sign-up to your team logged in — three steps, fifteen minutes."
        />
        <ol className="site-grid-3 steps-list">
          {steps.map((step) => (
            <li key={step.number} className="card how-step">
              <span className="how-step-number" aria-hidden="true">
                {step.number}
              </span>
              <Icon name={step.icon} size={48} />
              <h3>
                <span className="sr-only">Step {step.number}: </span>
                {step.title}
              </h3>
              <p>{step.body}</p>
            </li>
          ))}
        </ol>
      </div>
    </section>
  );
}
