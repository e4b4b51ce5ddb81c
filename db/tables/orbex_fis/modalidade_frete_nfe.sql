-- The freight modalities an NF-e declares (its modFrete): 0 by the issuer, 1 by the
-- recipient, 2 by a third party, 3 and 4 own transport of the issuer or the
-- recipient, 9 no transport. Layouts after 3.10 may list more.
CREATE TABLE orbex_fis.modalidade_frete_nfe (
  modalidade numeric(1)   NOT NULL PRIMARY KEY,
  descricao  varchar(200) NOT NULL
);
