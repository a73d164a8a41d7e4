import type { CSSProperties } from 'react';
import { useIconTable } from '../icons/useIconTable';

export interface IconProps {
  /** Icon key in the library; also the image's accessible label. */
  name: string;
  size?: number;
  className?: string;
  style?: CSSProperties;
  viewBox?: string;
}

/** A drawing of the icon library; an unknown key draws an empty image of the same size. */
export function Icon({ name, size = 48, className, style, viewBox = '0 0 100 100' }: IconProps) {
  const table = useIconTable();
  const drawing = Object.hasOwn(table, name) ? table[name] : '';
  return (
    <svg
      width={size}
      height={size}
      viewBox={viewBox}
      fill="none"
      role="img"
      aria-label={name}
      className={className}
      style={style}
      // The drawings are the portal's own built-in artwork, never outside input.
      dangerouslySetInnerHTML={{ __html: drawing }}
    />
  );
}
