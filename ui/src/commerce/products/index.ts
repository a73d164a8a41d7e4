export { default as ProductsBrowser } from './ProductsBrowser';
export { default as ProductPage } from './ProductPage';
