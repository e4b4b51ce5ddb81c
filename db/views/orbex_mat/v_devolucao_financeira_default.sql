-- ORBEX_MAT.V_DEVOLUCAO_FINANCEIRA_DEFAULT: how a return is settled financially
-- (the codes of DEVOLUCAO_FINANCEIRA of a settlement).
CREATE VIEW orbex_mat.v_devolucao_financeira_default AS
  SELECT codigo::varchar(2) AS codigo, descricao::varchar(60) AS descricao
    FROM (VALUES ('AB', 'Abatimento no Título'), ('AD', 'Gera Adiantamento'), ('OC', 'Ocorrência no Acerto'),
                 ('TR', 'Título a Receber')) v(codigo, descricao);
