const plans: Record<string, [label: string, colour: string]> = {
  free: ['Starter (Free)', '#64748B'],
  team: ['Team', '#14B8A6'],
  enterprise: ['Enterprise', '#1E40AF'],
  sovereign: ['Sovereign', '#F59E0B'],
};

/** A plan's label and bar colour; an unknown plan shows its id in grey. */
export function planStyle(planId: string): { label: string; colour: string } {
  const [label, colour] = Object.hasOwn(plans, planId) ? plans[planId] : [planId, '#64748B'];
  return { label, colour };
}
