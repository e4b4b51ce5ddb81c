-- Every receipt of a receivable title, whichever road wrote it: 'F' a single-title or
-- conversion receipt (RECEBIMENTO_FATURA), 'T' a bank-movement receipt
-- (RECEBIMENTO_TITULO), 'C' a cheque receipt (RECEBIMENTO_TITULO_CHEQUE). The open
-- value of a title and its settlement are reckoned over these rows.
CREATE VIEW orbex_fin.recebimentos_titulo_receber AS
SELECT 'F'::varchar(1) origem, f.sequencial_recebimento_fatura id_recebimento, f.sequencial_titulo_receber,
       f.codigo_tipo_baixa, coalesce(f.valor_bruto, 0) valor_bruto, coalesce(f.valor_liquido, 0) valor_liquido,
       coalesce(f.acrescimo1, 0) acrescimo1, coalesce(f.acrescimo2, 0) acrescimo2,
       coalesce(f.desconto1, 0) desconto1, coalesce(f.desconto2, 0) desconto2, f.data, f.usuario, f.data_criacao
  FROM orbex_fin.recebimento_fatura f
UNION ALL
SELECT 'T', t.id_recebimento_titulo, t.sequencial_titulo_receber, t.codigo_tipo_baixa,
       coalesce(t.valor_bruto, 0), coalesce(t.valor_liquido, 0), coalesce(t.acrescimo1, 0), coalesce(t.acrescimo2, 0),
       coalesce(t.desconto1, 0), coalesce(t.desconto2, 0), t.data, t.usuario, t.data_criacao
  FROM orbex_fin.recebimento_titulo t
UNION ALL
SELECT 'C', c.id_recebimento_titulo_cheque, c.sequencial_titulo_receber, c.codigo_tipo_baixa,
       coalesce(c.valor_bruto, 0), coalesce(c.valor_liquido, 0), coalesce(c.acrescimo1, 0), coalesce(c.acrescimo2, 0),
       coalesce(c.desconto1, 0), coalesce(c.desconto2, 0), c.data, c.usuario, c.data_criacao
  FROM orbex_fin.recebimento_titulo_cheque c;
