const steps = [
  'Confirm payment details',
  'Your organisation is provisioned in minutes',
  'Users invited via ZorvMail / Single Sign-On',
  'Cancel any time, no data hostage',
];

export function NextSteps() {
  return (
    <section className="card cart-next" aria-labelledby="cart-next-title">
      <h3 id="cart-next-title">What happens next:</h3>
      <ol>
        {steps.map((step) => (
          <li key={step}>{step}</li>
        ))}
      </ol>
    </section>
  );
}
