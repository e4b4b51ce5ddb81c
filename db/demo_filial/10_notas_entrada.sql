-- The demo's far database: the Rio Verde branch's own database (company 2), which the
-- demo plant reaches through the link FILIAL (company 2's DBLINK). The branch entered
-- the transfer invoice 6701 of the head office (supplier 996701 in both databases)
-- on the day after it was issued; the transfer 6702 is still on the road.
INSERT INTO orbex_fis.empresa (codigo_empresa, razao_social, nome_fantasia, uf, cidade, id_pais)
VALUES (2, 'Frigorífico Modelo Ltda - Filial Rio Verde', 'Frigorífico Modelo GO', 'GO', 'Rio Verde', 1058)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO orbex_mat.fornecedor (codigo_fornecedor, razao_social, uf, ativo)
VALUES (996701, 'Frigorífico Modelo Ltda - Matriz Campo Grande', 'MS', 1);
INSERT INTO orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie,
       data_emissao, data_entrada)
VALUES (996701, 2, 996701, 6701, '1', 'NFe', current_date - 3, current_date - 2);
