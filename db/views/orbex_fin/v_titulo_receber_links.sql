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

-- The entries of the agents' current account that a receivable title gave, with the
-- kind of entry, the kind of commission, the instruction and the payable title that
-- paid it; the columns carry the captions of the title detail's commission tab.
CREATE OR REPLACE VIEW orbex_fin.v_titulo_conta_corrente_agente AS
SELECT c.sequencial_titulo_receber,
       c.id_conta_corrente_agente "Conta Corrente Agente", c.codigo_empresa "Empresa", c.data_criacao "Criação",
       c.data_liberacao "Liberação", c.status "Status", c.id_especie_comissao "Cód. Especie Comissão",
       e.descricao "Descrição Espec. Comissão", c.documento "Documento", c.valor_base "Valor Base", c.aliquota "Aliquota",
       c.valor_comissao "Comissão", c.id_tipo_comissao "Tipo Comissão", tc.descricao "Descrição Tipo Comissão",
       e.operacao "Operação", c.sequencial_pedido "Pedido", c.codigo_instrucao_cobranca "Cód. Instrução",
       ic.descricao "Descrição Instrução", c.sequencial_titulo_pagar "Titulo Pagar", tp.data_emissao "Emissão Titulo Pagar",
       tp.data_vencimento "Vencimento Titulo Pagar", c.codigo_representante "Agente"
  FROM orbex_fin.conta_corrente_agente c
  LEFT JOIN orbex_fin.especie_comissao e ON e.id_especie_comissao = c.id_especie_comissao
  LEFT JOIN orbex_fin.tipo_comissao tc ON tc.id_tipo_comissao = c.id_tipo_comissao
  LEFT JOIN orbex_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = c.codigo_instrucao_cobranca
  LEFT JOIN orbex_fin.titulo_pagar tp ON tp.sequencial_titulo_pagar = c.sequencial_titulo_pagar
 WHERE c.sequencial_titulo_receber IS NOT NULL;
