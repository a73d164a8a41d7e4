import { useMutation } from '@tanstack/react-query';
import { provisionTeamMember } from './teamProvision';

export function useProvisionTeamMember() {
  return useMutation({ mutationFn: provisionTeamMember });
}
