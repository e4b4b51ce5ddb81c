-- Collection kinds of receivable titles. IMPRESSAO_VENCIMENTO_FAT 'O': invoices
-- state a title's original due date rather than its current one.
CREATE TABLE IF NOT EXISTS orbex_fin.especie_cobranca (
  id_especie_cobranca      numeric(10) NOT NULL PRIMARY KEY,
  descricao                varchar(100),
  impressao_vencimento_fat varchar(1),
  -- 'CA': the titles of this kind go to the client as a duplicata
  tipo                     varchar(2)
);
