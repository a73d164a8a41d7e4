import { describe, expect, it } from 'vitest';
import { healthStatusStyle, segmentLabel, segmentStyle } from './styles';

describe('segment and status labels', () => {
  it.each([
    ['high-value', 'High value'],
    ['at-risk', 'At risk'],
    ['champion', 'Champion'],
    ['growing', 'Growing'],
    ['new', 'New'],
    ['dormant', 'Dormant'],
  ] as const)('shows %s as "%s"', (segment, label) => {
    expect(segmentLabel(segment)).toBe(label);
    expect(segmentStyle(segment).label).toBe(label);
  });

  it.each([
    ['healthy', 'Healthy', '#065F46'],
    ['watch', 'Watch', '#92400E'],
    ['at-risk', 'At-risk', '#991B1B'],
    ['unheard-of', 'At-risk', '#991B1B'],
  ])('styles the status %s', (status, label, color) => {
    expect(healthStatusStyle(status)).toMatchObject({ label, color });
  });
});
