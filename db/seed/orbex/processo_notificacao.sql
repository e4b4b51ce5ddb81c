-- Notification process 8: the farmer's settlement e-mail, with its template. The
-- default sender is left to each plant (empty: the company's purchasing address).
INSERT INTO orbex.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (8, 'ACERTO DE GADO AO PECUARISTA', NULL);
INSERT INTO orbex.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem)
VALUES (8, 8, 'ACERTO PECUARISTA', 'Acerto do abate de <DATA_ABATE> - <NOME_FANTASIA_EMPRESA> <CIDADE_EMPRESA>/<UF_EMPRESA>',
        'Prezado(a) <NOME_PECUARISTA>,' || chr(13) || chr(10) || chr(13) || chr(10) ||
        'Segue em anexo o acerto do abate de <DATA_ABATE> na <NOME_FANTASIA_EMPRESA> de <CIDADE_EMPRESA>/<UF_EMPRESA>.');
-- Notification process 1: the financial notices to clients, among them the e-mail that
-- carries a receivable title's boleto (its recipients are the entity's "FI" addresses).
-- A company mails boletos when ORBEX_FIN.PARAMETROS has ENVIAR_EMAIL_BOLETO 1 and names
-- this template in ID_AUTO_TEXTO; the sender is each plant's own.
INSERT INTO orbex.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (1, 'FINANCEIRO', NULL);
INSERT INTO orbex.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem)
VALUES (1, 1, 'ENVIO DE BOLETO', 'Boleto - <EMPRESA_RAZAO_SOCIAL> - NF <TITULO_NUMERO_NOTA>',
        'Prezado(a) <CLIENTE_RAZAO_SOCIAL>,' || chr(13) || chr(10) || chr(13) || chr(10) ||
        'Segue em anexo o boleto (<LISTA_ANEXO>) da nota fiscal <TITULO_NUMERO_NOTA>, com vencimento em ' ||
        '<TITULO_DATA_VENCIMENTO>.' || chr(13) || chr(10) || chr(13) || chr(10) ||
        '<EMPRESA_RAZAO_SOCIAL> - CNPJ <EMPRESA_CNPJ>' || chr(13) || chr(10) ||
        '<EMPRESA_ENDERECO> - <EMPRESA_CIDADE>/<EMPRESA_UF> - CEP <EMPRESA_CEP>');
SELECT setval('orbex.sq_auto_texto', 100);
-- Notification process 7: the shipping data file of an invoice, mailed to the client's
-- invoicing addresses; a company names the template in ORBEX_VEN.PARAMETROS
-- (ID_AUTO_TEXTO_EXPED_FAT_EMAIL). "<NUMERO_PEDIDO>" receives the invoice's order.
INSERT INTO orbex.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (7, 'EXPEDIÇÃO / FATURAMENTO', NULL);
INSERT INTO orbex.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem)
VALUES (7, 7, 'ARQUIVO EXPEDIÇÃO', 'Arquivo da Expedição - Pedido <NUMERO_PEDIDO>',
        'Prezado cliente,' || chr(13) || chr(10) || chr(13) || chr(10) ||
        'Segue em anexo o arquivo da expedição do pedido <NUMERO_PEDIDO>.');
