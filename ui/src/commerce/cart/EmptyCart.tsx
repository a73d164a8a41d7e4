import { Link } from 'react-router';
import { Icon } from '../catalog';

export function EmptyCart() {
  return (
    <div className="card cart-empty">
      <Icon name="zorvBridge" size={72} />
      <h1 className="cart-empty-title">Your cart is empty</h1>
      <p className="cart-muted">
        Pick the products your organisation needs. You can mix any combination — pay only for what you use.
      </p>
      <Link className="btn btn-primary" to="/products">
        Browse the catalogue →
      </Link>
    </div>
  );
}
