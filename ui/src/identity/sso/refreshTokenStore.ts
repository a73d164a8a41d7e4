import type { StateStore } from 'oidc-client-ts';

/**
 * The client's user store inside the desktop host. Web storage there is a plain file of the
 * profile, so the refresh token is held back from it and kept in memory; across restarts the
 * desktop keyring holds it. What the client reads back is exactly what it wrote.
 */
export class RefreshTokenInMemoryStore implements StateStore {
  private readonly refreshTokens = new Map<string, string>();

  constructor(private readonly store: StateStore) {}

  async set(key: string, value: string): Promise<void> {
    const record = parseRecord(value);
    if (!record) return this.store.set(key, value);
    const { refresh_token: refreshToken, ...rest } = record;
    if (typeof refreshToken === 'string') this.refreshTokens.set(key, refreshToken);
    else this.refreshTokens.delete(key);
    return this.store.set(key, JSON.stringify(rest));
  }

  async get(key: string): Promise<string | null> {
    const value = await this.store.get(key);
    const refreshToken = this.refreshTokens.get(key);
    const record = value === null || refreshToken === undefined ? null : parseRecord(value);
    return record ? JSON.stringify({ ...record, refresh_token: refreshToken }) : value;
  }

  async remove(key: string): Promise<string | null> {
    this.refreshTokens.delete(key);
    return this.store.remove(key);
  }

  getAllKeys(): Promise<string[]> {
    return this.store.getAllKeys();
  }
}

function parseRecord(value: string): Record<string, unknown> | null {
  try {
    const parsed: unknown = JSON.parse(value);
    return typeof parsed === 'object' && parsed !== null && !Array.isArray(parsed)
      ? (parsed as Record<string, unknown>)
      : null;
  } catch {
    return null;
  }
}
