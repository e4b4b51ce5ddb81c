-- Installation parameters; NomeInstalacao reads the installation's name.
CREATE TABLE orbex.parameters (
  name  varchar(100) NOT NULL PRIMARY KEY,
  value varchar(4000)
);
