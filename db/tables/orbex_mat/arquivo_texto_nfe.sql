-- The latest NF-e text generated for each invoice, as the emitter receives it
-- ("NOTA FISCAL|1|", a carriage return, the invoice's records): outgoing invoices
-- (manual and shipping-list invoices) and incoming invoices. One row per invoice;
-- a new generation replaces the text, the date and the user.
CREATE TABLE IF NOT EXISTS orbex_mat.arquivo_texto_nfe (
  sequencial_nota_saida numeric(12) NOT NULL PRIMARY KEY,
  nfe                   text,
  data_criacao          timestamp(0),
  usuario_criacao       varchar(30)
);

CREATE TABLE IF NOT EXISTS orbex_mat.arquivo_texto_nfe_entrada (
  sequencial_nota_entrada numeric(12) NOT NULL PRIMARY KEY,
  nfe                     text,
  data_criacao            timestamp(0),
  usuario_criacao         varchar(30)
);
