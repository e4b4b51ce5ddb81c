-- Document groups: who may print which document models. A user reaches the models
-- of the folders of every group that lists the user's login.
CREATE TABLE orbex.grupo_documento (
  id_grupo_documento numeric(10)  NOT NULL,
  descricao          varchar(100) NOT NULL,
  CONSTRAINT pk_grupo_documento PRIMARY KEY (id_grupo_documento)
);

-- The folders of a group; every model belongs to one folder.
CREATE TABLE orbex.grupo_documento_pasta (
  id_grupo_documento_pasta numeric(10)  NOT NULL,
  id_grupo_documento       numeric(10)  NOT NULL REFERENCES orbex.grupo_documento,
  descricao                varchar(100) NOT NULL,
  CONSTRAINT pk_grupo_documento_pasta PRIMARY KEY (id_grupo_documento_pasta)
);

-- The logins of a group (the database user, upper case as the server reads it).
CREATE TABLE orbex.grupo_documento_usuario (
  id_grupo_documento numeric(10) NOT NULL REFERENCES orbex.grupo_documento,
  usuario            varchar(30) NOT NULL,
  CONSTRAINT pk_grupo_documento_usuario PRIMARY KEY (id_grupo_documento, usuario)
);
