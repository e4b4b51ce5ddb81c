-- Retained ICMS-ST units: per entry invoice, material and outgoing invoice, the units
-- of the entry the outgoing invoice used (UNIDADES_UTILIZADAS) and those of the entry
-- left for later invoices (UNIDADES_DISPONIVEIS). The undo of billing of a shipping
-- list gives an invoice's units back and deletes its rows.
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_controle_icmsst_retido;
CREATE TABLE orbex_ven.controle_icmsst_retido (
  id_controle_icmsst_retido numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_entrada   numeric(12),
  codigo_material           numeric(10),
  sequencial_nota_saida     numeric(12),
  unidades_utilizadas       numeric(15,3) DEFAULT 0,
  unidades_disponiveis      numeric(15,3) DEFAULT 0
);
CREATE INDEX controle_icmsst_retido_saida ON orbex_ven.controle_icmsst_retido (sequencial_nota_saida);
CREATE INDEX controle_icmsst_retido_entrada ON orbex_ven.controle_icmsst_retido (sequencial_nota_entrada, codigo_material);

-- The material of an entry item (the units a control row counts are that item's).
ALTER TABLE orbex_mat.item_entrada ADD COLUMN IF NOT EXISTS codigo_material numeric(10);
-- The order an outgoing invoice billed (above 0: its billing may be undone whatever
-- the invoice's situation).
ALTER TABLE orbex_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_pedido_faturado numeric(12);

-- The calls of ORBEX_VEN.PKG_NOTA_SAIDA that the stand-in records.
CREATE TABLE orbex_ven.pkg_nota_saida_chamada (
  id_chamada          bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  rotina              varchar(30),
  sequencial_romaneio numeric(12),
  sequencial_pedido   numeric(12),
  usuario             varchar(30),
  data                timestamp(0) DEFAULT now()
);
