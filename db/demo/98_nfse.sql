-- Demo plant: service invoices (NFS-e) in typing, for the console's NFS-e tab ("e-Doc
-- das NFS-e de uma Empresa" in the host's menu). Company 1 (Campo Grande) sends the
-- generic layout; company 3, the plant's service branch in Birigui, the city's own
-- layout. Each note has its service items and one or two receivable titles.
INSERT INTO orbex_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (3506508, 'Birigui', 'SP', 3506508) ON CONFLICT DO NOTHING;
INSERT INTO orbex_fin.cep (cep, codigo_cidade) VALUES ('16200-000', 3506508) ON CONFLICT DO NOTHING;

INSERT INTO orbex_fis.empresa
  (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, inscricao_municipal,
   endereco, numero, bairro, cidade, uf, cep, id_pais, fone, email, email_financeiro)
VALUES (3, 'Frigorífico Modelo Ltda - Serviços Birigui', 'Frigorífico Modelo Serviços', 'J', '11222333000343',
        '214567890112', '40123', 'Avenida Nove de Julho', '1500', 'Centro', 'Birigui', 'SP', '16200-000', 1058,
        '(18) 3642-0000', 'servicos@frigorificomodelo.com.br', 'financeiro.sp@frigorificomodelo.com.br');
UPDATE orbex_fis.empresa SET inscricao_municipal = '778899', email_financeiro = 'financeiro@frigorificomodelo.com.br'
 WHERE codigo_empresa = 1 AND inscricao_municipal IS NULL;

-- The branch reaches the same stand-in manager under a group of its own.
INSERT INTO orbex_nfe.parametros
SELECT (jsonb_populate_record(NULL::orbex_nfe.parametros,
                              to_jsonb(p) || '{"codigo_empresa": 3, "edoc_grupo": "FRIGORIFICO_SP"}')).*
  FROM orbex_nfe.parametros p WHERE p.codigo_empresa = 1;
INSERT INTO orbex_ven.parametros
SELECT (jsonb_populate_record(NULL::orbex_ven.parametros, to_jsonb(p) || '{"codigo_empresa": 3}')).*
  FROM orbex_ven.parametros p WHERE p.codigo_empresa = 1;

UPDATE orbex_ven.entidade SET inscricao_municipal = '55001', endereco_cobranca = 'Caixa Postal 88, Campo Grande - MS'
 WHERE id_entidade = 213;

INSERT INTO orbex_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao, valor_total,
   data_emissao, data_criacao, usuario_criacao, tipo_documento, id_entidade_dest, nome_dest, cnpj_cpf_dest)
SELECT n.id, n.empresa, n.numero, '900', 'NFSE', 'D', 1, n.valor, date '2026-12-18', timestamp '2026-12-18 09:00:00',
       'OPERADOR', 1, e.id_entidade, e.nome, regexp_replace(e.cpf_cnpj, '[^0-9]', '', 'g')
  FROM (VALUES (98101, 1, 501, 1800.00), (98102, 1, 502, 950.00),
               (98201, 3, 71, 2400.00), (98202, 3, 72, 600.00)) n(id, empresa, numero, valor)
  JOIN orbex_ven.entidade e ON e.id_entidade = 213;
INSERT INTO orbex_nfe.nota_fiscal_tx2
  (id_nota_fiscal, logradouro_dest, numero_dest, bairro_dest, codigo_municipio_dest, municipio_dest, uf_dest, cep_dest,
   pais_dest, telefone_dest)
SELECT n.id, e.endereco, e.numero, e.bairro, 5002704, 'Campo Grande', 'MS', e.cep, 'Brasil', e.fone
  FROM (VALUES (98101), (98102), (98201), (98202)) n(id)
  JOIN orbex_ven.entidade e ON e.id_entidade = 213;

INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, id_nota_fiscal, valor_total,
   codigo_cliente, situacao, origem, observacoes_corpo, codigo_atividade_servico)
VALUES (98101, 1, 501, '900', 'NFSE', date '2026-12-18', 98101, 1800.00, 26501, 'G', 'M',
        'Serviço de desossa sob encomenda', '1401'),
       (98102, 1, 502, '900', 'NFSE', date '2026-12-18', 98102, 950.00, 26501, 'G', 'M', NULL, '1401'),
       (98201, 3, 71, '900', 'NFSE', date '2026-12-18', 98201, 2400.00, 26501, 'G', 'M',
        'Frete e armazenagem refrigerada', '1601'),
       (98202, 3, 72, '900', 'NFSE', date '2026-12-18', 98202, 600.00, 26501, 'G', 'M', NULL, '1601');

INSERT INTO orbex_mat.item_nota_servico
  (sequencial_item_nota_servico, sequencial_nota_saida, descricao, quantidade, valor_unitario, valor_total,
   codigo_natureza_operacao, base_calculo_pis, aliquota_percentual_pis, base_calculo_cofins, aliquota_percentual_cofins,
   aliquota_issqn, aliquota_csll, aliquota_irrf, aliquota_inss)
VALUES (981011, 98101, 'Desossa de dianteiro bovino', 12, 100.00, 1200.00, 5933, 1200.00, 0.65, 1200.00, 3.00,
        2.00, 1.00, 1.50, 0),
       (981012, 98101, 'Embalagem a vácuo', 30, 20.00, 600.00, 5933, 600.00, 0.65, 600.00, 3.00, 2.00, 1.00, 1.50, 0),
       (981021, 98102, 'Congelamento em túnel', 1, 950.00, 950.00, 5933, 950.00, 0.65, 950.00, 3.00, 3.00, 0, 0, 0),
       (982011, 98201, 'Frete refrigerado Birigui - Araçatuba', 1, 1500.00, 1500.00, 5352, 1500.00, 0.65, 1500.00,
        3.00, 2.50, 1.00, 1.50, 0),
       (982012, 98201, 'Armazenagem em câmara fria (dias)', 9, 100.00, 900.00, 5352, 900.00, 0.65, 900.00, 3.00,
        2.50, 1.00, 1.50, 0),
       (982021, 98202, 'Armazenagem em câmara fria (dias)', 6, 100.00, 600.00, 5352, 600.00, 0.65, 600.00, 3.00,
        2.50, 0, 0, 0);

INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, valor,
                                      codigo_cliente, data_emissao)
VALUES (98101, 1, 'NFS501-1', date '2027-01-17', 900.00, 26501, date '2026-12-18'),
       (98102, 1, 'NFS501-2', date '2027-02-16', 900.00, 26501, date '2026-12-18'),
       (98201, 3, 'NFS71-1', date '2027-01-17', 1200.00, 26501, date '2026-12-18'),
       (98202, 3, 'NFS71-2', date '2027-02-16', 1200.00, 26501, date '2026-12-18'),
       (98203, 3, 'NFS72-1', date '2027-01-17', 600.00, 26501, date '2026-12-18');
INSERT INTO orbex_fin.relacionamento_titulo_receber
  (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida)
VALUES (98101, 98101, 98101), (98102, 98102, 98101), (98201, 98201, 98201), (98202, 98202, 98201),
       (98203, 98203, 98202);
