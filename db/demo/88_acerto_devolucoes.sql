-- Demo plant: returns of a settlement. Both companies document them: the incoming
-- return invoice under the category "DEVOLUÇÃO DE GADO" (3), the outgoing one under
-- the order category "DEVOLUÇÃO DE COMPRA DE GADO" (90), the nature 5201 for a farm in
-- the company's state and 6201 out of it. Company 1 invoices a value return with the
-- NF-e purpose 4 (return) and sends it to the farm; company 2 sends a legal person's
-- return to the farmer himself ('P', no farm). Every farmer that owns a purchase order
-- is registered as a customer (codes 27401 onwards), which a return requires.

INSERT INTO orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza)
VALUES (6201, 'DEVOLUCAO DE COMPRA', 'Devolução de compra p/ industrialização - fora do estado', 'S', 'FE')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

UPDATE orbex_pec.parametros
   SET categoria_devolucao_entrada = 3, categoria_devolucao_saida = 90,
       natureza_dev_dentro_estado = 5201, natureza_dev_fora_estado = 6201,
       destinatario_nf_devolucao_pj = CASE codigo_empresa WHEN 2 THEN 'P' ELSE 'F' END,
       finalidade_emissao_dev_valor = CASE codigo_empresa WHEN 1 THEN 4 END
 WHERE codigo_empresa IN (1, 2);

INSERT INTO orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cep, uf,
                               fone, id_pais)
SELECT 27400 + row_number() OVER (ORDER BY e.id_entidade), e.id_entidade, e.nome, e.tipo_entidade, e.cpf_cnpj, e.endereco,
       e.numero, e.bairro, e.cep, e.uf, e.fone, 1058
  FROM orbex_ven.entidade e
 WHERE e.id_entidade IN (SELECT o.id_entidade_proprietario FROM orbex_pec.ordem_compra_gado o)
   AND NOT EXISTS (SELECT 1 FROM orbex_fin.cliente c WHERE c.id_entidade = e.id_entidade);
