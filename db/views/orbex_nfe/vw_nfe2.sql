-- The NF-e records as the conference report and the console's NF-e text read them:
-- one row per record of ORBEX_NFE.NOTA_FISCAL with its issuer and its recipient (the
-- supplier of an incoming invoice, TIPO_DOCUMENTO 0, the client of an outgoing one).
-- VISUALIZAR 1: the console shows the record (the plant's own documents, not those a
-- third party emitted). What the stand-in tables do not hold comes from the note's
-- row of ORBEX_NFE.NOTA_FISCAL_TX2 (T); values are text as the text carries them:
-- money with two decimals, dates and times as the layout writes them.
CREATE OR REPLACE VIEW orbex_nfe.vw_nfe2 AS
SELECT nf.id_nota_fiscal id_nota, nf.codigo_empresa, nf.numero_documento, nf.serie, nf.especie, nf.situacao,
       CASE WHEN ne.sequencial_nota_entrada IS NOT NULL THEN 0 WHEN ns.sequencial_nota_saida IS NOT NULL THEN 1
            ELSE coalesce(nf.tipo_documento, 1) END tipo_documento,
       e.razao_social emit_nome, orbex.so_numero(e.cgc) emit_cnpj, e.fone emit_fone,
       dest.nome dest_nome, orbex.so_numero(dest.documento) dest_cnpj,
       2 ind_pag, to_char(coalesce(ne.data_emissao, ns.data_emissao, nf.data_emissao), 'YYYY-MM-DD') demi,
       to_char(coalesce(ne.data_entrada, ns.data_saida), 'YYYY-MM-DD') dsaient,
       to_char(coalesce(ne.valor_total, ns.valor_total, nf.valor_total), 'FM999999999999990.00') vnf,
       CASE WHEN coalesce(nf.emitente, 0) = 0 THEN 1 ELSE 0 END visualizar,
       -- the NF-e text
       nf.chave_acesso, coalesce(t.uf_ibge, orbex.codigo_uf_ibge(e.uf)) uf,
       t.senha_chave_acesso, coalesce(t.dv_chave_acesso, substr(nf.chave_acesso, 44, 1)::numeric) dv_chave_acesso,
       nf.natureza_operacao, coalesce(t.forma_pagamento, 0) forma_pagamento, nf.modelo_documento,
       to_char(coalesce(ne.data_emissao, ns.data_emissao, nf.data_emissao), 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00'
         data_emissaoh,
       to_char(coalesce(t.data_saida_entrada, ne.data_entrada, ns.data_saida), 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00'
         data_saida_entradah,
       nf.forma_emissao, coalesce(nf.finalidade_emissao, 1) finalidade_emissao, coalesce(t.consumidor_final, 0) consumidor_final,
       nf.utiliza_intermediador,
       to_char(nf.data_contingencia, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00' data_contingencia, nf.justificativa_contingencia,
       coalesce(ne.origem, ns.origem, nf.origem) origem, coalesce(ne.sequencial_categoria_entrada, ns.sequencial_categoria_pedido,
       nf.categoria) categoria,
       -- the issuer
       e.tipo_pessoa, orbex.so_numero(e.cgc) cnpj_emit, e.razao_social nome_emit, e.nome_fantasia fantasia_emit,
       e.endereco logradouro_emit, e.numero numero_emit, t.complemento_emit, e.bairro bairro_emit,
       coalesce(t.codigo_municipio_emit, ce.codigo_municipio_ibge::text) codigo_municipio_emit, e.cidade municipio_emit,
       e.uf uf_emit, orbex.so_numero(e.cep) cep_emit, '1058' codigo_pais_emit, 'BRASIL' pais_emit,
       orbex.so_numero(e.fone) fone_emit, orbex.so_numero(e.inscricao_estadual) ie_emit, t.iest,
       coalesce(t.regime_tributario, 3) regime_tributario,
       -- the recipient
       orbex.so_numero(dest.documento) cnpj_dest, dest.nome nome_dest,
       coalesce(t.identificacao_ie_destinatario, CASE WHEN dest.ie IS NULL THEN 9 ELSE 1 END) identificacao_ie_destinatario,
       coalesce(t.logradouro_dest, dest.endereco) logradouro_dest, coalesce(t.numero_dest, dest.numero) numero_dest,
       coalesce(t.bairro_dest, dest.bairro) bairro_dest, t.codigo_municipio_dest, t.municipio_dest,
       coalesce(t.uf_dest, dest.uf) uf_dest, orbex.so_numero(coalesce(t.cep_dest, dest.cep)) cep_dest,
       coalesce(t.codigo_pais_dest, CASE WHEN coalesce(t.uf_dest, dest.uf) = 'EX' THEN NULL ELSE '1058' END) codigo_pais_dest,
       coalesce(t.pais_dest, CASE WHEN coalesce(t.uf_dest, dest.uf) = 'EX' THEN NULL ELSE 'BRASIL' END) pais_dest,
       orbex.so_numero(coalesce(t.telefone_dest, dest.fone)) telefone_dest,
       orbex.so_numero(coalesce(t.inscricao_estadual_dest, dest.ie)) inscricao_estadual_dest, t.suframa_dest,
       dest.email, dest.id_entidade id_entidade_dest,
       -- the totals
       to_char(coalesce(t.base_calculo_icms, ne.base_icms), 'FM999999999999990.00') base_calculo_icms,
       to_char(coalesce(t.valor_icms, ne.valor_icms), 'FM999999999999990.00') valor_icms,
       to_char(t.valor_fcp, 'FM999999999999990.00') valor_fcp,
       to_char(t.valor_desoneracao_icms, 'FM999999999999990.00') valor_desoneracao_icms,
       to_char(t.base_calculo_icms_st, 'FM999999999999990.00') base_calculo_icms_st,
       to_char(t.valor_icms_st, 'FM999999999999990.00') valor_icms_st,
       to_char(t.valor_fcpst, 'FM999999999999990.00') valor_fcpst,
       to_char(t.valor_fcpstret, 'FM999999999999990.00') valor_fcpstret,
       to_char(coalesce(ne.total_produtos, ns.total_produtos), 'FM999999999999990.00') total_produtos,
       to_char(coalesce(ne.frete, ns.frete), 'FM999999999999990.00') valor_frete,
       to_char(t.valor_seguro, 'FM999999999999990.00') valor_seguro,
       to_char(coalesce(ne.descontos, ns.desconto_valor), 'FM999999999999990.00') valor_desconto,
       to_char(t.valor_imposto_importacao, 'FM999999999999990.00') valor_imposto_importacao,
       to_char(coalesce(ne.valor_ipi, ns.valor_ipi), 'FM999999999999990.00') valor_ipi,
       to_char(t.valor_pis, 'FM999999999999990.00') valor_pis,
       to_char(t.valor_cofins, 'FM999999999999990.00') valor_cofins,
       to_char(coalesce(ne.despesas_acessorias, ns.despesas_acessorias), 'FM999999999999990.00') despesas_acessorias,
       to_char(coalesce(ne.valor_total, ns.valor_total, nf.valor_total), 'FM999999999999990.00') valor_total,
       to_char(t.valor_total_impostos, 'FM999999999999990.00') valor_total_impostos,
       -- the transport
       coalesce(t.modalidade_frete, 9) modalidade_frete, orbex.so_numero(tr.cgc) cnpj_trans, tr.razao_social xnome_trans,
       orbex.so_numero(tr.inscricao_estadual) ie_trans, tr.endereco xender_trans, tr.cidade xmun_trans, tr.uf uf_trans,
       upper(translate(coalesce(t.placa, ne.placa_veiculo, ns.placa_veiculo), '- .', '')) placa,
       coalesce(t.uf_placa, ne.uf_placa, ns.uf_placa) uf_placa, t.rntc,
       upper(translate(coalesce(rm.placa_reboque2, rm.placa_reboque1, r.placa_reboque2, r.placa_reboque1), '- .', ''))
         placa_reboque,
       coalesce(t.quantidade_volumes, ns.quantidade_volumes) quantidade_volumes,
       coalesce(ne.especie_volumes, ns.especie_volumes) especie_volumes, coalesce(t.marca, ns.marca) marca,
       to_char(coalesce(ne.peso_liquido, ns.peso_liquido), 'FM999999999990.000') peso_liquido,
       to_char(coalesce(ne.peso_bruto, ns.peso_bruto), 'FM999999999990.000') peso_bruto,
       coalesce(t.numero_lacre, r.numero_lacre) numero_lacre,
       coalesce(t.informacoes_complementares, ne.observacoes_adicionais, ns.observacoes_adicionais) informacoes_complementares,
       CASE WHEN coalesce(t.uf_dest, dest.uf) = 'EX' THEN 3 WHEN coalesce(t.uf_dest, dest.uf) = e.uf THEN 1 ELSE 2 END iddest,
       to_char(t.valor_combate_pobreza, 'FM999999999999990.00') valor_combate_pobreza,
       to_char(t.valor_icms_inter_uf_destino, 'FM999999999999990.00') valor_icms_inter_uf_destino,
       to_char(t.valor_icms_inter_uf_rem, 'FM999999999999990.00') valor_icms_inter_uf_rem,
       to_char(t.transp_valor_servico_retencao, 'FM999999999999990.00') transp_valor_servico_retencao,
       to_char(t.transp_base_icms_retencao, 'FM999999999999990.00') transp_base_icms_retencao,
       to_char(t.transp_aliquota_icms_retencao, 'FM99990.0000') transp_aliquota_icms_retencao,
       to_char(coalesce(t.transp_valor_icms_retencao, 0), 'FM999999999999990.00') transp_valor_icms_retencao,
       t.transp_cfop_retencao, t.uf_embarque, t.local_embarque,
       ne.sequencial_nota_entrada, ns.sequencial_nota_saida, ns.sequencial_pedido,
       coalesce(ne.sequencial_transportadora, ns.sequencial_transportadora) sequencial_transportadora
  FROM orbex_nfe.nota_fiscal nf
  JOIN orbex_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
  LEFT JOIN orbex_nfe.nota_fiscal_tx2 t ON t.id_nota_fiscal = nf.id_nota_fiscal
  LEFT JOIN orbex_mat.nota_entrada ne ON ne.id_nota_fiscal = nf.id_nota_fiscal
  LEFT JOIN orbex_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal AND ne.sequencial_nota_entrada IS NULL
  LEFT JOIN orbex_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor
  LEFT JOIN orbex_fin.cliente cl ON cl.codigo_cliente = ns.codigo_cliente
  LEFT JOIN LATERAL (
        SELECT en.id_entidade, coalesce(en.nome, cl.razao_social, f.razao_social) nome,
               coalesce(cl.cgc, f.cgc, en.cpf_cnpj) documento,
               coalesce(cl.inscricao_estadual, f.inscricao_estadual, en.rg_inscricao) ie,
               coalesce(cl.endereco, en.endereco) endereco, coalesce(cl.numero, en.numero) numero,
               coalesce(cl.bairro, en.bairro) bairro, coalesce(cl.uf, f.uf, en.uf) uf, coalesce(cl.cep, en.cep) cep,
               coalesce(cl.fone, en.fone) fone, en.e_mail email
          FROM (SELECT 1) um
          LEFT JOIN orbex_ven.entidade en ON en.id_entidade = coalesce(cl.id_entidade, f.id_entidade)) dest ON true
  LEFT JOIN orbex_ven.transportadora tr
    ON tr.sequencial_transportadora = coalesce(ne.sequencial_transportadora, ns.sequencial_transportadora)
  LEFT JOIN orbex_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio
  LEFT JOIN orbex_ven.romaneio rm ON rm.sequencial_romaneio = r.sequencial_romaneio_mestre
  LEFT JOIN orbex_fin.cidade ce ON upper(ce.descricao) = upper(e.cidade) AND ce.uf = e.uf;

-- The billing of the NF-e records: one row per instalment (a receivable title of the
-- note's outgoing invoice) with the invoice's number and totals on each; incoming
-- invoices carry none.
CREATE OR REPLACE VIEW orbex_nfe.vw_fatura2 AS
SELECT ns.id_nota_fiscal id_nota, tr.numero_titulo::varchar ndup, to_char(tr.data_vencimento, 'YYYY-MM-DD') dvenc,
       to_char(tr.valor, 'FM999999999999990.00') vdup, tr.valor valor_parcela,
       ns.nota_saida::varchar numero_documento,
       to_char(sum(tr.valor) OVER w + coalesce(ns.desconto_valor, 0), 'FM999999999999990.00') vorig,
       to_char(coalesce(ns.desconto_valor, 0), 'FM999999999999990.00') vdesc,
       to_char(sum(tr.valor) OVER w, 'FM999999999999990.00') vliq
  FROM orbex_mat.nota_saida ns
  JOIN orbex_fin.titulo_receber tr ON tr.sequencial_nota_saida = ns.sequencial_nota_saida
 WHERE ns.id_nota_fiscal IS NOT NULL
WINDOW w AS (PARTITION BY ns.sequencial_nota_saida);

-- The items of the NF-e records: the note's own items (ORBEX_NFE.ITEM_NOTA) and, for
-- an incoming invoice of cattle without them, its species lines. N_ITEM, X_PROD, Q_COM,
-- V_UN_COM and V_PROD are the conference report's; the rest is what the NF-e text
-- reads, as text: money with two decimals, rates with four.
CREATE OR REPLACE VIEW orbex_nfe.vw_item_nfe2 AS
SELECT nf.id_nota_fiscal id_nota, i.id_item_nota n_item, i.descricao x_prod,
       to_char(i.quantidade, 'FM999999999990.0000') q_com, to_char(i.valor_unitario, 'FM999999999990.0000') v_un_com,
       to_char(i.valor_total, 'FM999999999999990.00') v_prod,
       i.id_item_nota, coalesce(i.numero_item, 0) numero_item, i.codigo_produto, i.codigo_ean, i.dun14_comercial,
       i.codigo_barras, i.codigo_produto_cliente, i.descricao, i.ncm, i.codigo_cest, i.codigo_beneficio_icms, i.cfop,
       i.unidade_comercial, i.unidade unidade_medida,
       to_char(i.quantidade_comercial, 'FM99999999990.0000') quantidade_comercial,
       to_char(i.quantidade, 'FM99999999990.0000') quantidade, i.quantidade qtd_semformatar,
       to_char(i.valor_unitario_comercial, 'FM99999999990.0000000000') valor_unitario_comercial,
       to_char(i.valor_unitario, 'FM99999999990.0000000000') valor_unitario, i.valor_unitario valor_unitsemformatar,
       to_char(i.valor_total, 'FM999999999999990.00') total_item,
       i.unidade_tributavel, to_char(i.quantidade_tributavel, 'FM99999999990.0000') quantidade_tributavel,
       to_char(i.valor_unitario_tributavel, 'FM99999999990.0000000000') valor_unitario_tributavel,
       coalesce(i.quantidade_expedicao, 0) quantidade_expedicao, coalesce(i.quantidade_embalagem, 0) quantidade_embalagem,
       coalesce(i.kordalt, 0) kordalt, i.tipo_devolucao, i.origem,
       to_char(i.valor_frete, 'FM999999999999990.00') valor_frete, to_char(i.valor_seguro, 'FM999999999999990.00') valor_seguro,
       to_char(i.valor_desconto, 'FM999999999999990.00') valor_desconto,
       to_char(i.despesas_acessorias, 'FM999999999999990.00') despesas_acessorias, coalesce(i.ind_tot, 1) indtot,
       i.informacoes_adicionais,
       i.cst_icms tag_icms,
       CASE WHEN i.cst_icms IN ('101', '102', '103', '201', '202', '203', '300', '400', '500', '900') THEN NULL
            ELSE substr(i.cst_icms, 2, 2) END cst_icms,
       CASE WHEN i.cst_icms IN ('101', '102', '103', '201', '202', '203', '300', '400', '500', '900') THEN NULL
            ELSE substr(i.cst_icms, 1, 1) END origem_icms,
       i.regime_tributario, i.modalidade_icms,
       to_char(i.base_calculo_icms, 'FM999999999999990.00') base_calculo_icms,
       to_char(i.aliquota_icms, 'FM99990.0000') aliquota_icms_v310, to_char(i.valor_icms, 'FM999999999999990.00') valor_icms,
       to_char(i.aliquota_reducao, 'FM99990.00') aliquota_reducao,
       i.base_fcp, i.perc_fcp, i.valor_fcp,
       i.modalidade_icms_st, to_char(i.margem_lucro, 'FM99990.0000') margem_lucro,
       to_char(i.base_calculo_st, 'FM999999999999990.00') base_calculo_st,
       to_char(i.aliquota_icms_st, 'FM99990.0000') aliquota_icms_st_v310,
       to_char(i.valor_icms_st, 'FM999999999999990.00') valor_icms_st,
       to_char(i.aliquota_reducao_st, 'FM99990.00') aliquota_reducao_st,
       i.base_fcpst, i.perc_fcpst, i.valor_fcpst,
       to_char(i.aliquota_icms_st_cf, 'FM99990.0000') aliquota_icms_st_cf,
       to_char(i.valor_icms_substituto, 'FM999999999999990.00') valor_icms_substituto,
       to_char(i.base_calculo_icms_st_retido, 'FM999999999999990.00') base_calculo_icms_st_retido,
       to_char(i.valor_icms_st_retido, 'FM999999999999990.00') valor_icms_st_retido,
       i.base_fcpstret, i.perc_fcpstret, i.valor_fcpstret,
       to_char(i.valor_desoneracao_icms, 'FM999999999999990.00') valor_desoneracao_icms, i.motivo_desoneracao_icms,
       i.icms_diferido, to_char(i.valor_icms_operacao, 'FM999999999999990.00') valor_icms_operacao,
       to_char(i.pdif_n16b, 'FM99990.0000') pdif_n16b, to_char(i.valor_icms_diferido, 'FM999999999999990.00') valor_icms_diferido,
       i.codigo_enquadramento, i.cst_ipi, i.tag_ipi,
       to_char(i.base_calculo_ipi, 'FM999999999999990.00') base_calculo_ipi,
       to_char(i.aliquota_ipi, 'FM99990.0000') aliquota_ipi_v310, to_char(i.valor_ipi, 'FM999999999999990.00') valor_ipi,
       to_char(i.base_calculo_importacao, 'FM999999999999990.00') base_calculo_importacao,
       to_char(i.despesas_aduaneiras, 'FM999999999999990.00') despesas_aduaneiras,
       i.valor_imposto_importacao, to_char(i.iof, 'FM999999999999990.00') iof,
       i.cst_pis, to_char(i.base_calculo_pis, 'FM999999999999990.00') base_calculo_pis,
       to_char(i.aliquota_pis, 'FM99990.0000') aliquota_pis_v310, i.valor_pis,
       i.cst_cofins, to_char(i.base_calculo_cofins, 'FM999999999999990.00') base_calculo_cofins,
       to_char(i.aliquota_cofins, 'FM99990.0000') aliquota_cofins_v310, i.valor_cofins,
       to_char(i.valor_total_impostos, 'FM999999999999990.00') valor_total_impostos,
       coalesce(i.codigo_produto_anp, 0) codigo_produto_anp, i.descricao_produto_anp, i.uf_consumo, i.numero_recopi,
       to_char(i.base_calculo_icms_uf_destino, 'FM999999999999990.00') base_calculo_icms_uf_destino,
       to_char(i.percentual_combate_pobreza, 'FM99990.0000') percentual_combate_pobreza,
       i.aliq_icms_interna_uf_destino, to_char(i.aliquota_icms_inter, 'FM99990.0000') aliquota_icms_inter,
       to_char(i.percentual_icms_inter_part, 'FM99990.0000') percentual_icms_inter_part,
       to_char(i.valor_combate_pobreza, 'FM999999999999990.00') valor_combate_pobreza,
       to_char(i.valor_icms_inter_uf_destino, 'FM999999999999990.00') valor_icms_inter_uf_destino,
       to_char(i.valor_icms_inter_uf_rem, 'FM999999999999990.00') valor_icms_inter_uf_rem,
       i.pedido_cliente, i.item_pedido_cliente, i.numero_drawback, i.numero_registro_exportacao, i.venda_exportacao_indireta
  FROM orbex_nfe.nota_fiscal nf
  JOIN orbex_nfe.item_nota i ON i.id_nota_fiscal = nf.id_nota_fiscal
UNION ALL
SELECT nf.id_nota_fiscal, i.id_item_especie_nota, eg.descricao,
       to_char(i.quantidade, 'FM999999999990.0000'), to_char(i.valor_unitario, 'FM999999999990.0000'),
       to_char(i.valor_total, 'FM999999999999990.00'),
       i.id_item_especie_nota, i.id_item_especie_nota, i.id_especie_gado::varchar, NULL, NULL, NULL, NULL, eg.descricao,
       '01022990', NULL, NULL, '1101', 'CB', 'CB',
       NULL, to_char(i.quantidade, 'FM99999999990.0000'), i.quantidade,
       NULL, to_char(i.valor_unitario, 'FM99999999990.0000000000'), i.valor_unitario,
       to_char(i.valor_total, 'FM999999999999990.00'),
       'CB', to_char(i.quantidade, 'FM99999999990.0000'), to_char(i.valor_unitario, 'FM99999999990.0000000000'),
       0, 0, 0, NULL, 'F', NULL, NULL, NULL, NULL, 1, NULL,
       '0' || coalesce(lpad(i.codigo_situacao_tributaria::text, 2, '0'), '90'),
       coalesce(lpad(i.codigo_situacao_tributaria::text, 2, '0'), '90'), '0',
       NULL, 3, to_char(coalesce(i.base_icms, i.base_calculo_icms), 'FM999999999999990.00'),
       to_char(i.aliquota_icms, 'FM99990.0000'), to_char(i.valor_icms, 'FM999999999999990.00'),
       to_char(i.reducao_base_icms, 'FM99990.00'),
       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
       NULL, NULL, NULL, NULL, NULL, NULL,
       '999', i.situacao_tributaria_ipi::varchar, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
       lpad(i.situacao_tributaria_pis::text, 2, '0'), to_char(i.base_calculo_pis, 'FM999999999999990.00'),
       to_char(i.aliquota_percentual_pis, 'FM99990.0000'), i.valor_pis_nfe,
       lpad(i.situacao_tributaria_cofins::text, 2, '0'), to_char(i.base_calculo_cofins, 'FM999999999999990.00'),
       to_char(i.aliquota_percentual_cofins, 'FM99990.0000'), i.valor_cofins_nfe,
       NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0
  FROM orbex_nfe.nota_fiscal nf
  JOIN orbex_mat.nota_entrada ne ON ne.id_nota_fiscal = nf.id_nota_fiscal
  JOIN orbex_pec.item_especie_nota i ON i.sequencial_nota_entrada = ne.sequencial_nota_entrada
  JOIN orbex_pec.especie_gado eg ON eg.id_especie_gado = i.id_especie_gado
 WHERE NOT EXISTS (SELECT 1 FROM orbex_nfe.item_nota o WHERE o.id_nota_fiscal = nf.id_nota_fiscal);

-- The producer notes of an incoming NF-e: those of the settlements the invoice covers,
-- with the farmer's document, registration and state.
CREATE OR REPLACE VIEW orbex_nfe.vw_nota_fiscal_produtor2 AS
SELECT ne.id_nota_fiscal id_nota, p.id_nota_fiscal_produtor, p.chave_acesso,
       orbex.codigo_uf_ibge(en.uf) uf_ibge, to_char(p.data_emissao, 'YYMM') aamm,
       CASE WHEN length(orbex.so_numero(en.cpf_cnpj)) = 14 THEN orbex.so_numero(en.cpf_cnpj) END cnpj,
       CASE WHEN length(orbex.so_numero(en.cpf_cnpj)) < 14 THEN orbex.so_numero(en.cpf_cnpj) END cpf,
       orbex.so_numero(en.rg_inscricao) inscricao_estadual, lpad(coalesce(p.modelo_documento_fiscal::text, '4'), 2, '0') modelo,
       coalesce(p.serie::text, '0') serie, p.numero_nota_fiscal_produtor numero
  FROM orbex_mat.nota_entrada ne
  JOIN orbex_pec.acerto_nota_fiscal anf ON anf.sequencial_nota_entrada = ne.sequencial_nota_entrada AND anf.tipo_nota = 'F'
  JOIN orbex_pec.nota_fiscal_produtor p ON p.id_acerto = anf.id_acerto
  LEFT JOIN orbex_ven.entidade en ON en.id_entidade = p.id_entidade
 WHERE ne.id_nota_fiscal IS NOT NULL;
