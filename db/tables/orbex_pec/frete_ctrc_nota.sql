-- The invoices whose goods a freight bill carries: the plant's own NF-e (by its outgoing
-- invoice), another issuer's NF-e (by its access key) or a paper invoice of model 1A
-- typed in full. One bill carries invoices of one model only.
CREATE TABLE orbex_pec.frete_ctrc_nota (
  id_frete_ctrc_nota       numeric(12) NOT NULL PRIMARY KEY,
  id_frete_ctrc            numeric(12) NOT NULL REFERENCES orbex_pec.frete_ctrc (id_frete_ctrc) ON DELETE CASCADE,
  modelo_nf                varchar(2),
  nota_fiscal_propria      numeric(1),
  sequencial_nota_saida    numeric(12),
  numero_documento         numeric(12),
  chave_acesso_nfe         varchar(44),
  serie                    varchar(3),
  data_emissao             timestamp(0),
  codigo_natureza_operacao numeric(10),
  base_calculo_icms        numeric(15,2),
  valor_icms               numeric(15,2),
  base_calculo_icms_st     numeric(15,2),
  valor_icms_st            numeric(15,2),
  valor_produtos           numeric(15,2),
  valor_total_nf           numeric(15,2)
);
CREATE INDEX frete_ctrc_nota_frete ON orbex_pec.frete_ctrc_nota (id_frete_ctrc);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_frete_ctrc_nota;
