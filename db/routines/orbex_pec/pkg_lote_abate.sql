-- ORBEX_PEC.PKG_LOTE_ABATE: the producer invoices behind a slaughter lot or a
-- settlement, as the billing lists them. Each invoice is written
-- "species number/series" (NFP 3101/U, NFE 3120/890), comma-separated in number
-- order; null when there is none.

-- NOTAS_FISCAIS_ACERTO(settlement): the producer invoices linked to the settlement
-- (NOTA_FISCAL_PRODUTOR.ID_ACERTO).
CREATE OR REPLACE FUNCTION orbex_pec.pkg_lote_abate__notas_fiscais_acerto(p_id_acerto numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(coalesce(n.especie, 'NFP') || ' ' || n.numero_nota_fiscal_produtor || '/' || coalesce(n.serie, ''),
                    ', ' ORDER BY n.numero_nota_fiscal_produtor, n.id_nota_fiscal_produtor)::varchar
    FROM orbex_pec.nota_fiscal_produtor n
   WHERE n.id_acerto = p_id_acerto
$$;

-- NOTAS_FISCAIS(lot): the producer invoices of the lot's purchase order.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_lote_abate__notas_fiscais(p_id_lote_abate numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(coalesce(n.especie, 'NFP') || ' ' || n.numero_nota_fiscal_produtor || '/' || coalesce(n.serie, ''),
                    ', ' ORDER BY n.numero_nota_fiscal_produtor, n.id_nota_fiscal_produtor)::varchar
    FROM orbex_pec.lote_abate l
    JOIN orbex_pec.nota_fiscal_produtor n ON n.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE l.id_lote_abate = p_id_lote_abate
$$;
