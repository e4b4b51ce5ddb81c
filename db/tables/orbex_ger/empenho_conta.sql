-- Which commitments a company may charge to which cost objects, and the accounting
-- account (CONTA) such a posting goes to. An object of 0 stands for "no object".
CREATE TABLE orbex_ger.empenho_conta (
  codigo_empresa      numeric(5)  NOT NULL,
  codigo_empenho      numeric(10) NOT NULL,
  codigo_objeto_custo numeric(10) NOT NULL,
  conta               numeric(10),
  PRIMARY KEY (codigo_empresa, codigo_empenho, codigo_objeto_custo)
);
