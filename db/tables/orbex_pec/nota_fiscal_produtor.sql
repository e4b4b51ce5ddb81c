-- Producer invoices (NFP, or the farmer's NF-e) recorded on a purchase order,
-- from a farm of an entity; ID_ACERTO links one to the settlement it backs.
CREATE TABLE orbex_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor     numeric(10)   NOT NULL PRIMARY KEY,
  id_ordem_compra_gado        numeric(10)   NOT NULL,
  id_propriedade_rural        numeric(10),
  id_entidade                 numeric(10),
  id_acerto                   numeric(10),
  numero_nota_fiscal_produtor numeric(12),
  serie                       varchar(3),
  especie                     varchar(10),
  modelo_documento_fiscal     numeric(2),
  chave_acesso                varchar(44),
  data_emissao                timestamp(0),
  data_entrada                timestamp(0),
  quantidade                  numeric(10),
  base_calculo_icms           numeric(15,2) DEFAULT 0,
  aliquota_icms               numeric(9,4)  DEFAULT 0,
  valor_icms                  numeric(15,2) DEFAULT 0,
  valor_total                 numeric(15,2) DEFAULT 0,
  complemento                 numeric(1)    DEFAULT 0,
  usuario                     varchar(30),
  data_cadastro               timestamp(0)
);
CREATE INDEX nota_fiscal_produtor_ordem ON orbex_pec.nota_fiscal_produtor (id_ordem_compra_gado);
CREATE INDEX nota_fiscal_produtor_acerto ON orbex_pec.nota_fiscal_produtor (id_acerto);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_nota_fiscal_produtor;

-- The ICMS on the freight that the farm's state collected at origin.
ALTER TABLE orbex_pec.nota_fiscal_produtor ADD COLUMN IF NOT EXISTS valor_icms_frete_rec_origem numeric(15,2) DEFAULT 0;
