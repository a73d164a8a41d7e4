import type { ReactNode } from 'react';

export function HeaderCell({ children, right = false }: { children: ReactNode; right?: boolean }) {
  return (
    <th scope="col" className={`header-cell${right ? ' right' : ''}`}>
      {children}
    </th>
  );
}
