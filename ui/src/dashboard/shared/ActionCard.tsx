import { Link } from 'react-router';
import { Icon } from '../../commerce/catalog';

interface ActionCardProps {
  icon: string;
  title: string;
  body: string;
  to: string;
}

export function ActionCard({ icon, title, body, to }: ActionCardProps) {
  return (
    <Link to={to} className="card card-hover dash-action">
      <span className="dash-action-icon" aria-hidden="true">
        <Icon name={icon} size={28} />
      </span>
      <strong className="dash-action-title">{title}</strong>
      <span className="dash-action-body">{body}</span>
    </Link>
  );
}
