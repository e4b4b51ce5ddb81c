-- The open receivable titles as the write-off screen lists them: the title with its
-- species, payer (DESCRICAO, as DESCRICAO_TITULO_RECEBER names it), the open value
-- counting its receipts (as VALOR_ABERTO reckons it), what it received,
-- the surcharges and discounts of its partial receipts and the days it is late today.
CREATE VIEW orbex_fin.v_titulo_receber_aberto AS
SELECT t.sequencial_titulo_receber, t.codigo_empresa, t.codigo_empresa_local, e.codigo_especie, t.numero_titulo,
       substr(coalesce(c.razao_social, ce.razao_social, t.numero_titulo), 1, 100) descricao,
       t.data_vencimento, t.valor,
       greatest(t.valor - coalesce(r.bruto, 0), 0) valor_aberto,
       coalesce(t.valor_recebido, 0) valor_recebido,
       coalesce(r.acrescimo1, 0) acrescimo1, coalesce(r.desconto1, 0) desconto1,
       greatest(trunc(localtimestamp(0))::date - trunc(t.data_vencimento)::date, 0) dias_atraso,
       t.data_desconto, coalesce(t.desconto, 0) desconto, coalesce(t.abatimento, 0) abatimento,
       t.codigo_cliente, t.codigo_representante, t.id_especie_cobranca, t.numero_titulo_banco
  FROM orbex_fin.titulo_receber t
  LEFT JOIN orbex_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN orbex_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  LEFT JOIN orbex_fin.cliente ce ON ce.codigo_cliente = t.codigo_cliente_emitente
  LEFT JOIN LATERAL (SELECT sum(x.valor_bruto) bruto, sum(x.acrescimo1 + x.acrescimo2) acrescimo1, sum(x.desconto1 + x.desconto2) desconto1
                       FROM orbex_fin.recebimentos_titulo_receber x
                      WHERE x.sequencial_titulo_receber = t.sequencial_titulo_receber) r ON true
 WHERE t.data_baixa IS NULL;
