-- The plant's schemas, in lower case, and the Oracle compatibility functions.
CREATE EXTENSION IF NOT EXISTS orafce;
-- Database links to the plant's other databases (orbex.configura_link_banco).
CREATE EXTENSION IF NOT EXISTS postgres_fdw;

CREATE SCHEMA IF NOT EXISTS orbex;
CREATE SCHEMA IF NOT EXISTS orbex_ger;
CREATE SCHEMA IF NOT EXISTS orbex_fin;
CREATE SCHEMA IF NOT EXISTS orbex_pec;
CREATE SCHEMA IF NOT EXISTS orbex_ven;
CREATE SCHEMA IF NOT EXISTS orbex_fis;
CREATE SCHEMA IF NOT EXISTS orbex_mat;
CREATE SCHEMA IF NOT EXISTS orbex_nfe;
CREATE SCHEMA IF NOT EXISTS orbex_rh;
CREATE SCHEMA IF NOT EXISTS orbex_pcp;
CREATE SCHEMA IF NOT EXISTS orbex_pdv;
CREATE SCHEMA IF NOT EXISTS orbex_fro;
CREATE SCHEMA IF NOT EXISTS orbex_agr;
CREATE SCHEMA IF NOT EXISTS orbex_acad;
