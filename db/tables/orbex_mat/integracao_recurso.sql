-- Resources of an integration API: the document kinds it receives. For a
-- webhook STORED_PROCEDURE holds the service path; for the ERP's console the
-- procedure that queues the document. PONTEIRO_INTEGRACAO and ULTIMA_MENSAGEM
-- tell when the resource last integrated and how it went.
CREATE TABLE orbex_mat.integracao_recurso (
  id_integracao_recurso numeric(10)  NOT NULL PRIMARY KEY,
  id_integracao_api     numeric(10)  NOT NULL REFERENCES orbex_mat.integracao_api,
  nome_recurso          varchar(100) NOT NULL,
  stored_procedure      varchar(200),
  frequencia            numeric(10),
  id_job                numeric(10),
  ponteiro_integracao   timestamp(0),
  ultima_mensagem       varchar(4000),
  resolve_automatico    numeric(1)
);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_integracao_recurso;
