-- Discounts of a manual outgoing invoice; their values add up to the invoice's
-- discount.
CREATE TABLE orbex_mat.nota_saida_desconto (
  sequencial_nota_saida_desconto numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_saida          numeric(12)   NOT NULL,
  descricao                      varchar(100),
  valor                          numeric(15,2) DEFAULT 0
);
CREATE INDEX nota_saida_desconto_nota ON orbex_mat.nota_saida_desconto (sequencial_nota_saida);

-- The kind of a shipping-list invoice's discount: 'PR' promotional, 'ES' special, 'CO'
-- granted, 'TR' exchange, 'SF' free-trade zone, 'IC' ICMS waived. The packing
-- companies' totals leave 'ES' out.
ALTER TABLE orbex_mat.nota_saida_desconto ADD COLUMN IF NOT EXISTS tipo varchar(2);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_nota_saida_desconto;
