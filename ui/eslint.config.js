import js from '@eslint/js';
import reactHooks from 'eslint-plugin-react-hooks';
import reactRefresh from 'eslint-plugin-react-refresh';
import globals from 'globals';
import tseslint from 'typescript-eslint';

export default tseslint.config(
  { ignores: ['dist', 'test-results', 'playwright-report'] },
  {
    extends: [js.configs.recommended, ...tseslint.configs.recommended],
    files: ['**/*.{ts,tsx}'],
    languageOptions: { ecmaVersion: 2022, globals: { ...globals.browser, ...globals.node } },
    plugins: { 'react-hooks': reactHooks, 'react-refresh': reactRefresh },
    rules: {
      ...reactHooks.configs.recommended.rules,
      '@typescript-eslint/no-explicit-any': 'error',
      '@typescript-eslint/no-unused-vars': ['error', { ignoreRestSiblings: true, varsIgnorePattern: '^_' }],
    },
  },
  ...featureBorders(),
);

/**
 * Borders between the portal's parts. A feature reaches another only through a public module:
 * the index.ts of the feature folder or of one of its first-level area folders (commerce/catalog,
 * identity/twofactor), never a file inside. app/, services/ and the test helpers import no
 * feature at all; the one exception is the route table, which loads each page's own chunk with a
 * dynamic import().
 */
function featureBorders() {
  const features = ['identity', 'commerce', 'dashboard', 'admin', 'site'];
  const beyondPublicModule = (feature) => `(^|/)${feature}/[^/]+/`;
  const rules = (patterns, message) => ({
    'no-restricted-imports': ['error', { patterns: patterns.map((regex) => ({ regex, message })) }],
    'no-restricted-syntax': [
      'error',
      ...patterns.map((regex) => ({
        selector: `ImportExpression[source.value=/${regex.replaceAll('/', '\\/')}/]`,
        message,
      })),
    ],
  });
  return [
    ...features.map((feature) => ({
      files: [`src/${feature}/**/*.{ts,tsx}`],
      rules: rules(
        features.filter((other) => other !== feature).map(beyondPublicModule),
        "Another feature is reached only through its public module (its folder's index.ts); shared code lives in services/.",
      ),
    })),
    {
      files: ['src/app/**/*.{ts,tsx}', 'src/services/**/*.{ts,tsx}', 'src/test/**/*.{ts,tsx}'],
      ignores: ['src/app/routes.tsx'],
      rules: rules(
        [`(^|/)(${features.join('|')})(/|$)`],
        'app/, services/ and the test helpers import no feature; pages are loaded by the route table.',
      ),
    },
    {
      files: ['src/app/routes.tsx'],
      rules: {
        'no-restricted-imports': [
          'error',
          {
            patterns: [
              {
                regex: `(^|/)(${features.join('|')})(/|$)`,
                message: 'The route table loads pages lazily with import(), never statically.',
              },
            ],
          },
        ],
      },
    },
  ];
}
