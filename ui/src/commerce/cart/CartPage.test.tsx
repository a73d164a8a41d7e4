import { screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { useCart } from '../../services/stores/cart';
import { renderPage } from '../../test/renderPage';
import CartPage from './CartPage';

const renderCart = () => renderPage(<CartPage />, { path: '/cart' });

describe('CartPage', () => {
  beforeEach(() => useCart.getState().clear());

  it('draws known lines only but counts and prices every line', () => {
    useCart.getState().add('bundle.crm', 'sovereign', 10);
    useCart.getState().add('retired-product', 'team', 2);
    renderCart();

    expect(screen.getByRole('heading', { name: '2 products ready to activate' })).toBeInTheDocument();
    expect(document.querySelectorAll('.cart-row')).toHaveLength(1);
    expect(within(document.querySelector('.cart-row')!).getByText('$390/mo')).toBeInTheDocument();
    expect(screen.getByText('Monthly subtotal').nextSibling).toHaveTextContent('$414');
    expect(screen.queryByText(/Sovereign-tier/)).not.toBeInTheDocument();
  });
});
