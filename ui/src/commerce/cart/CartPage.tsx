import { Link } from 'react-router';
import { findProduct } from '../catalog';
import { useCartLines } from '../../services/stores/cart';
import { CartRow } from './CartRow';
import { CartSummary } from './CartSummary';
import { EmptyCart } from './EmptyCart';
import { NextSteps } from './NextSteps';
import './cart.css';

export default function CartPage() {
  const lines = useCartLines();

  if (lines.length === 0) {
    return (
      <section className="section-tight">
        <div className="container">
          <EmptyCart />
        </div>
      </section>
    );
  }

  return (
    <section className="section-tight">
      <div className="container">
        <div className="card cart-banner">
          <div>
            <span className="kicker">Your cart</span>
            <h1 className="cart-title">
              {lines.length} {lines.length === 1 ? 'product' : 'products'} ready to activate
            </h1>
            <p className="cart-muted">
              Adjust seats and plan tiers below. Activation completes within minutes of payment.
            </p>
          </div>
          <Link className="btn btn-outline" to="/products">
            + Add another product
          </Link>
        </div>
        <div className="cart-layout">
          <div className="cart-rows">
            {lines.map((line) => {
              // Lines of products that left the catalogue stay in the cart and the totals, undrawn.
              const product = findProduct(line.productId);
              return product ? <CartRow key={line.productId} line={line} product={product} /> : null;
            })}
            <Link className="cart-more" to="/products">
              ← Add more products
            </Link>
          </div>
          <aside className="cart-aside">
            <CartSummary lines={lines} />
            <NextSteps />
          </aside>
        </div>
      </div>
    </section>
  );
}
