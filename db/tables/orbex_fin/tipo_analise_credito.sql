-- Credit-analysis types of clients. A client financed through Supplier Pay whose
-- type has SUPPLIER_ENVIO_NFE_FSDA 1 is billed at the service as soon as its note is
-- issued in FS-DA contingency (still in processing); with 0 only once authorised.
CREATE TABLE orbex_fin.tipo_analise_credito (
  id_tipo_analise_credito numeric(10)  NOT NULL PRIMARY KEY,
  descricao               varchar(100),
  supplier_envio_nfe_fsda numeric(1)   DEFAULT 0
);
