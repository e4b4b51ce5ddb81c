-- SERASA PEFIN batches: the debts of a batch (ORBEX_FIN.SERASA_PEFIN_ITEM) are sent
-- to the credit bureau once the batch is closed (DATA_FECHAMENTO or
-- USUARIO_FECHAMENTO filled). An item announced by boleto (INDICADOR_TIPO_COMUNICADO
-- 'B') groups titles (ORBEX_FIN.SERASA_PEFIN_ITEM_DOCUMENTO) into one boleto of
-- VALOR_BOLETO; SEQUENCIAL_TITULO_GERADO holds the temporary title that carries the
-- boleto while it is drawn.
CREATE TABLE IF NOT EXISTS orbex_fin.serasa_pefin (
  id_serasa_pefin    numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa     numeric(5),
  numero_remessa     numeric(10),
  data_fechamento    timestamp(0),
  usuario_fechamento varchar(63)
);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_serasa_pefin;
ALTER TABLE orbex_fin.serasa_pefin_item
  ADD COLUMN IF NOT EXISTS id_serasa_pefin           numeric(12),
  ADD COLUMN IF NOT EXISTS indicador_tipo_comunicado varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_empresa            numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_cliente            numeric(10),
  ADD COLUMN IF NOT EXISTS data_emissao              timestamp(0),
  ADD COLUMN IF NOT EXISTS data_vencimento           timestamp(0),
  ADD COLUMN IF NOT EXISTS data_base                 timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_boleto              numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_especie_cobranca       numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_banco              numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_gerado  numeric(12),
  ADD COLUMN IF NOT EXISTS numero_titulo             varchar(30),
  ADD COLUMN IF NOT EXISTS numero_titulo_banco       varchar(30);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_serasa_pefin_item;
CREATE TABLE IF NOT EXISTS orbex_fin.serasa_pefin_item_documento (
  id_serasa_pefin_item_documento numeric(12) NOT NULL PRIMARY KEY,
  id_serasa_pefin_item           numeric(12) NOT NULL,
  sequencial_titulo_receber      numeric(12) NOT NULL
);
CREATE INDEX IF NOT EXISTS serasa_pefin_item_documento_titulo
  ON orbex_fin.serasa_pefin_item_documento (sequencial_titulo_receber);
