export type PersonaKey = 'user' | 'manager' | 'admin' | 'dev' | 'super';

export interface Persona {
  key: PersonaKey;
  label: string;
  subLabel: string;
  tone: string;
}

export interface PersonaFeature {
  title: string;
  description: string;
}

export const personas: readonly Persona[] = [
  { key: 'user', label: 'End User', subLabel: 'Daily users', tone: '#1E40AF' },
  { key: 'manager', label: 'Manager', subLabel: 'Team leads', tone: '#0F766E' },
  { key: 'admin', label: 'Admin', subLabel: 'Operators', tone: '#7C2D12' },
  { key: 'dev', label: 'Developer', subLabel: 'Engineers & builders', tone: '#4338CA' },
  { key: 'super', label: 'Super Admin', subLabel: 'Owners & tenancy', tone: '#831843' },
];
