-- ORBEX_PEC.PKG_ORDEM_COMPRA_GADO: purchase-order helpers.

-- DESCRICAO_SITUACAO: the name of an order's situation code; an unknown code
-- comes back as given.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_ordem_compra_gado__descricao_situacao(p_situacao varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(p_situacao)
           WHEN 'PE' THEN 'Pendente'
           WHEN 'FE' THEN 'Fechada'
           WHEN 'AP' THEN 'Aprovada'
           WHEN 'RE' THEN 'Recebida'
           WHEN 'AC' THEN 'Calculada'
           WHEN 'CA' THEN 'Cancelada'
           ELSE p_situacao
         END::varchar
$$;
