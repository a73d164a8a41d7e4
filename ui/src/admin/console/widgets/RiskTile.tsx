import type { CSSProperties } from 'react';
import { formatMoney } from '../../insights';

interface RiskTileProps {
  tone: string;
  label: string;
  count: number;
  amount: number;
}

export function RiskTile({ tone, label, count, amount }: RiskTileProps) {
  return (
    <div className="console-card risk-tile" style={{ '--tone': tone } as CSSProperties}>
      <div className="console-caps">{label}</div>
      <div className="risk-tile-count">{count}</div>
      <div className="console-soft">{formatMoney(amount)} ARR at risk</div>
    </div>
  );
}
