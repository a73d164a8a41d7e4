import { logoMarks } from '../../app/chrome/logoMarks';
import { categoryIcons } from './drawings/categories';
import { platformCoreIcons } from './drawings/platformCore';
import { crmIcons } from './drawings/crm';
import { hcmIcons } from './drawings/hcm';
import { scmIcons } from './drawings/scm';
import { financeIcons } from './drawings/finance';
import { riskIcons } from './drawings/risk';
import { dataIcons } from './drawings/data';
import { commerceIcons } from './drawings/commerce';
import { operationsIcons } from './drawings/operations';
import { workspaceIcons } from './drawings/workspace';
import { devPlatformIcons } from './drawings/devPlatform';
import { itsmIcons } from './drawings/itsm';
import { verticalsIcons } from './drawings/verticals';
import { vertexIcons } from './drawings/vertex';
import { hearthlyIcons } from './drawings/hearthly';
import type { IconTable } from './iconTable';

/** Every drawing of the portal, keyed by icon key. */
export const iconLibrary: IconTable = Object.freeze({
  ...logoMarks,
  ...categoryIcons,
  ...platformCoreIcons,
  ...crmIcons,
  ...hcmIcons,
  ...scmIcons,
  ...financeIcons,
  ...riskIcons,
  ...dataIcons,
  ...commerceIcons,
  ...operationsIcons,
  ...workspaceIcons,
  ...devPlatformIcons,
  ...itsmIcons,
  ...verticalsIcons,
  ...vertexIcons,
  ...hearthlyIcons,
});
