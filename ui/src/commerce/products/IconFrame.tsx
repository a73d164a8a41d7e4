import type { CSSProperties } from 'react';
import { Icon } from '../catalog';
import './iconFrame.css';

interface IconFrameProps {
  icon: string;
  colour: string;
  size?: number;
  /** A solid tile of the colour instead of a tinted frame. */
  solid?: boolean;
}

/** An icon framed in its suite's colour. */
export function IconFrame({ icon, colour, size = 48, solid = false }: IconFrameProps) {
  const style = { '--frame-colour': colour, '--frame-size': `${Math.round(size * 1.3)}px` } as CSSProperties;
  return (
    <span className={`product-icon-frame${solid ? ' solid' : ''}`} style={style}>
      <Icon name={icon} size={size} />
    </span>
  );
}
