-- Demo plant: the farm geo-monitoring service. Its interface points to the demo's
-- stand-in services that scripts/run-demo.sh starts on 127.0.0.1:18481 (plain
-- HTTP on the loopback; a plant's service is reached over verified HTTPS). The
-- password is a demo value, kept in the column the monitoring client reads.
INSERT INTO orbex_mat.integracao_api
  (id_integracao_api, id_integracao_api_principal, nome, url, usuario, senha, dominio)
VALUES (601, NULL, 'SMGEO', 'http://127.0.0.1:18481/smgeo/api', 'compras@frigorifico-demo.com.br',
        'demo-smgeo-senha', 'frigorifico-demo');

INSERT INTO orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
VALUES (6011, 601, 'autenticacao',             '/autenticacao'),
       (6012, 601, 'solicitacao',              '/solicitacao'),
       (6013, 601, 'solicitacao_consulta',     '/solicitacao/consulta'),
       (6014, 601, 'monitoramento',            '/monitoramento'),
       (6015, 601, 'pecuarista',               '/pecuarista'),
       (6016, 601, 'propriedade',              '/propriedade'),
       (6017, 601, 'vinculos',                 '/vinculos'),
       (6018, 601, 'pecuarista_novo',          '/cadastro/pecuarista'),
       (6019, 601, 'pecuarista_editar',        '/cadastro/pecuarista'),
       (6020, 601, 'propriedade_nova',         '/cadastro/propriedade'),
       (6021, 601, 'propriedade_editar',       '/cadastro/propriedade'),
       (6022, 601, 'vinculo_novo',             '/cadastro/vinculo'),
       (6023, 601, 'vinculo_editar',           '/cadastro/vinculo'),
       (6024, 601, 'pecuarista_files_novo',    '/cadastro/pecuarista/arquivo'),
       (6025, 601, 'pecuarista_files_editar',  '/cadastro/pecuarista/arquivo'),
       (6026, 601, 'propriedade_files_novo',   '/cadastro/propriedade/arquivo'),
       (6027, 601, 'propriedade_files_editar', '/cadastro/propriedade/arquivo'),
       (6028, 601, 'gta_nova',                 '/cadastro/gta'),
       (6029, 601, 'nfe_nova',                 '/cadastro/nfe'),
       (6030, 601, 'nfe_editar',               '/cadastro/nfe');

-- Company 1 works with the service, company 2 does not.
UPDATE orbex_pec.parametro_ordem_compra_gado
   SET niceplanet_id_api = 601,
       utiliza_integracao_niceplanet = CASE codigo_empresa WHEN 1 THEN 1 ELSE 0 END,
       niceplanet_codigo_unidade = CASE codigo_empresa WHEN 1 THEN 'MS-CAMPO-GRANDE' END;

-- Every farm is registered at the service under 77000 + its id, so that the last
-- digit picks the stand-in's verdict (7 insufficient data, 8 blocked, 9 alert);
-- every farmer under 55000 + the entity, but for Pecuária Três Irmãos Ltda, whose
-- farm therefore cannot be monitored.
UPDATE orbex_pec.propriedade_rural
   SET codigo_fazenda_integracao = (77000 + id_propriedade_rural)::text,
       id_integracao_vinculo = (99000 + id_propriedade_rural)::text;
UPDATE orbex_pec.pecuarista
   SET id_integracao = (55000 + id_entidade)::text
 WHERE id_entidade <> 233;
