import { render } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { KeyHierarchyDiagram } from './KeyHierarchyDiagram';
import { ShieldDiagram } from './ShieldDiagram';

const numbers = (elements: NodeListOf<Element>, attribute: string) =>
  [...elements].map((element) => Number(element.getAttribute(attribute)));

describe('ShieldDiagram', () => {
  it.each([
    {
      size: 'small' as const,
      canvas: 340,
      radii: [150, 132, 114, 96, 78, 60, 42, 26],
      inset: 14,
      asset: 174,
    },
    {
      size: 'large' as const,
      canvas: 420,
      radii: [195, 172, 149, 126, 103, 80, 57, 34],
      inset: 16,
      asset: 216,
    },
  ])('draws the $size shield to scale', ({ size, canvas, radii, inset, asset }) => {
    const { container } = render(<ShieldDiagram size={size} />);
    const svg = container.querySelector('svg');
    expect(svg).toHaveAttribute('viewBox', `0 0 ${canvas} ${canvas}`);
    const circles = container.querySelectorAll('circle');
    expect(numbers(circles, 'r')).toEqual(radii);
    expect([...circles].map((circle) => circle.getAttribute('fill'))).toEqual([
      '#1E293B',
      '#1E40AF',
      '#3B82F6',
      '#14B8A6',
      '#0D9488',
      '#10B981',
      '#F59E0B',
      '#EF4444',
    ]);
    const texts = [...container.querySelectorAll('text')];
    expect(texts.map((text) => text.textContent)).toEqual([
      'PERIMETER',
      'AUTHENTICATION',
      'AUTHORIZATION',
      'TENANT ISOLATION',
      'DATA PROTECTION',
      'OBSERVABILITY',
      'SUPPLY CHAIN',
      'GOVERNANCE',
      'ASSET',
    ]);
    const centre = canvas / 2;
    expect(texts.map((text) => Number(text.getAttribute('y')))).toEqual([
      ...radii.map((r) => centre - r + inset),
      asset,
    ]);
  });
});

describe('KeyHierarchyDiagram', () => {
  it('stacks four centred tiers with an arrow under each of the first three', () => {
    const { container } = render(<KeyHierarchyDiagram />);
    const rects = container.querySelectorAll('rect');
    expect(numbers(rects, 'y')).toEqual([24, 124, 224, 324]);
    expect(numbers(rects, 'width')).toEqual([240, 300, 360, 420]);
    expect(numbers(rects, 'x')).toEqual([90, 60, 30, 0]);
    expect([...container.querySelectorAll('path')].map((path) => path.getAttribute('d'))).toEqual([
      'M210 116 L204 124 L216 124 Z',
      'M210 216 L204 224 L216 224 Z',
      'M210 316 L204 324 L216 324 Z',
    ]);
  });
});
