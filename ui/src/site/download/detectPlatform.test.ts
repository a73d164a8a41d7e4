import { describe, expect, it } from 'vitest';
import { detectPlatform, type PlatformHints } from './detectPlatform';

const ua = {
  linuxChrome:
    'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0.0.0 Safari/537.36',
  linuxFirefox: 'Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0',
  android:
    'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0.0.0 Mobile Safari/537.36',
  macIntel:
    'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Safari/605.1.15',
  macIntelArm: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5; ARM64) AppleWebKit/605.1.15',
  iphone:
    'Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Mobile/15E148 Safari/604.1',
  ipad: 'Mozilla/5.0 (iPad; CPU OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148',
  windows:
    'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0.0.0 Safari/537.36',
  macAndLinux: 'Mozilla/5.0 (Mac OS X; Linux x86_64) Intel',
  intelLowerCase: 'Mozilla/5.0 (Macintosh; intel Mac OS X 10_15_7)',
  chromeOs: 'Mozilla/5.0 (X11; CrOS x86_64 14541.0.0) AppleWebKit/537.36 Chrome/126.0.0.0 Safari/537.36',
};

describe('detectPlatform', () => {
  it.each<[string, PlatformHints, string | null]>([
    ['Linux desktop browser', { userAgent: ua.linuxChrome }, 'linux-deb'],
    ['Linux Firefox', { userAgent: ua.linuxFirefox }, 'linux-deb'],
    ['Android (its user agent says Linux)', { userAgent: ua.android }, 'linux-deb'],
    ['Intel Mac', { userAgent: ua.macIntel }, 'macos-x86_64'],
    ['Mac naming Intel and ARM', { userAgent: ua.macIntelArm }, 'macos-arm64'],
    ['Mac with "intel" in lower case', { userAgent: ua.intelLowerCase }, 'macos-arm64'],
    ['iPhone', { userAgent: ua.iphone }, 'macos-arm64'],
    ['iPad', { userAgent: ua.ipad }, 'macos-arm64'],
    ['Windows', { userAgent: ua.windows }, 'windows-x86_64'],
    ['Mac OS and Linux in one text', { userAgent: ua.macAndLinux }, 'macos-x86_64'],
    [
      'client hint macOS with a frozen Intel user agent',
      { userAgent: ua.macIntel, userAgentData: { platform: 'macOS' } },
      'macos-x86_64',
    ],
    ['client hint alone: macOS', { userAgent: '', userAgentData: { platform: 'macOS' } }, 'macos-arm64'],
    ['client hint alone: Windows', { userAgentData: { platform: 'Windows' } }, 'windows-x86_64'],
    ['client hint alone: Linux', { userAgentData: { platform: 'Linux' } }, 'linux-deb'],
    [
      'client hint wins over the user agent',
      { userAgent: ua.linuxChrome, userAgentData: { platform: 'Windows' } },
      'windows-x86_64',
    ],
    ['client hint without a platform', { userAgent: ua.windows, userAgentData: {} }, 'windows-x86_64'],
    ['ChromeOS', { userAgent: ua.chromeOs }, null],
    ['empty user agent', { userAgent: '' }, null],
    ['nothing known', {}, null],
  ])('%s', (_name, hints, expected) => {
    expect(detectPlatform(hints)).toBe(expected);
  });
});
