const labels = ['Organisation', 'Administrator', 'Secure', 'Verify'];

/** The progress row of steps 1 to 4. */
export function StepProgress({ step }: { step: number }) {
  return (
    <ol className="steps">
      {labels.map((label, index) => {
        const number = index + 1;
        const state = number === step ? 'active' : number < step ? 'done' : '';
        return (
          <li
            key={label}
            className={`step ${state}`.trim()}
            aria-current={number === step ? 'step' : undefined}
          >
            <span className="num">{number}</span>
            <span className="label">{label}</span>
            {number < labels.length && <span className="bar" aria-hidden="true" />}
          </li>
        );
      })}
    </ol>
  );
}
