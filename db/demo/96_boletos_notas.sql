-- The boletos of company 2's outgoing invoices (the invoice boleto print): the return
-- invoice 26501 (titles 26501 and 26502) and the shipping list 26501 (the title 26511 of
-- its order 26501) charge through the species "Cobrança Sicoob" ('CO', bank 756) on the
-- company's Sicoob account 4, whose pair is in homologation. Company 2 prints its
-- boletos by laser (IMPRIME_BOLETO_LASER 1; 0 switches it to the dot-matrix way, whose
-- proposed first number continues the 11-character bank number 75600026500 of title
-- 26502). The return invoice's NF-e (700038) is still in typing: its boletos print once
-- the console has sent it.

INSERT INTO orbex_fin.carteira (codigo_carteira, descricao, carteira_impressao, especie_boleto, tipo_cobranca_carteira, dias_protesto)
VALUES ('1', 'COBRANÇA SIMPLES SICOOB', NULL, 'DM', 0, 0);
INSERT INTO orbex_fin.especie_cobranca
  (id_especie_cobranca, descricao, impressao_vencimento_fat, tipo, codigo_banco, percentual_mora_diaria, multa,
   sequencial_especie_titulo, codigo_empenho, codigo_carteira, nao_emite_boleto_faturamento, valor_minimo_boleto, taxa_adicional)
VALUES (26502, 'Cobrança Sicoob', NULL, 'CO', 756, 0.0330, 2, 1, 4151, '1', 0, 5.00, 2.50);

UPDATE orbex_fin.conta_corrente
   SET nome_cedente = 'FRIGORÍFICO MODELO LTDA - FILIAL RIO VERDE', codigo_cedente = '445566', digito_cedente = '7',
       codigo_empresa_banco = '445566', aceite_cobranca = 'N', cip = '000', nosso_numero_ini = 1, nosso_numero_fim = 99999,
       quantidade_resta_msg = 10, flag_mensagem = 1, utiliza_observacao_boleto = 1,
       observacao_boleto = 'Referente à nota <numero nota>. Após o vencimento cobrar multa de R$ <valor_multa>.'
 WHERE sequencial_conta_corrente = 4;
INSERT INTO orbex_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente, homologado)
VALUES (26501, 26502, 4, '0');

UPDATE orbex_ven.pedido SET id_especie_cobranca = 26502 WHERE sequencial_pedido = 26501;
UPDATE orbex_fin.titulo_receber
   SET id_especie_cobranca = 26502, codigo_banco = 756, sequencial_conta_corrente = 4
 WHERE sequencial_titulo_receber IN (26501, 26502, 26511);
UPDATE orbex_fin.titulo_receber SET numero_titulo_banco = '75600026500' WHERE sequencial_titulo_receber = 26502;

UPDATE orbex_fin.parametros SET imprime_boleto_laser = 1 WHERE codigo_empresa = 2;
