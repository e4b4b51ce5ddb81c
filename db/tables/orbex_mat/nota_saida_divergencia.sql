-- The divergences the manual invoice editor's check found in an invoice (one row
-- each); while an invoice has any, its list shows it as divergent.
CREATE TABLE orbex_mat.nota_saida_divergencia (
  id_nota_saida_divergencia numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_saida     numeric(12)   NOT NULL,
  descricao                 varchar(4000),
  data_divergencia          timestamp(0)
);
CREATE INDEX nota_saida_divergencia_nota ON orbex_mat.nota_saida_divergencia (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_nota_saida_divergencia;

-- The two values a divergence compares (what the invoice says, what it should be).
ALTER TABLE orbex_mat.nota_saida_divergencia
  ADD COLUMN IF NOT EXISTS valor_a numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_b numeric(15,2);
