import type { APIRequestContext } from '@playwright/test';

/** The six digits of the newest sign-up mail to `address` in the local platform's outbox. */
export async function codeFrom(request: APIRequestContext, address: string): Promise<string> {
  const answer = await request.get(`/__local/outbox?to=${encodeURIComponent(address)}`);
  const { messages } = (await answer.json()) as { messages: { body: string }[] };
  const code = messages.at(-1)?.body.match(/\b\d{6}\b/)?.[0];
  if (!code) throw new Error(`no code mailed to ${address}`);
  return code;
}
