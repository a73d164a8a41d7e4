import type { WireRecord } from './wireRecord';

/*
 * The four ways a service call fails, made only by the sealed client. Pages tell them apart by
 * class and, for a refusal, by its word; never by what a message looks like.
 */

/** The service answered and said no: `word` is its own error word, unchanged. */
export class ServiceRefusal extends Error {
  readonly word: string;
  /** The whole answer, for the few refusals that come with more than a word. */
  readonly answer: WireRecord;

  constructor(word: string, answer: WireRecord = { error: word }) {
    super(word);
    this.name = 'ServiceRefusal';
    this.word = word;
    this.answer = answer;
  }
}

/** A service call that failed on the service's side: a failure status, or an answer that cannot be read. */
export class ServiceError extends Error {
  readonly status: number | undefined;

  constructor(message: string, status?: number, options?: ErrorOptions) {
    super(message, options);
    this.name = 'ServiceError';
    this.status = status;
  }
}

/** The service no longer accepts the session the request carried (401). */
export class SessionEnded extends ServiceError {
  constructor(message: string) {
    super(message, 401);
    this.name = 'SessionEnded';
  }
}

/** An answer that is empty, no envelope, cannot be opened or is not JSON. */
export class MalformedAnswer extends ServiceError {
  constructor(message: string, options?: ErrorOptions) {
    super(message, undefined, options);
    this.name = 'MalformedAnswer';
  }
}

/** No answer at all: the network or the browser failed the request. Keeps the transport's own words. */
export class ServiceUnreachable extends Error {
  constructor(cause: unknown) {
    super(cause instanceof Error ? cause.message : String(cause), { cause });
    this.name = 'ServiceUnreachable';
  }
}
