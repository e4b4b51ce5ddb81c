-- Demo plant: closing and reopening settlements. The settlements of 40_faturamento.sql
-- already cover the NF-e situations a reopening reads: 40041 (order 24549) open with
-- its NF-e being typed, 40042 (order 24550) and 40045 (order 24552) closed with
-- authorised NF-e, 40043/40044 cancelled with cancelled NF-e. Added here:
--   - the webhook resource "AcertoPecuarista" of the demo's webhook service (the
--     stand-in on 127.0.0.1 that scripts/run-demo.sh starts), so that each close and
--     reopening is reported and written under out/demo-peers/webhooks;
--   - what the service receives of those NF-e (recipient, emission, value, nature);
--   - the SIGSIF tally 29001 of the slaughter day of 40042's batch, closed, with
--     that batch in it: reopening 40042 is refused, 40041's batch is not in it;
--   - company 2 charges the TFSA levy (1.5 % of the settlement invoice), computed
--     once when a settlement of the company is closed.
-- Of the logins, "operador" may release settlements (LIBERAR_ACERTO 1) and
-- "supervisor" may not (10_cadastros.sql, 50_ordens_compra_detalhe.sql).
INSERT INTO orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
VALUES (29001, 26700, 'AcertoPecuarista', 'acerto-pecuarista');

UPDATE orbex_nfe.nota_fiscal nf
   SET data_emissao = ne.data_emissao,
       valor_total = ne.valor_total,
       natureza_operacao = '1101',
       cnpj_cpf_dest = regexp_replace(coalesce(e.cpf_cnpj, ''), '[^0-9]', '', 'g')
  FROM orbex_mat.nota_entrada ne
  JOIN orbex_pec.acerto a ON a.sequencial_nota_entrada = ne.sequencial_nota_entrada
  JOIN orbex_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
  LEFT JOIN orbex_ven.entidade e ON e.id_entidade = o.id_entidade_proprietario
 WHERE nf.id_nota_fiscal = ne.id_nota_fiscal AND nf.data_emissao IS NULL;

INSERT INTO orbex_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, codigo_empresa, data_abate, fechamento_data, situacao)
SELECT 29001, 1, la.data, la.data + interval '1 day', 'F'
  FROM orbex_pec.acerto_lote al JOIN orbex_pec.lote_abate la ON la.id_lote_abate = al.id_lote_abate
 WHERE al.id_acerto = 40042
 ORDER BY al.id_acerto_lote LIMIT 1;
INSERT INTO orbex_pcp.sigsif_apuracao_abate_lote (id_sigsif_apuracao_abate, id_lote_abate)
SELECT 29001, al.id_lote_abate FROM orbex_pec.acerto_lote al WHERE al.id_acerto = 40042
 ORDER BY al.id_acerto_lote LIMIT 1;

UPDATE orbex_pec.parametros SET utiliza_tfsa = 1, aliquota_tfsa = 1.5 WHERE codigo_empresa = 2;
