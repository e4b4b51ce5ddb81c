-- IPI situations; CODIGO_TIPO_TRIBUTACAO 1 taxed, any other type not.
CREATE TABLE IF NOT EXISTS orbex_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi    numeric(3)   NOT NULL PRIMARY KEY,
  descricao              varchar(200) NOT NULL,
  codigo_tipo_tributacao numeric(2),
  codigo_situacao_ipi_reversa varchar(3)
);
