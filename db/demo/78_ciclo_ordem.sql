-- Demo plant: closing, cancelling and approving purchase orders. Four orders of
-- company 1, copied from its first order of a farm never blocked and slaughtered the day after
-- tomorrow, one per situation the editor's buttons start from: 26701 pending (ready
-- to close: payment terms at 100 % and the monitoring number), 26702 closed (ready to
-- approve), 26703 approved (its approval can be undone) and 26704 cancelled. The
-- webhook service of the approvals is the demo's stand-in on 127.0.0.1:18481, with a
-- demo login kept in the integration row, as the plant keeps its own.
INSERT INTO orbex_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
VALUES (26700, 'TalvenorWebhooks', 'http://127.0.0.1:18481/webhooks', 'compras.webhook', 'demo-webhook-senha');
INSERT INTO orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
VALUES (26701, 26700, 'OrdemCompraAnimais', 'ordem-compra-animais');

-- The material each species is received under, sent with the order's items.
UPDATE orbex_pec.especie_gado SET codigo_material_recebimento = 5000 + id_especie_gado
 WHERE codigo_material_recebimento IS NULL;

DO $$
DECLARE
  modelo orbex_pec.ordem_compra_gado;
  s record;
BEGIN
  SELECT * INTO modelo FROM orbex_pec.ordem_compra_gado
   WHERE codigo_empresa = 1 AND tipo_registro = 'C'
     AND id_propriedade_rural NOT IN (SELECT id_propriedade_rural FROM orbex_pec.historico_bloqueio_propriedade)
   ORDER BY id_ordem_compra_gado LIMIT 1;
  FOR s IN SELECT * FROM (VALUES (26701, 'PE'), (26702, 'FE'), (26703, 'AP'), (26704, 'CA')) v(id, situacao) LOOP
    modelo.id_ordem_compra_gado := s.id;
    modelo.situacao := s.situacao;
    modelo.data_compra := current_date - 3;
    modelo.data_emissao := current_date - 3;
    modelo.data_embarque := current_date + 1;
    modelo.data_abate := current_date + 2;
    modelo.data_validade := CASE WHEN modelo.data_validade IS NOT NULL THEN current_date + 10 END;
    modelo.data_fechamento := CASE WHEN s.situacao IN ('FE', 'AP') THEN current_date - 1 END;
    modelo.usuario_fechamento := CASE WHEN s.situacao IN ('FE', 'AP') THEN 'OPERADOR' END;
    modelo.data_aprovacao := CASE WHEN s.situacao = 'AP' THEN current_date END;
    modelo.usuario_aprovacao := CASE WHEN s.situacao = 'AP' THEN 'SUPERVISOR' END;
    modelo.justificativa_cancelamento := CASE WHEN s.situacao = 'CA' THEN 'Pecuarista vendeu os animais a outro frigorífico.' END;
    modelo.numero_monitoramento_tac := 'TAC-' || s.id;
    modelo.id_modifica_oc := NULL;
    modelo.id_ordem_recebimento := NULL;
    modelo.id_ordem_compra_integracao := NULL;
    modelo.data_liberacao_fat := NULL;
    modelo.valor_total := round(30 * 18.5 * 315, 2);
    modelo.cabeca := 30;
    modelo.observacao := 'Demonstração do fechamento e da aprovação (' ||
                         orbex_pec.pkg_ordem_compra_gado__descricao_situacao(s.situacao) || ').';
    INSERT INTO orbex_pec.ordem_compra_gado SELECT modelo.*;
    INSERT INTO orbex_pec.item_ordem_compra_gado
      (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba, situacao)
    VALUES (s.id, s.id, 1, 30, 18.5, 315, 'O');
    INSERT INTO orbex_pec.forma_pagamento_ordem_compra
      (id_forma_pagamento_ordem_compra, id_ordem_compra_gado, codigo_forma_pagamento, porcentagem, data,
       sequencial_especie_titulo, dias, forma_pagamento)
    VALUES (s.id, s.id, 3, 100, current_date + 32, 1, 30, 'PR');
  END LOOP;
END $$;

INSERT INTO orbex_pec.historico_aprovacao_compra (id_historico_aprovacao_compra, id_ordem_compra_gado, tipo, data, usuario)
VALUES (26701, 26703, 'AP', current_date, 'SUPERVISOR');

-- The buyer's mailbox of company 1 sends the orders to the farmers ("&Enviar" of the
-- order list) through the demo's mail server on 127.0.0.1:18425, which run-demo.sh
-- starts beside the webhook service; each message lands whole in
-- out/demo-peers/mail. The demo server takes mail without a login, so the company
-- uses no authentication (a server that asks for one is reached only over STARTTLS).
UPDATE orbex_fis.empresa
   SET smtp = '127.0.0.1', porta = 18425, pop3 = 18110, possui_conexao_segura_ssl = 0,
       e_mail_comprador = 'compras@frigorificomodelo.com.br', utiliza_autenticacao_servidor = 0,
       gravar_senha_autenticacao = 0, senha_autenticacao = NULL
 WHERE codigo_empresa = 1;
