-- Named accounting parameters ("p$dias_emissao_titulo_avulso": how many days back a
-- loose payable title may be issued).
CREATE TABLE orbex_fis.parametro_contabil (
  nome    varchar(60) NOT NULL PRIMARY KEY,
  valor_n numeric(15,4),
  valor_c varchar(255)
);
