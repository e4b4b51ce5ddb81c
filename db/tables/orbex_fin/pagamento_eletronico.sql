-- Items of the electronic-payment files sent to the banks; RETORNO is set when the
-- bank's return file was read.
CREATE TABLE orbex_fin.item_pagamento_eletronico (
  id_item_pagamento_eletronico numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_pagar      numeric(12) NOT NULL,
  id_titulo_pagar_modalidade   numeric(12),
  retorno                      varchar(10)
);
CREATE INDEX item_pagamento_eletronico_titulo ON orbex_fin.item_pagamento_eletronico (sequencial_titulo_pagar);
