-- Discounts of a manual outgoing invoice; their values add up to the invoice's
-- discount.
CREATE TABLE orbex_mat.nota_saida_desconto (
  sequencial_nota_saida_desconto numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_saida          numeric(12)   NOT NULL,
  descricao                      varchar(100),
  valor                          numeric(15,2) DEFAULT 0
);
CREATE INDEX nota_saida_desconto_nota ON orbex_mat.nota_saida_desconto (sequencial_nota_saida);
