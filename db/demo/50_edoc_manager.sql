-- Demo plant: NF-e parameters. Both companies reach the demo's stand-in e-doc
-- manager that scripts/run-demo.sh starts on 127.0.0.1:18480; its password is a
-- demo value, kept in the column the plant's e-doc console reads.
INSERT INTO orbex_nfe.parametros
  (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha)
VALUES (1, '127.0.0.1', 18480, 'FRIGORIFICO_MS', 'faturamento.demo', 'demo-edoc-senha'),
       (2, '127.0.0.1', 18480, 'FRIGORIFICO_GO', 'faturamento.demo', 'demo-edoc-senha');
