-- Invoice lines of a settlement. TIPO_NOTA: 'F' the settlement's incoming
-- invoice, 'J' an invoice the farmer issued (a producer invoice of the order),
-- 'C' the farmer's complement invoice, 'P' the plant's own NF-e for the rest.
-- SEQUENCIAL_NOTA_ENTRADA is the incoming invoice that covers the line.
CREATE TABLE orbex_pec.acerto_nota_fiscal (
  id_acerto_nota_fiscal   numeric(10)   NOT NULL PRIMARY KEY,
  id_acerto               numeric(10)   NOT NULL,
  tipo_nota               varchar(1)    NOT NULL,
  id_nota_fiscal_produtor numeric(10),
  sequencial_nota_entrada numeric(12),
  numero_nota             numeric(12),
  serie                   varchar(3),
  especie                 varchar(10),
  modelo_documento_fiscal numeric(2),   -- 1 avulsa, 4 producer, 5 NF-e, 6 model 1
  chave_acesso            varchar(44),
  valor                   numeric(15,2) DEFAULT 0,
  base_icms               numeric(15,2) DEFAULT 0,
  aliquota_icms           numeric(9,4)  DEFAULT 0,
  data_emissao            timestamp(0),
  data_entrada            timestamp(0),
  categoria_nota_propria  numeric(10),
  categoria_complemento   numeric(10),
  observacao_nfe          varchar(4000)
);
CREATE INDEX acerto_nota_fiscal_acerto ON orbex_pec.acerto_nota_fiscal (id_acerto);
CREATE INDEX acerto_nota_fiscal_nota ON orbex_pec.acerto_nota_fiscal (sequencial_nota_entrada);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_acerto_nota_fiscal;
