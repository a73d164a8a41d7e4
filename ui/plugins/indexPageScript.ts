import { minify, type Plugin } from 'vite';

/**
 * Ships the index page without its comments and layout whitespace, and its inline head script as
 * a minified file of its own. Every rendered page repeats the index page's head, so they share one
 * cached copy of the script instead of each carrying it, and no page needs an inline script for
 * its policy to allow. The script stays a classic one, so that it still runs before the body is
 * drawn.
 */
export function indexPageScript(): Plugin {
  return {
    name: 'meridel-index-page-script',
    apply: (_config, env) => env.command === 'build' && !env.isSsrBuild,
    generateBundle: {
      // Before the pages are rendered from the index page, after the index page is written.
      order: 'post',
      async handler(_options, bundle) {
        const index = bundle['index.html'];
        if (index?.type !== 'asset') throw new Error('The build made no index page.');
        let page = String(index.source).replace(/<!--[\s\S]*?-->/g, '');
        for (const [element, code] of page.matchAll(/<script>([\s\S]*?)<\/script>/g)) {
          const result = await minify('index-head.js', code);
          if (result.errors.length > 0)
            throw new Error(`The index page's script: ${result.errors[0].message}`);
          const file = this.getFileName(
            this.emitFile({ type: 'asset', name: 'head.js', source: result.code }),
          );
          page = page.replace(element, () => `<script src="/${file}"></script>`);
        }
        index.source = page.replace(/>\s+</g, '><').replace(/\s*\n\s*/g, ' ');
      },
    },
  };
}
