import { Component, type ErrorInfo, type ReactNode } from 'react';
import { useLocation } from 'react-router';
import { retryFailedPages } from './lazyPage';

interface BoundaryProps {
  /** A new value (another page) clears a shown failure. */
  resetKey: string;
  children: ReactNode;
}

interface BoundaryState {
  failed: boolean;
}

class Boundary extends Component<BoundaryProps, BoundaryState> {
  state: BoundaryState = { failed: false };

  static getDerivedStateFromError(): BoundaryState {
    return { failed: true };
  }

  componentDidCatch(error: unknown, info: ErrorInfo) {
    console.error('A page failed to load or render', error, info.componentStack);
  }

  componentDidUpdate(previous: BoundaryProps) {
    if (this.state.failed && previous.resetKey !== this.props.resetKey) this.setState({ failed: false });
  }

  private retry = () => {
    retryFailedPages();
    this.setState({ failed: false });
  };

  render() {
    if (!this.state.failed) return this.props.children;
    return (
      <div className="page-error" role="alert">
        <h1>This page could not be loaded.</h1>
        <p>Check your connection, then try again.</p>
        <button type="button" className="btn btn-brand" onClick={this.retry}>
          Try again
        </button>
      </div>
    );
  }
}

/**
 * Keeps a page that cannot load (its code missing, the network gone) or that fails while drawing
 * from blanking the whole portal: the failure is shown where the page would be, so the site frame
 * around it stays usable.
 */
export function PageErrorBoundary({ children }: { children: ReactNode }) {
  const { pathname } = useLocation();
  return <Boundary resetKey={pathname}>{children}</Boundary>;
}
