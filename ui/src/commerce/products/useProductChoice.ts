import { useState } from 'react';
import { useNavigate } from 'react-router';
import type { ProductRecord } from '../catalog';
import { planFor } from '../plans/plans';
import { useCart, useCartLine } from '../../services/stores/cart';

const DEFAULT_SEATS = 25;

/**
 * Plan and seats being chosen on a product page. Until the user picks them they are the product's
 * cart line's, else its default plan and 25 seats (a page rendered at build time shows the
 * defaults, and the stored line once it is read); they reach the cart only when the user adds.
 */
export function useProductChoice(product: ProductRecord) {
  const line = useCartLine(product.productId);
  const [chosenPlanId, setPlanId] = useState<string>();
  const [chosenSeats, setSeats] = useState<number>();
  const planId = chosenPlanId ?? planFor(line?.planId || product.defaultTier).planId;
  const seats = chosenSeats ?? line?.seats ?? DEFAULT_SEATS;
  const add = useCart((state) => state.add);
  const navigate = useNavigate();

  const addToCart = () => {
    add(product.productId, planId, seats);
    navigate('/cart');
  };

  return { planId, setPlanId, seats, setSeats, inCart: line !== undefined, addToCart };
}

export type ProductChoice = ReturnType<typeof useProductChoice>;
