-- Items of an outgoing invoice (the return invoice's lines).
CREATE TABLE orbex_mat.item_nota_servico (
  sequencial_item_nota_servico numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_saida        numeric(12)   NOT NULL,
  descricao                    varchar(200),
  codigo_unidade_medida        varchar(6),
  quantidade                   numeric(15,3) DEFAULT 0,
  valor_unitario               numeric(15,6) DEFAULT 0,
  valor_total                  numeric(15,2) DEFAULT 0
);
CREATE INDEX item_nota_servico_nota ON orbex_mat.item_nota_servico (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_item_nota_servico;
