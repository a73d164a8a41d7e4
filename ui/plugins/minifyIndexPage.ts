import { minify, type Plugin } from 'vite';

/**
 * Ships the index page without its comments and with its inline script minified, as the bundler
 * ships every other script: every rendered page repeats the index page's head.
 */
export function minifyIndexPage(): Plugin {
  return {
    name: 'meridel-minify-index-page',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      async handler(html) {
        let page = html.replace(/[ \t]*<!--[\s\S]*?-->\n?/g, '');
        for (const [element, code] of page.matchAll(/<script>([\s\S]*?)<\/script>/g)) {
          const result = await minify('index-inline.js', code);
          if (result.errors.length > 0)
            throw new Error(`The index page's script: ${result.errors[0].message}`);
          page = page.replace(element, () => `<script>${result.code.trim()}</script>`);
        }
        return page;
      },
    },
  };
}
