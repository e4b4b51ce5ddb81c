-- Card acquirers: a charging species of kind 'CT' (card) names the acquirer that
-- captures its sales; an NF-e paid by card carries the acquirer's CNPJ.
CREATE TABLE orbex_fin.credenciadora_cartao (
  id_credenciadora_cartao numeric(10)  NOT NULL PRIMARY KEY,
  nome                    varchar(100) NOT NULL,
  cnpj                    varchar(14)  NOT NULL
);
