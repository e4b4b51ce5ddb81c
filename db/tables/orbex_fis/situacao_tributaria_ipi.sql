-- IPI situations; CODIGO_TIPO_TRIBUTACAO 1 taxed, any other type not.
CREATE TABLE IF NOT EXISTS orbex_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi    numeric(3)   NOT NULL PRIMARY KEY,
  descricao              varchar(200) NOT NULL,
  codigo_tipo_tributacao numeric(2),
  codigo_situacao_ipi_reversa varchar(3)
);

-- TRIBUTADO_ALIQUOTA_ZERO 1: taxed at a zero rate; OPERACAO 'E' incoming, 'S' outgoing.
ALTER TABLE orbex_fis.situacao_tributaria_ipi
  ADD COLUMN IF NOT EXISTS tributado_aliquota_zero numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS operacao                varchar(1);
