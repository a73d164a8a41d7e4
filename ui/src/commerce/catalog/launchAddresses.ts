import { deployment } from '../../app/deployment';

const onPlatform = (host: string, path = '') => `https://${host}.${deployment.platformDomain}${path}`;
const vuvuvaApp = (path: string) => onPlatform('vuvuva', `/${path}`);

/**
 * Where a product opens, by icon key, for the products whose address is not simply the icon key
 * without its "zorv" prefix: the platform services under their service host names, the two
 * workspace flagships, and the consumer apps, which all live under the one Vuvuva host.
 */
export const launchAddresses: Readonly<Record<string, string>> = {
  zeruZO: onPlatform('id'),
  zorvSSO: onPlatform('sso'),
  zorvAccess: onPlatform('policy'),
  zorvVault: onPlatform('vault'),
  zorvMaster: onPlatform('mdm'),
  zorvShield: onPlatform('shield'),
  zorvObserve: onPlatform('observe'),
  zizoVirured: onPlatform('billing'),
  zorvBridge: onPlatform('api'),
  zorvGovernID: onPlatform('governance'),
  zorvAuthenticator: onPlatform('mfa'),
  zorvLaser: onPlatform('pqc'),
  zorvEvents: onPlatform('events'),
  zorvConfig: onPlatform('config'),
  zorvNotify: onPlatform('notify'),
  zorvStore: onPlatform('storage'),
  zorvSearch: onPlatform('search'),
  zorvFlow: onPlatform('flow'),
  zorvTenant: onPlatform('tenants'),
  zorvMail: onPlatform('mail'),
  zorvConnect: onPlatform('meet'),
  dailyPhotos: vuvuvaApp('photos'),
  dailyNotes: vuvuvaApp('notes'),
  dailyWallet: vuvuvaApp('wallet'),
  dailyHealth: vuvuvaApp('health'),
  dailyFitness: vuvuvaApp('fitness'),
  dailyRecipes: vuvuvaApp('recipes'),
  dailyGroceries: vuvuvaApp('groceries'),
  dailyBudget: vuvuvaApp('budget'),
  dailyCalendar: vuvuvaApp('calendar'),
  dailyFamily: vuvuvaApp('family'),
  dailyMessages: vuvuvaApp('messages'),
  dailyMusic: vuvuvaApp('music'),
  dailyPodcasts: vuvuvaApp('podcasts'),
  dailyNews: vuvuvaApp('news'),
  dailyWeather: vuvuvaApp('weather'),
  dailyMaps: vuvuvaApp('maps'),
  dailyTravel: vuvuvaApp('travel'),
  dailyJournal: vuvuvaApp('journal'),
  dailySleep: vuvuvaApp('sleep'),
  dailyMeditate: vuvuvaApp('meditate'),
  dailyBooks: vuvuvaApp('books'),
  dailyKids: vuvuvaApp('kids'),
  dailyPets: vuvuvaApp('pets'),
  dailySmartHome: vuvuvaApp('smart-home'),
  dailyGarden: vuvuvaApp('garden'),
  dailyTasks: vuvuvaApp('tasks'),
  dailyHabits: vuvuvaApp('habits'),
  dailyDrive: vuvuvaApp('drive'),
  dailyMarket: vuvuvaApp('market'),
};
