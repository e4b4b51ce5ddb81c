-- Items of the electronic-payment files sent to the banks; RETORNO is set when the
-- bank's return file was read.
CREATE TABLE orbex_fin.item_pagamento_eletronico (
  id_item_pagamento_eletronico numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_pagar      numeric(12) NOT NULL,
  id_titulo_pagar_modalidade   numeric(12),
  retorno                      varchar(10)
);
CREATE INDEX item_pagamento_eletronico_titulo ON orbex_fin.item_pagamento_eletronico (sequencial_titulo_pagar);
-- Electronic-payment batches sent to a bank, and the items taken out of a batch after
-- it was sent (with the return the item had when it was cancelled).
CREATE TABLE orbex_fin.pagamento_eletronico (
  sequencial_pagamento numeric(12) NOT NULL PRIMARY KEY,
  numero_pagamento     numeric(10),
  data_pagamento       timestamp(0),
  codigo_banco         numeric(5)
);
CREATE TABLE orbex_fin.historico_cancelamento_pagfor (
  id_historico_cancelamento_pagfor numeric(12) NOT NULL PRIMARY KEY,
  sequencial_pagamento             numeric(12) NOT NULL,
  sequencial_titulo_pagar          numeric(12) NOT NULL,
  id_titulo_pagar_modalidade       numeric(12),
  retorno                          varchar(1),
  data_baixa                       timestamp(0),
  usuario_cancelamento             varchar(63),
  data_cancelamento                timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX historico_cancelamento_pagfor_titulo ON orbex_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar);
