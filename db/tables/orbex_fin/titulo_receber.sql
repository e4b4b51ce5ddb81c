-- Receivable titles. The current account of a title's boleto is its
-- correspondent account, else its own account, else its bank's default account.
CREATE TABLE orbex_fin.titulo_receber (
  sequencial_titulo_receber numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa            numeric(5),
  codigo_banco              numeric(5),
  id_especie_cobranca       numeric(10),
  sequencial_conta_corrente numeric(10),
  seq_conta_correspondente  numeric(10),
  numero_titulo             varchar(30),
  data_vencimento           timestamp(0),
  valor                     numeric(15,2),
  data_baixa                timestamp(0),
  data_vencimento_original  timestamp(0),
  desconto                  numeric(9,4)  DEFAULT 0,  -- percent
  codigo_indice             numeric(5),
  codigo_representante      numeric(10)
);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_titulo_receber;
