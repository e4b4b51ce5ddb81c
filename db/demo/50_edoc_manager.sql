-- Demo plant: NF-e parameters. Both companies reach the demo's stand-in e-doc
-- manager that scripts/run-demo.sh starts on 127.0.0.1:18480; its password is a
-- demo value, kept in the column the plant's e-doc console reads. The manager's
-- replies separate their fields with "|"; the console warns 30 days before the
-- certificate expires; neither company watches EPEC contingency notes.
INSERT INTO orbex_nfe.parametros
  (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, edoc_delimitador, edoc_serie_scan,
   edoc_motivos_contingencia, impressoras_edoc, versao_nfe, versao_cte, versao_cte_modal, versao_mdfe,
   id_csrt_resp_tecnico, envia_hash_resp_tecnico, ativa_controle_epec, controle_epec_intervalo, qtd_dias_notificacao)
VALUES (1, '127.0.0.1', 18480, 'FRIGORIFICO_MS', 'faturamento.demo', 'demo-edoc-senha', '|', '900',
        'Falha de comunicação com a SEFAZ;Instabilidade do ambiente autorizador',
        'Impressora Padrão eDoc;Impressora Fiscal MS;Expedição - Doca 2', '4.00', '4.00',
        '4.00', '3.00', NULL, 0, 0, 0, 30),
       (2, '127.0.0.1', 18480, 'FRIGORIFICO_GO', 'faturamento.demo', 'demo-edoc-senha', '|', '900',
        'Falha de comunicação com a SEFAZ', NULL, '4.00', '4.00', '4.00', '3.00', NULL, 0, 0, 0, 30);
