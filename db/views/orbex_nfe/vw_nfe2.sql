-- The NF-e records as the conference report reads them: one row per record of
-- ORBEX_NFE.NOTA_FISCAL with its issuer and, for an incoming invoice
-- (TIPO_DOCUMENTO 0), the supplier as recipient. VISUALIZAR 1: the console shows
-- the record (the plant's own documents, not those a third party emitted).
CREATE OR REPLACE VIEW orbex_nfe.vw_nfe2 AS
SELECT nf.id_nota_fiscal id_nota, nf.codigo_empresa, nf.numero_documento, nf.serie, nf.especie, nf.situacao,
       CASE WHEN ne.sequencial_nota_entrada IS NOT NULL THEN 0 ELSE 1 END tipo_documento,
       e.razao_social emit_nome, orbex.so_numero(e.cgc) emit_cnpj, e.fone emit_fone,
       en.nome dest_nome, orbex.so_numero(en.cpf_cnpj) dest_cnpj,
       2 ind_pag, to_char(ne.data_emissao, 'YYYY-MM-DD') demi, to_char(ne.data_entrada, 'YYYY-MM-DD') dsaient,
       to_char(ne.valor_total, 'FM999999999999990.00') vnf,
       CASE WHEN coalesce(nf.emitente, 0) = 0 THEN 1 ELSE 0 END visualizar
  FROM orbex_nfe.nota_fiscal nf
  JOIN orbex_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
  LEFT JOIN orbex_mat.nota_entrada ne ON ne.id_nota_fiscal = nf.id_nota_fiscal
  LEFT JOIN orbex_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor
  LEFT JOIN orbex_ven.entidade en ON en.id_entidade = f.id_entidade;

-- The billing of the NF-e records (incoming invoices carry none).
CREATE OR REPLACE VIEW orbex_nfe.vw_fatura2 AS
SELECT nf.id_nota_fiscal id_nota, NULL::varchar ndup, NULL::varchar dvenc, NULL::varchar vdup
  FROM orbex_nfe.nota_fiscal nf WHERE false;

-- The items of the NF-e records of incoming invoices.
CREATE OR REPLACE VIEW orbex_nfe.vw_item_nfe2 AS
SELECT nf.id_nota_fiscal id_nota, i.id_item_especie_nota n_item, eg.descricao x_prod,
       to_char(i.quantidade, 'FM999999999990.0000') q_com, to_char(i.valor_unitario, 'FM999999999990.0000') v_un_com,
       to_char(i.valor_total, 'FM999999999999990.00') v_prod
  FROM orbex_nfe.nota_fiscal nf
  JOIN orbex_mat.nota_entrada ne ON ne.id_nota_fiscal = nf.id_nota_fiscal
  JOIN orbex_pec.item_especie_nota i ON i.sequencial_nota_entrada = ne.sequencial_nota_entrada
  JOIN orbex_pec.especie_gado eg ON eg.id_especie_gado = i.id_especie_gado;
