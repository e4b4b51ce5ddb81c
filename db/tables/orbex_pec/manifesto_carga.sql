-- The plant's printed cargo manifest of a freight bill: "G" generated, "I" printed,
-- "C" cancelled. Numbers are unique across the companies.
CREATE TABLE orbex_pec.manifesto_carga (
  id_manifesto_carga   numeric(12) NOT NULL PRIMARY KEY,
  numero_manifesto     numeric(12),
  data_emissao         timestamp(0),
  situacao             varchar(1) DEFAULT 'G',
  usuario_emissao      varchar(30),
  usuario_cancelamento varchar(30),
  data_cancelamento    timestamp(0),
  motivo_cancelamento  varchar(200),
  usuario_reemissao    varchar(30),
  observacao           varchar(200),
  id_frete_ctrc        numeric(12),
  codigo_empresa       numeric(5)
);
CREATE UNIQUE INDEX manifesto_carga_numero ON orbex_pec.manifesto_carga (numero_manifesto);
CREATE INDEX manifesto_carga_frete ON orbex_pec.manifesto_carga (id_frete_ctrc);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_manifesto_carga;

-- A manifest's items belong to it: a manifest that still lists invoices is not deleted
-- (its items go first), so no item is left without its manifest. (Declared here, after
-- both tables exist.)
ALTER TABLE orbex_pec.item_manifesto_carga
  ADD CONSTRAINT item_manifesto_carga_manifesto_fk FOREIGN KEY (id_manifesto_carga)
  REFERENCES orbex_pec.manifesto_carga (id_manifesto_carga);
