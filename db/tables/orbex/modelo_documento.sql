-- Document models that users define in the database: a template, the SQL queries
-- that feed it and the parameters filled in before it runs. The printing dialogs
-- only read these tables; the models are maintained outside them.
--
-- TIPO "R": MODELO holds a report template of the module's own format (UTF-8 JSON,
-- platform/report/ReportTemplate.h). Any other type: MODELO holds a word-processor
-- file (ODT, DOCX or DOC) written to the session's folder as NOME_ARQUIVO.
CREATE TABLE orbex.modelo_documento (
  id_modelo_documento      numeric(10)  NOT NULL,
  descricao                varchar(100) NOT NULL,
  tipo                     varchar(1)   NOT NULL,
  nome_arquivo             varchar(100),
  modelo                   bytea,
  id_grupo_documento_pasta numeric(10)  NOT NULL REFERENCES orbex.grupo_documento_pasta,
  CONSTRAINT pk_modelo_documento PRIMARY KEY (id_modelo_documento)
);

-- The queries of a model. PESQUISA 1: a search that lists a parameter's choices
-- (first column the value, second its description), never a data source. A data
-- query with ID_QUERY_MASTER is a detail of that query; without, a main query, whose
-- columns fill the placeholders of a word-processor model.
CREATE TABLE orbex.modelo_documento_query (
  id_modelo_documento_query numeric(10)  NOT NULL,
  id_modelo_documento       numeric(10)  NOT NULL REFERENCES orbex.modelo_documento,
  nome                      varchar(30)  NOT NULL,
  comando_sql               text         NOT NULL,
  pesquisa                  numeric(1),
  id_query_master           numeric(10),
  CONSTRAINT pk_modelo_documento_query PRIMARY KEY (id_modelo_documento_query),
  CONSTRAINT uk_modelo_documento_query UNIQUE (id_modelo_documento, nome)
);

-- The parameters of a model. TIPO "Caracter", "Numérico", "Data" or "Lista de
-- Valores"; ORDEM orders them and is the ORBEX.CLAUSULA_IN key of a list's values.
CREATE TABLE orbex.modelo_documento_parametro (
  id_modelo_documento_parametro numeric(10)  NOT NULL,
  id_modelo_documento           numeric(10)  NOT NULL REFERENCES orbex.modelo_documento,
  nome                          varchar(30)  NOT NULL,
  label                         varchar(60),
  tipo                          varchar(20)  NOT NULL,
  tamanho                       numeric(4),
  ordem                         numeric(4)   NOT NULL,
  valor_default                 varchar(200),
  pesquisa_descricao            numeric(1),
  parametro_interno             numeric(1),
  id_modelo_documento_query     numeric(10)  REFERENCES orbex.modelo_documento_query,
  CONSTRAINT pk_modelo_documento_parametro PRIMARY KEY (id_modelo_documento_parametro)
);
