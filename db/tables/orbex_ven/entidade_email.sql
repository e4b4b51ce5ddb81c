-- The addresses of an entity beyond its general E_MAIL, each of a kind: "FI"
-- Financeiro, "FA" Faturamento, "CO" Comercial, "EX" Exportação, "PE" Pessoal,
-- "CP" Compras.
CREATE SEQUENCE orbex_ven.sq_entidade_email;
CREATE TABLE orbex_ven.entidade_email (
  id_entidade_email numeric(10)  NOT NULL PRIMARY KEY,
  id_entidade       numeric(10)  NOT NULL,
  tipo_mail         varchar(2)   NOT NULL,
  email             varchar(200) NOT NULL
);
CREATE INDEX ix_entidade_email_entidade ON orbex_ven.entidade_email (id_entidade, tipo_mail);

-- The client the address was typed for (several clients share an entity).
ALTER TABLE orbex_ven.entidade_email ADD COLUMN IF NOT EXISTS id_cliente_mail numeric(10);
