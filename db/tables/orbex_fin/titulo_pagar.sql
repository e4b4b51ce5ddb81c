-- Payable titles: what the plant owes a supplier (a farmer's settlement, an
-- advance, an invoice). DATA_BAIXA is set once the title is written off (paid);
-- SEQUENCIAL_NOTA_ENTRADA the incoming invoice the title pays.
CREATE TABLE orbex_fin.titulo_pagar (
  sequencial_titulo_pagar   numeric(12)   NOT NULL PRIMARY KEY,
  codigo_empresa            numeric(5),
  codigo_fornecedor         numeric(10),
  sequencial_nota_entrada   numeric(12),
  sequencial_especie_titulo numeric(10),
  codigo_empenho            numeric(10),
  documento                 varchar(60),
  data_emissao              timestamp(0),
  data_vencimento           timestamp(0),
  data_baixa                timestamp(0),
  valor                     numeric(15,2) DEFAULT 0,
  valor_total               numeric(15,2) DEFAULT 0,
  valor_aberto              numeric(15,2) DEFAULT 0,
  valor_recebido_nominal    numeric(15,2) DEFAULT 0,
  tipo                      varchar(2),
  situacao                  varchar(1)    DEFAULT 'A',
  observacao                varchar(4000)
);
CREATE INDEX titulo_pagar_nota_entrada ON orbex_fin.titulo_pagar (sequencial_nota_entrada);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_titulo_pagar;
