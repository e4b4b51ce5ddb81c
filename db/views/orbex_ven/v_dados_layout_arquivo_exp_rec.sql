-- The shipping data of the invoices: one row per box read with the barcode reader
-- (ORBEX_VEN.ITEM_PEDIDO_LOTE of an invoice line shipped in MODO_EMBARQUE 'L'), with
-- the invoice, its order, the product, the box's weights and dates. The columns
-- TEXTO_FIXO_n and ZEROS_n carry nothing: a layout field on them writes its own mask.
CREATE OR REPLACE VIEW orbex_ven.v_dados_layout_arquivo_exp_rec AS
SELECT nf.id_nota_fiscal,
       nf.numero_documento                 numero_nota,
       nf.serie,
       nf.data_emissao,
       e.cgc                               cnpj_empresa,
       nf.cnpj_cpf_dest                    cnpj_cliente,
       p.numero_pedido,
       pr.codigo_produto,
       pr.descricao_produto,
       l.numero_caixa,
       l.id_lote                           lote,
       l.quantidade,
       l.peso                              peso_liquido,
       l.peso_embalagem,
       l.peso + coalesce(l.peso_embalagem, 0) peso_bruto,
       l.data_producao,
       l.data_movimentacao                 data_hora_leitura,
       ns.placa_veiculo,
       CAST(NULL AS varchar(1))            texto_fixo_1,
       CAST(NULL AS varchar(1))            texto_fixo_2,
       CAST(NULL AS varchar(1))            zeros_1,
       CAST(NULL AS varchar(1))            zeros_2,
       l.id_item_pedido_lote
  FROM orbex_ven.item_pedido_lote l
  JOIN orbex_ven.item_saida_produto isp ON isp.id_item_saida_produto = l.id_item_saida_produto
  JOIN orbex_mat.nota_saida ns ON ns.sequencial_nota_saida = isp.sequencial_nota_saida
  JOIN orbex_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
  JOIN orbex_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
  LEFT JOIN orbex_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
  LEFT JOIN orbex_ven.produto pr ON pr.sequencial_produto = coalesce(l.sequencial_produto, isp.sequencial_produto)
 WHERE isp.modo_embarque = 'L';
