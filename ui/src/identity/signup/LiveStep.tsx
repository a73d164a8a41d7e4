import { Link } from 'react-router';
import { LogoMark } from '../../app/chrome/LogoMark';
import { useCartHasLines } from '../../services/stores/cart';

/** The closing screen: on to the checkout when the cart holds products, else to the dashboard. */
export function LiveStep() {
  const hasCart = useCartHasLines();
  return (
    <div className="signup-live">
      <div className="signup-live-mark">
        <LogoMark size={64} />
      </div>
      <h2 className="auth-title">Your organisation is live.</h2>
      <p className="muted">
        Your ZeruZO handle has been created — it&apos;s your permanent identity across all Meridel products.
        {hasCart
          ? ' Continue to check-out to activate the products you selected.'
          : ' Pick the products you need and your team will have accounts within minutes.'}
      </p>
      {hasCart ? (
        <Link to="/checkout" className="btn btn-brand btn-lg">
          Go to checkout →
        </Link>
      ) : (
        <Link to="/dashboard" className="btn btn-brand btn-lg">
          Go to dashboard →
        </Link>
      )}
    </div>
  );
}
