-- A range of NF-e numbers of company 1 voided at the tax authority (the voiding dialog
-- of the console lists it), and one without protocol that the list leaves out.
INSERT INTO orbex_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, data_criacao,
                                        usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao)
VALUES (nextval('orbex_mat.sq_inutilizacao_nfe'), '1', 18240, 18244, localtimestamp(0) - interval '12 days', 'OPERADOR',
        'Numeração saltada na troca do servidor de notas', 1, '135260007700001', 1),
       (nextval('orbex_mat.sq_inutilizacao_nfe'), '1', 18250, 18250, localtimestamp(0) - interval '2 days', 'OPERADOR',
        'Pedido recusado pelo gerenciador', 1, NULL, 1);
