-- Invoice payments of payable titles waiting in the approval workflow; SITUACAO 'P'
-- while pending (they join ORBEX_FIN.PAGAMENTO_FATURA once approved).
CREATE TABLE orbex_ger.pagamento_fatura_wf (
  id_pagamento_fatura_wf  numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_titulo_pagar numeric(12)   NOT NULL,
  data                    timestamp(0),
  valor                   numeric(15,2) DEFAULT 0,
  codigo_tipo_baixa       varchar(5),
  usuario                 varchar(63),
  data_criacao            timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  sequencial_nota_devolucao numeric(12),
  situacao                varchar(1)    DEFAULT 'P'
);
CREATE INDEX pagamento_fatura_wf_titulo ON orbex_ger.pagamento_fatura_wf (sequencial_titulo_pagar);
