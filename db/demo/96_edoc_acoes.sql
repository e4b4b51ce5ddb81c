-- Demo plant: printing, preview, e-mail and XML of an authorised NF-e from the console.
-- The NF-e of order 24552 (reached through the billing detail's "e&Doc"), the
-- authorised one of its closed settlement 40045 and the cancelled one, carry their
-- access keys, so that the demo's manager knows them, and name their recipient, the
-- order's owner, who has a billing
-- ("FA") e-mail address twice over two clients (the e-mail goes once) and a commercial
-- one (not mailed). Company 1 prints its cancelled notes on the conference DANFE
-- stamped "Cancelado" and sends prints to a printer of the manager (not through PDF
-- files); the printers the manager knows are those of 50_edoc_manager.sql.
UPDATE orbex_nfe.nota_fiscal nf
   SET id_entidade_dest = coalesce(nf.id_entidade_dest, o.id_entidade_proprietario),
       nome_dest = coalesce(nf.nome_dest, e.nome),
       chave_acesso = coalesce(nf.chave_acesso, pg_temp.chave_nfe(50, coalesce(nf.data_emissao, ne.data_emissao),
                                                                  '11222333000181', 55, nf.serie::integer,
                                                                  nf.numero_documento::bigint))
  FROM orbex_mat.nota_entrada ne
  JOIN orbex_pec.acerto a ON a.sequencial_nota_entrada = ne.sequencial_nota_entrada
  JOIN orbex_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
  LEFT JOIN orbex_ven.entidade e ON e.id_entidade = o.id_entidade_proprietario
 WHERE nf.id_nota_fiscal = ne.id_nota_fiscal AND a.id_ordem_compra_gado = 24552 AND nf.codigo_empresa = 1;

INSERT INTO orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email, id_cliente_mail)
SELECT 29601 + n, o.id_entidade_proprietario, t.tipo, t.email, t.cliente
  FROM orbex_pec.ordem_compra_gado o
 CROSS JOIN (VALUES (0, 'FA', 'notas@fazendaboavista.com.br', 1),
                    (1, 'FA', 'notas@fazendaboavista.com.br', 2),
                    (2, 'CO', 'compras@fazendaboavista.com.br', NULL)) t(n, tipo, email, cliente)
 WHERE o.id_ordem_compra_gado = 24552 AND o.id_entidade_proprietario IS NOT NULL;

UPDATE orbex_ven.parametros SET nfe_tarja_cancelada = 1, imprime_documento_pdf = 0 WHERE codigo_empresa = 1;
