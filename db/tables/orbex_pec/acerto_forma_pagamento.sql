-- The payment lines of a farmer settlement: how the settled value is split by due
-- date (the NF-e states them as the producer invoices' breakdown).
CREATE TABLE IF NOT EXISTS orbex_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento numeric(10)  NOT NULL PRIMARY KEY,
  id_acerto                 numeric(10)  NOT NULL,
  id_forma_pagamento        numeric(10)  NOT NULL,
  data_vencimento           timestamp(0),
  valor                     numeric(15,2) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS acerto_forma_pagamento_acerto ON orbex_pec.acerto_forma_pagamento (id_acerto);
