-- The advances deducted in a settlement's incoming invoice.
CREATE TABLE orbex_pec.adiantamento_nota_entrada (
  id_adiantamento_nota_entrada numeric(10)   NOT NULL PRIMARY KEY,
  sequencial_nota_entrada      numeric(12)   NOT NULL,
  id_adiantamento_compra_gado  numeric(10),
  sequencial_titulo_pagar      numeric(12),
  codigo_empenho               numeric(10),
  valor                        numeric(15,2) DEFAULT 0,
  -- set only on rows older settlements kept outside the fiscal documents (state 'R');
  -- this module neither writes nor counts them
  id_acerto                    numeric(10)
);
CREATE INDEX adiantamento_nota_entrada_nota ON orbex_pec.adiantamento_nota_entrada (sequencial_nota_entrada);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_adiantamento_nota_entrada;
