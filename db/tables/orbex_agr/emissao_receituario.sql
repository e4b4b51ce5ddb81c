-- Emitted prescriptions: one per invoice item (ORBEX_VEN.ITEM_SAIDA_PRODUTO) with a
-- prescription of its culture, numbered by ORBEX_AGR.SQ_NUMERO_RECEITA and signed
-- under the agronomist's ART.
CREATE TABLE orbex_agr.emissao_receituario (
  id_emissao_receituario numeric(12) NOT NULL PRIMARY KEY,
  numero_receita         numeric(12) NOT NULL UNIQUE,
  id_item_saida_produto  numeric(12) NOT NULL,
  id_receituario         numeric(10) NOT NULL,
  id_agronomo_art        numeric(10) NOT NULL,
  data_emissao           timestamp(0),
  usuario_emissao        varchar(30)
);
CREATE UNIQUE INDEX emissao_receituario_item ON orbex_agr.emissao_receituario (id_item_saida_produto, id_receituario);
CREATE SEQUENCE IF NOT EXISTS orbex_agr.sq_emissao_receituario;
CREATE SEQUENCE IF NOT EXISTS orbex_agr.sq_numero_receita;
