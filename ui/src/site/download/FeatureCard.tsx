export function FeatureCard({ title, body }: { title: string; body: string }) {
  return (
    <div className="card download-feature">
      <h3>{title}</h3>
      <p>{body}</p>
    </div>
  );
}
