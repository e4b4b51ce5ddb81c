-- Company 1, the default company of every session.
INSERT INTO orbex_fis.empresa
  (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual,
   ramo_atividade, endereco, numero, bairro, cidade, uf, cep, id_pais, fone)
VALUES (1, 'Frigorífico Modelo Ltda', 'Frigorífico Modelo', 'J', '11222333000181', '283197450',
        'Frigorífico - abate de bovinos', 'Rodovia BR-163', 'km 10', 'Distrito Industrial',
        'Campo Grande', 'MS', '79000-000', 1058, '(67) 3300-0000');
