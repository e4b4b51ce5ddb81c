-- The post-dated cheques as the cheque receipt lists and edits them: the cheque with
-- its drawer bank's name, its species, client, commitment, and what its receipts
-- settled (VALOR_BAIXADO, the net of the cheque receipts linked to it).
CREATE VIEW orbex_fin.v_cheque_pre AS
SELECT c.sequencial_cheque_pre, c.sequencial_cobranca, c.codigo_cliente, c.codigo_empenho, c.codigo_tipo_baixa,
       c.codigo_banco, b.nome banco, c.codigo_agencia, c.numero_conta, c.numero_cheque, c.tipo_pessoa, c.cpf,
       c.valor, c.data, c.vencimento_original, c.vencimento, c.data_devolucao, c.numero_cobranca, c.acrescimo,
       c.desconto, c.codigo_empresa, c.sequencial_agencia, c.portador, c.codigo_representante,
       c.codigo_empresa_local, c.sequencial_conta_corrente, c.sequencial_especie_titulo, c.codigo_barra,
       e.codigo_especie, e.descricao descricao_especie, cl.razao_social cliente, em.descricao empenho,
       coalesce((SELECT sum(r.valor_liquido)
                   FROM orbex_fin.link_recebimento_cheque l
                   JOIN orbex_fin.recebimento_titulo_cheque r ON r.id_recebimento_titulo_cheque = l.id_recebimento_titulo_cheque
                  WHERE l.sequencial_cheque_pre = c.sequencial_cheque_pre), 0) valor_baixado
  FROM orbex_fin.cheque_pre c
  LEFT JOIN orbex_fin.banco b ON b.codigo_banco = c.codigo_banco
  LEFT JOIN orbex_fin.especie_titulo e ON e.sequencial_especie_titulo = c.sequencial_especie_titulo
  LEFT JOIN orbex_fin.cliente cl ON cl.codigo_cliente = c.codigo_cliente
  LEFT JOIN orbex_ger.empenho em ON em.codigo_empenho = c.codigo_empenho;
