-- The open receivable titles as the write-off screen lists them: the title with its
-- species, payer (DESCRICAO), the open value counting its receipts, what it received,
-- the surcharges and discounts of its partial receipts and the days it is late today.
CREATE VIEW orbex_fin.v_titulo_receber_aberto AS
SELECT t.sequencial_titulo_receber, t.codigo_empresa, t.codigo_empresa_local, e.codigo_especie, t.numero_titulo,
       substr(orbex_fin.descricao_titulo_receber(t.sequencial_titulo_receber), 1, 100) descricao,
       t.data_vencimento, t.valor,
       orbex_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber) valor_aberto,
       coalesce(t.valor_recebido, 0) valor_recebido,
       coalesce(r.acrescimo1, 0) acrescimo1, coalesce(r.desconto1, 0) desconto1,
       greatest(trunc(localtimestamp(0))::date - trunc(t.data_vencimento)::date, 0) dias_atraso,
       t.data_desconto, coalesce(t.desconto, 0) desconto, coalesce(t.abatimento, 0) abatimento,
       t.codigo_cliente, t.codigo_representante, t.id_especie_cobranca, t.numero_titulo_banco
  FROM orbex_fin.titulo_receber t
  LEFT JOIN orbex_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN LATERAL (SELECT sum(x.acrescimo1 + x.acrescimo2) acrescimo1, sum(x.desconto1 + x.desconto2) desconto1
                       FROM orbex_fin.recebimentos_titulo_receber x
                      WHERE x.sequencial_titulo_receber = t.sequencial_titulo_receber) r ON true
 WHERE t.data_baixa IS NULL;
