-- Rows of an ICMS group (DESTINO is the destination state's region code, as
-- ORBEX_MAT.ESTADO's CODIGO_REGIAO_UF writes it).
CREATE TABLE IF NOT EXISTS orbex_ven.item_grupo_icms (
  sequencial_item_grupo_icms numeric(10) NOT NULL PRIMARY KEY,
  sequencial_grupo_icms      numeric(10) NOT NULL,
  codigo_natureza_operacao   numeric(10) NOT NULL,
  destino                    varchar(2)  NOT NULL,
  codigo_situacao_tributaria varchar(3)  NOT NULL,
  aliquota_icms              numeric(9,4),
  sequencial_categoria_pedido numeric(10)  -- the sales-order category the row applies to
);
