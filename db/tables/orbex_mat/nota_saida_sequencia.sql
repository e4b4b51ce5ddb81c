-- The last pre-printed form number each company used for its outgoing invoices: the
-- shipping lists' invoice print proposes the next one to companies that are not
-- packing companies, and the print's finalization stores the number it printed.
CREATE TABLE IF NOT EXISTS orbex_mat.nota_saida_sequencia (
  codigo_empresa numeric(5)  NOT NULL PRIMARY KEY,
  sequencia_nota numeric(12) DEFAULT 0 NOT NULL
);
