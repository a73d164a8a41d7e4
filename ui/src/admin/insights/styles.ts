import type { HealthStatus, Segment } from './types';

export interface BadgeStyle {
  background: string;
  color: string;
  label: string;
}

/** Bars and left borders across the console. */
export const statusAccent: Record<HealthStatus, string> = {
  healthy: '#10B981',
  watch: '#F59E0B',
  'at-risk': '#EF4444',
};

/** The accent of a status; anything unknown is shown as at risk. */
export const accentFor = (status: string): string =>
  statusAccent[status as HealthStatus] ?? statusAccent['at-risk'];

export function healthStatusStyle(status: string): BadgeStyle {
  if (status === 'healthy')
    return { background: 'rgba(16,185,129,0.10)', color: '#065F46', label: 'Healthy' };
  if (status === 'watch') return { background: 'rgba(245,158,11,0.12)', color: '#92400E', label: 'Watch' };
  return { background: 'rgba(239,68,68,0.10)', color: '#991B1B', label: 'At-risk' };
}

/** "high-value" → "High value", "at-risk" → "At risk". */
export function segmentLabel(segment: string): string {
  const spaced = segment.replace('-', ' ');
  return spaced.charAt(0).toUpperCase() + spaced.slice(1);
}

const segmentColours: Record<Segment, [background: string, color: string]> = {
  'high-value': ['rgba(30,64,175,0.10)', '#1E40AF'],
  champion: ['rgba(124,58,237,0.10)', '#5B21B6'],
  growing: ['rgba(16,185,129,0.10)', '#065F46'],
  'at-risk': ['rgba(239,68,68,0.10)', '#991B1B'],
  new: ['rgba(20,184,166,0.10)', '#0F766E'],
  dormant: ['rgba(100,116,139,0.10)', '#475569'],
};

export function segmentStyle(segment: Segment): BadgeStyle {
  const [background, color] = segmentColours[segment];
  return { background, color, label: segmentLabel(segment) };
}
