-- Payable titles. ORIGEM: 'M' incoming invoices, 'T' contracts, 'A' advances, 'D'
-- other expenses, 'P' forecasts, 'C' academic, 'O' conversion, 'L' payroll. A title
-- of an invoice points to it by SEQUENCIAL_NOTA_ENTRADA; an advance or contract title
-- is only linked to the invoices it pays (ORBEX_MAT.VENCIMENTOS_NOTA).
CREATE TABLE IF NOT EXISTS orbex_fin.titulo_pagar (
  sequencial_titulo_pagar  numeric(12)   NOT NULL PRIMARY KEY,
  codigo_empresa           numeric(5),
  codigo_empresa_local     numeric(5),
  codigo_fornecedor        numeric(10),
  sequencial_nota_entrada  numeric(12),
  sequencial_tributacao_entrada numeric(12),
  numero_titulo            varchar(30),
  origem                   varchar(1),
  data_emissao             timestamp(0),
  data_vencimento          timestamp(0),
  valor                    numeric(15,2) DEFAULT 0,
  sequencial_especie_titulo numeric(10),
  codigo_empenho            numeric(10),
  documento                 varchar(60),
  data_baixa                timestamp(0),
  valor_total               numeric(15,2) DEFAULT 0,
  valor_aberto              numeric(15,2) DEFAULT 0,
  valor_recebido_nominal    numeric(15,2) DEFAULT 0,
  tipo                      varchar(2),
  situacao                  varchar(1)    DEFAULT 'A',
  observacao                varchar(4000)
);
CREATE INDEX IF NOT EXISTS titulo_pagar_nota ON orbex_fin.titulo_pagar (sequencial_nota_entrada);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_titulo_pagar;
