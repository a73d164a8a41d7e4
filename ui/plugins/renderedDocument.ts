/* How a page rendered at build time becomes the document a server answers for its path. */

/** The file a page path is rendered to: the one a server tries for it, path + ".html". */
export function renderedFile(path: string): string {
  return path === '/' ? 'index.html' : `${path.slice(1)}.html`;
}

/** Every JS and CSS file a chunk needs before it runs, itself included, in load order. */
function chunkFiles(bundle: Record<string, unknown>, file: string, seen = new Set<string>()) {
  const js: string[] = [];
  const css: string[] = [];
  const visit = (name: string) => {
    if (seen.has(name)) return;
    seen.add(name);
    const chunk = bundle[name] as
      { type: string; imports: string[]; viteMetadata?: { importedCss: Set<string> } } | undefined;
    if (chunk?.type !== 'chunk') return;
    chunk.imports.forEach(visit);
    js.push(name);
    css.push(...(chunk.viteMetadata?.importedCss ?? []));
  };
  visit(file);
  return { js, css: [...new Set(css)] };
}

/** The files a document already links (its module script, preloads and style sheets). */
function linkedFiles(html: string): Set<string> {
  return new Set([...html.matchAll(/(?:src|href)="\/([^"]+)"/g)].map((match) => match[1]));
}

/**
 * Puts the page's markup into the index page, with the style sheets its first paint needs and
 * preloads of its code, so that the page can take the markup over as soon as its script runs.
 */
export function renderedDocument(template: string, path: string, html: string, js: string[], css: string[]) {
  const links = [
    ...css.map((file) => `<link rel="stylesheet" crossorigin href="/${file}">`),
    ...js.map((file) => `<link rel="modulepreload" crossorigin href="/${file}">`),
  ];
  // Page paths come from the route table and the catalogue: anything else would need escaping in
  // the attribute, and a segment of dots alone would write the file outside the build's folder.
  if (!/^\/([\w-][\w.-]*(\/[\w-][\w.-]*)*)?$/.test(path)) throw new Error(`Unexpected page path ${path}`);
  const withRoot = template.replace('<div id="root"></div>', () => `<div id="root">${html}</div>`);
  if (withRoot === template) throw new Error('The index page has no empty root element.');
  return withRoot
    .replace('<html lang="en">', `<html lang="en" data-rendered="${path}">`)
    .replace('</head>', () => `${links.join('')}</head>`);
}

/**
 * The JS and CSS files a page's chunk needs that the index page does not already link, in the order
 * they load.
 */
export function pageAssets(bundle: Record<string, unknown>, pageChunk: string, template: string) {
  const linked = linkedFiles(template);
  const { js, css } = chunkFiles(bundle, pageChunk);
  return { js: js.filter((file) => !linked.has(file)), css: css.filter((file) => !linked.has(file)) };
}
