import { describe, expect, it } from 'vitest';
import { readableTextOn } from './readableText';

describe('readableTextOn', () => {
  it.each([
    ['#1E293B', '#FFFFFF'],
    ['#1E40AF', '#FFFFFF'],
    ['#EF4444', '#0F172A'],
    ['#14B8A6', '#0F172A'],
    ['#10B981', '#0F172A'],
    ['#F59E0B', '#0F172A'],
    ['#3B82F6', '#0F172A'],
  ])('on %s writes in %s', (background, text) => {
    expect(readableTextOn(background)).toBe(text);
  });
});
