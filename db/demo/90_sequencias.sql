-- Demo plant: the sequences continue after the demo's keys, so that rows the
-- module creates never collide with them.
DO $$
DECLARE
  s record;
  v numeric;
BEGIN
  FOR s IN SELECT * FROM (VALUES
      ('orbex_pec.sq_ordem_compra_gado', 'orbex_pec.ordem_compra_gado', 'id_ordem_compra_gado'),
      ('orbex_pec.sq_item_ordem_compra_gado', 'orbex_pec.item_ordem_compra_gado', 'id_item_ordem_compra_gado'),
      ('orbex_pec.sq_raca', 'orbex_pec.raca', 'id_raca'),
      ('orbex_pec.sq_cota_compra_gado', 'orbex_pec.cota_compra_gado', 'id_cota_compra_gado'),
      ('orbex_pec.sq_item_cota_compra_gado', 'orbex_pec.item_cota_compra_gado', 'id_item_cota_compra_gado'),
      ('orbex_pec.sq_liberacao_cota', 'orbex_pec.liberacao_cota', 'id_liberacao_cota'),
      ('orbex_pec.sq_tipo_comissao_especie', 'orbex_pec.tipo_comissao_especie', 'id_tipo_comissao_especie'),
      ('orbex_pec.sq_tabela_desconto', 'orbex_pec.tabela_desconto', 'id_tabela_desconto'),
      ('orbex_pec.sq_ordem_compra_tabela_descont', 'orbex_pec.ordem_compra_tabela_desconto', 'id_oc_tabela_desconto'),
      ('orbex_pec.sq_forma_pagamento_ordem_compra', 'orbex_pec.forma_pagamento_ordem_compra', 'id_forma_pagamento_ordem_compra'),
      ('orbex_pec.sq_historico_aprovacao_compra', 'orbex_pec.historico_aprovacao_compra', 'id_historico_aprovacao_compra'),
      ('orbex_pec.sq_lote_abate', 'orbex_pec.lote_abate', 'id_lote_abate'),
      ('orbex_pec.sq_lote_abate_preco', 'orbex_pec.lote_abate_preco', 'id_lote_abate_preco'),
      ('orbex_pec.sq_lote_abate_preco_liberado', 'orbex_pec.lote_abate_preco_liberado', 'id_lote_abate_preco_liberado'),
      ('orbex_pec.sq_motivo_reclassificacao', 'orbex_pec.motivo_reclassificacao', 'id_motivo_reclassificacao'),
      ('orbex_pec.sq_registro_abate', 'orbex_pec.registro_abate', 'id_registro_abate'),
      ('orbex_pec.sq_registro_abate_ocorrencia', 'orbex_pec.registro_abate_ocorrencia', 'id_registro_abate_ocorrencia'),
      ('orbex_pec.sq_lote_abate_curral', 'orbex_pec.lote_abate_curral', 'id_lote_abate_curral'),
      ('orbex_pec.sq_carcaca_pesagem', 'orbex_pec.carcaca_pesagem', 'id_carcaca_pesagem'),
      ('orbex_pec.sq_classificacao_pesagem', 'orbex_pec.classificacao_pesagem', 'id_classificacao_pesagem'),
      ('orbex_pec.sq_pesagem_gado', 'orbex_pec.pesagem_gado', 'id_pesagem_gado'),
      ('orbex_pec.sq_curral', 'orbex_pec.curral', 'id_curral'),
      ('orbex_pec.sq_recebimento_gado', 'orbex_pec.recebimento_gado', 'id_recebimento_gado'),
      ('orbex_pec.sq_item_recebimento_gado', 'orbex_pec.item_recebimento_gado', 'id_item_recebimento_gado'),
      ('orbex_pec.sq_pecuarista', 'orbex_pec.pecuarista', 'id_pecuarista'),
      ('orbex_pec.sq_propriedade_rural', 'orbex_pec.propriedade_rural', 'id_propriedade_rural'),
      ('orbex_pec.sq_acerto', 'orbex_pec.acerto', 'id_acerto'),
      ('orbex_pec.sq_acerto_lote', 'orbex_pec.acerto_lote', 'id_acerto_lote'),
      ('orbex_pec.sq_acerto_nota_fiscal', 'orbex_pec.acerto_nota_fiscal', 'id_acerto_nota_fiscal'),
      ('orbex_pec.sq_nota_fiscal_produtor', 'orbex_pec.nota_fiscal_produtor', 'id_nota_fiscal_produtor'),
      ('orbex_pec.sq_item_nota_fiscal_produtor', 'orbex_pec.item_nota_fiscal_produtor', 'id_item_nota_fiscal_produtor'),
      ('orbex_pec.sq_bonus_pecuarista', 'orbex_pec.bonus_pecuarista', 'id_bonus_pecuarista'),
      ('orbex_pec.sq_bonus_pecuarista_lote', 'orbex_pec.bonus_pecuarista_lote', 'id_bonus_pecuarista_lote'),
      ('orbex_mat.sq_nota_entrada', 'orbex_mat.nota_entrada', 'sequencial_nota_entrada'),
      ('orbex_mat.sq_fornecedor', 'orbex_mat.fornecedor', 'codigo_fornecedor'),
      ('orbex_nfe.sq_nota_fiscal', 'orbex_nfe.nota_fiscal', 'id_nota_fiscal'),
      ('orbex_ven.sq_entidade', 'orbex_ven.entidade', 'id_entidade'),
      ('orbex_ven.sq_relacionamento_entidade', 'orbex_ven.relacionamento_entidade', 'id_relacionamento_entidade'),
      ('orbex_pcp.sq_linha_producao', 'orbex_pcp.linha_producao', 'id_linha_producao'),
      ('orbex_mat.sq_item_nota_servico', 'orbex_mat.item_nota_servico', 'sequencial_item_nota_servico'),
      ('orbex_fin.sq_titulo_receber', 'orbex_fin.titulo_receber', 'sequencial_titulo_receber'),
      ('orbex_fin.sq_relacionamento_titulo_receb', 'orbex_fin.relacionamento_titulo_receber', 'id_relacionamento_titulo_receb'),
      ('orbex_fin.sq_comentario_titulo_receber', 'orbex_fin.comentario_titulo_receber', 'id_comentario_titulo_receber'),
      ('orbex_fin.sq_conta_corrente_agente', 'orbex_fin.conta_corrente_agente', 'id_conta_corrente_agente'),
      ('orbex_fin.sq_titulo_receber_observacao', 'orbex_fin.titulo_receber_observacao', 'id_titulo_receber_observacao'),
      ('orbex_fin.sq_titulo_pagar_modalidade', 'orbex_fin.titulo_pagar_modalidade', 'id_titulo_pagar_modalidade'),
      ('orbex_rh.sq_parametro_pagamento_inss', 'orbex_rh.parametro_pagamento_inss', 'id_parametro_pagamento_inss'),
      ('orbex_fin.sq_custo_titulo_pagar', 'orbex_fin.custo_titulo_pagar', 'id_custo_titulo_pagar'),
      ('orbex_fin.sq_historico_ocorrencia', 'orbex_fin.historico_ocorrencia', 'id_historico_ocorrencia'),
      ('orbex_fin.sq_titulo_pagar_anexos', 'orbex_fin.titulo_pagar_anexos', 'id_titulo_pagar_anexos'),
      ('orbex_mat.sq_nota_entrada_anexos', 'orbex_mat.nota_entrada_anexos', 'id_nota_entrada_anexos'),
      -- receivable write-offs
      ('orbex_fin.sq_movimento_bancario', 'orbex_fin.movimento_bancario', 'sequencial_movimento_bancario'),
      ('orbex_fin.sq_recebimento_fatura', 'orbex_fin.recebimento_fatura', 'sequencial_recebimento_fatura'),
      ('orbex_fin.sq_recebimento_titulo', 'orbex_fin.recebimento_titulo', 'id_recebimento_titulo'),
      ('orbex_fin.sq_recebimento_titulo_cheque', 'orbex_fin.recebimento_titulo_cheque', 'id_recebimento_titulo_cheque'),
      ('orbex_fin.sq_link_recebimento_cheque', 'orbex_fin.link_recebimento_cheque', 'id_link_recebimento_cheque'),
      ('orbex_fin.sq_link_recebimento_nota', 'orbex_fin.link_recebimento_nota', 'id_link_recebimento_nota'),
      ('orbex_fin.sq_cheque_pre', 'orbex_fin.cheque_pre', 'sequencial_cheque_pre'),
      ('orbex_fin.sq_conversao_titulo_receber', 'orbex_fin.conversao_titulo_receber', 'sequencial_conversao'),
      ('orbex_fin.sq_item_conversao_receber', 'orbex_fin.item_conversao_receber', 'id_item_conversao_receber')
    ) AS t(seq, tab, col)
  LOOP
    EXECUTE format('SELECT max(%I) FROM %s', s.col, s.tab) INTO v;
    IF v IS NOT NULL THEN
      PERFORM setval(s.seq, v::bigint);
    END IF;
  END LOOP;
END $$;
