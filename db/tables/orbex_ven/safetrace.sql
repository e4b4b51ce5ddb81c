-- The traceability documents of a shipping list and of each of its orders, as last
-- built, and the list's send: SITUACAO "E" sent, "P" pending (a send failed).
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_safetrace;
CREATE TABLE IF NOT EXISTS orbex_ven.safetrace (
  id_safetrace        numeric(12) NOT NULL PRIMARY KEY,
  sequencial_romaneio numeric(12) NOT NULL UNIQUE,
  xml_remessa         text,
  data_geracao        timestamp(0),
  usuario_geracao     varchar(30),
  situacao            varchar(1),
  enviado_manual      numeric(1) DEFAULT 0,
  data_envio          timestamp(0),
  usuario_envio       varchar(30)
);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_safetrace_pedido;
CREATE TABLE IF NOT EXISTS orbex_ven.safetrace_pedido (
  id_safetrace_pedido numeric(12) NOT NULL PRIMARY KEY,
  sequencial_pedido   numeric(12) NOT NULL UNIQUE,
  xml_remessa         text,
  data_geracao        timestamp(0),
  usuario_geracao     varchar(30),
  situacao            varchar(1),
  enviado_manual      numeric(1) DEFAULT 0
);
