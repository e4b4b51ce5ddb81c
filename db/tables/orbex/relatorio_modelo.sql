-- Report templates of the module, in the printing layer's own JSON format
-- (platform/report/ReportTemplate.h): one row per template name.
CREATE TABLE IF NOT EXISTS orbex.relatorio_modelo (
  nome              varchar(100)   NOT NULL,
  conteudo          text           NOT NULL,
  data_alteracao    timestamp(0)   NOT NULL DEFAULT localtimestamp(0),
  usuario_alteracao varchar(30),
  CONSTRAINT pk_relatorio_modelo PRIMARY KEY (nome)
);
