import type { CatalogueSource } from './types';
import { platformCoreSuite } from './suites/platformCore';
import { crmSuite } from './suites/crm';
import { hcmSuite } from './suites/hcm';
import { scmSuite } from './suites/scm';
import { financeSuite } from './suites/finance';
import { riskSuite } from './suites/risk';
import { dataSuite } from './suites/data';
import { commerceSuite } from './suites/commerce';
import { operationsSuite } from './suites/operations';
import { workspaceSuite } from './suites/workspace';
import { devPlatformSuite } from './suites/devPlatform';
import { itsmSuite } from './suites/itsm';
import { verticalsSuite } from './suites/verticals';
import { vertexSuite } from './suites/vertex';
import { hearthlySuite } from './suites/hearthly';

/**
 * The built-in catalogue: 15 suites in display order, 168 product entries. One entry, ZorvKYC,
 * is listed both under "risk" (inside its bundle) and under "verticals" (sold on its own).
 */
export const catalogueSource: CatalogueSource = {
  meta: { totalProducts: 168 },
  suites: [
    platformCoreSuite,
    crmSuite,
    hcmSuite,
    scmSuite,
    financeSuite,
    riskSuite,
    dataSuite,
    commerceSuite,
    operationsSuite,
    workspaceSuite,
    devPlatformSuite,
    itsmSuite,
    verticalsSuite,
    vertexSuite,
    hearthlySuite,
  ],
};
