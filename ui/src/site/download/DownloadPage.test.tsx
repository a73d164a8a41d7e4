import { render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { deployment } from '../../app/deployment';
import DownloadPage from './DownloadPage';

const linux = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0.0.0';
const intelMac = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 Safari/605.1.15';
const unknown = 'Mozilla/5.0 (PlayStation; PlayStation 5/2.26) AppleWebKit/605.1.15';

function gridSlugs(): string[] {
  return screen
    .getAllByRole('link')
    .map((link) => link.dataset.testid ?? '')
    .filter((id) => id !== 'download-primary');
}

afterEach(() => {
  delete window.__MERIDEL_HOST__;
});

describe('DownloadPage', () => {
  it.each([
    {
      name: 'a Linux browser',
      userAgent: linux,
      inHost: false,
      primary: 'Meridel_0.1.0_amd64.deb',
      grid: [
        'download-macos-arm64',
        'download-macos-x86_64',
        'download-windows-x86_64',
        'download-linux-appimage',
      ],
    },
    {
      name: 'an Intel Mac',
      userAgent: intelMac,
      inHost: false,
      primary: 'Meridel_0.1.0_x64.dmg',
      grid: [
        'download-macos-arm64',
        'download-windows-x86_64',
        'download-linux-deb',
        'download-linux-appimage',
      ],
    },
    {
      name: 'an unknown platform',
      userAgent: unknown,
      inHost: false,
      primary: null,
      grid: [
        'download-macos-arm64',
        'download-macos-x86_64',
        'download-windows-x86_64',
        'download-linux-deb',
        'download-linux-appimage',
      ],
    },
    {
      name: 'the desktop host on Linux',
      userAgent: linux,
      inHost: true,
      primary: null,
      grid: [
        'download-macos-arm64',
        'download-macos-x86_64',
        'download-windows-x86_64',
        'download-linux-appimage',
      ],
    },
  ])('offers the right builds to $name', async ({ userAgent, inHost, primary, grid }) => {
    vi.spyOn(window.navigator, 'userAgent', 'get').mockReturnValue(userAgent);
    if (inHost) window.__MERIDEL_HOST__ = { core: { invoke: () => Promise.resolve(null) } };

    render(<DownloadPage />);
    await screen.findByRole('heading', { name: 'All builds' });

    const primaryLink = screen.queryByTestId('download-primary');
    if (primary) {
      expect(primaryLink).toHaveAttribute('href', `${deployment.downloadBase}/${primary}`);
      expect(primaryLink).toHaveTextContent('v0.1.0');
    } else {
      expect(primaryLink).toBeNull();
    }
    expect(gridSlugs()).toEqual(grid);
    const notice = screen.queryByText(/You're already running Meridel Desktop/);
    expect(notice !== null).toBe(inHost);
  });

  it('links every build to the download base followed by its file name', () => {
    vi.spyOn(window.navigator, 'userAgent', 'get').mockReturnValue(unknown);
    render(<DownloadPage />);
    expect(screen.getByTestId('download-linux-deb')).toHaveAttribute(
      'href',
      `${deployment.downloadBase}/Meridel_0.1.0_amd64.deb`,
    );
    expect(screen.getByTestId('download-linux-appimage')).toHaveTextContent(
      'Portable — no install required, just chmod +x. Bundles GTK + WebKit runtime.',
    );
  });

  it('states no package size or memory figure that this build was not given', () => {
    vi.spyOn(window.navigator, 'userAgent', 'get').mockReturnValue(unknown);
    const { container } = render(<DownloadPage />);
    expect(container.textContent).not.toMatch(/RAM|memory|install\b.*\d+ MB|\d+ MB install/i);
    expect(screen.getByTestId('download-linux-deb')).toHaveTextContent(/Download↓$/);
  });
});
