export { sessionFromParty } from './api/sessionFromParty';
