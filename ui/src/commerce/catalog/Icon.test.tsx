import { render, screen, waitFor } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { Icon } from './Icon';

const drawing = '<circle cx="50" cy="50" r="40"></circle>';

vi.mock('../icons/library', () => ({ iconLibrary: { zorvMail: drawing } }));

describe('Icon', () => {
  it('draws an empty image while the library is not on the window, then the drawing', async () => {
    expect(window.OstrelIcons).toBeUndefined();
    render(<Icon name="zorvMail" />);
    const image = screen.getByRole('img', { name: 'zorvMail' });
    expect(image.innerHTML).toBe('');
    await waitFor(() => expect(image.innerHTML).toBe(drawing));
    expect(window.ICONS).toBe(window.OstrelIcons);
  });

  it('sizes the image and keeps the view box, class and style it is given', () => {
    render(<Icon name="zorvMail" />);
    render(<Icon name="catCRM" size={20} viewBox="0 0 64 64" className="tile" style={{ opacity: 0.5 }} />);
    const plain = screen.getByRole('img', { name: 'zorvMail' });
    expect([plain.getAttribute('width'), plain.getAttribute('viewBox'), plain.getAttribute('fill')]).toEqual([
      '48',
      '0 0 100 100',
      'none',
    ]);
    const custom = screen.getByRole('img', { name: 'catCRM' });
    expect(custom.getAttribute('height')).toBe('20');
    expect(custom.getAttribute('viewBox')).toBe('0 0 64 64');
    expect(custom.getAttribute('class')).toBe('tile');
    expect(custom.style.opacity).toBe('0.5');
  });

  it.each(['notAnIcon', 'toString'])('draws nothing for the unknown key %s', (key) => {
    render(<Icon name={key} size={32} />);
    const image = screen.getByRole('img', { name: key });
    expect(image.innerHTML).toBe('');
    expect(image.getAttribute('width')).toBe('32');
  });
});
