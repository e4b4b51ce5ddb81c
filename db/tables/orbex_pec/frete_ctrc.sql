-- Road freight bills (CTRC) the plant issues for the carriage of its goods: one bill
-- per outgoing invoice carried. The shipping-list billing reads which invoices of a
-- list have a bill; the freight-bill record itself grows with its own screens.
CREATE TABLE orbex_pec.frete_ctrc (
  id_frete_ctrc           numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa          numeric(5),
  sequencial_nota_saida   numeric(12),
  nota_saida_transportada numeric(12),
  sequencial_romaneio     numeric(12),
  situacao                varchar(1),
  data_emissao            timestamp(0)
);
CREATE INDEX frete_ctrc_nota_saida ON orbex_pec.frete_ctrc (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_frete_ctrc;
