-- Demo plant: producer invoices and settlements, carrying out each order's
-- billing scenario (20_ordens_compra.sql).
--
-- A settlement takes in all lots of its order; its gross value is the lots'
-- price rows (net weight x price / 15), Funrural at the farm's rate (none for a
-- farmer paying on payroll), Fundeinfra for company 2's farmers in Goiás, the
-- ICMS paid at origin for cattle from another state, and sometimes an advance.
-- Natural persons get the plant's own NF-e of entry; legal entities issue their
-- own NF-e, recorded as the settlement's invoice ("NF de Terceiros").

DO $$
DECLARE
  o           record;
  v_nfp       numeric;
  v_nfp_num   numeric;
  v_nfp_serie varchar;
  v_nfp_esp   varchar;
  v_nfp_mod   numeric;
  v_nfp_chave varchar;
  v_nfp_icms  numeric;
  v_cuf       integer;
  v_bruto     numeric;
  v_peso      numeric;
  v_acerto    numeric := 40000;
  v_nota      numeric := 500000;
  v_nfe       numeric := 700000;
  v_anf       numeric := 41000;
  v_al        numeric := 42000;
  v_num_nfp   numeric := 3100;
  v_num_c1    numeric := 18230;
  v_num_c2    numeric := 5100;
  v_etapa     text;
  v_etapas    text[];
  v_data      timestamp;
  v_cnpj_emp  varchar;
  v_uf_emp    varchar;
  v_aliq_fun  numeric;
  v_fun       numeric;
  v_fundeinfra numeric;
  v_aliq_fi   numeric;
  v_icms_orig numeric;
  v_adiant    numeric;
  v_liquido   numeric;
  v_num_nota  numeric;
  v_chave     varchar;
  v_valido    numeric;
BEGIN
  FOR o IN
    SELECT d.*, c.cabeca, c.valor_total, c.data_embarque, c.data_abate, c.funrural_livre, c.tipo_frete,
           f.aliquota_funrural, f.descricao AS fazenda_nome, ci.descricao AS cidade_fazenda,
           e.cpf_cnpj, fo.codigo_fornecedor
      FROM demo_ordem d
      JOIN orbex_pec.ordem_compra_gado c ON c.id_ordem_compra_gado = d.id
      JOIN orbex_pec.propriedade_rural f ON f.id_propriedade_rural = d.fazenda
      JOIN orbex_fin.cep ce ON ce.cep = f.cep
      JOIN orbex_fin.cidade ci ON ci.codigo_cidade = ce.codigo_cidade
      JOIN orbex_ven.entidade e ON e.id_entidade = d.proprietario
      JOIN orbex_mat.fornecedor fo ON fo.id_entidade = d.proprietario
     ORDER BY d.id
  LOOP
    SELECT cgc, uf INTO v_cnpj_emp, v_uf_emp FROM orbex_fis.empresa WHERE codigo_empresa = o.empresa;
    v_cuf := CASE o.uf_fazenda WHEN 'MS' THEN 50 WHEN 'MT' THEN 51 WHEN 'GO' THEN 52 ELSE 35 END;

    -- The producer invoice, issued when the cattle shipped. Companies and half of
    -- the natural persons issue an NF-e; the others a paper producer invoice.
    v_nfp := NULL;
    IF o.com_nfp THEN
      v_num_nfp := v_num_nfp + pg_temp.sorteio_int('nnfp' || o.id, 3, 40);
      v_nfp := 30000 + o.ordem;
      IF o.pj OR pg_temp.sorteio('nfpe' || o.id) < 0.5 THEN
        v_nfp_esp := 'NFE'; v_nfp_mod := 5; v_nfp_serie := CASE WHEN o.pj THEN '1' ELSE '890' END;
        v_nfp_chave := pg_temp.chave_nfe(v_cuf, o.data_embarque, o.cpf_cnpj, 55, v_nfp_serie::integer, v_num_nfp::bigint);
      ELSE
        v_nfp_esp := 'NFP'; v_nfp_mod := 4; v_nfp_serie := 'U'; v_nfp_chave := NULL;
      END IF;
      v_nfp_num := v_num_nfp;
      v_nfp_icms := CASE WHEN o.uf_fazenda <> v_uf_emp THEN round(o.valor_total * 12 / 100, 2) ELSE 0 END;
      INSERT INTO orbex_pec.nota_fiscal_produtor
        (id_nota_fiscal_produtor, id_ordem_compra_gado, id_propriedade_rural, id_entidade,
         numero_nota_fiscal_produtor, serie, especie, modelo_documento_fiscal, chave_acesso,
         data_emissao, data_entrada, quantidade, base_calculo_icms, aliquota_icms, valor_icms,
         valor_total, complemento, usuario, data_cadastro)
      VALUES (v_nfp, o.id, o.fazenda, o.proprietario, v_nfp_num, v_nfp_serie, v_nfp_esp, v_nfp_mod,
              v_nfp_chave, o.data_embarque + time '07:00', o.data_abate - 1 + time '18:30', o.cabeca,
              CASE WHEN v_nfp_icms > 0 THEN o.valor_total ELSE 0 END,
              CASE WHEN v_nfp_icms > 0 THEN 12 ELSE 0 END, v_nfp_icms, o.valor_total, 0,
              'OPERADOR', o.data_abate - 1 + time '18:30');
    END IF;

    v_etapas := CASE o.cenario
                  WHEN 'I'  THEN ARRAY['I']
                  WHEN 'F'  THEN ARRAY['F']
                  WHEN 'AC' THEN ARRAY['F']
                  WHEN 'X'  THEN ARRAY['X']
                  WHEN 'IX' THEN ARRAY['X', 'I']
                  WHEN 'FX' THEN ARRAY['X', 'F']
                  WHEN 'E'  THEN ARRAY['E']
                  ELSE ARRAY[]::text[] END;
    CONTINUE WHEN cardinality(v_etapas) = 0;

    SELECT round(sum(p.peso_liquido * p.valor_unitario / 15), 2), sum(p.peso_liquido)
      INTO v_bruto, v_peso
      FROM orbex_pec.lote_abate l
      JOIN orbex_pec.lote_abate_preco p ON p.id_lote_abate = l.id_lote_abate
     WHERE l.id_ordem_compra_gado = o.id AND p.tipo_peso = 'M';

    v_valido := NULL;
    FOREACH v_etapa IN ARRAY v_etapas LOOP
      v_acerto := v_acerto + 1;
      -- the first settlement of the day of slaughter; a second one the next day
      v_data := least(o.data_abate + CASE WHEN v_etapa = 'X' THEN 0 ELSE 1 END, current_date);

      IF v_etapa = 'E' THEN
        INSERT INTO orbex_pec.acerto
          (id_acerto, id_ordem_compra_gado, data, usuario, id_propriedade_rural, situacao_acerto,
           encerrado, cancelado, acerto_pessoa_juridica, sequencial_categoria_entrada,
           id_nota_fiscal_produtor, devolucao_financeira)
        VALUES (v_acerto, o.id, v_data, 'OPERADOR', o.fazenda, 'C', 0, 0, CASE WHEN o.pj THEN 1 ELSE 0 END,
                1, v_nfp, CASE o.empresa WHEN 1 THEN 'AB' ELSE 'OC' END);
        CONTINUE;
      END IF;

      v_aliq_fun := CASE WHEN o.funrural_livre = 1 THEN 0 ELSE o.aliquota_funrural END;
      v_fun := round(v_bruto * v_aliq_fun / 100, 2);
      v_aliq_fi := CASE WHEN o.empresa = 2 AND o.uf_fazenda = 'GO' THEN 0.5 ELSE 0 END;
      v_fundeinfra := round(v_bruto * v_aliq_fi / 100, 2);
      v_icms_orig := CASE WHEN v_nfp IS NOT NULL THEN v_nfp_icms ELSE 0 END;
      v_adiant := CASE WHEN v_etapa <> 'R' AND pg_temp.sorteio('adt' || o.id) < 0.3
                       THEN round(v_bruto * 0.3, -3) ELSE 0 END;
      v_liquido := v_bruto + v_icms_orig - v_fun - v_fundeinfra - v_adiant;

      INSERT INTO orbex_pec.acerto
        (id_acerto, id_ordem_compra_gado, data, usuario, id_propriedade_rural, situacao_acerto,
         encerrado, cancelado, data_encerramento, usuario_encerramento, acerto_pessoa_juridica,
         sequencial_categoria_entrada, id_nota_fiscal_produtor, nota_fiscal_produtor, devolucao_financeira,
         valor_bruto, icms_origem, aliquota_funrural, valor_funrural, aliquota_fundeinfra, valor_fundeinfra,
         valor_adiantamento, valor_liquido, data_icms, cidade_icms, especie_icms, serie_icms, documento_icms)
      VALUES (v_acerto, o.id, v_data, 'OPERADOR', o.fazenda, CASE v_etapa WHEN 'R' THEN 'R' ELSE 'C' END,
              CASE WHEN v_etapa IN ('I', 'X', 'R') THEN 1 ELSE 0 END,
              CASE WHEN v_etapa = 'X' THEN 1 ELSE 0 END,
              CASE WHEN v_etapa IN ('I', 'X', 'R') THEN v_data + time '17:10' END,
              CASE WHEN v_etapa IN ('I', 'X', 'R') THEN 'OPERADOR' END,
              CASE WHEN o.pj THEN 1 ELSE 0 END, 1, v_nfp,
              CASE WHEN v_nfp IS NOT NULL THEN v_nfp_esp || ' ' || v_nfp_num || ' Série ' || v_nfp_serie END,
              CASE o.empresa WHEN 1 THEN 'AB' ELSE 'OC' END,
              v_bruto, v_icms_orig, v_aliq_fun, v_fun, v_aliq_fi, v_fundeinfra, v_adiant, v_liquido,
              CASE WHEN v_icms_orig > 0 THEN o.data_embarque END,
              CASE WHEN v_icms_orig > 0 THEN o.cidade_fazenda END,
              CASE WHEN v_icms_orig > 0 THEN v_nfp_esp END,
              CASE WHEN v_icms_orig > 0 THEN v_nfp_serie END,
              CASE WHEN v_icms_orig > 0 THEN v_nfp_num::text END);

      INSERT INTO orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)
      SELECT v_al + row_number() OVER (ORDER BY l.id_lote_abate), v_acerto, l.id_lote_abate
        FROM orbex_pec.lote_abate l WHERE l.id_ordem_compra_gado = o.id;
      v_al := v_al + (SELECT count(*) FROM orbex_pec.lote_abate l WHERE l.id_ordem_compra_gado = o.id);

      CONTINUE WHEN v_etapa = 'R';

      -- The settlement's invoice: the plant's own NF-e of entry for a natural
      -- person, the farmer's own NF-e for a company.
      v_nota := v_nota + 1;
      IF o.pj THEN
        v_num_nota := v_nfp_num;
        v_chave := v_nfp_chave;
      ELSE
        IF o.empresa = 1 THEN v_num_c1 := v_num_c1 + 1; v_num_nota := v_num_c1;
        ELSE v_num_c2 := v_num_c2 + 1; v_num_nota := v_num_c2; END IF;
        v_chave := pg_temp.chave_nfe(CASE v_uf_emp WHEN 'MS' THEN 50 ELSE 52 END, v_data, v_cnpj_emp, 55, 1, v_num_nota::bigint);
        v_nfe := v_nfe + 1;
        INSERT INTO orbex_nfe.nota_fiscal
          (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao)
        VALUES (v_nfe, o.empresa, v_num_nota, '1', 'NFE',
                CASE v_etapa WHEN 'X' THEN 'C' WHEN 'I' THEN 'A' ELSE 'D' END, 1);
      END IF;

      INSERT INTO orbex_mat.nota_entrada
        (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, senha,
         data_emissao, data_entrada, total_produtos, valor_total, situacao, origem, conferida, uso_interno,
         acerto_pessoa_juridica, id_nota_fiscal, sequencial_categoria_entrada, id_propriedade_rural,
         id_ordem_compra_gado, codigo_indice, tipo_frete, peso_liquido, especie_volumes, uf, usuario,
         observacoes)
      VALUES (v_nota, o.empresa, o.codigo_fornecedor, v_num_nota,
              CASE WHEN o.pj THEN v_nfp_serie ELSE '1' END, 'NFE',
              pg_temp.sorteio_int('senha' || v_nota, 100000, 999999),
              v_data, v_data, v_bruto, v_bruto + v_icms_orig,
              CASE v_etapa WHEN 'X' THEN 'C' ELSE 'F' END, 'F',
              CASE v_etapa WHEN 'I' THEN 'S' ELSE 'N' END,
              CASE v_etapa WHEN 'I' THEN 'I' END,
              CASE WHEN o.pj THEN 1 ELSE 0 END,
              CASE WHEN o.pj THEN NULL ELSE v_nfe END,
              1, o.fazenda, o.id, 1, CASE o.tipo_frete WHEN 'C' THEN 'C' ELSE 'F' END, v_peso,
              'CABECAS', o.uf_fazenda, 'OPERADOR',
              'Ordem de compra ' || o.id || CASE WHEN v_nfp IS NOT NULL THEN ' - ' || v_nfp_esp || ' ' || v_nfp_num ELSE '' END);

      UPDATE orbex_pec.acerto SET sequencial_nota_entrada = v_nota WHERE id_acerto = v_acerto;

      v_anf := v_anf + 1;
      INSERT INTO orbex_pec.acerto_nota_fiscal
        (id_acerto_nota_fiscal, id_acerto, tipo_nota, id_nota_fiscal_produtor, sequencial_nota_entrada,
         numero_nota, serie, especie, modelo_documento_fiscal, chave_acesso, valor, base_icms, aliquota_icms,
         data_emissao, data_entrada, categoria_nota_propria)
      VALUES (v_anf, v_acerto, 'F', CASE WHEN o.pj THEN v_nfp END, v_nota, v_num_nota,
              CASE WHEN o.pj THEN v_nfp_serie ELSE '1' END, 'NFE', 5, v_chave, v_bruto + v_icms_orig,
              0, 0, v_data, v_data, 1);

      IF v_etapa <> 'X' THEN
        v_valido := v_acerto;
      END IF;
    END LOOP;

    IF v_nfp IS NOT NULL AND v_valido IS NOT NULL THEN
      UPDATE orbex_pec.nota_fiscal_produtor SET id_acerto = v_valido WHERE id_nota_fiscal_produtor = v_nfp;
    END IF;
  END LOOP;
END $$;
