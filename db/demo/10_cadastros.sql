-- Demo plant: registers. Company 1 (Campo Grande, MS, from the reference rows)
-- and a branch in Rio Verde, GO; states, cities and postal codes; currencies and
-- production lines; advisors and cattle farmers (natural persons with CPF and
-- legal entities with CNPJ, in the company's state and out of it) with their
-- farms and distances to each plant; species, weight classes, typifications,
-- qualities, pens; the companies' parameters and the logins' companies.

INSERT INTO orbex_fis.empresa
  (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, sif,
   ramo_atividade, endereco, numero, bairro, cidade, uf, cep, id_pais, fone, email)
VALUES (2, 'Frigorífico Modelo Ltda - Filial Rio Verde', 'Frigorífico Modelo GO', 'J',
        pg_temp.cnpj('11222333', 2), '106543210', '2451', 'Frigorífico - abate de bovinos',
        'Rodovia BR-060', 'km 388', 'Zona Rural', 'Rio Verde', 'GO', '75900-000', 1058,
        '(64) 3620-0000', 'faturamento.go@frigorificomodelo.com.br');
UPDATE orbex_fis.empresa SET sif = '1940', email = 'faturamento@frigorificomodelo.com.br'
 WHERE codigo_empresa = 1;

INSERT INTO orbex_mat.estado (uf, nome, codigo_ibge, aliquota_icms_gado) VALUES
  ('MS', 'Mato Grosso do Sul', 50, 12), ('MT', 'Mato Grosso', 51, 12),
  ('GO', 'Goiás', 52, 12), ('SP', 'São Paulo', 35, 12), ('MG', 'Minas Gerais', 31, 12);

INSERT INTO orbex_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) VALUES
  (5002704, 'Campo Grande', 'MS', 5002704),
  (5001102, 'Aquidauana', 'MS', 5001102),
  (5003207, 'Corumbá', 'MS', 5003207),
  (5003306, 'Coxim', 'MS', 5003306),
  (5008305, 'Três Lagoas', 'MS', 5008305),
  (5003702, 'Dourados', 'MS', 5003702),
  (5218805, 'Rio Verde', 'GO', 5218805),
  (5211909, 'Jataí', 'GO', 5211909),
  (5213103, 'Mineiros', 'GO', 5213103),
  (5208707, 'Goiânia', 'GO', 5208707),
  (5103403, 'Cuiabá', 'MT', 5103403),
  (5107602, 'Rondonópolis', 'MT', 5107602),
  (3541406, 'Presidente Prudente', 'SP', 3541406),
  (3502804, 'Araçatuba', 'SP', 3502804);

INSERT INTO orbex_fin.cep (cep, codigo_cidade, logradouro, bairro) VALUES
  ('79000-000', 5002704, NULL, NULL), ('79200-000', 5001102, NULL, NULL),
  ('79300-000', 5003207, NULL, NULL), ('79400-000', 5003306, NULL, NULL),
  ('79600-000', 5008305, NULL, NULL), ('79800-000', 5003702, NULL, NULL),
  ('75900-000', 5218805, NULL, NULL), ('75800-000', 5211909, NULL, NULL),
  ('75830-000', 5213103, NULL, NULL), ('74000-000', 5208707, NULL, NULL),
  ('78000-000', 5103403, NULL, NULL), ('78700-000', 5107602, NULL, NULL),
  ('19000-000', 3541406, NULL, NULL), ('16000-000', 3502804, NULL, NULL);

INSERT INTO orbex_fin.indice (codigo_indice, descricao, cifra) VALUES
  (1, 'REAL', 'R$'), (2, 'DÓLAR AMERICANO', 'US$');

INSERT INTO orbex_pcp.linha_producao
  (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa, pesagem_item_recebimento)
VALUES (1, 1, 'ABATE BOVINOS - CAMPO GRANDE', 'M', 1, 0),
       (2, 1, 'DESOSSA - CAMPO GRANDE', 'D', 1, 0),
       (3, 2, 'ABATE BOVINOS - RIO VERDE', 'M', 1, 0);

INSERT INTO orbex_pec.destino_abate (id_destino_abate, sigla, descricao, exige_conferencia_assinatura) VALUES
  (1, 'MI', 'MERCADO INTERNO', 0), (2, 'UE', 'UNIÃO EUROPEIA', 1), (3, 'CN', 'CHINA', 1);

INSERT INTO orbex_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES
  (11, 1, 'Cliente'), (12, 2, 'Transportadora'), (13, 3, 'Fornecedor'),
  (15, 5, 'Pecuarista'), (16, 6, 'Assessor Pecuário'), (17, 7, 'Emitente de Nota Promissória');

-- Buyers and the demo login, with their rights.
INSERT INTO orbex_rh.funcionario
  (codigo_funcionario, nome, cpf, username, codigo_empresa,
   alterar_programa_bonus, liberar_acerto, permite_alterar_precos_lote)
VALUES (1, 'José Carvalho Neto', pg_temp.cpf('318442601'), 'JCARVALHO', 1, 0, 0, 0),
       (2, 'Márcia dos Santos Lima', pg_temp.cpf('402117855'), 'MSANTOS', 1, 0, 0, 0),
       (3, 'Ricardo Paiva Moreira', pg_temp.cpf('287660319'), 'RPAIVA', 2, 0, 0, 0),
       (4, 'Operador do Faturamento', pg_temp.cpf('153904772'), 'OPERADOR', 1, 1, 1, 1);

-- Logins' companies: the buyers work in their own plant, the demo login in both.
INSERT INTO orbex.usuario_empresa (usuario, codigo_empresa) VALUES
  ('OPERADOR', 1), ('OPERADOR', 2), ('JCARVALHO', 1), ('MSANTOS', 1), ('RPAIVA', 2);

-- People. Advisors (relationship 6) and farmers (relationship 5; also suppliers).
CREATE TEMP TABLE demo_pessoa (
  id_entidade numeric, codigo numeric, nome varchar, tipo varchar, uf varchar, cep varchar,
  papel varchar, previdencia varchar, base_doc varchar
) ON COMMIT DROP;
INSERT INTO demo_pessoa VALUES
  (101, 601, 'Carlos Eduardo Mendes',           'F', 'MS', '79000-000', 'A', NULL, '214553870'),
  (102, 602, 'Rogério Alves Pedroso',           'F', 'MS', '79200-000', 'A', NULL, '336018249'),
  (103, 603, 'Marcos Vinícius Tavares',         'F', 'MS', '79400-000', 'A', NULL, '451762308'),
  (104, 604, 'Antônio Carlos Ribeiro',          'F', 'GO', '75900-000', 'A', NULL, '520347716'),
  (105, 605, 'Luiz Fernando Queiroz',           'F', 'GO', '75800-000', 'A', NULL, '608213574'),
  (201, 1201, 'João Batista Ferreira',          'F', 'MS', '79200-000', 'P', 'I', '123456780'),
  (202, 1202, 'Maria Aparecida de Souza',       'F', 'MS', '79000-000', 'P', 'S', '234567891'),
  (203, 1203, 'José Roberto Nogueira',          'F', 'MS', '79400-000', 'P', 'I', '345678902'),
  (204, 1204, 'Sebastião Pereira Lima',         'F', 'MS', '79300-000', 'P', NULL, '456789013'),
  (205, 1205, 'Ana Lúcia Barbosa',              'F', 'MS', '79800-000', 'P', 'I', '567890124'),
  (206, 1206, 'Pedro Henrique Rezende',         'F', 'MS', '79000-000', 'P', 'S', '678901235'),
  (207, 1207, 'Valdir Antônio Costa',           'F', 'MT', '78700-000', 'P', 'I', '789012346'),
  (208, 1208, 'Osmar Luiz Fagundes',            'F', 'SP', '19000-000', 'P', 'I', '890123457'),
  (209, 1209, 'Ivone Martins Arruda',           'F', 'MS', '79600-000', 'P', 'I', '901234568'),
  (210, 1210, 'Geraldo Magela Borges',          'F', 'MS', '79200-000', 'P', 'S', '112233445'),
  (211, 1211, 'Fábio Augusto Camargo',          'F', 'MS', '79300-000', 'P', 'I', '223344556'),
  (212, 1212, 'Adenir José Bertoldo',           'F', 'MT', '78000-000', 'P', NULL, '334455667'),
  (213, 1213, 'Cláudio Roberto Lemes',          'F', 'GO', '75900-000', 'P', 'I', '445566778'),
  (214, 1214, 'Wanderley Rodrigues Prado',      'F', 'GO', '75800-000', 'P', 'S', '556677889'),
  (215, 1215, 'Hélio Batista Guimarães',        'F', 'GO', '75830-000', 'P', 'I', '667788990'),
  (216, 1216, 'Rosângela Freitas Machado',      'F', 'MT', '78700-000', 'P', 'I', '778899001'),
  (231, 1231, 'Agropecuária Boa Vista Ltda',     'J', 'MS', '79400-000', 'P', NULL, '08412765'),
  (232, 1232, 'Fazendas Reunidas Rio Negro S/A', 'J', 'MS', '79300-000', 'P', NULL, '13598024'),
  (233, 1233, 'Pecuária Três Irmãos Ltda',       'J', 'MT', '78000-000', 'P', NULL, '21307459'),
  (234, 1234, 'Agropastoril Cerrado Verde Ltda', 'J', 'GO', '75900-000', 'P', NULL, '27840613'),
  (235, 1235, 'Nelore Prime Agropecuária Ltda',  'J', 'SP', '16000-000', 'P', NULL, '30156982');

-- Natural persons keep the punctuation of their CPF, companies the bare CNPJ
-- digits, as the register holds them both ways.
INSERT INTO orbex_ven.entidade
  (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, rg_inscricao, nome_fantasia,
   endereco, numero, bairro, cep, fone, e_mail, data_cadastro)
SELECT p.id_entidade, p.codigo, p.nome, 1, p.tipo,
       CASE p.tipo WHEN 'F' THEN pg_temp.cpf(p.base_doc) ELSE pg_temp.cnpj(p.base_doc, 1) END,
       CASE p.tipo WHEN 'F' THEN pg_temp.sorteio_int('rg' || p.id_entidade, 1000000, 2999999) || ' SSP/' || p.uf
                   ELSE pg_temp.sorteio_int('ie' || p.id_entidade, 100000000, 299999999)::text END,
       CASE p.tipo WHEN 'J' THEN split_part(p.nome, ' ', 1) || ' ' || split_part(p.nome, ' ', 2) END,
       CASE WHEN p.papel = 'A' THEN 'Rua ' || (ARRAY['Sete de Setembro', 'Dom Aquino', 'Barão do Rio Branco', 'Goiás', 'Minas Gerais'])[(p.id_entidade - 100)::int]
            ELSE 'Rodovia ' || (ARRAY['BR-163', 'BR-262', 'BR-060', 'MS-040', 'BR-364'])[1 + (p.id_entidade % 5)::int] END,
       CASE WHEN p.papel = 'A' THEN pg_temp.sorteio_int('nr' || p.id_entidade, 10, 2400)::text ELSE 'km ' || pg_temp.sorteio_int('km' || p.id_entidade, 5, 480) END,
       CASE WHEN p.papel = 'A' THEN 'Centro' ELSE 'Zona Rural' END,
       p.cep,
       '(' || CASE p.uf WHEN 'MS' THEN '67' WHEN 'MT' THEN '65' WHEN 'GO' THEN '64' ELSE '18' END || ') 9'
           || pg_temp.sorteio_int('fone' || p.id_entidade, 8100, 9999) || '-' || pg_temp.sorteio_int('fone2' || p.id_entidade, 1000, 9999),
       lower(translate(split_part(p.nome, ' ', 1) || '.' || split_part(p.nome, ' ', 2),
                       'áâãàéêíóôõúçÁÂÃÉÍÓÚÇ', 'aaaaeeiooouc')) || '@email.com.br',
       date '2019-03-01' + (p.id_entidade * 7)::int
  FROM demo_pessoa p;

INSERT INTO orbex_ven.relacionamento_entidade
  (id_relacionamento_entidade, id_entidade, id_tipo_entidade, data_cadastro, ativo)
SELECT row_number() OVER (ORDER BY p.id_entidade, t.id_tipo_entidade), p.id_entidade, t.id_tipo_entidade,
       date '2019-03-01' + (p.id_entidade * 7)::int, 1
  FROM demo_pessoa p
  JOIN orbex_ven.tipo_entidade t
    ON (p.papel = 'A' AND t.codigo_tipo_entidade = 6)
    OR (p.papel = 'P' AND t.codigo_tipo_entidade IN (5, 3));

INSERT INTO orbex_pec.pecuarista (id_pecuarista, id_entidade, previdencia_contribuicao, data_cadastro)
SELECT p.id_entidade - 200, p.id_entidade, p.previdencia, date '2019-03-01' + (p.id_entidade * 7)::int
  FROM demo_pessoa p WHERE p.papel = 'P';

INSERT INTO orbex_mat.fornecedor
  (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, inscricao_estadual, uf, ativo)
SELECT 30000 + e.codigo_entidade, e.id_entidade, e.nome, e.nome_fantasia,
       regexp_replace(e.cpf_cnpj, '[^0-9]', '', 'g'),
       CASE e.tipo_entidade WHEN 'J' THEN e.rg_inscricao END, p.uf, 1
  FROM orbex_ven.entidade e JOIN demo_pessoa p ON p.id_entidade = e.id_entidade
 WHERE p.papel = 'P';

-- Farms. UE 1: cleared for exports to the European Union.
CREATE TEMP TABLE demo_fazenda (
  id numeric, id_entidade numeric, descricao varchar, cep varchar, ue numeric, cnpj_propria boolean
) ON COMMIT DROP;
INSERT INTO demo_fazenda VALUES
  (301, 201, 'Fazenda Santa Maria',          '79200-000', 1, false),
  (302, 202, 'Fazenda Boa Esperança',        '79000-000', 0, false),
  (303, 203, 'Fazenda São José',             '79400-000', 1, false),
  (304, 204, 'Fazenda Três Marias',          '79300-000', 0, false),
  (305, 205, 'Fazenda Recanto Verde',        '79800-000', 0, false),
  (306, 206, 'Sítio Bela Vista',             '79000-000', 0, false),
  (307, 207, 'Fazenda Água Limpa',           '78700-000', 0, false),
  (308, 208, 'Fazenda Santa Rita',           '19000-000', 1, false),
  (309, 209, 'Fazenda Estrela D''Alva',      '79600-000', 0, false),
  (310, 210, 'Fazenda Paraíso',              '79200-000', 0, false),
  (311, 211, 'Fazenda Pontal do Rio Negro',  '79300-000', 1, false),
  (312, 212, 'Fazenda Cachoeira',            '78000-000', 0, false),
  (313, 213, 'Fazenda Vale do Rio Doce',     '75900-000', 1, false),
  (314, 214, 'Fazenda Santa Luzia',          '75800-000', 0, false),
  (315, 215, 'Fazenda Ouro Verde',           '75830-000', 0, false),
  (316, 216, 'Fazenda Bom Jardim',           '78700-000', 0, false),
  (317, 201, 'Fazenda Retiro São João',      '79200-000', 0, false),
  (331, 231, 'Fazenda Boa Vista',            '79400-000', 1, false),
  (332, 232, 'Fazenda Rio Negro',            '79300-000', 1, false),
  (333, 233, 'Fazenda Três Irmãos',          '78000-000', 0, false),
  (334, 234, 'Fazenda Cerrado Verde',        '75900-000', 1, false),
  (335, 235, 'Fazenda Nelore Prime',         '16000-000', 1, true),
  (336, 232, 'Fazenda Taboco',               '79200-000', 0, false);

INSERT INTO orbex_pec.propriedade_rural
  (id_propriedade_rural, id_entidade, descricao, inscricao_produtor, cnpj_propriedade, endereco, cep,
   numero_car, latitude, longitude, area_hectares, aliquota_funrural, habilitado_ue, ativa)
SELECT f.id, f.id_entidade, f.descricao,
       pg_temp.sorteio_int('ip' || f.id, 280000000, 289999999)::text,
       CASE WHEN f.cnpj_propria THEN pg_temp.cnpj(d.base_doc, 2) END,
       'Estrada vicinal, ' || pg_temp.sorteio_int('kmf' || f.id, 12, 95) || ' km da sede do município',
       f.cep,
       c.uf || '-' || c.codigo_municipio_ibge || '-' || upper(substr(md5('car' || f.id), 1, 32)),
       round(-(18 + pg_temp.sorteio('lat' || f.id) * 4), 6),
       round(-(49 + pg_temp.sorteio('lon' || f.id) * 8), 6),
       pg_temp.sorteio_int('ha' || f.id, 350, 9800),
       CASE d.tipo WHEN 'F' THEN 1.5 ELSE 2.05 END,
       f.ue, 1
  FROM demo_fazenda f
  JOIN demo_pessoa d ON d.id_entidade = f.id_entidade
  JOIN orbex_fin.cep ce ON ce.cep = f.cep
  JOIN orbex_fin.cidade c ON c.codigo_cidade = ce.codigo_cidade;

-- Distances to each plant: short hauls within the plant's state, long ones from
-- other states; most of the way on paved road.
INSERT INTO orbex_pec.propriedade_rural_distancia
  (id_propriedade_rural, codigo_empresa, distancia_terra, distancia_asfalto)
SELECT f.id, e.codigo_empresa,
       pg_temp.sorteio_int('terra' || f.id || '-' || e.codigo_empresa, 6, 58),
       CASE WHEN c.uf = e.uf THEN pg_temp.sorteio_int('asf' || f.id || '-' || e.codigo_empresa, 35, 380)
            ELSE pg_temp.sorteio_int('asf' || f.id || '-' || e.codigo_empresa, 420, 860) END
  FROM demo_fazenda f
  JOIN orbex_fin.cep ce ON ce.cep = f.cep
  JOIN orbex_fin.cidade c ON c.codigo_cidade = ce.codigo_cidade
  CROSS JOIN orbex_fis.empresa e
 WHERE e.codigo_empresa IN (1, 2);

-- Species, weight classes, typifications (fat cover) and carcass qualities.
INSERT INTO orbex_pec.especie_gado (id_especie_gado, descricao, sigla, sexo, ativo) VALUES
  (1, 'BOI', 'BO', 'M', 1), (2, 'VACA', 'VA', 'F', 1), (3, 'NOVILHA', 'NA', 'F', 1),
  (4, 'NOVILHO', 'NO', 'M', 1), (5, 'TOURO', 'TO', 'M', 1);

INSERT INTO orbex_pec.classificacao_pesagem
  (id_classificacao_pesagem, descricao, codigo_empresa, id_especie_gado, peso_inicial, peso_final,
   tipo_desconto, percentual_desconto, renegociar, ativo)
SELECT (e.codigo_empresa * 100) + c.ordem, c.descricao, e.codigo_empresa, c.especie, c.ini, c.fim,
       'P', c.desconto, 0, 1
  FROM orbex_fis.empresa e
 CROSS JOIN (VALUES
   (1,  'BOI ATÉ 225 KG',            1,   0.0, 225.0, 3.0),
   (2,  'BOI DE 225,5 A 255 KG',     1, 225.5, 255.0, 1.0),
   (3,  'BOI DE 255,5 A 330 KG',     1, 255.5, 330.0, 0.0),
   (4,  'BOI ACIMA DE 330 KG',       1, 330.5, 999.0, 0.0),
   (11, 'VACA ATÉ 180 KG',           2,   0.0, 180.0, 3.0),
   (12, 'VACA DE 180,5 A 240 KG',    2, 180.5, 240.0, 0.0),
   (13, 'VACA ACIMA DE 240 KG',      2, 240.5, 999.0, 0.0),
   (21, 'NOVILHA ATÉ 180 KG',        3,   0.0, 180.0, 2.0),
   (22, 'NOVILHA ACIMA DE 180 KG',   3, 180.5, 999.0, 0.0),
   (31, 'NOVILHO ATÉ 225 KG',        4,   0.0, 225.0, 2.0),
   (32, 'NOVILHO ACIMA DE 225 KG',   4, 225.5, 999.0, 0.0),
   (41, 'TOURO',                     5,   0.0, 999.0, 5.0)
 ) AS c(ordem, descricao, especie, ini, fim, desconto)
 WHERE e.codigo_empresa IN (1, 2);

INSERT INTO orbex_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla, desconto, graxaria) VALUES
  (51, 'AUSENTE',            '1', 3.0, 0),
  (52, 'ESCASSA',            '2', 1.0, 0),
  (54, 'MEDIANA',            '3', 0.0, 0),
  (55, 'UNIFORME',           '4', 0.0, 0),
  (53, 'EXCESSIVA',          '5', 1.0, 0),
  (56, 'CONDENADA GRAXARIA', 'G', 0.0, 1);

INSERT INTO orbex_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES
  (21, 'CONTUSÃO GRAVE'), (22, 'CONTUSÃO LEVE'), (23, 'MATURIDADE AVANÇADA'),
  (24, 'PADRÃO'), (25, 'PREMIUM');

INSERT INTO orbex_pec.curral (id_curral, codigo_empresa, descricao, capacidade)
SELECT e.codigo_empresa * 100 + n, e.codigo_empresa, 'C' || lpad(n::text, 2, '0'), 60
  FROM orbex_fis.empresa e CROSS JOIN generate_series(1, 30) n
 WHERE e.codigo_empresa IN (1, 2) AND (e.codigo_empresa = 1 OR n <= 20);

INSERT INTO orbex_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, frete, gera_financeiro, complemento) VALUES
  (1, 'COMPRA DE GADO PARA ABATE', 0, 1, 0),
  (2, 'COMPLEMENTO DE COMPRA DE GADO', 0, 1, 1),
  (3, 'DEVOLUÇÃO DE GADO', 0, 0, 0),
  (4, 'FRETE SOBRE COMPRA DE GADO', 1, 1, 0);

-- Parameters of both companies. Company 1 buys in MS without state levies and
-- has the billing shortcuts on Ctrl+Shift+F11; company 2 (GO) discounts
-- Fundeinfra and has no shortcut key configured.
INSERT INTO orbex_pec.parametros
  (codigo_empresa, funcao, descricao_funrural, utiliza_aliquota_desconto, funrural_pessoa_fisica,
   funrural_pessoa_juridica, destaca_funrural_nota, imprime_inss, descontar_fundepec, aliquota_fundepec,
   descricao_campo_fundepec, descontar_fundeinfra, aliquota_fundeinfra, descricao_campo_fundeinfra,
   aprovacao_ordem_compra, utiliza_validade_oc, habilitado_ue, sequencial_grupo_icms, gera_icms_nfp,
   categoria_complemento, categoria_a_prazo, soma_devolucao_nota_entrada, obrigatorio_desc_adiantamento,
   forma_calculo_vencimento, serie, id_especie_gado_novilho, tipificacao_mortos, unidade_medida_nota_entrada)
VALUES
  (1, 'Ctrl+Shift+F11', 'Funrural', 1, 1.5, 2.05, 1, 1, 0, 0, 'Fundepec', 0, 0, 'Fundeinfra',
   1, 1, 1, 1, 0, 2, 1, 0, 0, 'E', '1', 4, 56, 'CB'),
  (2, NULL, 'Funrural', 0, 1.5, 2.05, 1, 1, 0, 0, 'Fundepec', 1, 0.5, 'Fundeinfra',
   1, 0, 1, 1, 0, 2, 1, 0, 0, 'E', '1', 4, 56, 'CB');

INSERT INTO orbex_pec.parametro_ordem_compra_gado
  (codigo_empresa, unidade_compra, categoria_entrada_ct, programa_bonus, informar_comprador_oc,
   controle_desconto, utiliza_fechamento_previsao, termo_de_aceite)
VALUES
  (1, 'A', 1, 0, 1, 0, 0, 'Declaro estar de acordo com as condições desta ordem de compra.'),
  (2, 'A', 1, 0, 1, 0, 0, 'Declaro estar de acordo com as condições desta ordem de compra.');

INSERT INTO orbex_mat.parametro_materiais
  (codigo_empresa, abatimento_titulo_devolucao, gera_adiantamento_devolucao, gerar_titulo_receber,
   gerar_ocorrencia, devolucao_mt_prima_default, categoria_devolucao_entrada, serie_dev_materia_prima,
   especie_dev_materia_prima)
VALUES (1, 1, 1, 0, 1, 'AB', 3, '1', 'NFE'),
       (2, 0, 0, 0, 1, NULL, 3, '1', 'NFE');
