-- The insurance rows of a CT-e: who is responsible for the insurance (4 the CT-e's
-- issuer, the carrier itself, whose cargo is endorsed at the insurer's web service),
-- the insurer and policy, and the endorsement's state: P pending (also when null),
-- A endorsed, C endorsement cancelled, with the insurer's answers.
CREATE TABLE orbex_fis.cte_seguro (
  id_cte_seguro            numeric(12) NOT NULL PRIMARY KEY,
  id_cte                   numeric(12) NOT NULL REFERENCES orbex_fis.cte,
  responsavel_seguro       numeric(1),
  id_seguradora            numeric(12),
  numero_apolice           varchar(20),
  valor_carga              numeric(15,2),
  situacao_averbacao       varchar(1),
  numero_averbacao         varchar(40),
  origem_averbacao         varchar(1),
  xml_retorno_averbacao    text,
  usuario_averbacao        varchar(30),
  data_averbacao           timestamp(0),
  xml_retorno_cancelamento text,
  usuario_cancelamento     varchar(30),
  data_cancelamento        timestamp(0)
);
CREATE INDEX cte_seguro_cte ON orbex_fis.cte_seguro (id_cte);
