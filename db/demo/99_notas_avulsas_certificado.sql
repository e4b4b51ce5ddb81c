-- Demo plant: an issued manual invoice of company 1 whose sanitary certificate or
-- transit guide is printed from the list "Nota Fiscal de Saída Manual" (invoice 6551 with
-- its authorised NF-e: the list's "e-Doc", then "Certificados" of the console): two items of the
-- boneless beef (its certificate name "CARNE BOVINA DESOSSADA CONGELADA", edible) and
-- one of offal, for the customer 27401. Company 1 prints its SIF on the dialog and the
-- selected document's city and company on the layouts.
UPDATE orbex_ven.produto SET descricao_certificado = 'CARNE BOVINA DESOSSADA CONGELADA', comestivel = 1
 WHERE codigo_produto = 26501;
UPDATE orbex_ven.parametros
   SET serie_certificado = 1, graus_certificado = 0, vias_certificado = 3, informar_numero_sif = 1,
       imprime_dados_certificado = 1
 WHERE codigo_empresa = 1;

INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
       emitente, modelo_documento, usuario_criacao, data_criacao)
VALUES (996551, 1, 6551, '1', 'NFe', 'A', 1, 0, '55', 'OPERADOR', localtimestamp(0) - interval '2 days');

INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, situacao,
       data_emissao, data_saida, codigo_cliente, sequencial_categoria_pedido, codigo_indice, total_produtos, valor_total,
       tipo_frete, finalidade_emissao, nota_manual, id_nota_fiscal, observacoes_corpo, marca, peso_liquido, peso_bruto,
       quantidade_volumes, especie_volumes)
VALUES (996551, 1, 6551, 'NFe', '1', 'M', 'I', current_date - 2, current_date - 2, 27401, 996101, 1, 8112.25, 8112.25,
        'C', 1, 1, 996551, 'Carne com certificado sanitário', 'MODELO', 395.000, 410.000, 18, 'CAIXAS');

INSERT INTO orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
       sequencial_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total)
VALUES (996551, 996551, 'P', 26501, 26501, 'CARNE BOVINA DESOSSADA CONG', 'KG', 250, 250, 21.50, 5375.00),
       (996552, 996551, 'P', 26501, 26501, 'CARNE BOVINA DESOSSADA CONG', 'KG', 100, 100, 21.50, 2150.00),
       (996553, 996551, 'P', 26502, 26502, 'MIUDOS BOVINOS', 'UN', 45, 45, 13.05, 587.25);
