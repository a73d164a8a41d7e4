import type { SuiteEntry } from '../types';

export const dataSuite: SuiteEntry = {
  id: 'data',
  name: 'Data & AI',
  subtitle: 'Trusted data, responsible AI',
  description:
    'Ingest, govern, analyse and learn from your data without it ever leaving your tenant: lake, pipelines, catalogue, dashboards and models under one policy.',
  color: '#6366F1',
  umbrella: 'meridel-enterprise',
  categoryIcon: 'catData',
  products: [
    {
      name: 'ZorvLake',
      icon: 'zorvLake',
      description: 'Data lake — open table formats, time travel and tenant-scoped encryption.',
    },
    {
      name: 'ZorvPipe',
      icon: 'zorvPipe',
      description: 'Data pipelines — connectors, transformations and scheduled loads.',
    },
    {
      name: 'ZorvCatalog',
      icon: 'zorvCatalog',
      description: 'Data catalogue — dataset discovery, ownership and classification tags.',
    },
    {
      name: 'ZorvQuery',
      icon: 'zorvQuery',
      description: 'SQL analytics — serverless queries, saved views and row-level masking.',
    },
    {
      name: 'ZorvDash',
      icon: 'zorvDash',
      description: 'Business intelligence — dashboards, scheduled reports and embedded charts.',
    },
    {
      name: 'ZorvML',
      icon: 'zorvML',
      description: 'Machine learning — feature store, training jobs and model registry.',
    },
    {
      name: 'ZorvGenie',
      icon: 'zorvGenie',
      description: 'AI assistant — grounded answers, cited sources and zero training on your data.',
    },
    {
      name: 'ZorvVector',
      icon: 'zorvVector',
      description: 'Vector search — embeddings, similarity search and hybrid ranking.',
    },
    {
      name: 'ZorvStream',
      icon: 'zorvStream',
      description: 'Stream processing — windowed aggregations, alerts and change data capture.',
    },
    {
      name: 'ZorvQuality',
      icon: 'zorvQuality',
      description: 'Data quality — expectations, anomaly detection and data contracts.',
    },
    {
      name: 'ZorvLineage',
      icon: 'zorvLineage',
      description: 'Data lineage — column-level lineage, impact analysis and provenance.',
    },
    {
      name: 'ZorvNotebook',
      icon: 'zorvNotebook',
      description: 'Notebooks — shared Python notebooks, versioned runs and scheduled jobs.',
    },
  ],
};
