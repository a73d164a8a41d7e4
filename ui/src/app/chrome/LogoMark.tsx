import { logoMarks } from './logoMarks';

interface LogoMarkProps {
  size?: number;
  solid?: boolean;
}

export function LogoMark({ size = 36, solid = false }: LogoMarkProps) {
  return (
    <svg
      width={size}
      height={size}
      viewBox="0 0 64 64"
      aria-hidden="true"
      dangerouslySetInnerHTML={{ __html: solid ? logoMarks.logoMarkSolid : logoMarks.logoMark }}
    />
  );
}
