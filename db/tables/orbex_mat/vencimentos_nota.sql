-- The titles that pay an incoming invoice, with the part of each counted for it.
CREATE TABLE IF NOT EXISTS orbex_mat.vencimentos_nota (
  sequencial_nota_entrada numeric(12)   NOT NULL,
  codigo_fornecedor       numeric(10),
  sequencial_titulo_pagar numeric(12)   NOT NULL,
  valor_pago              numeric(15,2) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS vencimentos_nota_nota ON orbex_mat.vencimentos_nota (sequencial_nota_entrada);
