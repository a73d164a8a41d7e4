export { AutoBadge } from './AutoBadge';
export { BarList, type BarRow } from './BarList';
export { HeaderCell } from './HeaderCell';
export { KpiTile } from './KpiTile';
export { ProductIcon, productColour, productName } from './ProductIcon';
export { RiskTile } from './RiskTile';
export { StylePill } from './StatusPill';
