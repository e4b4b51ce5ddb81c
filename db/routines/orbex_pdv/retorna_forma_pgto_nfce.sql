-- RETORNA_FORMA_PGTO_NFCE(coupon): the payment indicator of layout 3.10: 0 paid at
-- sight, as every coupon is settled at the counter; 1 when a typed receipt is store
-- credit (05), paid later; null for an unknown coupon.
CREATE OR REPLACE FUNCTION orbex_pdv.retorna_forma_pgto_nfce(cupom numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM orbex_pdv.cupom_recebimento r
                             JOIN orbex_pdv.forma_pagamento f ON f.sequencial_forma_pagamento = r.sequencial_forma_pagamento
                            WHERE r.id_cupom = c.id_cupom AND f.codigo_forma_pgto_sefaz = '05') THEN '1' ELSE '0' END
    FROM orbex_pdv.cupom c WHERE c.id_cupom = retorna_forma_pgto_nfce.cupom
$$;
