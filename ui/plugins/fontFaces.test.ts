// @vitest-environment node
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import fontverter from 'fontverter';
import { Blob, Buffer as ShapingBuffer, Face, Feature, Font, shape, Variation } from 'harfbuzzjs';
import { describe, expect, it } from 'vitest';
import { cutFace, FACES, faceContents } from './fontFaces.ts';

const require = createRequire(import.meta.url);

/**
 * How far a point of a cut outline may lie from the original's, in font units (a thousandth of
 * the type size here). Narrowing a variable face's weight axis re-expresses its variations in
 * whole units, which moves points by a fraction of a unit; a whole unit is a hundredth of a pixel
 * at the largest size the portal sets.
 */
const TOLERANCE = 1;

/** How `text` is drawn at `weight`: each glyph's advance and outline (commands and numbers). */
function drawing(sfnt: Uint8Array, text: string, weight: number | undefined, turnedOff: string[] = []) {
  const font = new Font(new Face(new Blob(sfnt)));
  if (weight !== undefined) font.setVariations([new Variation('wght', weight)]);
  const buffer = new ShapingBuffer();
  buffer.addText(text);
  buffer.guessSegmentProperties();
  shape(
    font,
    buffer,
    turnedOff.map((tag) => new Feature(tag, 0)),
  );
  const positions = buffer.getGlyphPositions();
  return buffer.getGlyphInfos().map((glyph, index) => {
    const outline = font.glyphToPath(glyph.codepoint);
    return {
      advance: positions[index].xAdvance,
      commands: outline.replace(/-?[\d.]+/g, ''),
      numbers: (outline.match(/-?[\d.]+/g) ?? []).map(Number),
    };
  });
}

function expectSameDrawing(
  cut: ReturnType<typeof drawing>,
  original: ReturnType<typeof drawing>,
  what: string,
) {
  expect(
    cut.map(({ advance, commands }) => ({ advance, commands })),
    what,
  ).toEqual(original.map(({ advance, commands }) => ({ advance, commands })));
  const furthest = Math.max(
    0,
    ...cut.flatMap((glyph, index) =>
      glyph.numbers.map((value, at) => Math.abs(value - original[index].numbers[at])),
    ),
  );
  expect(furthest, what).toBeLessThanOrEqual(TOLERANCE);
}

/** The weights the style sheet declares each face for, by the face's name. */
function declaredWeights() {
  const styles = readFileSync(new URL('../src/styles.css', import.meta.url), 'utf8');
  const faces = [...styles.matchAll(/@font-face\s*{([^}]*)}/g)].map(([, block]) => ({
    name: /url\('meridel-faces\/([^']+)'\)/.exec(block)?.[1],
    weight: /font-weight:\s*(\d+)(?:\s+(\d+))?/.exec(block),
  }));
  return new Map(
    faces.map(({ name, weight }) => {
      const [min, max] = [Number(weight?.[1]), Number(weight?.[2] ?? weight?.[1])];
      return [name, Array.from({ length: (max - min) / 100 + 1 }, (_, step) => min + step * 100)];
    }),
  );
}

const declared = declaredWeights();
const cases = Object.entries(FACES).map(([name, cut]) => ({ name, cut }));

it('cuts every face the style sheet declares', () => {
  expect([...declared.keys()].sort()).toEqual(Object.keys(FACES).sort());
});

describe.each(cases)('the cut face $name', ({ name, cut }) => {
  const load = async () => {
    const original = readFileSync(require.resolve(cut.source));
    return {
      original: await fontverter.convert(original, 'sfnt'),
      cut: await fontverter.convert(await cutFace(original, cut), 'sfnt'),
    };
  };
  // Every weight the style sheet draws the face at; a static face has one.
  const weights = cut.weights ? declared.get(name)! : [undefined];

  it('maps every character the original maps and draws each one as the original does', async () => {
    const faces = await load();
    const { text } = faceContents(faces.original);
    expect(faceContents(faces.cut).text).toBe(text);
    // One character at a time, so that no contextual form stands in for a letter.
    const letters = [...text].join(' ');
    for (const weight of weights) {
      expectSameDrawing(
        drawing(faces.cut, letters, weight),
        drawing(faces.original, letters, weight),
        `at ${weight}`,
      );
    }
  });

  it('sets running text as the original does without the features it leaves out', async () => {
    const faces = await load();
    const sample = 'PAY-7F3K-92QD · 2026-12-15 10:30 · 1920x1080 · Sovereign “fine” ½ -> == ... ffi';
    for (const weight of weights) {
      expectSameDrawing(
        drawing(faces.cut, sample, weight),
        drawing(faces.original, sample, weight, cut.withoutFeatures),
        `at ${weight}`,
      );
    }
  });
});
