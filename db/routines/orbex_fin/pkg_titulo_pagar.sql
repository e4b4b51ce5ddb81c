-- ORBEX_FIN.PKG_TITULO_PAGAR and the title routines around it, simple rules that the
-- tests can predict:
--
-- VALOR_LIQUIDADO(title, date[, index]): what was paid of the title up to the date:
--   the net VALOR of its payments (ORBEX_FIN.PAGAMENTO_TITULO) not reversed, plus
--   its invoice payments (ORBEX_FIN.PAGAMENTO_FATURA), less the reversed amounts
--   (ORBEX_FIN.ESTORNO_PAGAMENTO_TITULO) up to that date. Amounts are in the title's
--   currency, so the index argument changes nothing.
-- VALOR_PAGO(title): the same up to any date.
-- VALOR_ABERTO(title[, date]): 0 for a title with DATA_BAIXA; else VALOR less
--   ABATIMENTO less VALOR_LIQUIDADO, never below 0.
-- VALOR_ATUALIZADO(title, date): 0 for a title with DATA_BAIXA; else the open value,
--   plus, when the date is after DATA_VENCIMENTO, MULTA and MORA_DIARIA for each day
--   late; plus VALOR_JUROS, DESPESAS and TAXA_BOLETO.
-- VALORCOMPENSACAOADIANTAMENTO(title): the invoice payments of the title of kind
--   'CA' (an advance offset against an invoice).
-- ORBEX_FIN.VALOR_LIQUIDO_PAGAR(title): VALOR_ATUALIZADO on today's date.
-- ORBEX_FIN.VALOR_INDICE(index, date): the index's latest rate on or before the date
--   (ORBEX_FIN.INDICE_VALOR); 1 for the national currency or without a rate.
-- ORBEX_FIN.DESCRICAO_TITULO(title): species code, title number and supplier name.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_pagar__valor_liquidado(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT sum(p.valor) FROM orbex_fin.pagamento_titulo p
                    WHERE p.sequencial_titulo_pagar = p_titulo AND coalesce(p.estorno, 0) = 0
                      AND (p_data IS NULL OR trunc(p.data_pagamento) <= p_data)), 0)
       + coalesce((SELECT sum(f.valor) FROM orbex_fin.pagamento_fatura f
                    WHERE f.sequencial_titulo_pagar = p_titulo
                      AND (p_data IS NULL OR trunc(f.data) <= p_data)), 0)
       - coalesce((SELECT sum(e.valor_liquido) FROM orbex_fin.estorno_pagamento_titulo e
                     JOIN orbex_fin.estorno_pagamento ep ON ep.id_estorno_pagamento = e.id_estorno_pagamento
                    WHERE e.sequencial_titulo_pagar = p_titulo
                      AND (p_data IS NULL OR trunc(ep.data) <= p_data)), 0)
$$;
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_pagar__valor_liquidado(p_titulo numeric, p_data timestamp, p_indice numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT orbex_fin.pkg_titulo_pagar__valor_liquidado(p_titulo, p_data)
$$;
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_pagar__valor_pago(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT orbex_fin.pkg_titulo_pagar__valor_liquidado(p_titulo, NULL::timestamp)
$$;
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_pagar__valor_aberto(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0
              ELSE greatest(t.valor - coalesce(t.abatimento, 0)
                            - orbex_fin.pkg_titulo_pagar__valor_liquidado(t.sequencial_titulo_pagar, p_data), 0) END
    FROM orbex_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_titulo
$$;
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_pagar__valor_aberto(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT orbex_fin.pkg_titulo_pagar__valor_aberto(p_titulo, NULL::timestamp)
$$;
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_pagar__valor_atualizado(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0
              ELSE orbex_fin.pkg_titulo_pagar__valor_aberto(t.sequencial_titulo_pagar, p_data)
                   + CASE WHEN t.data_vencimento IS NOT NULL AND p_data > trunc(t.data_vencimento)
                          THEN coalesce(t.multa, 0)
                               + coalesce(t.mora_diaria, 0) * (trunc(p_data)::date - trunc(t.data_vencimento)::date)
                          ELSE 0 END
                   + coalesce(t.valor_juros, 0) + coalesce(t.despesas, 0) + coalesce(t.taxa_boleto, 0) END
    FROM orbex_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_titulo
$$;
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_pagar__valorcompensacaoadiantamento(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(f.valor), 0) FROM orbex_fin.pagamento_fatura f
   WHERE f.sequencial_titulo_pagar = p_titulo AND f.codigo_tipo_baixa = 'CA'
$$;
CREATE OR REPLACE FUNCTION orbex_fin.valor_liquido_pagar(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT orbex_fin.pkg_titulo_pagar__valor_atualizado(p_titulo, trunc(localtimestamp(0)))
$$;
CREATE OR REPLACE FUNCTION orbex_fin.valor_indice(p_indice numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_indice = (SELECT max(c.moeda_nacional) FROM orbex.config_orbex c) THEN 1
              ELSE coalesce((SELECT v.valor FROM orbex_fin.indice_valor v
                              WHERE v.codigo_indice = p_indice AND v.data <= p_data::date
                              ORDER BY v.data DESC LIMIT 1), 1) END
$$;
CREATE OR REPLACE FUNCTION orbex_fin.descricao_titulo(p_titulo numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT trim(coalesce(e.codigo_especie, '') || ' ' || coalesce(t.numero_titulo, '') || ' - '
              || coalesce(f.razao_social, ''))::varchar
    FROM orbex_fin.titulo_pagar t
    LEFT JOIN orbex_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
    LEFT JOIN orbex_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
   WHERE t.sequencial_titulo_pagar = p_titulo
$$;
-- ORBEX_FIN.COMPLEMENTO_TITULO: the number of a new title of an invoice: the
-- invoice's number, " a " and the complement number when one is given (a range of
-- invoices), then the complement text ("/" when empty) and the order of the new
-- title among the invoice's own titles ("100/1", then "100/2"; "100 a 120/1").
CREATE OR REPLACE PROCEDURE orbex_fin.complemento_titulo(
  p_sequencial_nota_entrada numeric, p_complemento_titulo varchar, p_numero_complemento numeric,
  OUT p_complemento_titulo_numero varchar)
LANGUAGE plpgsql AS $$
BEGIN
  SELECT n.nota_entrada::text
         || CASE WHEN coalesce(p_numero_complemento, 0) <> 0 THEN ' a ' || p_numero_complemento::text ELSE '' END
         || coalesce(nullif(trim(p_complemento_titulo), ''), '/')
         || ((SELECT count(*) FROM orbex_fin.titulo_pagar t
               WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada) + 1)::text
    INTO p_complemento_titulo_numero
    FROM orbex_mat.nota_entrada n
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
END;
$$;
-- ORBEX_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(advance): what was
-- reimbursed of the advance (0 without an advance).
CREATE OR REPLACE FUNCTION orbex_fin.pkg_adiantamento_fornecedor__valor_ressarcimento(p_adiantamento numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT a.valor_ressarcido FROM orbex_fin.adiantamento_fornecedor a
                    WHERE a.id_adiantamento_fornecedor = p_adiantamento), 0)
$$;
