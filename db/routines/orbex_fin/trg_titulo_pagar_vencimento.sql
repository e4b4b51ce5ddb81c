-- An advance or contract title ('A', 'T') linked to an incoming invoice (its
-- SEQUENCIAL_NOTA_ENTRADA set) pays part of it: the database writes the title's
-- ORBEX_MAT.VENCIMENTOS_NOTA row for the invoice, with the smaller of what the title
-- still has for invoices (VALOR less its other rows) and what the invoice still lacks
-- (VALOR_TOTAL less its rows); nothing when either is 0.
CREATE OR REPLACE FUNCTION orbex_fin.trg_titulo_pagar_vencimento() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_titulo numeric;
  v_nota   numeric;
BEGIN
  IF NEW.origem NOT IN ('A', 'T') OR NEW.sequencial_nota_entrada IS NULL
     OR NEW.sequencial_nota_entrada IS NOT DISTINCT FROM OLD.sequencial_nota_entrada THEN
    RETURN NEW;
  END IF;
  IF EXISTS (SELECT 1 FROM orbex_mat.vencimentos_nota v
              WHERE v.sequencial_nota_entrada = NEW.sequencial_nota_entrada
                AND v.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar) THEN
    RETURN NEW;
  END IF;
  SELECT NEW.valor - coalesce(sum(v.valor_pago), 0) INTO v_titulo
    FROM orbex_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
  SELECT n.valor_total - coalesce((SELECT sum(v.valor_pago) FROM orbex_mat.vencimentos_nota v
                                    WHERE v.sequencial_nota_entrada = n.sequencial_nota_entrada), 0)
    INTO v_nota
    FROM orbex_mat.nota_entrada n WHERE n.sequencial_nota_entrada = NEW.sequencial_nota_entrada;
  IF least(coalesce(v_titulo, 0), coalesce(v_nota, 0)) > 0 THEN
    INSERT INTO orbex_mat.vencimentos_nota (sequencial_nota_entrada, codigo_fornecedor, sequencial_titulo_pagar, valor_pago)
    SELECT NEW.sequencial_nota_entrada, n.codigo_fornecedor, NEW.sequencial_titulo_pagar, least(v_titulo, v_nota)
      FROM orbex_mat.nota_entrada n WHERE n.sequencial_nota_entrada = NEW.sequencial_nota_entrada;
  END IF;
  RETURN NEW;
END;
$$;
DROP TRIGGER IF EXISTS titulo_pagar_vencimento ON orbex_fin.titulo_pagar;
CREATE TRIGGER titulo_pagar_vencimento AFTER UPDATE OF sequencial_nota_entrada ON orbex_fin.titulo_pagar
  FOR EACH ROW EXECUTE FUNCTION orbex_fin.trg_titulo_pagar_vencimento();
