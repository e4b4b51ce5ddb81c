-- E-mail notices of the demo plant, for the notification composer.
--   Process 1 (financial notices, type "FI") sends from financeiro@frigorificomodelo.com.br
--   (94_boletos.sql); process 2 (purchasing, type "CP") is added here with its own sender.
--   Automatic texts: 1 the boleto e-mail (seed), 9701 and 9702 more financial texts,
--   9703 a purchasing one.
--   Cláudio Roberto Lemes (entity 213, code 1213) has two "FI" addresses (94_boletos.sql)
--   and here one of each other type; Wanderley Rodrigues Prado (214, code 1214) has one
--   "FI" and one "CP"; so process 1 lists both with their financial addresses, process 2
--   only Wanderley's purchasing one, and the address picker offers the others.
--   The demo login OPERADOR is employee 4, entity 264: its two addresses follow the
--   process's default sender in the composer's sender list.
INSERT INTO orbex.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (2, 'COMPRAS', 'compras@frigorificomodelo.com.br');

INSERT INTO orbex.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem) VALUES
  (9701, 1, 'AVISO DE VENCIMENTO', 'Aviso de vencimento - <EMPRESA_RAZAO_SOCIAL>',
   'O título da nota fiscal <TITULO_NUMERO_NOTA> vence em <TITULO_DATA_VENCIMENTO>.'),
  (9702, 1, 'TÍTULOS EM ATRASO', 'Títulos em atraso - <CLIENTE_RAZAO_SOCIAL>',
   'Constam em aberto os títulos: <CLIENTE_LISTA_ATRASADOS>, no total de <CLIENTE_TOTAL_ATRASADOS>.'),
  (9703, 2, 'PEDIDO DE COMPRA', 'Pedido de compra - <EMPRESA_RAZAO_SOCIAL>',
   'Segue em anexo o pedido de compra (<LISTA_ANEXO>).');

INSERT INTO orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (97001, 213, 'FA', 'faturamento@fazendalemes.com.br'),
  (97002, 213, 'CO', 'claudio@fazendalemes.com.br'),
  (97003, 213, 'EX', 'export@fazendalemes.com.br'),
  (97004, 213, 'PE', 'claudio.lemes@gmail.com.br'),
  (97005, 213, 'TR', 'arquivos@fazendalemes.com.br'),
  (97006, 214, 'CP', 'compras@wanderleyprado.com.br'),
  (97007, 264, 'PE', 'operador@frigorificomodelo.com.br'),
  (97008, 264, 'FI', 'cobranca@frigorificomodelo.com.br');
SELECT setval('orbex_ven.sq_entidade_email', 97099);
SELECT setval('orbex.sq_auto_texto', 9799);
