-- Routines of the NF-e text of the incoming invoices.
--
-- ORBEX_MAT.CHAVE_ACESSO_NFE(key, kind): the invoice's 44-digit access key; kind
-- 'EG' an incoming invoice (ORBEX_MAT.NOTA_ENTRADA), 'S' an outgoing one
-- (ORBEX_MAT.NOTA_SAIDA). Stand-in rule: the layout's parts (state of the company,
-- YYMM of emission, the company's CNPJ, model 55, series, number, emission kind 1,
-- the invoice key as the eight-digit code) and the modulo-11 check digit (weights
-- 2 to 9 from the right, a remainder below 2 gives 0). NULL for an unknown invoice.
CREATE OR REPLACE FUNCTION orbex_mat.chave_acesso_nfe(p_chave numeric, p_tipo varchar) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_empresa numeric; v_emissao timestamp; v_serie varchar; v_numero numeric;
  c text; soma integer := 0; peso integer := 2; i integer;
BEGIN
  IF p_tipo = 'EG' THEN
    SELECT codigo_empresa, data_emissao, serie, nota_entrada INTO v_empresa, v_emissao, v_serie, v_numero
      FROM orbex_mat.nota_entrada WHERE sequencial_nota_entrada = p_chave;
  ELSE
    SELECT codigo_empresa, data_emissao, serie, nota_saida INTO v_empresa, v_emissao, v_serie, v_numero
      FROM orbex_mat.nota_saida WHERE sequencial_nota_saida = p_chave;
  END IF;
  IF NOT FOUND THEN RETURN NULL; END IF;
  SELECT coalesce(orbex.codigo_uf_ibge(e.uf), '00') || to_char(coalesce(v_emissao, now()), 'YYMM')
         || lpad(coalesce(orbex.so_numero(e.cgc), ''), 14, '0')
    INTO c FROM orbex_fis.empresa e WHERE e.codigo_empresa = v_empresa;
  c := coalesce(c, lpad('', 20, '0')) || '55' || lpad(coalesce(orbex.so_numero(v_serie), '1'), 3, '0')
       || lpad(right(coalesce(v_numero, 0)::bigint::text, 9), 9, '0') || '1'
       || lpad(right(p_chave::bigint::text, 8), 8, '0');
  FOR i IN REVERSE length(c)..1 LOOP
    soma := soma + substr(c, i, 1)::integer * peso;
    peso := CASE WHEN peso = 9 THEN 2 ELSE peso + 1 END;
  END LOOP;
  RETURN c || CASE WHEN soma % 11 < 2 THEN '0' ELSE (11 - soma % 11)::text END;
END
$$;

-- ORBEX_MAT.F_BASE_ICMS(invoice), ORBEX_MAT.F_VALOR_ICMS(invoice): the incoming
-- invoice's ICMS base and credited ICMS, the sums of its ICMS tax lines (tax type 1)
-- of taxation type 1 (taxed); 0 without such lines.
CREATE OR REPLACE FUNCTION orbex_mat.f_base_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(base_calculo), 0) FROM orbex_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto = 1 AND coalesce(codigo_tipo_tributacao, 1) = 1
$$;
CREATE OR REPLACE FUNCTION orbex_mat.f_valor_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(imposto_creditado), 0) FROM orbex_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto = 1 AND coalesce(codigo_tipo_tributacao, 1) = 1
$$;

-- ORBEX_MAT.F_NATUREZA_OPERACAO(invoice): the invoice's nature of operation, the
-- largest of its tax lines' natures as an integer; NULL without tax lines.
CREATE OR REPLACE FUNCTION orbex_mat.f_natureza_operacao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT trunc(max(codigo_natureza_operacao)) FROM orbex_mat.tributacao_entrada WHERE sequencial_nota_entrada = p_nota
$$;

-- ORBEX_MAT.NATUREZA_DEVOLUCAO(invoice): the nature of operation under which the
-- ICMS group of the cattle purchase states its observation for this invoice.
-- Stand-in rule: the invoice's ICMS nature (the largest nature of its ICMS lines).
CREATE OR REPLACE FUNCTION orbex_mat.natureza_devolucao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT max(codigo_natureza_operacao) FROM orbex_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto = 1
$$;
