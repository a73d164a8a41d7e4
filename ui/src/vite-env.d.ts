/// <reference types="vite/client" />

declare module '@deployment' {
  const profile: import('./app/deployment').Deployment;
  export default profile;
}
