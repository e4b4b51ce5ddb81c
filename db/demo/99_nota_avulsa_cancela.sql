-- Demo plant: a manual invoice to cancel from the list "Nota Fiscal de Saída Manual"
-- (host menu "Notas Fiscais de Saída Manuais", button of the cancellation): invoice
-- 996501 (number 6501) of company 1 sells the spare scale 996501 under the category
-- "Venda de Bem do Ativo" (asset control), charged by title 996501 with a collection
-- instruction. Its cancellation writes the title off with the write-off type "CAN"
-- and the instruction "RETIRADA DO BANCO" and puts the scale back in the maintenance
-- shop with "Carlos", where it stood before the sale.
INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,
       nota_complemento, cupom_fiscal_referenciado, nfe_produtor_rural, id_modelo_documento_efd, controle_patrimonial)
VALUES (996501, 'Venda de Bem do Ativo', 1, 1, 'V', 0, 0, 0, 1, 1);

UPDATE orbex_ven.parametros SET codigo_baixa_cancelamento_nota = coalesce(codigo_baixa_cancelamento_nota, 'CAN')
 WHERE codigo_empresa = 1;

INSERT INTO orbex_fis.bem (id_bem, codigo_bem, descricao, data_baixa, codigo_objeto_custo, id_local, responsavel, situacao,
       observacao_local)
VALUES (996501, 'BAL-0501', 'Balança rodoviária reserva', current_date - 2, NULL, NULL, 'Casa de Carnes Pioneira', 'V',
        'Entregue ao comprador');

INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, situacao,
       data_emissao, data_saida, codigo_cliente, sequencial_categoria_pedido, codigo_indice, total_produtos, valor_total,
       tipo_frete, finalidade_emissao, nota_manual, observacoes_corpo)
VALUES (996501, 1, 6501, 'NFe', '1', 'M', NULL, current_date - 2, current_date - 2, 27401, 996501, 1, 3500.00, 3500.00,
        'C', 1, 0, 'Venda da balança reserva');

INSERT INTO orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, quantidade,
       valor_unitario, valor_total, codigo_unidade_medida, id_bem, responsavel_bem_anterior, situacao_anterior,
       observacao_local_bem_anterior)
VALUES (996501, 996501, 'Balança rodoviária reserva', 1, 3500, 3500.00, 'UN', 996501, 'Carlos', 'A',
        'Oficina de manutenção');

INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, valor)
VALUES (996501, 1, '6501-1', current_date + 28, 3500.00);
INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,
       sequencial_nota_saida)
VALUES (996501, 996501, 996501);
INSERT INTO orbex_fin.instrucao_titulo (sequencial_instrucao_receber, codigo_instrucao_cobranca, sequencial_titulo_receber,
       observacao)
VALUES (996501, 96, 996501, 'Título enviado ao banco');
