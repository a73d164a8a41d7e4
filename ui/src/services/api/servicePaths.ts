type PathValue = string | number;

/**
 * Builds a service path from a template whose interpolated values (ids, names, domains) are
 * percent-encoded, so that a "/" or "?" in data stays inside its one path segment or query value.
 */
function servicePath(prefix: string) {
  return (parts: TemplateStringsArray, ...values: PathValue[]): string =>
    prefix + parts.reduce((path, part, index) => path + encodeURIComponent(values[index - 1]) + part);
}

export const identityPath = servicePath('/api/zeruzo/api/v1/');
export const billingPath = servicePath('/api/zizovirured/api/v1/');
export const configurationPath = servicePath('/api/dodivezore/api/v1/');
