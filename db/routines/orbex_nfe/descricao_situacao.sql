-- ORBEX_NFE: the words and colours of invoice situations on the screens.

-- DESCRICAO_SITUACAO(situation, kind): the name of a situation code. Kind 'NF' an
-- NF-e's situation (A authorised, P in process, D being typed, C cancelled, G
-- denied, R rejected); 'NE' an incoming invoice's own situation (F normal, C
-- cancelled, R denied); 'NS' an outgoing invoice's (empty or G generated, I
-- printed, C cancelled, R denied). An unknown code or kind comes back as given.
CREATE OR REPLACE FUNCTION orbex_nfe.descricao_situacao(p_situacao varchar, p_tipo varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT (CASE upper(p_tipo)
            WHEN 'NF' THEN CASE upper(p_situacao)
                             WHEN 'A' THEN 'Autorizada'
                             WHEN 'P' THEN 'Em Processamento'
                             WHEN 'D' THEN 'Em Digitação'
                             WHEN 'C' THEN 'Cancelada'
                             WHEN 'G' THEN 'Denegada'
                             WHEN 'R' THEN 'Rejeitada'
                             ELSE p_situacao END
            WHEN 'NE' THEN CASE upper(coalesce(p_situacao, 'F'))
                             WHEN 'F' THEN 'Emitida'
                             WHEN 'C' THEN 'Cancelada'
                             WHEN 'R' THEN 'Denegada'
                             ELSE p_situacao END
            WHEN 'NS' THEN CASE upper(coalesce(p_situacao, 'G'))
                             WHEN 'G' THEN 'Não Emitida'
                             WHEN 'I' THEN 'Emitida'
                             WHEN 'C' THEN 'Cancelada'
                             WHEN 'R' THEN 'Denegada'
                             ELSE p_situacao END
            ELSE p_situacao
          END)::varchar
$$;

-- DESCRICAO_SITUACAO_TELAS(situation in out, colour out): the legend of the
-- invoice lists. In: D not issued, A issued, C cancelled, R denied, and for the
-- manual invoices' list I divergent and E in emission; out: the
-- legend's text and the colour name it is drawn in (the screens' colour names:
-- clBlack, clGreen, clRed, or a number 0x00BBGGRR written in decimal). An unknown
-- code keeps its text and takes clBlack.
CREATE OR REPLACE PROCEDURE orbex_nfe.descricao_situacao_telas(INOUT situacao varchar, OUT cor_label varchar)
LANGUAGE plpgsql AS $$
BEGIN
  CASE upper(situacao)
    WHEN 'D' THEN situacao := '* Não Emitidas'; cor_label := 'clBlack';
    WHEN 'A' THEN situacao := '* Emitidas';     cor_label := 'clGreen';
    WHEN 'C' THEN situacao := '* Canceladas';   cor_label := 'clRed';
    WHEN 'R' THEN situacao := '* Denegadas';    cor_label := '8388736';
    WHEN 'I' THEN situacao := '* Divergentes';  cor_label := '33023';
    WHEN 'E' THEN situacao := '* Em Emissão';   cor_label := 'clBlue';
    ELSE cor_label := 'clBlack';
  END CASE;
END
$$;

-- DESCRICAO_FORMA_EMISSAO(form): the name of an NF-e's emission form (1 normal,
-- the others contingencies); null for an unknown form.
CREATE OR REPLACE FUNCTION orbex_nfe.descricao_forma_emissao(p_forma_emissao numeric)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT (CASE p_forma_emissao
            WHEN 1 THEN 'Normal'
            WHEN 2 THEN 'Contingência FS'
            WHEN 3 THEN 'Contingência SCAN'
            WHEN 4 THEN 'Contingência DPEC'
            WHEN 5 THEN 'Contingência FS-DA'
            WHEN 6 THEN 'Contingência SVC-AN'
            WHEN 7 THEN 'Contingência SVC-RS'
            WHEN 9 THEN 'Contingência Off-line'
          END)::varchar
$$;
