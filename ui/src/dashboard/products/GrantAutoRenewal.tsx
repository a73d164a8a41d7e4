import { useSetAutoRenewal, type Grant } from '../../commerce/grants';
import { autoRenewalMessage } from '../messages';
import { AutoRenewSwitch } from './AutoRenewSwitch';

interface GrantAutoRenewalProps {
  grant: Grant;
  productName: string;
  /** Reads the grants again, after a change and after a refusal alike. */
  refetch(): void;
}

/**
 * A grant's auto-renewal switch. After a refusal the switch stays where the service has it and
 * the reason is shown under it.
 */
export function GrantAutoRenewal({ grant, productName, refetch }: GrantAutoRenewalProps) {
  const change = useSetAutoRenewal();
  const toggle = async (enabled: boolean) => {
    try {
      await change.mutateAsync({ grantId: grant.grantId, enabled });
    } finally {
      refetch();
    }
  };
  return (
    <>
      <AutoRenewSwitch enabled={grant.autoRenewal} onChange={toggle} label={`Auto-renew ${productName}`} />
      {change.isError && (
        <p className="dash-error" role="alert">
          {autoRenewalMessage(change.error)}
        </p>
      )}
    </>
  );
}
