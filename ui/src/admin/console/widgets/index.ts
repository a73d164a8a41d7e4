export { AutoBadge } from './AutoBadge';
export { BarList, type BarRow } from './BarList';
export { HeaderCell } from './HeaderCell';
export { KpiTile } from './KpiTile';
export { ProductIcon, productColour, productName } from './ProductIcon';
export { RiskTile } from './RiskTile';
export { StylePill } from './StatusPill';
export { ShowMoreButton } from './ShowMoreButton';
export { ROWS_PER_PAGE, usePagedRows, type PagedRows } from './usePagedRows';
