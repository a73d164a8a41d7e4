import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { build, type Plugin, type ResolvedConfig } from 'vite';
import { pageAssets, renderedDocument, renderedFile } from './renderedDocument.ts';

/** What the build-time entry (src/prerender.tsx) gives. */
interface RenderEntry {
  renderedPaths(): string[];
  renderPage(path: string): Promise<{ html: string; pageModule: unknown }>;
}

const RENDER_ENTRY = 'src/prerender.tsx';
/** The index page as the build wrote it: answered for every path no rendered page holds. */
const SHELL_FILE = 'shell.html';

/**
 * Renders the public pages at build time. After the browser build has bundled the portal, a
 * second, server-side build of the render entry runs in Node; each page it renders is written
 * beside the index page as the file a server answers for its path, and the index page itself is
 * kept as `shell.html` for every other path. The home page is the index page.
 */
export function prerenderPages(): Plugin {
  let config: ResolvedConfig;
  return {
    name: 'meridel-prerender-pages',
    apply: (_config, env) => env.command === 'build' && !env.isSsrBuild,
    configResolved(resolved) {
      config = resolved;
    },
    generateBundle: {
      order: 'post',
      async handler(_options, bundle) {
        const index = bundle['index.html'];
        if (index?.type !== 'asset') throw new Error('The build made no index page.');
        const template = String(index.source);

        const tmp = join(config.root, 'node_modules', '.tmp');
        mkdirSync(tmp, { recursive: true });
        // Inside the package, so that the rendered code finds its dependencies in node_modules.
        const outDir = mkdtempSync(join(tmp, 'prerender-'));
        try {
          const output = await build({
            configFile: config.configFile,
            root: config.root,
            mode: config.mode,
            logLevel: 'warn',
            build: {
              ssr: RENDER_ENTRY,
              outDir,
              emptyOutDir: false,
              copyPublicDir: false,
              minify: false,
              // One file per module, so that each page's component is known by its source file.
              rollupOptions: { output: { preserveModules: true } },
            },
          });
          const serverChunks = (Array.isArray(output) ? output : [output]).flatMap((result) =>
            'output' in result ? result.output.filter((file) => file.type === 'chunk') : [],
          );
          const load = (file: string) =>
            import(pathToFileURL(join(outDir, file)).href) as Promise<{ default?: unknown }>;
          const entryChunk = serverChunks.find((chunk) => chunk.isEntry);
          if (!entryChunk) throw new Error('The render build made no entry.');
          const entry = (await load(entryChunk.fileName)) as unknown as RenderEntry;
          // The page components, as the render entry loads them, and the source file of each.
          const pageSources = new Map<unknown, string>();
          for (const chunk of serverChunks) {
            if (!chunk.isDynamicEntry || !chunk.facadeModuleId) continue;
            const module = await load(chunk.fileName);
            if (module.default) pageSources.set(module.default, chunk.facadeModuleId);
          }
          // The browser chunk of each page module: a small one re-exporting the page when other
          // chunks import it too, else the chunk holding it.
          const browserChunks = new Map<string, string>();
          for (const [file, chunk] of Object.entries(bundle)) {
            if (chunk.type !== 'chunk') continue;
            for (const id of chunk.moduleIds) if (!browserChunks.has(id)) browserChunks.set(id, file);
            if (chunk.facadeModuleId) browserChunks.set(chunk.facadeModuleId, file);
          }

          for (const path of entry.renderedPaths()) {
            const { html, pageModule } = await entry.renderPage(path);
            const source = pageSources.get((pageModule as { default?: unknown }).default);
            const pageChunk = source && browserChunks.get(source);
            if (!pageChunk) throw new Error(`No browser chunk holds the page of ${path}.`);
            const { js, css } = pageAssets(bundle, pageChunk, template);
            const document = renderedDocument(template, path, html, js, css);
            if (path === '/') index.source = document;
            else this.emitFile({ type: 'asset', fileName: renderedFile(path), source: document });
          }
          this.emitFile({ type: 'asset', fileName: SHELL_FILE, source: template });
        } finally {
          rmSync(outDir, { recursive: true, force: true });
        }
      },
    },
  };
}
