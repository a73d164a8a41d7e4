import { mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import fontverter from 'fontverter';
import { Blob, Face } from 'harfbuzzjs';
import subsetFont from 'subset-font';
import type { Plugin } from 'vite';

/** How one face the portal serves is cut from the file its package ships. */
export interface FaceCut {
  /** The package's file, as a module path. */
  source: string;
  /** The weights the styles draw with the face: the variation outside them is left out. */
  weights?: { min: number; max: number };
  /** Layout features left out. */
  withoutFeatures?: string[];
  /** Set in every page's first paint: preloaded by the index page. */
  preload?: boolean;
}

/**
 * The portal's faces, by the name the style sheet asks for them under "meridel-faces/". Each keeps
 * every character its package's file maps. The monospace face shows codes, secrets and passwords
 * that are read one character at a time, so it leaves out the contextual alternates that would
 * draw "->", "==" or "..." as one sign.
 */
export const FACES: Record<string, FaceCut> = {
  'plus-jakarta-sans-latin-wght-normal.woff2': {
    source: '@fontsource-variable/plus-jakarta-sans/files/plus-jakarta-sans-latin-wght-normal.woff2',
    weights: { min: 400, max: 800 },
    preload: true,
  },
  'plus-jakarta-sans-latin-400-italic.woff2': {
    source: '@fontsource/plus-jakarta-sans/files/plus-jakarta-sans-latin-400-italic.woff2',
  },
  'jetbrains-mono-latin-wght-normal.woff2': {
    source: '@fontsource-variable/jetbrains-mono/files/jetbrains-mono-latin-wght-normal.woff2',
    weights: { min: 400, max: 700 },
    withoutFeatures: ['calt'],
  },
};

/** The name table entries kept besides the subsetter's own: the copyright and the licence. */
const NOTICE_NAME_IDS = [0, 13, 14];

/** The characters a face maps and the layout features it has, read from an OpenType file. */
export function faceContents(sfnt: Uint8Array) {
  const face = new Face(new Blob(sfnt));
  return {
    text: String.fromCodePoint(...face.collectUnicodes()),
    features: [...new Set([...face.getTableFeatureTags('GSUB'), ...face.getTableFeatureTags('GPOS')])],
  };
}

/** The face cut as `cut` says, as WOFF2. */
export async function cutFace(original: Buffer, cut: FaceCut): Promise<Buffer> {
  const { text, features } = faceContents(await fontverter.convert(original, 'sfnt'));
  return subsetFont(original, text, {
    targetFormat: 'woff2',
    preserveNameIds: NOTICE_NAME_IDS,
    keepFeatures: features.filter((feature) => !cut.withoutFeatures?.includes(feature)),
    ...(cut.weights && { variationAxes: { wght: cut.weights } }),
  });
}

/**
 * Serves the portal's faces cut down to what the styles draw. The style sheet names a face as
 * "meridel-faces/NAME"; the browser build cuts the faces afresh into a folder of its own before
 * anything reads them, which takes a fraction of a second.
 *
 * The index page preloads the faces every first paint sets text in (the header alone uses four
 * weights of the upright body face): fetched beside the style sheet rather than once it has been
 * read, the page is laid out once in its own faces instead of again when they arrive.
 */
export function fontFaces(): Plugin {
  const folder = fileURLToPath(new URL('../node_modules/.cache/meridel-faces/', import.meta.url));
  const require = createRequire(import.meta.url);
  return {
    name: 'meridel-font-faces',
    config: () => ({ resolve: { alias: [{ find: /^meridel-faces\//, replacement: folder }] } }),
    async buildStart() {
      // The pages' server-side render (a build of its own) reads no face.
      if (this.environment.config.consumer === 'server') return;
      mkdirSync(folder, { recursive: true });
      for (const [name, cut] of Object.entries(FACES)) {
        const file = join(folder, name);
        // Written aside and renamed, so that a build running beside this one never reads half a file.
        const aside = `${file}.${process.pid}`;
        writeFileSync(aside, await cutFace(readFileSync(require.resolve(cut.source)), cut));
        renameSync(aside, file);
      }
    },
    transformIndexHtml: {
      order: 'post',
      handler: (_html, { bundle }) =>
        // Hashed names are known only after bundling; the development server preloads nothing.
        bundle === undefined
          ? []
          : Object.entries(FACES)
              .filter(([, cut]) => cut.preload)
              .map(([name]) => {
                const face = Object.values(bundle).find(
                  (file) =>
                    file.type === 'asset' &&
                    file.originalFileNames.some((original) => original.endsWith(`/${name}`)),
                );
                if (!face) throw new Error(`The face ${name} is missing from the build.`);
                return {
                  tag: 'link',
                  attrs: {
                    rel: 'preload',
                    href: `/${face.fileName}`,
                    as: 'font',
                    type: 'font/woff2',
                    crossorigin: true,
                  },
                  injectTo: 'head' as const,
                };
              }),
    },
  };
}
