import { deployment } from '../../app/deployment';

/** Whether the typed address is the console administrator's, whatever its case and surrounding spaces. */
export const isConsoleAddress = (address: string) =>
  address.trim().toLowerCase() === deployment.consoleAdminEmail;
