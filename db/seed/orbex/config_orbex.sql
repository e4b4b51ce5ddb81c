-- The switch row a fresh database starts with: audit log on, Brazilian plant,
-- invoicing by the first method, no unified chart of accounts.
INSERT INTO orbex.config_orbex
  (ativa_log_auditoria, codigo_pais_empresa, moeda_nacional, calculo_faturamento,
   plano_contas_unificado, emitente_default, deduz_adiantamento_nota_gado)
VALUES (0, 1058, 1, 'METODO_A', 0, 0, 0);
