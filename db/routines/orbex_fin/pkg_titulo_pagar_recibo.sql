-- The receipt texts of ORBEX_FIN.PKG_TITULO_PAGAR: each joins, for one payee (the
-- client when the title is owed to one, else the supplier) among the titles selected
-- in ORBEX.CLAUSULA_IN key 0, one value per title in title-number order, without
-- repeats, by ", " (observations by " / ", empty ones left out). With a date only the
-- titles with a payment (title or invoice payment) on that day count.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_pagar__recibo_titulos(p_fornecedor numeric, p_data timestamp)
RETURNS TABLE (numero_titulo varchar, data_emissao timestamp, data_vencimento timestamp, observacao varchar)
LANGUAGE sql STABLE AS $$
  SELECT t.numero_titulo, t.data_emissao, t.data_vencimento, t.observacao
    FROM orbex_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM orbex.clausula_in c WHERE c.chave = 0)
     AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = p_fornecedor
     AND (p_data IS NULL
          OR EXISTS (SELECT 1 FROM orbex_fin.pagamento_titulo p WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                        AND date_trunc('day', p.data_pagamento) = date_trunc('day', p_data))
          OR EXISTS (SELECT 1 FROM orbex_fin.pagamento_fatura f WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                        AND date_trunc('day', f.data) = date_trunc('day', p_data)))
   ORDER BY t.numero_titulo, t.sequencial_titulo_pagar
$$;
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_pagar__concatena_numero_titulo(p_fornecedor numeric, p_data timestamp)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(v, ', ' ORDER BY primeiro) FROM (
    SELECT numero_titulo v, min(ordem) primeiro FROM (
      SELECT numero_titulo, ordem FROM orbex_fin.pkg_titulo_pagar__recibo_titulos(p_fornecedor, p_data)
             WITH ORDINALITY r(numero_titulo, data_emissao, data_vencimento, observacao, ordem)) x
     GROUP BY numero_titulo) y
$$;
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_pagar__concatena_data_emissao(p_fornecedor numeric, p_data timestamp)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(v, ', ' ORDER BY primeiro) FROM (
    SELECT to_char(data_emissao, 'DD/MM/YYYY') v, min(ordem) primeiro FROM (
      SELECT data_emissao, ordem FROM orbex_fin.pkg_titulo_pagar__recibo_titulos(p_fornecedor, p_data)
             WITH ORDINALITY r(numero_titulo, data_emissao, data_vencimento, observacao, ordem)) x
     GROUP BY 1) y
$$;
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_pagar__concatena_data_vencimento(p_fornecedor numeric, p_data timestamp)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(v, ', ' ORDER BY primeiro) FROM (
    SELECT to_char(data_vencimento, 'DD/MM/YYYY') v, min(ordem) primeiro FROM (
      SELECT data_vencimento, ordem FROM orbex_fin.pkg_titulo_pagar__recibo_titulos(p_fornecedor, p_data)
             WITH ORDINALITY r(numero_titulo, data_emissao, data_vencimento, observacao, ordem)) x
     GROUP BY 1) y
$$;
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_pagar__concatena_obs_titulo_recibo(p_fornecedor numeric, p_data timestamp)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(v, ' / ' ORDER BY primeiro) FROM (
    SELECT observacao v, min(ordem) primeiro FROM (
      SELECT observacao, ordem FROM orbex_fin.pkg_titulo_pagar__recibo_titulos(p_fornecedor, p_data)
             WITH ORDINALITY r(numero_titulo, data_emissao, data_vencimento, observacao, ordem)) x
     WHERE trim(coalesce(observacao, '')) <> ''
     GROUP BY 1) y
$$;
