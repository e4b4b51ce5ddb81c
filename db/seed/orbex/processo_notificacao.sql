-- Notification process 8: the farmer's settlement e-mail, with its template. The
-- default sender is left to each plant (empty: the company's purchasing address).
INSERT INTO orbex.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (8, 'ACERTO DE GADO AO PECUARISTA', NULL);
INSERT INTO orbex.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem)
VALUES (8, 8, 'ACERTO PECUARISTA', 'Acerto do abate de <DATA_ABATE> - <NOME_FANTASIA_EMPRESA> <CIDADE_EMPRESA>/<UF_EMPRESA>',
        'Prezado(a) <NOME_PECUARISTA>,' || chr(13) || chr(10) || chr(13) || chr(10) ||
        'Segue em anexo o acerto do abate de <DATA_ABATE> na <NOME_FANTASIA_EMPRESA> de <CIDADE_EMPRESA>/<UF_EMPRESA>.');
SELECT setval('orbex.sq_auto_texto', 100);
