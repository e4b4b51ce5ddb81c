-- Sales and invoicing parameters of a company: the NF-e switches (UTILIZA_NFE 1,
-- IDENTIFICACAO_AMBIENTE_NFE 1 production, 2 homologation; TIPO_EMISSOR) and the
-- series and species of the raw-material (cattle) incoming invoices with the
-- switch that makes the plant number them itself.
CREATE TABLE orbex_ven.parametros (
  codigo_empresa             numeric(5)  NOT NULL PRIMARY KEY,
  utiliza_nfe                numeric(1)  DEFAULT 0,
  identificacao_ambiente_nfe numeric(1)  DEFAULT 2,
  tipo_emissor               numeric(2)  DEFAULT 0,
  serie_materia_prima        varchar(3),
  especie_materia_prima      varchar(10),
  controla_numeracao_nota    numeric(1)  DEFAULT 0
);
