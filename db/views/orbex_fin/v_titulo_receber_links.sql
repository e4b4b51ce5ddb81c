-- The document a receivable title came from: the number of its outgoing invoice.
CREATE OR REPLACE VIEW orbex_fin.v_relacionamento_titulo_receb AS
SELECT r.sequencial_titulo_receber, r.sequencial_nota_saida, r.sequencial_pedido,
       n.nota_saida::text numero_documento
  FROM orbex_fin.relacionamento_titulo_receber r
  JOIN orbex_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida;

-- The title's links that name an invoice, with the export invoice and sales order of
-- the order's first container.
CREATE OR REPLACE VIEW orbex_fin.v_relacionamento_titulo_nota AS
SELECT r.sequencial_titulo_receber, r.sequencial_nota_saida, r.sequencial_pedido,
       i.numero_invoice, r.sequencial_pedido numero_ordem_venda
  FROM orbex_fin.relacionamento_titulo_receber r
  LEFT JOIN LATERAL (SELECT c.id_invoice FROM orbex_ven.container c
                      WHERE c.sequencial_pedido = r.sequencial_pedido
                      ORDER BY c.sequencial_container LIMIT 1) c ON true
  LEFT JOIN orbex_ven.invoice i ON i.id_invoice = c.id_invoice
 WHERE r.sequencial_nota_saida IS NOT NULL;

-- The cancelled write-offs of receivable titles (the cancellation history of kind 'R').
CREATE OR REPLACE VIEW orbex_fin.v_cancelamento_tit_receber AS
SELECT h.id_historico_cancelamento, h.id_documento sequencial_titulo_receber,
       h.data_criacao data_cancelamento, h.usuario, h.data data_baixa, h.valor
  FROM orbex_fin.historico_cancelamento_liquida h
 WHERE h.tipo = 'R';

-- Commission entries of a title's agent: the commission rate on the title's value,
-- due on the commission date (or the issue date).
CREATE OR REPLACE VIEW orbex_fin.v_titulo_conta_corrente_agente AS
SELECT t.sequencial_titulo_receber, t.codigo_representante,
       coalesce(t.data_comissao, t.data_emissao) data, t.comissao percentual,
       round(t.valor * t.comissao / 100, 2) valor
  FROM orbex_fin.titulo_receber t
 WHERE coalesce(t.comissao, 0) <> 0 AND t.codigo_representante IS NOT NULL;
